# Runs make_drink_db on a broken input over a stale output file and checks that it fails with
# the expected message and removes the stale file.
file(WRITE ${OUTPUT} "stale")
execute_process(COMMAND ${TOOL} ${INPUT} ${OUTPUT}
  RESULT_VARIABLE result ERROR_VARIABLE message OUTPUT_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "accepted a broken input: ${INPUT}")
endif()
string(FIND "${message}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected a message containing \"${EXPECTED}\", got: ${message}")
endif()
foreach(left ${OUTPUT} ${OUTPUT}.tmp)
  if(EXISTS ${left})
    message(FATAL_ERROR "a failed run left ${left} behind")
  endif()
endforeach()
