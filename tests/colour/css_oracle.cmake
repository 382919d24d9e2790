# pmx css against culori, an independent CSS colour implementation.
add_test(NAME css_culori_oracle COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/oracle/run.sh ${PIGMENTA_PMX_COMMAND})
set_tests_properties(css_culori_oracle PROPERTIES TIMEOUT 280)
