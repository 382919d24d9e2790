# The application icon in the hicolor sizes, rendered from its SVG by
# tools/render_icon, and the window icon's sizes as bare RGBA bytes (built
# into the program by cmake/WindowIcon.cmake). Included from tools/: the
# rule lives in that folder's one target, app_icon, so a parallel build
# runs it once; targets elsewhere depend on app_icon.
set(PIGMENTA_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/desktop/com.marlowen.Pigmenta.svg)
set(_pigmenta_icon_outputs)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND _pigmenta_icon_outputs ${CMAKE_BINARY_DIR}/hicolor/${size}x${size}/apps/com.marlowen.Pigmenta.png)
endforeach()
foreach(size 16 24 32 48 64)
  list(APPEND _pigmenta_icon_outputs ${CMAKE_BINARY_DIR}/window_icon/${size}.rgba)
endforeach()
add_custom_command(
  OUTPUT ${_pigmenta_icon_outputs}
  COMMAND render_icon ${PIGMENTA_ICON_SVG} ${CMAKE_BINARY_DIR}/hicolor com.marlowen.Pigmenta
          ${CMAKE_BINARY_DIR}/window_icon
  DEPENDS render_icon ${PIGMENTA_ICON_SVG}
  COMMENT "Rendering the application icon")
add_custom_target(app_icon ALL DEPENDS ${_pigmenta_icon_outputs})
