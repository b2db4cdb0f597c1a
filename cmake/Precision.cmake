# The calculator's precision, read from calculator/precision.h, where it is written once: the
# decimal places and significant digits of its exact decimals, and the significant digits its power
# key shows. The manual page and the metainfo are made with it (@ZIRKULON_DECIMAL_PLACES@,
# @ZIRKULON_SIGNIFICANT_DIGITS@, @ZIRKULON_POWER_SIGNIFICANT_DIGITS@); tests/precision_in_texts.sh
# checks the texts written by hand.
set(zirkulon_precision_header ${PROJECT_SOURCE_DIR}/calculator/precision.h)
# A change of the header makes the texts anew.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zirkulon_precision_header})
file(STRINGS ${zirkulon_precision_header} zirkulon_precision_lines
     REGEX "^inline constexpr int k[A-Za-z]+ = [0-9]+;$")
foreach(constant_and_variable IN ITEMS kDecimalPlaces:ZIRKULON_DECIMAL_PLACES
                                       kSignificantDigits:ZIRKULON_SIGNIFICANT_DIGITS
                                       kPowerSignificantDigits:ZIRKULON_POWER_SIGNIFICANT_DIGITS)
  string(REPLACE ":" ";" constant_and_variable ${constant_and_variable})
  list(GET constant_and_variable 0 constant)
  list(GET constant_and_variable 1 variable)
  set(${variable} "")
  foreach(line IN LISTS zirkulon_precision_lines)
    if(line MATCHES "^inline constexpr int ${constant} = ([0-9]+);$")
      set(${variable} ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT ${variable})
    message(FATAL_ERROR "${zirkulon_precision_header} has no line "
                        "\"inline constexpr int ${constant} = N;\"")
  endif()
endforeach()
