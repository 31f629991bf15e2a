# Runs KOR with ARGS and checks that it exits with CODE (a crash is no exit
# code) and that its error output matches PATTERN.
execute_process(COMMAND ${KOR} ${ARGS} RESULT_VARIABLE result ERROR_VARIABLE err
                OUTPUT_QUIET)
if(NOT "${result}" STREQUAL "${CODE}")
  message(FATAL_ERROR "kor ${ARGS}: expected exit code ${CODE}, got '${result}'\n${err}")
endif()
if(NOT "${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "kor ${ARGS}: error output does not match '${PATTERN}':\n${err}")
endif()
