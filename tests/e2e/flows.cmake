# The real program driven like a person under Xvfb (xdotool, xclip).
if(PIGMENTA_BUILD_GUI)
  add_test(NAME e2e_flows COMMAND ${CMAKE_CURRENT_LIST_DIR}/flows.sh ${PIGMENTA_BIN_DIR} ${CMAKE_BINARY_DIR}/tools)
  # Pointer and keyboard timing: alone, so a busy machine cannot steal its clicks.
  set_tests_properties(e2e_flows PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240 RUN_SERIAL TRUE)
endif()

# `pigmenta --pick` alone, from a shortcut's point of view.
if(PIGMENTA_BUILD_GUI)
  add_test(NAME e2e_pick_only COMMAND ${CMAKE_CURRENT_LIST_DIR}/pick_only.sh ${PIGMENTA_BIN_DIR} ${CMAKE_BINARY_DIR}/tools)
  set_tests_properties(e2e_pick_only PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 RUN_SERIAL TRUE)
endif()
