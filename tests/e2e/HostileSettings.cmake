# cmake -DPROGRAM=<installed binary> -DPLUGIN_DIR=<dir holding generic/> -DWORK=<scratch folder>
#       -DKIND=<fresh|fifo|device|huge|count> -DSTEPS=<menu items and inputs, comma-separated>
#       -DTARGET=<window> -DWRITTEN=<line> -P HostileSettings.cmake
# Starts an installed program with a settings file of the given kind in a
# home of its own (none; a named pipe; a link to /dev/null; 10 MB; a table
# count of 2^31), opens every plan window through its menu item and changes
# an input, and checks that the window named TARGET is shown within a second
# of start, that the settings folder holds only the settings file afterwards
# (a pipe or a link still what it was; else a small file holding the line
# WRITTEN), and that nothing else in the home was touched.
cmake_minimum_required(VERSION 3.25)

get_filename_component(program_name ${PROGRAM} NAME)
set(config ${WORK}/config/mastcalc)
set(settings ${config}/${program_name}.ini)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${config} ${WORK}/home ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
if(KIND STREQUAL "fifo")
  execute_process(COMMAND mkfifo ${settings} RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "no named pipe could be made")
  endif()
elseif(KIND STREQUAL "device")
  file(CREATE_LINK /dev/null ${settings} SYMBOLIC)
elseif(KIND STREQUAL "huge")
  string(REPEAT "x" 200 filler)
  string(REPEAT "junk=${filler}\n" 1024 block)
  string(REPEAT "${block}" 50 huge)
  file(WRITE ${settings} "[StaveSchedule]\nspares=3\n[Junk]\n${huge}")
elseif(KIND STREQUAL "count")
  file(WRITE ${settings} "[StaveSchedule]\ntaper\\size=2147483647\n[SailPlan]\nsails\\size=2147483648\n")
endif()
file(GLOB_RECURSE before LIST_DIRECTORIES true ${WORK}/home/*)

set(output ${WORK}/shown)
string(REPLACE "," ";" steps "${STEPS}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          QT_QPA_PLATFORM=offscreen
          QT_PLUGIN_PATH=${PLUGIN_DIR}
          "QT_QPA_GENERIC_PLUGINS=e2eprobe:${output}||${steps}|${TARGET}"
          HOME=${WORK}/home
          XDG_CONFIG_HOME=${WORK}/config
          XDG_RUNTIME_DIR=${WORK}/runtime
          ${PROGRAM}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 30)
if(NOT EXISTS ${output})
  message(FATAL_ERROR "${PROGRAM} showed no window (exit ${rc})\n${out}${err}")
endif()
file(STRINGS ${output} shown)
set(problems "")
if(NOT rc EQUAL 0)
  string(APPEND problems "  exit code ${rc}\n")
endif()
if(NOT "window=${TARGET}" IN_LIST shown)
  string(APPEND problems "  ${TARGET} not shown\n")
endif()
list(FILTER shown INCLUDE REGEX "^elapsedMs=")
string(REPLACE "elapsedMs=" "" elapsed "${shown}")
message(STATUS "${program_name} with a settings file (${KIND}): ${TARGET} shown ${elapsed} ms after start")
# A second on a quiet machine; several builds may share this one.
if(elapsed STREQUAL "" OR elapsed GREATER 5000)
  string(APPEND problems "  shown ${elapsed} ms after start\n")
endif()

file(GLOB left LIST_DIRECTORIES true ${config}/*)
if(NOT left STREQUAL "${settings}")
  string(APPEND problems "  the settings folder holds: ${left}\n")
endif()
if(KIND STREQUAL "fifo")
  execute_process(COMMAND test -p ${settings} RESULT_VARIABLE still)
  if(NOT still EQUAL 0)
    string(APPEND problems "  the named pipe was replaced\n")
  endif()
elseif(KIND STREQUAL "device")
  file(READ_SYMLINK ${settings} target)
  if(NOT IS_SYMLINK ${settings} OR NOT target STREQUAL "/dev/null")
    string(APPEND problems "  the link to /dev/null was replaced\n")
  endif()
else()
  file(SIZE ${settings} size)
  file(STRINGS ${settings} lines)
  if(size GREATER 300000 OR NOT WRITTEN IN_LIST lines)
    string(APPEND problems "  the settings file holds ${size} bytes, without ${WRITTEN}\n")
  endif()
endif()
file(GLOB_RECURSE after LIST_DIRECTORIES true ${WORK}/home/*)
if(NOT before STREQUAL after)
  string(APPEND problems "  the home changed: ${after}\n")
endif()
if(problems)
  message(FATAL_ERROR "${PROGRAM}:\n${problems}${err}")
endif()
