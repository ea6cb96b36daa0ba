# Runs the art generator into WORK_DIR and compares its output with the committed pictures under
cmake_policy(SET CMP0057 NEW) # IN_LIST
# SOURCE_DIR/assets and SOURCE_DIR/desktop/icons. Fails on any differing, missing or extra file.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${ARTGEN} ${WORK_DIR}/assets --desktop ${WORK_DIR}/desktop RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "glintrow-artgen failed: ${status}")
endif()

set(problems "")
function(compare_tree generated_dir committed_dir pattern)
  file(GLOB_RECURSE generated RELATIVE ${generated_dir} ${generated_dir}/${pattern})
  file(GLOB_RECURSE committed RELATIVE ${committed_dir} ${committed_dir}/${pattern})
  set(found ${problems})
  foreach(name ${generated})
    if(NOT name IN_LIST committed)
      list(APPEND found "not committed: ${committed_dir}/${name}")
    else()
      # Read here rather than by a `cmake -E compare_files` per file: a process each took a third
      # of the test's time.
      file(READ ${generated_dir}/${name} generated_bytes HEX)
      file(READ ${committed_dir}/${name} committed_bytes HEX)
      if(NOT generated_bytes STREQUAL committed_bytes)
        list(APPEND found "differs: ${committed_dir}/${name}")
      endif()
    endif()
  endforeach()
  foreach(name ${committed})
    if(NOT name IN_LIST generated)
      list(APPEND found "no longer generated: ${committed_dir}/${name}")
    endif()
  endforeach()
  set(problems ${found} PARENT_SCOPE)
endfunction()

compare_tree(${WORK_DIR}/assets ${SOURCE_DIR}/assets "*.png")
compare_tree(${WORK_DIR}/desktop/icons ${SOURCE_DIR}/desktop/icons "*")
if(problems)
  list(JOIN problems "\n  " report)
  message(FATAL_ERROR "The committed pictures do not match the generator:\n  ${report}\n"
                      "Regenerate with: glintrow-artgen assets --desktop desktop")
endif()
message(STATUS "all committed pictures reproduced byte for byte")
