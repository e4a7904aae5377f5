# The layer check on two small trees: one whose includes all go downwards or stay in their layer, which it
# must pass, and one with upward includes, which it must refuse naming each of them.
#   cmake -DWORK=<scratch folder> -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.25)
set(check ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)
file(REMOVE_RECURSE ${WORK})

function(write_tree root)
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 path)
    list(GET parts 1 include)
    file(WRITE ${root}/${path} "#pragma once\n#include \"${include}\"\n")
  endforeach()
endfunction()

function(run_check root out_result out_error)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${check}
    RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_error} "${error}" PARENT_SCOPE)
endfunction()

# Downward and sideways: passes. "params.h" is found next to the including file.
write_tree(${WORK}/clean
  "engine/core/params.h=cstdint"
  "engine/core/tables.cpp=params.h"
  "engine/ops/tone/bwpoint.cpp=engine/exec/dispatcher.h"
  "gui/kit/sliders.cpp=gui/base/clock.h"
  "app/main.cpp=ui/mainwindow/mainwindow.h"
  "tests/engine/any_test.cpp=app/application.h")
run_check(${WORK}/clean result error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the check refused a tree without upward includes:\n${error}")
endif()

# Upward: refused, every offending include named with both layers.
write_tree(${WORK}/upward
  "engine/core/init.cpp=engine/ops/masks/maskatpos.h"
  "engine/exec/table.cpp=engine/ops/tone/drivers.h"
  "gui/base/helpers.cpp=gui/kit/screen.h"
  "gui/kit/style.cpp=app/program.h"
  "ui/about/aboutwindow.cpp=app/options.h")
run_check(${WORK}/upward result error)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with upward includes")
endif()
foreach(expected
    "engine/core/init.cpp (engine core) includes engine/ops/masks/maskatpos.h (engine ops)"
    "engine/exec/table.cpp (engine exec) includes engine/ops/tone/drivers.h (engine ops)"
    "gui/base/helpers.cpp (base) includes gui/kit/screen.h (kit)"
    "gui/kit/style.cpp (kit) includes app/program.h (app)"
    "ui/about/aboutwindow.cpp (ui) includes app/options.h (app)")
  string(FIND "${error}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name \"${expected}\":\n${error}")
  endif()
endforeach()
