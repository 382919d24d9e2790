# The program's own controls: number edits, up-down, swatch.
if(PIGMENTA_BUILD_GUI)
  pm_gui_test(test_controls
    ${CMAKE_CURRENT_LIST_DIR}/test_umEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_updown_shape.cpp)
endif()
