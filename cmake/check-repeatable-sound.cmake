# Encodes one WAV twice as the browser build does (web-sound.cmake) and fails unless both give the
# same bytes.
#   cmake -DSOX=/usr/bin/sox -DIN=assets/Sounds/tap.wav -DOUT=build/repeatable -P check-repeatable-sound.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(run 1 2)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOX=${SOX} -DIN=${IN} -DOUT=${OUT}/${run}.ogg
                          -P ${CMAKE_CURRENT_LIST_DIR}/web-sound.cmake RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "encoding ${IN} failed")
  endif()
  file(SHA256 ${OUT}/${run}.ogg hash${run})
endforeach()
if(NOT hash1 STREQUAL hash2)
  message(FATAL_ERROR "${IN} encoded twice gives different bytes: ${hash1} and ${hash2}")
endif()
