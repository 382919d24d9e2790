# The picker's text arithmetic is plain core code; the window, the loupe and
# the screen samplers belong to the window library.
target_sources(pmcore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pick_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pick_text.h
  ${CMAKE_CURRENT_LIST_DIR}/pick_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pick_options.h
  ${CMAKE_CURRENT_LIST_DIR}/pick_history.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pick_history.h)

if(PIGMENTA_BUILD_GUI)
  target_sources(pmgui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/unit_picker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unit_picker.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_loupe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_loupe.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_still_pick.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pick_only.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pick_only.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_still_pick.h
    ${CMAKE_CURRENT_LIST_DIR}/picker_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picker_art.h
    ${CMAKE_CURRENT_LIST_DIR}/screen_sampler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_sampler.h
    ${CMAKE_CURRENT_LIST_DIR}/portal_sampler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portal_sampler.h
    ${CMAKE_CURRENT_LIST_DIR}/x11_pixels.h)

  # The X11 sampler talks to the X server over xcb; built where xcb is found
  # (the program then chooses it at run time on an X11 desktop).
  find_path(PIGMENTA_XCB_INCLUDE xcb/xcb.h)
  find_library(PIGMENTA_XCB_LIB xcb)
  if(PIGMENTA_XCB_INCLUDE AND PIGMENTA_XCB_LIB)
    target_sources(pmgui PRIVATE
      ${CMAKE_CURRENT_LIST_DIR}/x11_sampler.cpp
      ${CMAKE_CURRENT_LIST_DIR}/x11_sampler.h)
    target_compile_definitions(pmgui PUBLIC PIGMENTA_HAVE_XCB)
    target_include_directories(pmgui PRIVATE ${PIGMENTA_XCB_INCLUDE})
    target_link_libraries(pmgui PUBLIC ${PIGMENTA_XCB_LIB})
  endif()
endif()
