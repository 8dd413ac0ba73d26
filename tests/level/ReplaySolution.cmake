# One shipped level proven winnable: the solver finds a win, and the game, run headless from a new
# data folder on the script the solver wrote, plays it to a win. With VIEW_CHECK, the win is played
# again in a 9:19.5 and a 9:16 phone window and a 3:4 one, and the view checked from each frame.
#   cmake -DSOLVER=orvo-level -DGAME=orvo -DLEVEL=lv001.json -DWORK=folder [-DVIEW_CHECK=orvo_view_fit_check]
#         -P ReplaySolution.cmake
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
if(VIEW_CHECK)
  foreach(shape 600x1300:whole 720x1280:whole 720x960:waits)
    string(REPLACE ":" ";" shape ${shape})
    list(GET shape 0 window)
    list(GET shape 1 rule)
    execute_process(COMMAND ${GAME} --headless --frames ${frames} --data-dir ${WORK}/data-${window} --level ${LEVEL}
                            --input ${WORK}/input.txt --window ${window} --dump-state ${WORK}/view-${window}.jsonl
                            --dump-every 1
                    RESULT_VARIABLE played ERROR_VARIABLE log)
    if(NOT played EQUAL 0)
      message(FATAL_ERROR "orvo failed (exit ${played}) on ${LEVEL} at ${window}:\n${log}")
    endif()
    execute_process(COMMAND ${VIEW_CHECK} ${LEVEL} ${WORK}/view-${window}.jsonl ${rule}
                    RESULT_VARIABLE fits OUTPUT_VARIABLE why)
    if(NOT fits EQUAL 0)
      message(FATAL_ERROR "at ${window}, the view lost sight of the level: ${why}")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE ${WORK})
