# Runs a tool in an empty folder and passes only if it exits with the expected code,
# prints its usage on the expected stream and leaves the folder empty: a tool that takes
# "--help" for a folder name, or goes on after a bad argument, makes files there.
#   cmake -DEXPECT_EXIT=<code> -DSTREAM=<out|err> -DWORK=<folder>
#         -P ToolArguments.cmake -- <command> <arguments...>
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../support/RunCommand.cmake)
set(usage "usage: cmake -DEXPECT_EXIT=<code> -DSTREAM=<out|err> -DWORK=<folder> -P ToolArguments.cmake -- <command...>")
if(NOT STREAM MATCHES "^(out|err)$" OR NOT WORK)
  message(FATAL_ERROR "${usage}")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
cm_run_command("${usage}" ${WORK} TIMEOUT 60)
if(STREAM STREQUAL "out")
  set(usage_in "${out}")
else()
  set(usage_in "${err}")
endif()
if(NOT usage_in MATCHES "(^|\n)[Uu]sage: ")
  message("no usage on standard ${STREAM}")
  set(failed TRUE)
endif()
file(GLOB_RECURSE made LIST_DIRECTORIES TRUE ${WORK}/*)
if(made)
  message("files made: ${made}")
  set(failed TRUE)
endif()
file(REMOVE_RECURSE ${WORK})
if(failed)
  message(FATAL_ERROR "standard output:\n${out}\nstandard error:\n${err}")
endif()
