# A Debian package of the installed program: cpack -G DEB in a build folder.
set(ZIRKULON_PACKAGE_MAINTAINER "Zirkulon developers" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"; also signs its changelog")
if(ZIRKULON_BUILD_WINDOW)
  add_subdirectory(packaging)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zirkulon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zirkulon developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Taschenrechner mit der Kreiszahl π")
# Debian shows each line as it stands and wants them within 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Ein kleiner Taschenrechner mit deutschen Texten, verbunden mit der Kreiszahl:\n"
  "Er rechnet genau mit Dezimalzahlen bis zu 28 Nachkommastellen, die Taste π\n"
  "setzt π auf 50.000 Zeichen in die Anzeige, und eine Suche findet, an welcher\n"
  "Stelle eine Ziffernfolge in den ersten 50.000 Nachkommastellen zuerst steht.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZIRKULON_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the shared libraries: Qt's platform plugins to open a window at all, and Qt's German
# texts, without which menus and buttons of the German window speak English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The narrow face that lets the display show a long result whole at a readable size; without it
# the display takes the regular face, smaller.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra")

include(CPack)
