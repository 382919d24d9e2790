# Lays out the program folder beside the executables at every build.
# Shipped files (langs/, help/, languages.ini) are refreshed; the marker file
# `portable` (this copy keeps its files beside the executables) and the
# user's stores are created only when missing and are never overwritten.
add_custom_target(runtime_layout ALL
  COMMAND ${CMAKE_COMMAND}
          -DSRC=${CMAKE_SOURCE_DIR}/resources/runtime
          -DDST=${PIGMENTA_BIN_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/lay_out_runtime.cmake
  COMMENT "Laying out the program folder in ${PIGMENTA_BIN_DIR}"
  VERBATIM)
