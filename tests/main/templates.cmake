# The template output panel, the preview and name windows, the symbol window.
if(PIGMENTA_BUILD_GUI)
  pm_gui_test(test_templates
    ${CMAKE_CURRENT_LIST_DIR}/test_template_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_template_preview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_temhelp.cpp)
endif()
