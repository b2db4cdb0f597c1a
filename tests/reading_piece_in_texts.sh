#!/usr/bin/env bash
# How many characters of a text screen readers are given at once, the reading piece, is written
# once, as ZIRKULON_READING_PIECE in CMakeLists.txt; the program and the AT-SPI tests take it from
# there. This checks the texts written by hand that tell it: each names it, and every count of
# characters or digits below a thousand in them is the piece («40 characters», «40-character
# lines», «every 40th character», «the last 40 digits»). Larger counts are π's places and other
# limits.
#   reading_piece_in_texts.sh SOURCE_FOLDER READING_PIECE
set -euo pipefail

# shellcheck source=tests/check_steps.sh
. "$(dirname "$0")/check_steps.sh"

source_folder=$1
piece=$2

# The texts that tell the reading piece, a path (from the source folder) a line.
texts_telling_reading_piece=(
  README.md
)

cd "$source_folder"
for text in "${texts_telling_reading_piece[@]}"; do
  if [ ! -f "$text" ]; then
    complain "there is no $text, which is to tell the reading piece"
    continue
  fi
  named=false
  while IFS= read -r found; do
    value=$(count_value "${found#*:}")
    [ "$value" -lt 1000 ] || continue
    if [ "$value" = "$piece" ]; then
      named=true
    else
      complain "$text:${found%%:*} counts $value characters, not the reading piece's $piece" \
        "(ZIRKULON_READING_PIECE in CMakeLists.txt)"
    fi
  done < <(counts_in "$text" 'characters?|digits?|Zeichen|Ziffern')
  $named || complain "$text does not name the reading piece, $piece characters"
done

end_of_checks "the reading piece of $piece characters: every text agrees"
