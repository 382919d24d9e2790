# Runs at install time, where CMAKE_INSTALL_PREFIX is the prefix chosen then.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(program "${root}/${PIGMENTA_PROGRAM_SUBDIR}")

file(MAKE_DIRECTORY "${program}/database" "${root}/${PIGMENTA_BINDIR}")
foreach(store templates.pmr colors.pmr)
  if(NOT EXISTS "${program}/database/${store}")
    file(TOUCH "${program}/database/${store}")
  endif()
endforeach()

# Relative links, so the folder can be moved with its prefix; the programs
# find their files through the resolved executable path.
file(RELATIVE_PATH to_program "${root}/${PIGMENTA_BINDIR}" "${program}")
foreach(exe pigmenta pmx)
  set(link "${root}/${PIGMENTA_BINDIR}/${exe}")
  file(REMOVE "${link}")
  file(CREATE_LINK "${to_program}/${exe}" "${link}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
endforeach()

set(PIGMENTA_EXEC "${CMAKE_INSTALL_PREFIX}/${PIGMENTA_BINDIR}/pigmenta")
set(desktop "${root}/${PIGMENTA_DATADIR}/applications/${PIGMENTA_APP_ID}.desktop")
configure_file("${PIGMENTA_DESKTOP_IN}" "${desktop}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${desktop}")
message(STATUS "Installing: ${desktop}")
