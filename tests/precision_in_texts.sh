#!/usr/bin/env bash
# The calculator's precision is written once, in calculator/precision.h: the decimal places and
# significant digits of its exact decimals, and the significant digits of its power key. The build
# reads it from there for the texts it makes; this checks the texts that tell it:
#  - each text listed below, which tells the precision, names the decimal places;
#  - every text of the sources that names so many decimal places or significant digits names the
#    calculator's: its decimal places, and its significant digits or the power key's.
# A template is read as the build fills in its placeholders. Counts from a thousand on are π's
# places, which tests/pi_places_in_texts.sh checks. A changelog's older entries are history and
# keep the precision of their releases. Tests and benchmarks are not read: their numbers are cases
# of their own.
#   precision_in_texts.sh SOURCE_FOLDER DECIMAL_PLACES SIGNIFICANT_DIGITS POWER_SIGNIFICANT_DIGITS
set -euo pipefail

# shellcheck source=tests/check_steps.sh
. "$(dirname "$0")/check_steps.sh"

source_folder=$1 places=$2 digits=$3 power_digits=$4
start_work_folder

# The texts that tell the precision, a path (from the source folder) a line.
texts_telling_precision=(
  README.md
  packaging/zirkulon.1.in
  packaging/zirkulon.metainfo.xml.in
  debian/control
)

places_words='decimal places|Nachkommastellen'
digits_words='significant (digits|figures)|gültigen? Ziffern|signifikanten? (Ziffern|Stellen)'

# A text as it is read: a template with the precision filled in, a changelog's newest entry alone.
readable() {
  local path=$1 readable_copy
  readable_copy="$work/$(echo "$path" | tr / _)"
  case $path in
    *changelog*) sed '/^ -- /q' "$path" ;;
    *) cat "$path" ;;
  esac | sed -e "s/@ZIRKULON_DECIMAL_PLACES@/$places/g" \
    -e "s/@ZIRKULON_SIGNIFICANT_DIGITS@/$digits/g" \
    -e "s/@ZIRKULON_POWER_SIGNIFICANT_DIGITS@/$power_digits/g" >"$readable_copy"
  echo "$readable_copy"
}

# Checks every precision a text names, and notes the texts that name the decimal places.
#   check_text PATH
declare -A names_places checked
check_text() {
  local path=$1 text found value
  checked[$path]=true
  text=$(readable "$path")
  while IFS= read -r found; do
    value=$(count_value "${found#*:}")
    [ "$value" -lt 1000 ] || continue
    if [ "$value" = "$places" ]; then
      names_places[$path]=true
    else
      complain "$path:${found%%:*} names $value decimal places, not the calculator's $places" \
        "(calculator/precision.h)"
    fi
  done < <(counts_in "$text" "$places_words")
  while IFS= read -r found; do
    value=$(count_value "${found#*:}")
    [ "$value" = "$digits" ] || [ "$value" = "$power_digits" ] ||
      complain "$path:${found%%:*} names $value significant digits, not the calculator's $digits" \
        "nor its power key's $power_digits (calculator/precision.h)"
  done < <(counts_in "$text" "$digits_words")
}

cd "$source_folder"
folders=()
for folder in calculator pidigits window tools cmake packaging debian; do
  [ -d "$folder" ] && folders+=("$folder")
done
mapfile -t sources < <(find "${folders[@]}" -type f ! -name '*.svg' | sort)
[ "${#sources[@]}" -gt 20 ] || complain "$source_folder holds too few sources: ${#sources[*]}"
sources+=(CMakeLists.txt README.md dev)
for source in "${sources[@]}"; do
  check_text "$source"
done
# A text that tells the precision beyond those folders is read too.
for text in "${texts_telling_precision[@]}"; do
  if [ ! -f "$text" ]; then
    complain "there is no $text, which is to tell the precision"
  elif [ -z "${checked[$text]:-}" ]; then
    check_text "$text"
  fi
done
for text in "${texts_telling_precision[@]}"; do
  [ ! -f "$text" ] || [ "${names_places[$text]:-}" = true ] ||
    complain "$text does not name the calculator's $places decimal places"
done

end_of_checks "the precision, $places decimal places, $digits significant digits and the power" \
  "key's $power_digits: every text agrees"
