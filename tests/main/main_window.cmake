# The main window: lifecycle, colour editing, notations, toggles.
if(PIGMENTA_BUILD_GUI)
  pm_gui_test(test_main_window ${CMAKE_CURRENT_LIST_DIR}/test_main_window.cpp)

  # Not a test: writes a picture of the main window, for looking at layouts.
  add_executable(pm_main_screenshot EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/main_screenshot.cpp)
  target_link_libraries(pm_main_screenshot PRIVATE pmgui)
  target_include_directories(pm_main_screenshot PRIVATE ${CMAKE_SOURCE_DIR})
endif()
