# Installs BUILD_DIR into a fresh PREFIX and checks that the tree holds EXPECTED, executable,
# and nothing else.
file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --config ${CONFIG}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program ${PREFIX}/${EXPECTED})
if(NOT EXISTS ${program} OR IS_DIRECTORY ${program})
  message(FATAL_ERROR "${EXPECTED} was not installed")
endif()
if(UNIX)
  execute_process(COMMAND test -x ${program} RESULT_VARIABLE not_executable)
  if(not_executable)
    message(FATAL_ERROR "${EXPECTED} is not executable")
  endif()
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(REMOVE_ITEM files ${EXPECTED})
if(files)
  message(FATAL_ERROR "installed besides ${EXPECTED}: ${files}")
endif()
file(REMOVE_RECURSE ${PREFIX})
