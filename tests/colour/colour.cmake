pm_core_test(test_colour ${CMAKE_CURRENT_LIST_DIR}/test_TCoColor.cpp ${CMAKE_CURRENT_LIST_DIR}/test_number_text.cpp ${CMAKE_CURRENT_LIST_DIR}/test_colour_input.cpp)
