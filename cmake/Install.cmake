# `cmake --install build --prefix P` gives a self-contained program folder
# P/lib/pigmenta (the executables beside their runtime files, as the program
# expects), launchers in P/bin, and the desktop entry, icons and AppStream
# metadata under P/share.
include(GNUInstallDirs)
set(PIGMENTA_PROGRAM_SUBDIR ${CMAKE_INSTALL_LIBDIR}/pigmenta)

install(TARGETS pigmenta pmx RUNTIME DESTINATION ${PIGMENTA_PROGRAM_SUBDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/runtime/ DESTINATION ${PIGMENTA_PROGRAM_SUBDIR})
# The screenshots of docs/images, as published beside the home page.
set(PIGMENTA_SCREENSHOT_BASE "${PIGMENTA_HOMEPAGE_URL}images" CACHE STRING
    "Web folder that holds the user guide's screenshots (docs/images)")
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/${PIGMENTA_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${PIGMENTA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${PIGMENTA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
include(${CMAKE_CURRENT_LIST_DIR}/CliInstall.cmake)

# Launchers, the desktop entry (its Exec needs the prefix chosen at install
# time) and the empty stores, which are made only when absent.
install(CODE "
  set(PIGMENTA_APP_ID ${PIGMENTA_APP_ID})
  set(PIGMENTA_PROGRAM_SUBDIR ${PIGMENTA_PROGRAM_SUBDIR})
  set(PIGMENTA_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(PIGMENTA_DATADIR ${CMAKE_INSTALL_DATADIR})
  set(PIGMENTA_DESKTOP_IN ${CMAKE_SOURCE_DIR}/resources/desktop/${PIGMENTA_APP_ID}.desktop.in)
  include(${CMAKE_SOURCE_DIR}/cmake/install_extras.cmake)
")

# Removes what the install put there; the user's stores and settings stay.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing the installed files")
include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
