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
# In English, as Debian's archive expects; the program and its manual page speak German.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pocket calculator joined to the number π")
# Debian shows each line as it stands and wants them within 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A small pocket calculator with German texts, joined to the number π: it\n"
  "calculates exactly with decimal numbers, up to 28 decimal places and 29\n"
  "significant digits, but for its power key x^y, which computes in floating\n"
  "point and shows 15 significant digits. Its π key puts π to ${ZIRKULON_PI_PLACES_ENGLISH}\n"
  "characters into the display, and a search finds where a sequence of digits\n"
  "first occurs among the first ${ZIRKULON_PI_PLACES_ENGLISH} decimal places of π.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The same source gives the same package, whoever builds it and when. The install makes the
# package's folders as the builder's umask allows (0775 under 0002, 0700 under 0077; it masks
# CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS too), and CPack writes the archive's members with the
# modes their files got from it: both are set as Debian's tools set them. The files' own modes are
# the install's, 0644 and 0755. Every time stamp is that of the changelog's newest entry.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageFolderModes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageMemberModes.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTimeStamps.cmake)
set(CPACK_ZIRKULON_RELEASE_SECONDS ${ZIRKULON_RELEASE_SECONDS})

# One package of everything installed, the Debian-only component among it (packaging/).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL_IN_ONE_PACKAGE ON)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZIRKULON_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the shared libraries: Qt's platform plugins to open a window at all, and Qt's German
# texts, without which menus and buttons of the German window speak English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The narrow face that lets the display show a long result whole at a readable size; without it
# the display takes the regular face, smaller. Qt's Wayland platform, for a window of its own on a
# Wayland desktop; without it the window goes through XWayland, and the program says what is
# missing where there is none. Recommended, not required, as Debian's Qt 6 programs do.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra, qt6-wayland")

include(CPack)
