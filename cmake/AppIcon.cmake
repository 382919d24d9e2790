# The application icon in the hicolor sizes, rendered from its SVG by
# tools/render_icon. The window icon is the same pictures, built into the
# program as bare RGBA bytes: X takes pictures, and neither drawing the SVG
# nor decoding PNGs at each start is needed for them.
set(PIGMENTA_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/desktop/com.marlowen.Pigmenta.svg)
set(_pigmenta_icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND _pigmenta_icon_pngs ${CMAKE_BINARY_DIR}/hicolor/${size}x${size}/apps/com.marlowen.Pigmenta.png)
endforeach()
# The sizes X gets: title bars, task bars and window lists (the launcher and
# the desktops that match windows to their desktop entry take the hicolor set).
set(_pigmenta_window_icon)
foreach(size 16 24 32 48 64)
  set(_raw ${CMAKE_BINARY_DIR}/window_icon/${size}.rgba)
  set_source_files_properties(${_raw} PROPERTIES GENERATED TRUE)
  list(APPEND _pigmenta_window_icon ${_raw})
endforeach()
add_custom_command(
  OUTPUT ${_pigmenta_icon_pngs} ${_pigmenta_window_icon}
  COMMAND render_icon ${PIGMENTA_ICON_SVG} ${CMAKE_BINARY_DIR}/hicolor com.marlowen.Pigmenta
          ${CMAKE_BINARY_DIR}/window_icon
  DEPENDS render_icon ${PIGMENTA_ICON_SVG}
  COMMENT "Rendering the application icon")
add_custom_target(app_icon ALL DEPENDS ${_pigmenta_icon_pngs} ${_pigmenta_window_icon})

# Stored as they are, so the program reads them in place.
qt_add_resources(pmgui app_icon PREFIX /app_icon BASE ${CMAKE_BINARY_DIR}/window_icon OPTIONS --no-compress
                 FILES ${_pigmenta_window_icon})
