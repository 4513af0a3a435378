# cmake -DPROGRAM=<binary> -DARGUMENT=<option> -DEXPECTED=<regex> -P CommandLine.cmake
# Runs the program with one option and no display at all (no X or Wayland
# display, the xcb platform forced), so a program that starts its window
# system first fails. The option must print text that matches EXPECTED and
# end the program with exit code 0.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
          ${PROGRAM} ${ARGUMENT}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 20)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT}: exit ${rc}\n${out}${err}")
endif()
if(NOT out MATCHES "${EXPECTED}")
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} printed:\n${out}${err}\nexpected to match: ${EXPECTED}")
endif()
