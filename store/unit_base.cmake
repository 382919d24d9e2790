# The database tools window.
if(PIGMENTA_BUILD_GUI)
  target_sources(pmgui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/unit_base.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_base.h)
endif()
