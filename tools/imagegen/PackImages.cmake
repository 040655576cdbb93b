# Packs a rendered picture set into the binary resource file the game maps:
#   cmake -DRCC=<rcc> -DQRC=<images.qrc> -DOUT=<images.rcc> -P PackImages.cmake
# Format 1: formats 2 and 3 store every file's modification time, so a fresh render
# of the same pictures would give other bytes. Nothing reads those times, and
# QResource still maps format 1.
cmake_minimum_required(VERSION 3.25)
foreach(arg RCC QRC OUT)
  if(NOT ${arg})
    message(FATAL_ERROR "PackImages.cmake needs -D${arg}=...")
  endif()
endforeach()
execute_process(
  COMMAND ${RCC} --binary --format-version 1 --no-compress ${QRC} -o ${OUT}
  COMMAND_ERROR_IS_FATAL ANY)
