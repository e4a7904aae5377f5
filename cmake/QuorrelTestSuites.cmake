# quorrel_add_test_suites(<target> [ALONE <suite>...] [PROPERTIES <name> <value>...])
#
# Registers the GoogleTest cases of <target> with CTest. Every process start costs the sanitizer and Qt
# set-up (about 0.8 s, half of it the leak check at exit), so a whole run groups neighbouring suites into
# shards of about QUORREL_TEST_SHARD_CASES cases, one process each. A shard is named after its suites
# ("Halftone,Hatching,..."), so `ctest -R Suite` finds it and GoogleTest names a failing case in the
# output. With QUORREL_TEST_PER_SUITE set in the environment of ctest (scripts/test sets it when a test
# selection is given) every suite is a test of its own, so a selection runs just the suites it names.
# Suites listed after ALONE (program start-up, single-instance hand-over, anything holding a fixed port
# or file) keep one CTest test per case, named Suite.Case, in both modes.
#
# The cases are listed when ctest runs (as gtest_discover_tests does with DISCOVERY_MODE PRE_TEST), so
# the build never runs a test executable.
set(_QUORREL_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QuorrelTestSuitesList.cmake)
set(QUORREL_TEST_SHARD_CASES 40 CACHE STRING "Test cases per process in a whole test run")

function(quorrel_add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALONE;PROPERTIES")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_tests")
  set(script "${_QUORREL_TEST_SUITES_SCRIPT}")
  set(shard_cases "${QUORREL_TEST_SHARD_CASES}")
  set(template [==[
if(EXISTS "$<TARGET_FILE:@target@>")
  if("$ENV{QUORREL_TEST_PER_SUITE}")
    set(_quorrel_shard_cases 0)
  else()
    set(_quorrel_shard_cases @shard_cases@)
  endif()
  set(_quorrel_tests "@base@_${_quorrel_shard_cases}.cmake")
  if(NOT EXISTS "${_quorrel_tests}" OR
     NOT "${_quorrel_tests}" IS_NEWER_THAN "$<TARGET_FILE:@target@>" OR
     NOT "${_quorrel_tests}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    set(TEST_EXECUTABLE [=[$<TARGET_FILE:@target@>]=])
    set(TEST_ALONE [=[@arg_ALONE@]=])
    set(TEST_PROPERTIES [=[@arg_PROPERTIES@]=])
    set(TEST_SHARD_CASES ${_quorrel_shard_cases})
    set(CTEST_FILE "${_quorrel_tests}")
    include([=[@script@]=])
  endif()
  include("${_quorrel_tests}")
else()
  add_test(@target@_NOT_BUILT @target@_NOT_BUILT)
endif()
]==])
  string(CONFIGURE "${template}" content @ONLY)
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
