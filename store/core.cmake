target_sources(pmcore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mw_functions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette.cpp)
