pm_core_test(prefs_language_test ${CMAKE_CURRENT_LIST_DIR}/test_language.cpp)
target_compile_definitions(prefs_language_test PRIVATE
  PM_RUNTIME_SOURCE_DIR="${CMAKE_SOURCE_DIR}/resources/runtime")
pm_core_test(prefs_workspace_test ${CMAKE_CURRENT_LIST_DIR}/test_workspace.cpp)
pm_core_test(prefs_settings_test ${CMAKE_CURRENT_LIST_DIR}/test_settings.cpp)
pm_core_test(prefs_user_folders_test ${CMAKE_CURRENT_LIST_DIR}/test_user_folders.cpp)
