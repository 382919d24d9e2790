if(PIGMENTA_BUILD_GUI)
  target_sources(pmgui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/windows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_seams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_font.h
    ${CMAKE_CURRENT_LIST_DIR}/app_paths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/single_instance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/single_instance.h
    ${CMAKE_SOURCE_DIR}/resources/icons/icons.qrc)
endif()
