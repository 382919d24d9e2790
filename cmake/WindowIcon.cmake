# The window icon: the sizes X gets (title bars, task bars and window lists;
# the launcher and the desktops that match windows to their desktop entry
# take the hicolor set), as the bare RGBA bytes tools/ renders (app_icon),
# stored as they are so the program reads them in place. Neither drawing the
# SVG nor decoding PNGs is needed at each start.
set(_pigmenta_window_icon)
foreach(size 16 24 32 48 64)
  list(APPEND _pigmenta_window_icon ${CMAKE_BINARY_DIR}/window_icon/${size}.rgba)
endforeach()
set_source_files_properties(${_pigmenta_window_icon} PROPERTIES GENERATED TRUE)
qt_add_resources(pmgui app_icon PREFIX /app_icon BASE ${CMAKE_BINARY_DIR}/window_icon OPTIONS --no-compress
                 FILES ${_pigmenta_window_icon} OUTPUT_TARGETS _pigmenta_window_icon_targets)
add_dependencies(pmgui app_icon)
foreach(target ${_pigmenta_window_icon_targets})
  add_dependencies(${target} app_icon)
endforeach()
