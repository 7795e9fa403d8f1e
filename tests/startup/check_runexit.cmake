# Runs the runexit program in one MODE and checks its exit status and what it printed, in order.
execute_process(COMMAND ${PROGRAM} ${MODE} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECTED_RC OR NOT out STREQUAL EXPECTED_OUT)
  message(FATAL_ERROR "${MODE}: status ${rc} (expected ${EXPECTED_RC})\n"
                      "output:\n${out}\nexpected:\n${EXPECTED_OUT}\nstderr:\n${err}")
endif()
