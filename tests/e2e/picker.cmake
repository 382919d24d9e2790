# The picker against a real X server: a coloured window on an Xvfb screen,
# read by the X11 sampler and picked through the windows.
if(PIGMENTA_BUILD_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(picker_x11_e2e ${CMAKE_CURRENT_LIST_DIR}/picker_x11_e2e.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/fake_seams.cpp)
  target_link_libraries(picker_x11_e2e PRIVATE pmgui GTest::gtest Qt6::Test)
  target_include_directories(picker_x11_e2e PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(picker_x11_e2e PRIVATE ${PIGMENTA_WARN_FLAGS})
  set_target_properties(picker_x11_e2e PROPERTIES AUTOMOC ON)
  add_test(NAME picker_x11_e2e
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/picker_x11.sh $<TARGET_FILE:picker_x11_e2e>)
  set_tests_properties(picker_x11_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
