# The application icon in the hicolor sizes, rendered from its SVG by
# tools/render_icon. The window icon is the same pictures, built into the
# program: X takes pictures, and drawing the SVG at each start cost more than
# reading them.
set(PIGMENTA_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/desktop/com.marlowen.Pigmenta.svg)
set(_pigmenta_icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND _pigmenta_icon_pngs ${CMAKE_BINARY_DIR}/hicolor/${size}x${size}/apps/com.marlowen.Pigmenta.png)
endforeach()
add_custom_command(
  OUTPUT ${_pigmenta_icon_pngs}
  COMMAND render_icon ${PIGMENTA_ICON_SVG} ${CMAKE_BINARY_DIR}/hicolor com.marlowen.Pigmenta
  DEPENDS render_icon ${PIGMENTA_ICON_SVG}
  COMMENT "Rendering the application icon")
add_custom_target(app_icon ALL DEPENDS ${_pigmenta_icon_pngs})

# The sizes X gets: title bars, task bars and window lists (the launcher and
# the desktops that match windows to their desktop entry take the hicolor set).
set(_pigmenta_window_icon)
foreach(size 16 24 32 48 64)
  set(_png ${CMAKE_BINARY_DIR}/hicolor/${size}x${size}/apps/com.marlowen.Pigmenta.png)
  set_source_files_properties(${_png} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS ${size}.png)
  list(APPEND _pigmenta_window_icon ${_png})
endforeach()
qt_add_resources(pmgui app_icon PREFIX /app_icon FILES ${_pigmenta_window_icon})
