if(PIGMENTA_BUILD_GUI)
  target_sources(pmgui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/unit_template.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_template.h
    ${CMAKE_CURRENT_LIST_DIR}/unit_tmcustom.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_tmcustom.h
    ${CMAKE_SOURCE_DIR}/resources/icons/templates/icons_templates.qrc)
endif()
