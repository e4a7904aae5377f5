# Concatenates PARTS (a list of files) into OUTPUT, each part preceded by a line naming it, so that the
# OpenCL compiler's messages can be traced back to the twin header or kernel file they come from.
set(text "/* Generated at build time from the engine's twin headers and the .cl files of resources/kernels. */\n")
foreach(part IN LISTS PARTS)
  get_filename_component(name ${part} NAME)
  file(READ ${part} content)
  string(APPEND text "\n/* ---- ${name} ---- */\n${content}")
endforeach()
file(WRITE ${OUTPUT}.tmp "${text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
