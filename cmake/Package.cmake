# `cpack -G DEB` in the build folder makes pigmenta_<version>_<arch>.deb,
# installing under /usr with the dependencies dpkg-shlibdeps finds.
set(CPACK_PACKAGE_NAME pigmenta)
set(CPACK_PACKAGE_VENDOR Marlowen)
set(CPACK_PACKAGE_CONTACT "Marlowen <${PIGMENTA_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour conversion and notation tool for programmers")
set(CPACK_PACKAGE_DESCRIPTION
    "Pigmenta converts one colour between RGB (decimal and hexadecimal), HSV, CMY
and CMYK at once, shows a swatch and writes the colour in six code notations
ready to copy. Colours can be picked from the screen, taken from the colour
dialog or from named colours; templates with %-symbols and named colours are
kept per user. The command-line companion pmx gives scripts the same
conversions.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PIGMENTA_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the SVG icons and the
# X11 platform plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins")

# Debian's documentation files: the copyright and a compressed changelog,
# named as a native package's (its version has no Debian revision).
set(doc ${CMAKE_INSTALL_DATADIR}/doc/pigmenta)
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/copyright ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/changelog ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
find_program(PIGMENTA_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND ${PIGMENTA_GZIP} -9nkf ${CMAKE_BINARY_DIR}/debian/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog)
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${doc})
# The manual pages are compressed in the package only; an install by hand
# keeps them as they are.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_man_pages.cmake)

include(CPack)
