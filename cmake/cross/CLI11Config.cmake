# CLI11 for cross builds: it is header-only, so the host's copy serves any
# CPU. Only its CLI folder is put on the include path, never the host's
# /usr/include as a whole (its C library headers are for another CPU).
if(NOT TARGET CLI11::CLI11)
  find_path(PIGMENTA_CLI11_INCLUDE CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT PIGMENTA_CLI11_INCLUDE)
    set(CLI11_FOUND FALSE)
    return()
  endif()
  set(_stage ${CMAKE_BINARY_DIR}/cli11-include)
  file(MAKE_DIRECTORY ${_stage})
  file(CREATE_LINK ${PIGMENTA_CLI11_INCLUDE}/CLI ${_stage}/CLI SYMBOLIC)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_stage})
endif()
set(CLI11_FOUND TRUE)
