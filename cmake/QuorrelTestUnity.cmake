# quorrel_test_unity(<target> <batch size> [ALONE <file>...])
#
# Compiles the test files (*_test.cpp) of <target> in batches: each batch is one generated source that
# includes up to <batch size> test files of one folder. Loading the precompiled header costs a test file
# more than its own code does, so batches of files share that cost.
#
# Test files freely use the same file-local names (`record`, `Image`, fixtures), which would clash in one
# unit. The batch therefore first includes, at file level, every header the member files include, and
# then includes each member inside a namespace of its own: the headers are already seen (include guards
# make the second inclusion empty), and everything the file defines, its tests included, lives in that
# namespace. A test file of a batch must not define macros or use conditional compilation (the batch
# generator stops with a message otherwise); files that do, and files with compile definitions of their
# own, are compiled alone. Support sources (not *_test.cpp) are always compiled alone, since they define
# what headers declare.
#
# Every test file still compiles on its own: configure with -DQUORREL_UNITY=OFF.
set(_QUORREL_TEST_BATCH_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_test_batch.cmake)

function(quorrel_test_unity target batch)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ALONE")
  if(NOT QUORREL_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(alone)
  foreach(file IN LISTS arg_ALONE)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${source_dir}")
    list(APPEND alone "${file}")
  endforeach()

  # Members by folder, in path order, so a new file moves only its own folder's batches.
  set(folders)
  foreach(file IN LISTS sources)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${source_dir}")
    if(NOT file MATCHES "_test\\.cpp$" OR file IN_LIST alone)
      continue()
    endif()
    get_source_file_property(defs "${file}" COMPILE_DEFINITIONS)
    if(defs)
      continue()
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    file(RELATIVE_PATH key "${source_dir}" "${folder}")
    string(MAKE_C_IDENTIFIER "${key}" key)
    if(NOT key IN_LIST folders)
      list(APPEND folders ${key})
      set(members_${key})
    endif()
    list(APPEND members_${key} "${file}")
  endforeach()

  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_batches")
  foreach(key IN LISTS folders)
    list(SORT members_${key})
    list(LENGTH members_${key} count)
    if(count LESS 2)
      continue()
    endif()
    # Even batches: 9 files at a batch size of 8 give 5 + 4, not 8 + 1.
    math(EXPR parts "(${count} + ${batch} - 1) / ${batch}")
    math(EXPR per "(${count} + ${parts} - 1) / ${parts}")
    set(index 0)
    set(part 0)
    while(index LESS count)
      set(chunk)
      set(n 0)
      while(n LESS per AND index LESS count)
        list(GET members_${key} ${index} file)
        list(APPEND chunk "${file}")
        math(EXPR index "${index} + 1")
        math(EXPR n "${n} + 1")
      endwhile()
      set(out "${out_dir}/${key}_${part}.cpp")
      set(list_file "${out_dir}/${key}_${part}.list")
      string(REPLACE ";" "\n" listed "${chunk}")
      file(CONFIGURE OUTPUT "${list_file}" CONTENT "${listed}\n" @ONLY)
      add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DOUT=${out} -P ${_QUORREL_TEST_BATCH_SCRIPT}
        DEPENDS ${chunk} "${list_file}" ${_QUORREL_TEST_BATCH_SCRIPT}
        COMMENT "Test batch ${key}_${part}"
        VERBATIM)
      target_sources(${target} PRIVATE "${out}")
      # A fixture in an unnamed namespace is fine in a file of its own; GCC warns about it only because
      # the file is now an included one.
      set_source_files_properties("${out}" PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
      set_source_files_properties(${chunk} PROPERTIES HEADER_FILE_ONLY ON)
      math(EXPR part "${part} + 1")
    endwhile()
  endforeach()
endfunction()
