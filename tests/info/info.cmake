# The about, internet, splash and help windows.
if(PIGMENTA_BUILD_GUI)
  pm_gui_test(test_info_windows ${CMAKE_CURRENT_LIST_DIR}/test_info_windows.cpp)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(test_info_windows PRIVATE Qt6::Test)
  target_compile_definitions(test_info_windows PRIVATE PIGMENTA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
