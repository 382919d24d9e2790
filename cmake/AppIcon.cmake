# The application icon in the hicolor sizes, rendered from its SVG by
# tools/render_icon.
set(PIGMENTA_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/desktop/com.marlowen.Pigmenta.svg)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/hicolor/256x256/apps/com.marlowen.Pigmenta.png
  COMMAND render_icon ${PIGMENTA_ICON_SVG} ${CMAKE_BINARY_DIR}/hicolor com.marlowen.Pigmenta
  DEPENDS render_icon ${PIGMENTA_ICON_SVG}
  COMMENT "Rendering the application icon")
add_custom_target(app_icon ALL DEPENDS ${CMAKE_BINARY_DIR}/hicolor/256x256/apps/com.marlowen.Pigmenta.png)
