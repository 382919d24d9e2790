pm_core_test(test_output ${CMAKE_CURRENT_LIST_DIR}/test_output.cpp)
