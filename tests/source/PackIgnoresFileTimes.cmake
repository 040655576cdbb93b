# Two builds of one commit render the same pictures at different times: packing them
# must give the same bytes. Packs a small set twice with the build's own pack script,
# the files' times changed in between, and compares.
#   cmake -DRCC=<rcc> -DPACK=<PackImages.cmake> -DWORK=<scratch folder> -P PackIgnoresFileTimes.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/images/icons)
set(pictures images/icons/bg.png images/splash.jpg)
set(entries "")
foreach(picture ${pictures})
  file(WRITE ${WORK}/${picture} "contents of ${picture}\n")
  string(APPEND entries "  <file alias=\"${picture}\">${picture}</file>\n")
endforeach()
file(WRITE ${WORK}/images.qrc
  "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${entries}</qresource>\n</RCC>\n")

function(pack_at seconds out)
  foreach(picture ${pictures})
    execute_process(COMMAND touch -d @${seconds} ${WORK}/${picture} COMMAND_ERROR_IS_FATAL ANY)
    file(TIMESTAMP ${WORK}/${picture} stamp "%s" UTC)
    if(NOT stamp STREQUAL seconds)
      message(FATAL_ERROR "${picture} did not take the time ${seconds} (it has ${stamp})")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DRCC=${RCC} -DQRC=${WORK}/images.qrc -DOUT=${out}
                          -P ${PACK}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

pack_at(946684800 ${WORK}/first.rcc)
pack_at(1700000000 ${WORK}/second.rcc)

# An empty or broken pack would be the same twice, too.
file(READ ${WORK}/first.rcc packed HEX)
foreach(picture ${pictures})
  string(HEX "contents of ${picture}" contents)
  string(FIND "${packed}" "${contents}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the pack does not hold ${picture}")
  endif()
endforeach()

file(SHA256 ${WORK}/first.rcc first)
file(SHA256 ${WORK}/second.rcc second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the packs differ with the file times alone: ${first} / ${second}")
endif()
message("same pack after the file times changed: ${first}")
