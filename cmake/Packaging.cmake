# A Debian package of the installed program: cpack -G DEB in a build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zirkulon)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Zirkulon developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Taschenrechner mit der Kreiszahl π")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Ein kleiner Taschenrechner mit deutschen Texten, verbunden mit der Kreiszahl: die Taste π "
  "setzt π auf 50.000 Zeichen in die Anzeige, und eine Suche findet Ziffernfolgen in den "
  "ersten 50.000 Nachkommastellen.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zirkulon developers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the shared libraries: Qt's platform plugins to open a window at all, and Qt's German
# texts for menus and buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
