if(PIGMENTA_BUILD_GUI)
  target_sources(pmgui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/maker.h
    ${CMAKE_CURRENT_LIST_DIR}/info_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/info_art.h
    ${CMAKE_CURRENT_LIST_DIR}/unit_about.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_about.h
    ${CMAKE_CURRENT_LIST_DIR}/unit_internet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_internet.h
    ${CMAKE_CURRENT_LIST_DIR}/unit_splash.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_splash.h
    ${CMAKE_CURRENT_LIST_DIR}/unit_help.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_help.h)
endif()
