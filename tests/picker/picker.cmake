# The picker: its text arithmetic and pixel decoding on the core, the window
# with a fake sampler, the loupe and the portal answer.
pm_core_test(test_pick_text
  ${CMAKE_CURRENT_LIST_DIR}/test_pick_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_x11_pixels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_pick_quick.cpp)
if(PIGMENTA_BUILD_GUI)
  pm_gui_test(test_picker
    ${CMAKE_CURRENT_LIST_DIR}/test_unit_picker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_picker_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_loupe_portal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_quick_pick.cpp)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(test_picker PRIVATE Qt6::Test)
endif()

# The portal sampler against a stand-in portal on a private session bus.
find_program(PIGMENTA_DBUS_RUN_SESSION dbus-run-session)
if(PIGMENTA_BUILD_GUI AND PIGMENTA_DBUS_RUN_SESSION)
  add_executable(test_portal_dbus ${CMAKE_CURRENT_LIST_DIR}/test_portal_dbus.cpp)
  target_link_libraries(test_portal_dbus PRIVATE pmgui GTest::gtest)
  target_include_directories(test_portal_dbus PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(test_portal_dbus PRIVATE ${PIGMENTA_WARN_FLAGS})
  set_target_properties(test_portal_dbus PROPERTIES AUTOMOC ON)
  add_test(NAME portal_dbus COMMAND ${PIGMENTA_DBUS_RUN_SESSION} -- $<TARGET_FILE:test_portal_dbus>)
  set_tests_properties(portal_dbus PROPERTIES TIMEOUT 120)
endif()
