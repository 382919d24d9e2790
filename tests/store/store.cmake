pm_core_test(test_store ${CMAKE_CURRENT_LIST_DIR}/test_record_store.cpp)
pm_core_test(test_store_safety ${CMAKE_CURRENT_LIST_DIR}/test_store_safety.cpp)
pm_core_test(test_palette ${CMAKE_CURRENT_LIST_DIR}/test_palette.cpp)
