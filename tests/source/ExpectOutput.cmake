# Runs a command and passes only if it ends with the expected exit code and, when an
# expected file is given, prints exactly that file: a checker that is meant to fail
# must fail for the reason it was given, not for any reason.
#   cmake -DEXPECT_EXIT=<code> [-DEXPECT_OUTPUT=<file>] [-DRUN_IN=<folder>]
#         -P ExpectOutput.cmake -- <command> <arguments...>
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/RunCommand.cmake)
if(NOT RUN_IN)
  set(RUN_IN .)
endif()
cm_run_command("usage: cmake -DEXPECT_EXIT=<code> [-DEXPECT_OUTPUT=<file>] [-DRUN_IN=<folder>] -P ExpectOutput.cmake -- <command...>"
  ${RUN_IN})
if(EXPECT_OUTPUT)
  file(READ ${EXPECT_OUTPUT} expected)
  if(NOT out STREQUAL expected)
    message("output differs from ${EXPECT_OUTPUT}; expected:\n${expected}")
    set(failed TRUE)
  endif()
endif()
if(failed)
  message(FATAL_ERROR "output:\n${out}${err}")
endif()
message("${out}")
