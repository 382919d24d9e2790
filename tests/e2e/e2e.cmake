# End to end: the real program under a private X server.
if(PIGMENTA_BUILD_GUI)
  add_test(NAME e2e_main_window_maps
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/main_window_maps.sh $<TARGET_FILE:pigmenta>)
  set_tests_properties(e2e_main_window_maps PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
  # Window places under a real window manager (openbox).
  add_test(NAME e2e_window_places
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/window_places.sh $<TARGET_FILE:pigmenta>)
  set_tests_properties(e2e_window_places PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
endif()
if(PIGMENTA_BUILD_GUI)
  add_test(NAME e2e_single_instance
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/single_instance.sh $<TARGET_FILE:pigmenta>
                   ${CMAKE_SOURCE_DIR}/resources/desktop/${PIGMENTA_APP_ID}.desktop.in)
  set_tests_properties(e2e_single_instance PROPERTIES TIMEOUT 90 SKIP_RETURN_CODE 77)
endif()
