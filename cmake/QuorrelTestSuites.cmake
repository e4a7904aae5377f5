# quorrel_add_test_suites(<target> [ALONE <suite>...] [PROPERTIES <name> <value>...])
#
# Registers the GoogleTest cases of <target> with CTest, one CTest test per GoogleTest suite: a run starts
# one process per suite instead of one per case (each start costs the sanitizer and Qt set-up). The
# test is named after the suite, so `ctest -R Suite` selects it, and GoogleTest names a failing case in
# the output. Suites listed after ALONE (program start-up, single-instance hand-over, anything holding
# a fixed port or file) keep one CTest test per case, named Suite.Case.
#
# The cases are listed when ctest runs (as gtest_discover_tests does with DISCOVERY_MODE PRE_TEST), so
# the build never runs a test executable.
set(_QUORREL_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QuorrelTestSuitesList.cmake)

function(quorrel_add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALONE;PROPERTIES")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  string(CONCAT content
    "if(EXISTS \"$<TARGET_FILE:${target}>\")\n"
    "  if(NOT EXISTS \"${base}_tests.cmake\" OR\n"
    "     NOT \"${base}_tests.cmake\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR\n"
    "     NOT \"${base}_tests.cmake\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    set(TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])\n"
    "    set(TEST_ALONE [==[${arg_ALONE}]==])\n"
    "    set(TEST_PROPERTIES [==[${arg_PROPERTIES}]==])\n"
    "    set(CTEST_FILE [==[${base}_tests.cmake]==])\n"
    "    include([==[${_QUORREL_TEST_SUITES_SCRIPT}]==])\n"
    "  endif()\n"
    "  include(\"${base}_tests.cmake\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
