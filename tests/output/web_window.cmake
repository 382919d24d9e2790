# The Web Colors window.
if(PIGMENTA_BUILD_GUI)
  pm_gui_test(test_web_window ${CMAKE_CURRENT_LIST_DIR}/test_web_window.cpp)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(test_web_window PRIVATE Qt6::Test)
endif()
