# Single-precision stores are part of the results, so the compiler must not
# fuse multiply-adds or reorder floating-point arithmetic.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
# -ffast-math and -Ofast (which implies it) are refused wherever flags are
# given: the common flags and those of each configuration. Whole words only,
# so -fno-fast-math passes.
set(mast_flag_variables CMAKE_CXX_FLAGS)
foreach(config Debug Release RelWithDebInfo MinSizeRel ${CMAKE_BUILD_TYPE} ${CMAKE_CONFIGURATION_TYPES})
  string(TOUPPER ${config} config)
  list(APPEND mast_flag_variables CMAKE_CXX_FLAGS_${config})
endforeach()
list(REMOVE_DUPLICATES mast_flag_variables)
foreach(variable IN LISTS mast_flag_variables)
  if(" ${${variable}} " MATCHES "[ \t](-ffast-math|-Ofast)[ \t]")
    message(FATAL_ERROR "${variable} holds ${CMAKE_MATCH_1}: fast-math changes the results and must not be used")
  endif()
endforeach()

option(MAST_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MAST_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Fuzz builds: every library is instrumented for libFuzzer's coverage and
# checked by AddressSanitizer; only the fuzz targets link libFuzzer's main.
option(MAST_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(MAST_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "MAST_FUZZ needs clang++ (use the fuzz preset)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
