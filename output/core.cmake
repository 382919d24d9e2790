target_sources(pmcore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notations.cpp)
