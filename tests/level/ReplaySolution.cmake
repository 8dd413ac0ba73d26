# One shipped level proven winnable: the solver finds a win, and the game, run headless from a new
# data folder on the script the solver wrote, plays it to a win.
#   cmake -DSOLVER=orvo-level -DGAME=orvo -DLEVEL=lv001.json -DWORK=folder -P ReplaySolution.cmake
execute_process(COMMAND ${SOLVER} solve ${LEVEL} OUTPUT_VARIABLE solution RESULT_VARIABLE solved ERROR_VARIABLE log)
if(NOT solved EQUAL 0)
  message(FATAL_ERROR "${LEVEL} is not proven winnable (exit ${solved}): ${solution}\n${log}")
endif()
message(STATUS "${solution}")
string(JSON script GET "${solution}" input)
string(JSON frames GET "${solution}" frames)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/input.txt "${script}")
math(EXPR frames "${frames} + 30")
execute_process(COMMAND ${GAME} --headless --frames ${frames} --data-dir ${WORK}/data --level ${LEVEL}
                        --input ${WORK}/input.txt --dump-state ${WORK}/state.json
                RESULT_VARIABLE played ERROR_VARIABLE log)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "orvo failed (exit ${played}) on ${LEVEL}:\n${log}")
endif()
file(READ ${WORK}/state.json dump)
string(JSON state GET "${dump}" state)
if(NOT state STREQUAL "win")
  message(FATAL_ERROR "the solution of ${LEVEL} ended in '${state}', not a win:\n${dump}")
endif()
file(REMOVE_RECURSE ${WORK})
