# The application icon in the hicolor sizes, rendered from its SVG.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(render_icon ${CMAKE_SOURCE_DIR}/tools/render_icon.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
target_compile_definitions(render_icon PRIVATE QT_NO_CAST_FROM_ASCII)
set_target_properties(render_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(PIGMENTA_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/desktop/com.marlowen.Pigmenta.svg)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/hicolor/256x256/apps/com.marlowen.Pigmenta.png
  COMMAND render_icon ${PIGMENTA_ICON_SVG} ${CMAKE_BINARY_DIR}/hicolor com.marlowen.Pigmenta
  DEPENDS render_icon ${PIGMENTA_ICON_SVG}
  COMMENT "Rendering the application icon")
add_custom_target(app_icon ALL DEPENDS ${CMAKE_BINARY_DIR}/hicolor/256x256/apps/com.marlowen.Pigmenta.png)

# A window screenshot tool for the documentation script.
add_executable(screenshot ${CMAKE_SOURCE_DIR}/tools/screenshot.cpp)
target_link_libraries(screenshot PRIVATE Qt6::Gui)
target_compile_definitions(screenshot PRIVATE QT_NO_CAST_FROM_ASCII)
set_target_properties(screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# A window of one colour, the picker's target in the end-to-end flows.
add_executable(solid_window ${CMAKE_SOURCE_DIR}/tools/solid_window.cpp)
target_link_libraries(solid_window PRIVATE Qt6::Widgets)
target_compile_definitions(solid_window PRIVATE QT_NO_CAST_FROM_ASCII)
set_target_properties(solid_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
