# Run by cpack once it has made the package. A .deb is an ar archive of three members (debian-binary,
# control.tar.gz, data.tar.gz), which CPack writes with the modes its files of them got from the
# builder's umask (0600 under 0077). Each member's header is given the mode dpkg-deb writes, 0644,
# in place: the header is text, its mode field 8 characters at 40 bytes from its start.
set(mode_field "${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode")
file(WRITE "${mode_field}" "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" package_size)
  set(offset 8)  # after the archive's magic "!<arch>\n"
  while(offset LESS package_size)
    file(READ "${package}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT header MATCHES "`\n$" OR NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
    endif()
    math(EXPR mode_offset "${offset} + 40")
    execute_process(
      COMMAND dd "of=${package}" bs=1 seek=${mode_offset} count=8 conv=notrunc status=none
      INPUT_FILE "${mode_field}" COMMAND_ERROR_IS_FATAL ANY)
    # Members start at even bytes.
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
file(REMOVE "${mode_field}")
