add_executable(test_pmx ${CMAKE_CURRENT_LIST_DIR}/test_pmx.cpp)
target_link_libraries(test_pmx PRIVATE pmx_lib GTest::gtest GTest::gtest_main)
target_compile_options(test_pmx PRIVATE ${PIGMENTA_WARN_FLAGS})
gtest_discover_tests(test_pmx DISCOVERY_MODE PRE_TEST)
add_test(NAME pmx_process_exit_status
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/pmx_process.sh ${PIGMENTA_PMX_COMMAND} ${CMAKE_SOURCE_DIR})
add_test(NAME pmx_shell_completion
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/completion_test.sh ${PIGMENTA_PMX_COMMAND} ${CMAKE_SOURCE_DIR}/cli/completion)
# Not in a cross build: hundreds of emulated starts take minutes, and
# qemu-user answers /proc/self/exe itself, with or without /proc.
if(NOT CMAKE_CROSSCOMPILING)
  add_test(NAME pmx_two_writers_adding
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/pmx_concurrent.sh $<TARGET_FILE:pmx> adds)
  add_test(NAME pmx_two_writers_adding_and_deleting
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/pmx_concurrent.sh $<TARGET_FILE:pmx> mixed)
  add_test(NAME pmx_without_proc COMMAND ${CMAKE_CURRENT_LIST_DIR}/pmx_no_proc.sh $<TARGET_FILE:pmx>)
  set_tests_properties(pmx_without_proc PROPERTIES SKIP_RETURN_CODE 77)
endif()
