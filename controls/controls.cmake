if(PIGMENTA_BUILD_GUI)
  target_sources(pmgui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/umEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/umEdit.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_updown.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_updown.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_shape.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_shape.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_widgets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_widgets.h)
endif()
