# SPDX-License-Identifier: MIT
# cmake -DFIRST=PROGRAM -DSECOND=PROGRAM -P same_output.cmake: fails unless
# both programs succeed and print the same.
execute_process(COMMAND ${FIRST} OUTPUT_VARIABLE first RESULT_VARIABLE firstStatus)
execute_process(COMMAND ${SECOND} OUTPUT_VARIABLE second RESULT_VARIABLE secondStatus)
if(NOT firstStatus EQUAL 0 OR NOT secondStatus EQUAL 0)
  message(FATAL_ERROR "exit status ${firstStatus} and ${secondStatus}")
endif()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "${FIRST}: ${first}${SECOND}: ${second}")
endif()
