if(PIGMENTA_BUILD_GUI)
  add_test(NAME install_layout COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_BINARY_DIR})
  # It installs the real programs, so it runs alone.
  set_tests_properties(install_layout PROPERTIES RUN_SERIAL TRUE TIMEOUT 120)
endif()
