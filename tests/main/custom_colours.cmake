# The custom colours panel, its name window and the database tools window.
if(PIGMENTA_BUILD_GUI)
  pm_gui_test(test_custom_window ${CMAKE_CURRENT_LIST_DIR}/test_custom_window.cpp)
  pm_gui_test(test_database_tools ${CMAKE_CURRENT_LIST_DIR}/test_database_tools.cpp)
  pm_gui_test(test_custom_colours ${CMAKE_CURRENT_LIST_DIR}/test_custom_colours.cpp)
endif()
