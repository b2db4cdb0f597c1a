# How many decimal places of π the program carries, written here alone. The build computes that
# many into the digit file, which is named after the count; the π key puts as many characters of
# π into the display («3,» and all but the last two places), and the user may type as many into
# it, so that a π copied from the display pastes back whole.
set(ZIRKULON_PI_PLACES 50000)

if(NOT ZIRKULON_PI_PLACES MATCHES "^[1-9][0-9]*$" OR ZIRKULON_PI_PLACES LESS 2)
  message(FATAL_ERROR "ZIRKULON_PI_PLACES is ${ZIRKULON_PI_PLACES}, not a count of places")
endif()

# A number with its digits in groups of three: 1234567 with "." becomes "1.234.567".
function(zirkulon_group_digits number separator result)
  set(rest "${number}")
  set(groups "")
  string(LENGTH "${rest}" length)
  while(length GREATER 3)
    math(EXPR head "${length} - 3")
    string(SUBSTRING "${rest}" ${head} 3 group)
    string(SUBSTRING "${rest}" 0 ${head} rest)
    set(groups "${separator}${group}${groups}")
    set(length ${head})
  endwhile()
  set(${result} "${rest}${groups}" PARENT_SCOPE)
endfunction()

# The count as German and as English texts write it, and the digit file's name.
zirkulon_group_digits(${ZIRKULON_PI_PLACES} "." ZIRKULON_PI_PLACES_GERMAN)
zirkulon_group_digits(${ZIRKULON_PI_PLACES} "," ZIRKULON_PI_PLACES_ENGLISH)
set(ZIRKULON_DIGIT_FILE_NAME pi${ZIRKULON_PI_PLACES}.txt)

# The same for C++, to every target that links this (the calculator passes it on).
add_library(zirkulon_pi_places INTERFACE)
target_compile_definitions(zirkulon_pi_places INTERFACE
  ZIRKULON_PI_PLACES=${ZIRKULON_PI_PLACES}
  ZIRKULON_PI_PLACES_GERMAN="${ZIRKULON_PI_PLACES_GERMAN}"
  ZIRKULON_DIGIT_FILE_NAME="${ZIRKULON_DIGIT_FILE_NAME}")

