# The custom colours panel, its name window and the database tools window.
if(PIGMENTA_BUILD_GUI)
  pm_gui_test(test_custom_window ${CMAKE_CURRENT_LIST_DIR}/test_custom_window.cpp)
  pm_gui_test(test_database_tools ${CMAKE_CURRENT_LIST_DIR}/test_database_tools.cpp)
  pm_gui_test(test_custom_colours ${CMAKE_CURRENT_LIST_DIR}/test_custom_colours.cpp)
endif()
# The window and a real pmx process change one store at the same time.
if(PIGMENTA_BUILD_GUI)
  target_compile_definitions(test_custom_colours PRIVATE PM_PMX_PATH="$<TARGET_FILE:pmx>")
  add_dependencies(test_custom_colours pmx)
endif()
