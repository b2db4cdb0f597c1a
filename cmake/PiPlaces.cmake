# How many decimal places of π the program carries, written here alone. The build computes that
# many into the digit file, which is named after the count; the π key puts as many characters of
# π into the display («3,» and all but the last two places), and the user may type as many into
# it, so that a π copied from the display pastes back whole. Every text that names the count is
# made from it; tests/pi_places_in_texts.sh checks those that cannot be.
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

# Makes a text from its template with the count filled in (@ZIRKULON_PI_PLACES_GERMAN@,
# @ZIRKULON_PI_PLACES_ENGLISH@, @ZIRKULON_DIGIT_FILE_NAME@ and the caller's variables), and lists it
# for tests/pi_places_in_texts.sh.
function(zirkulon_configure_text template output)
  # configure_file leaves a misspelt name empty; a text would lose its count unnoticed.
  file(STRINGS ${template} lines REGEX "@[A-Za-z_]+@")
  string(REGEX MATCHALL "@[A-Za-z_]+@" names "${lines}")
  foreach(name IN LISTS names)
    string(REPLACE "@" "" name ${name})
    if(NOT DEFINED ${name})
      message(FATAL_ERROR "${template} names @${name}@, which is not defined")
    endif()
  endforeach()
  configure_file(${template} ${output} @ONLY)
  set_property(GLOBAL APPEND PROPERTY ZIRKULON_TEXTS_WITH_PI_PLACES ${output})
endfunction()

# The list, written once the whole project has been read.
set(ZIRKULON_PI_PLACES_TEXT_LIST ${PROJECT_BINARY_DIR}/texts_with_pi_places.txt)
function(zirkulon_write_text_list)
  get_property(texts GLOBAL PROPERTY ZIRKULON_TEXTS_WITH_PI_PLACES)
  list(JOIN texts "\n" lines)
  file(WRITE ${ZIRKULON_PI_PLACES_TEXT_LIST} "${lines}\n")
endfunction()
cmake_language(DEFER CALL zirkulon_write_text_list)
