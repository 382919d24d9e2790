if(PIGMENTA_BUILD_GUI)
  target_sources(pmgui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/unit_temhelp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_temhelp.h)
endif()
