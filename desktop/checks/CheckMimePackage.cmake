# cmake -DUPDATE_MIME_DATABASE=<tool> -DMIME_PACKAGE=<xml> -DSCRATCH_DIR=<dir>
#       -P CheckMimePackage.cmake
# Builds a MIME database from the package alone, as the desktop does after
# installation, and checks that the three file types come out with their globs
# and as text (the design files) or JSON (the plan files). update-mime-database
# skips what it cannot use with at most a warning, so any output of it fails
# the check as well.

cmake_minimum_required(VERSION 3.25)

set(mime_dir ${SCRATCH_DIR}/mime)
file(REMOVE_RECURSE ${SCRATCH_DIR})
file(MAKE_DIRECTORY ${mime_dir}/packages)
file(COPY ${MIME_PACKAGE} DESTINATION ${mime_dir}/packages)

# XDG_DATA_DIRS names the scratch folder only to keep the tool from remarking
# that desktop programs would not search it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${SCRATCH_DIR}
                        ${UPDATE_MIME_DATABASE} ${mime_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "update-mime-database failed (${rc}):\n${out}${err}")
endif()

file(STRINGS ${mime_dir}/globs2 globs REGEX "^[0-9]+:")
file(STRINGS ${mime_dir}/subclasses subclasses)
set(problems "")
foreach(triple "application/x-korvane-section=*.msc=text/plain" "application/x-brastow-mast=*.mst=text/plain"
               "application/x-mastplan=*.mastplan=application/json")
  string(REPLACE "=" ";" triple "${triple}")
  list(GET triple 0 type)
  list(GET triple 1 pattern)
  list(GET triple 2 parent)
  if(NOT "50:${type}:${pattern}" IN_LIST globs)
    list(APPEND problems "no glob ${pattern} for ${type}")
  endif()
  if(NOT "${type} ${parent}" IN_LIST subclasses)
    list(APPEND problems "${type} is not a subclass of ${parent}")
  endif()
endforeach()

list(LENGTH globs glob_count)
if(NOT glob_count EQUAL 3)
  list(APPEND problems "expected exactly 3 globs, got: ${globs}")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "MIME package:\n  ${text}")
endif()
