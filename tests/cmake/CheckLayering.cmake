# cmake -DWT_ROOT=<repo> -DWORK=<folder> -DGENERATOR=<generator> -DCXX=<compiler> -P CheckLayering.cmake
# Configures and builds the two-library fixture: linked it builds, a header of an unlinked
# library does not compile, and a cycle stops the configure step with the path of the cycle.
cmake_minimum_required(VERSION 3.25)
set(cases
  "linked|0|0|"
  "unlinked|0|1|low/Low.h"
  "cycle|1|1|Library cycle: wt_low -> wt_high -> wt_low")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 configureFails)
  list(GET fields 2 buildFails)
  list(GET fields 3 expected)
  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/layering -B ${dir} -G "${GENERATOR}"
                          -DCMAKE_CXX_COMPILER=${CXX} -DWT_ROOT=${WT_ROOT} -DLAYERING_CASE=${name}
                  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(configureFailed 1)
  set(buildFailed 1)
  if(configured EQUAL 0)
    set(configureFailed 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir} RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(built EQUAL 0)
      set(buildFailed 0)
    endif()
  endif()
  if(NOT configureFailed EQUAL configureFails OR NOT buildFailed EQUAL buildFails)
    message(FATAL_ERROR "${name}: the configure failed: ${configureFailed}, the build failed: ${buildFailed}; "
                        "expected ${configureFails} and ${buildFails}\n${out}")
  endif()
  if(expected AND NOT out MATCHES "${expected}")
    message(FATAL_ERROR "${name}: the output does not name \"${expected}\"\n${out}")
  endif()
  message(STATUS "${name}: as expected")
endforeach()
