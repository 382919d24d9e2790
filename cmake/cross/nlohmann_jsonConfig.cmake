# nlohmann-json for cross builds: it is header-only, so the host's copy serves
# any CPU. Only its nlohmann folder is put on the include path, never the
# host's /usr/include as a whole (its C library headers are for another CPU).
if(NOT TARGET nlohmann_json::nlohmann_json)
  find_path(PIGMENTA_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT PIGMENTA_NLOHMANN_INCLUDE)
    set(nlohmann_json_FOUND FALSE)
    return()
  endif()
  set(_stage ${CMAKE_BINARY_DIR}/nlohmann-include)
  file(MAKE_DIRECTORY ${_stage})
  file(CREATE_LINK ${PIGMENTA_NLOHMANN_INCLUDE}/nlohmann ${_stage}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_stage})
endif()
set(nlohmann_json_FOUND TRUE)
