# cmake -DPROGRAM=<installed binary> -DPLUGIN_DIR=<dir holding generic/> \
#       -DEXPECTED=<file> -DOUTPUT=<file> [-DFILE=<design file>] -P RunInstalled.cmake
# Starts an installed program offscreen with the e2e probe loaded (and FILE
# as its argument, as the desktop passes a double-clicked file), waits for
# its window, and compares what the window shows with the expected lines.
cmake_minimum_required(VERSION 3.25)

file(REMOVE ${OUTPUT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          QT_QPA_PLATFORM=offscreen
          QT_PLUGIN_PATH=${PLUGIN_DIR}
          QT_QPA_GENERIC_PLUGINS=e2eprobe:${OUTPUT}
          ${PROGRAM} ${FILE}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT EXISTS ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} showed no window (exit ${rc})\n${out}${err}")
endif()
file(STRINGS ${OUTPUT} shown)
file(STRINGS ${EXPECTED} expected)
set(problems "")
foreach(line IN LISTS expected)
  if(NOT line IN_LIST shown)
    string(APPEND problems "  missing: ${line}\n")
  endif()
endforeach()
if(NOT rc EQUAL 0)
  string(APPEND problems "  exit code ${rc}\n")
endif()
if(problems)
  string(REPLACE ";" "\n  " shown_text "${shown}")
  message(FATAL_ERROR "${PROGRAM}:\n${problems}shown:\n  ${shown_text}\n${err}")
endif()
message(STATUS "${PROGRAM}: start-up window as expected")
