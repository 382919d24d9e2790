# The picker: its text arithmetic and pixel decoding on the core, the window
# with a fake sampler, the loupe and the portal answer.
pm_core_test(test_pick_text
  ${CMAKE_CURRENT_LIST_DIR}/test_pick_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_x11_pixels.cpp)
if(PIGMENTA_BUILD_GUI)
  pm_gui_test(test_picker
    ${CMAKE_CURRENT_LIST_DIR}/test_unit_picker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_picker_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_loupe_portal.cpp)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(test_picker PRIVATE Qt6::Test)
endif()
