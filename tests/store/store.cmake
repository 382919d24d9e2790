pm_core_test(test_store ${CMAKE_CURRENT_LIST_DIR}/test_record_store.cpp)
