file(MAKE_DIRECTORY "${DST}/database" "${DST}/langs" "${DST}/help")
foreach(store templates.pmr colors.pmr)
  if(NOT EXISTS "${DST}/database/${store}")
    file(TOUCH "${DST}/database/${store}")
  endif()
endforeach()
# The build's program folder is a portable copy: its files stay beside the
# executables. The installed program has no such file.
if(NOT EXISTS "${DST}/portable")
  file(WRITE "${DST}/portable"
       "Pigmenta keeps its settings and stores in this folder while this file is here.\n")
endif()
file(GLOB_RECURSE shipped RELATIVE "${SRC}" "${SRC}/*")
foreach(f IN LISTS shipped)
  get_filename_component(d "${DST}/${f}" DIRECTORY)
  file(MAKE_DIRECTORY "${d}")
  file(COPY_FILE "${SRC}/${f}" "${DST}/${f}" ONLY_IF_DIFFERENT)
endforeach()
