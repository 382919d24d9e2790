# The settings window.
if(PIGMENTA_BUILD_GUI)
  target_sources(pmgui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/unit_settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_settings.h)
endif()
