# Names Qt Core, Gui and Widgets and the C++ runtime first among a program's
# libraries. At start the dynamic loader looks every symbol of the program
# and of each library it loads up along that order, and most of them live in
# these four; named first, they are found before the loader walks past
# fontconfig, Qt Print Support and Qt Svg (about 1.5 M fewer instructions
# before the first frame). Call before the program's other
# target_link_libraries, which only append.
function(mast_link_qt_first target)
  # The sanitizers' runtime must stay the first library.
  if(MAST_SANITIZE)
    return()
  endif()
  # By their files: as targets, CMake would move them behind the static
  # libraries that use them.
  target_link_libraries(${target} PRIVATE $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>
                        $<TARGET_FILE:Qt6::Widgets> stdc++)
endfunction()
