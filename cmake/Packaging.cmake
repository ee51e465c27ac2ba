# The Debian package: cpack -G DEB --config build/default/CPackConfig.cmake
# Library dependencies come from dpkg-shlibdeps; what the program loads at run time without
# linking it (the SQLite driver, the window-system plugins, libxml2 for reading web pages, the
# fonts the forms map to) is named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tapwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lantern Row Drinking Team")
set(CPACK_PACKAGE_CONTACT "Lantern Row Drinking Team <tapwright@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tapwright Tobi's Drink Guide, a cocktail recipe guide")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Browse drink recipes one at a time, search them by name or ingredient, scale a recipe to the "
  "number of servings in English or metric measures, mark and rate the drinks you have tried, "
  "edit and add drinks, and print or copy a recipe.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.org/tapwright/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, qt6-qpa-plugins, libxml2, fonts-liberation2, fonts-urw-base35, fonts-dejavu-core")
# Qt's own dialogs in the user's language; without it they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
