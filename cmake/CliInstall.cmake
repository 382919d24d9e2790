# The manual pages (with the project's version filled in) and pmx's shell
# completion, installed where man, bash-completion and zsh look for them.
foreach(page pmx pigmenta)
  configure_file(${CMAKE_SOURCE_DIR}/docs/man/${page}.1.in ${CMAKE_BINARY_DIR}/man/${page}.1 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/cli/completion/pmx.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME pmx)
install(FILES ${CMAKE_SOURCE_DIR}/cli/completion/_pmx DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
