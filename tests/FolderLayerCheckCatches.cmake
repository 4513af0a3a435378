# The folder check run on a small tree in which every folder reaches up once,
# by an include or a link, beside what each may use: it must name exactly the
# reaches up, and nothing korvane may use of brastow.
# Run as: cmake -DSOURCE_DIR=<project> -DWORK=<empty folder> -P FolderLayerCheckCatches.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/tree")
file(WRITE "${tree}/platform/ui/Up.h" "#include \"platform/files/SafeSave.h\"\n#include \"plan/wood/Woods.h\"\n")
file(WRITE "${tree}/platform/ui/CMakeLists.txt" "target_link_libraries(platform_ui PUBLIC platform_files PRIVATE mastplan_wood)\n")
file(WRITE "${tree}/plan/ui/Up.cpp" "#include \"platform/ui/PlanWindow.h\"\n#include \"korvane/calc/CutOutAngle.h\"\n")
file(WRITE "${tree}/plan/ui/CMakeLists.txt" "target_link_libraries(mastplan_ui PUBLIC mastplan_strength\n  PRIVATE brastow_calc)\n")
file(WRITE "${tree}/brastow/ui/Up.cpp" "#include \"plan/ui/StrengthWindow.h\"\n#include \"korvane/ui/HollowMastsWindow.h\"\n")
file(WRITE "${tree}/brastow/ui/CMakeLists.txt" "target_link_libraries(brastow_ui PUBLIC mastplan_ui)\n")
file(WRITE "${tree}/korvane/ui/Up.cpp"
     "#include \"brastow/import/MastDesignImport.h\"\n#include \"plan/ui/StrengthWindow.h\"\n#include \"brastow/calc/MastDesign.h\"\n")
file(WRITE "${tree}/korvane/ui/CMakeLists.txt" "target_link_libraries(korvane_ui PRIVATE brastow_import brastow_calc)\n")
file(WRITE "${WORK}/expected.txt"
     "platform/ui/Up.h: plan/wood/Woods.h\n"
     "platform/ui/CMakeLists.txt: mastplan_wood\n"
     "plan/ui/Up.cpp: korvane/calc/CutOutAngle.h\n"
     "plan/ui/CMakeLists.txt: brastow_calc\n"
     "brastow/ui/Up.cpp: korvane/ui/HollowMastsWindow.h\n"
     "korvane/ui/Up.cpp: brastow/calc/MastDesign.h\n"
     "korvane/ui/CMakeLists.txt: brastow_calc\n")

execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${tree}" "-DEXPECTED=${WORK}/expected.txt"
                        -P "${SOURCE_DIR}/cmake/FolderLayerCheck.cmake"
                RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the folder check did not find exactly the reaches up:\n${output}")
endif()
