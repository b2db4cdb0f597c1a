# Installs the menu entry (run by cmake --install, the package build's among them, with the
# variables set before it).
# Its Exec= names the program alone where the program lands on every session's PATH: /usr, as in
# the package, and /usr/local. Elsewhere (a personal install into ~/.local, say) it names the whole
# path: ~/.local/bin is on the PATH only when it existed at login, and the menu would not start a
# program it cannot find.
#   zirkulon_menu_entry         the built entry, with Exec=zirkulon
#   zirkulon_installed_program  the program's path under the prefix
#   zirkulon_menu_folder        the entry's folder under the prefix
#   zirkulon_menu_entries       a folder of the build's for the entries made here
set(entry_file "${zirkulon_menu_entry}")
if(NOT CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/*$")
  # Quoted as the desktop entry format asks of an argument with a space or a sign a shell would
  # read: in double quotes, with a backslash before ", `, $ and \; then every backslash doubled,
  # as in any of its texts, and % doubled, as in Exec.
  set(program "${CMAKE_INSTALL_PREFIX}/${zirkulon_installed_program}")
  if(NOT program MATCHES "^[-A-Za-z0-9_/.+,=:@]+$")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
  endif()
  string(REPLACE "\\" "\\\\" program "${program}")
  string(REPLACE "%" "%%" program "${program}")
  file(READ "${entry_file}" entry)
  string(REPLACE "\nExec=zirkulon\n" "\nExec=${program}\n" entry "${entry}")
  # A folder for each prefix, so that installs into two prefixes never share the file.
  string(SHA1 prefix_id "${CMAKE_INSTALL_PREFIX}")
  set(entry_file "${zirkulon_menu_entries}/${prefix_id}/zirkulon.desktop")
  file(WRITE "${entry_file}" "${entry}")
endif()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${zirkulon_menu_folder}" TYPE FILE
     FILES "${entry_file}")
