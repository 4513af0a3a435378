# Fails when a source of the shared plan layer includes a header of either
# program, or a library of it links one: plan/ stands below both programs.
# Run as: cmake -DSOURCE_DIR=<project> -P PlanLayerCheck.cmake
file(GLOB_RECURSE sources "${SOURCE_DIR}/plan/*.h" "${SOURCE_DIR}/plan/*.cpp" "${SOURCE_DIR}/plan/*CMakeLists.txt")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "#include \"(brastow|korvane)/|(brastow|korvane)_[a-z_]+")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    string(APPEND found "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "the plan layer reaches up into a program:${found}")
endif()
