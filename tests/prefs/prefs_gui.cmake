# The settings window, and the main window's settings, workspace and language.
if(PIGMENTA_BUILD_GUI)
  pm_gui_test(prefs_settings_window_test ${CMAKE_CURRENT_LIST_DIR}/test_unit_settings.cpp)
  pm_gui_test(prefs_main_window_test ${CMAKE_CURRENT_LIST_DIR}/test_unit_main_prefs.cpp)
  target_compile_definitions(prefs_main_window_test PRIVATE
    PM_RUNTIME_SOURCE_DIR="${CMAKE_SOURCE_DIR}/resources/runtime")
endif()
