# Encodes one WAV as the browser build ships it: Ogg Vorbis at quality 3. sox's repeatable mode
# fixes its random choices (the stream's serial number, the dither), so the same WAV gives the same
# bytes in every build, and a deploy that changes no sound makes no player download the package.
#   cmake -DSOX=/usr/bin/sox -DIN=assets/Sounds/tap.wav -DOUT=build-web/assets/Sounds/tap.ogg -P web-sound.cmake
execute_process(COMMAND ${SOX} -R ${IN} -C 3 ${OUT} RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "sox could not encode ${IN}: ${err}")
endif()
