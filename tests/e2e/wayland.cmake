if(PIGMENTA_BUILD_GUI)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/wayland ${CMAKE_BINARY_DIR}/tests/e2e_wayland)
endif()
