# The layer check as part of every build: target quorrel_layer_check reads the include lines of every
# layered source again whenever one of them changes, and stops the build when one reaches a higher layer
# (cmake/layers.cmake lists the layers, cmake/check_layers.cmake is the check).
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
set(layered_sources)
foreach(entry IN LISTS QUORREL_LAYERS)
  string(REPLACE ":" ";" parts "${entry}")
  list(POP_FRONT parts name)
  foreach(folder IN LISTS parts)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.c)
    list(APPEND layered_sources ${found})
  endforeach()
endforeach()
set(layer_stamp ${CMAKE_BINARY_DIR}/layers.checked)
add_custom_command(OUTPUT ${layer_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${layer_stamp}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  DEPENDS ${layered_sources} ${CMAKE_CURRENT_LIST_DIR}/layers.cmake ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  COMMENT "Checking that no source includes a higher layer"
  VERBATIM)
add_custom_target(quorrel_layer_check ALL DEPENDS ${layer_stamp})
