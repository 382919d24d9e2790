pm_core_test(test_ini ${CMAKE_CURRENT_LIST_DIR}/test_ini_file.cpp)
