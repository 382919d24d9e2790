if(PIGMENTA_BUILD_GUI)
  target_sources(pmgui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/unit_web.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_web.h)
endif()
