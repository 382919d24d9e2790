# The custom colour name window and the icons of the database tools window.
if(PIGMENTA_BUILD_GUI)
  target_sources(pmgui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/unit_custom.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_custom.h
    ${CMAKE_SOURCE_DIR}/resources/icons/custom/custom_icons.qrc)
endif()
