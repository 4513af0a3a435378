# Fails when a top-level folder reaches up the layers, by an include in its
# sources or a library named in its CMakeLists.txt: platform/ stands below
# everything, the shared plan layer plan/ below both programs, and the two
# programs know nothing of each other but korvane's one way into brastow, the
# mast design import.
# Run as: cmake -DSOURCE_DIR=<project> [-DFOLDERS=<folder>...] -P FolderLayerCheck.cmake
# With -DEXPECTED=<file> it passes only when what it finds is that file's text.
cmake_minimum_required(VERSION 3.25)

# What each folder must not reach: folders by their includes, and libraries by
# their names' prefixes (plan/'s libraries are mastplan_*).
set(above_platform plan brastow korvane)
set(above_plan brastow korvane)
set(above_brastow korvane)
set(above_korvane brastow)
# What a folder may reach above itself all the same.
set(allowed_korvane "brastow/import/MastDesignImport.h" brastow_import)

if(NOT FOLDERS)
  set(FOLDERS platform plan brastow korvane)
endif()

set(found "")
foreach(folder IN LISTS FOLDERS)
  set(above ${above_${folder}})
  list(JOIN above "|" folders)
  string(REPLACE "plan" "mastplan" libraries "${folders}")
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  file(GLOB_RECURSE lists "${SOURCE_DIR}/${folder}/CMakeLists.txt")
  foreach(file IN LISTS sources lists)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    if(file IN_LIST sources)
      file(STRINGS "${file}" lines REGEX "#include \"(${folders})/")
      set(reached "")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE ".*#include \"([^\"]*)\".*" "\\1" header "${line}")
        list(APPEND reached "${header}")
      endforeach()
    else()
      file(STRINGS "${file}" lines REGEX "(${libraries})_[a-z_]+")
      string(REGEX MATCHALL "[A-Za-z0-9_]+" words "${lines}")
      list(FILTER words INCLUDE REGEX "^(${libraries})_[a-z_]+$")
      set(reached ${words})
    endif()
    foreach(target IN LISTS reached)
      if(NOT target IN_LIST allowed_${folder})
        string(APPEND found "${name}: ${target}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(DEFINED EXPECTED)
  file(READ "${EXPECTED}" expected)
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "found:\n${found}expected:\n${expected}")
  endif()
elseif(found)
  message(FATAL_ERROR "a folder reaches up the layers:\n${found}")
endif()
