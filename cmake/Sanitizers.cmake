# The sanitizer build (preset asan): AddressSanitizer and UndefinedBehaviorSanitizer on every
# target, and what the system's libraries keep until the end excused in the program itself, so
# that it reports only its own leaks however it is started.
option(ZIRKULON_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZIRKULON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Linked into the program and into the test program that plants a leak of its own.
  add_library(zirkulon_leak_suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.cpp)
  # Made before the hardening below is set for every target; the program is position independent.
  set_target_properties(zirkulon_leak_suppressions PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()
