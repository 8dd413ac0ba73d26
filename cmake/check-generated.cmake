# Runs a content generator into a fresh folder and fails unless every file it writes is, byte for
# byte, the one committed under REFERENCE. A generator that needs a display and finds none is
# skipped, unless ORVO_REQUIRE_DISPLAY=1 demands one.
#   cmake -DTOOL=orvo-models -DOUT=build/generated -DREFERENCE=assets/Models -P check-generated.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  if(err MATCHES "no display" AND NOT "$ENV{ORVO_REQUIRE_DISPLAY}" STREQUAL "1")
    message("SKIPPED: ${err}")
    return()
  endif()
  message(FATAL_ERROR "${TOOL} failed (${result}):\n${out}${err}")
endif()
file(GLOB written RELATIVE ${OUT} ${OUT}/*)
if(NOT written)
  message(FATAL_ERROR "${TOOL} wrote nothing into ${OUT}")
endif()
set(stale "")
foreach(name ${written})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${REFERENCE}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "Out of date under ${REFERENCE} (run ${TOOL} and commit): ${stale}")
endif()
