#!/usr/bin/env bash
# The count of π's places is written once, in cmake/PiPlaces.cmake; this checks the texts that
# name it or the digit file named after it:
#  - the texts the build makes from templates (listed, one path a line, in TEXTS_LIST) name the
#    count or the file (a placeholder the build does not know stops the configure already);
#  - every text written by hand (the README, the newest changelog entry, comments) that counts
#    places or characters by the ten thousand, or names a digit file, names this count and file;
#  - no source writes the count itself: code takes it from the build, templates and build files
#    from its CMake variables.
# The changelog's older entries are history and keep the counts of their releases. Tests and
# benchmarks are not read: their numbers are cases of their own.
#   pi_places_in_texts.sh SOURCE_FOLDER PI_PLACES DIGIT_FILE_NAME TEXTS_LIST
set -euo pipefail

# shellcheck source=tests/check_steps.sh
. "$(dirname "$0")/check_steps.sh"

source_folder=$1
places=$2
file_name=$3
texts_list=$4
start_work_folder

# The numbers of a text, one "line:number" a line: runs of digits, and digit groups joined by ".",
# "," or "'" («50.000», «50,000», 50'000, also «3.14159»). Digit file names are left out.
numbers_in() {
  sed -E 's/pi[0-9]+\.txt/(digit file)/g' "$1" | grep -noE "[0-9]+([.,'][0-9]+)*" || true
}

# Whether a number is written as texts write counts: one to three digits, then groups of three,
# all joined by the same "." or ",".
grouped() {
  [[ $1 =~ ^[0-9]{1,3}(\.[0-9]{3})+$ || $1 =~ ^[0-9]{1,3}(,[0-9]{3})+$ ]]
}

# Whether the number on this line counts places or characters: a word for them follows it, on
# the same line or the next.
counts_something() {
  local after
  after=$(sed -n "$2p;$(($2 + 1))p" "$1" | tr '\n' ' ')
  after=${after#*"$3"}
  [[ $after =~ ^[[:space:]-]*(Nachkommastellen|Stellen|Zeichen|Ziffern|decimal\ places|places|characters?|digits?)([^[:alpha:]]|$) ]]
}

# Checks one text. Its kind says what it may do with the count:
#   prose  names it in words, as grouped digits
#   code   C++: names it in comments, takes it from the build everywhere else
#   made   a template or a build file: fills it in from the CMake variables
#   built  made by the build: must name the count or the digit file
check_text() {
  local path=$1 shown=$2 kind=$3 line number value text named=false
  while IFS=: read -r line number; do
    value=${number//[.,\']/}
    if grouped "$number"; then
      [ "${#value}" -ge 5 ] || continue  # from 10.000 on
      if [ "$value" != "$places" ]; then
        counts_something "$path" "$line" "$number" &&
          complain "$shown:$line names $number places, not this build's $places"
        continue
      fi
      named=true
      if [ "$kind" = made ]; then
        complain "$shown:$line writes the count $number: fill it in from ZIRKULON_PI_PLACES_*"
      elif [ "$kind" = code ]; then
        text=$(sed -n "${line}p" "$path")
        [[ $text =~ \"[^\"]*${number//./\\.}[^\"]*\" ]] &&
          complain "$shown:$line writes the count $number in a text: use ZIRKULON_PI_PLACES_GERMAN"
      fi
    elif [ "$value" = "$places" ] && [[ $number =~ ^[0-9]+(\'[0-9]{3})*$ ]]; then
      complain "$shown:$line writes the count $number again: take it from ZIRKULON_PI_PLACES"
    fi
  done < <(numbers_in "$path")

  while IFS=: read -r line number; do
    if [ "$number" != "$file_name" ]; then
      complain "$shown:$line names the digit file $number, not $file_name"
    else
      named=true
      [ "$kind" = prose ] || [ "$kind" = built ] ||
        complain "$shown:$line writes the file name $number: take ZIRKULON_DIGIT_FILE_NAME"
    fi
  done < <(grep -noE 'pi[0-9]+\.txt' "$path" || true)

  # A built text without the count would also show that the numbers above were not read.
  if [ "$kind" = built ]; then
    $named || complain "$shown names neither the count $places nor $file_name"
  fi
  return 0
}

cd "$source_folder"
mapfile -t sources < <(find calculator pidigits window tools cmake packaging debian -type f \
  ! -name '*.svg' ! -path cmake/PiPlaces.cmake | sort)
[ "${#sources[@]}" -gt 20 ] || complain "$source_folder holds too few sources: ${#sources[*]}"
for source in "${sources[@]}" CMakeLists.txt README.md dev; do
  case $source in
    debian/changelog)
      # The newest entry, down to its signature: the release this build makes.
      sed '/^ -- /q' "$source" >"$work/newest_entry"
      check_text "$work/newest_entry" "$source" prose
      ;;
    *.cpp | *.h) check_text "$source" "$source" code ;;
    *.in | *.cmake | *CMakeLists.txt) check_text "$source" "$source" made ;;
    *) check_text "$source" "$source" prose ;;
  esac
done

if [ -f "$texts_list" ]; then
  while read -r built; do
    [ -n "$built" ] || continue
    if [ -f "$built" ]; then
      check_text "$built" "$built" built
    else
      complain "the build made no $built"
    fi
  done <"$texts_list"
else
  complain "no list of built texts: $texts_list"
fi

end_of_checks "the count $places and $file_name: every text agrees"
