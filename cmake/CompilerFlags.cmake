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
# checked by UndefinedBehaviorSanitizer, which aborts on its first report;
# only the fuzz targets link libFuzzer's main. With MAST_FUZZ_ADDRESS (the
# fuzz preset) AddressSanitizer checks memory as well. Without it (the
# release-fuzz build, preset fuzz-release, for long campaigns) the checks of
# pointers and object types are left to the AddressSanitizer build too: they
# cost as much as the run itself, while the checks of arithmetic (overflow, a
# double converted to an integer it does not fit, shifts, division by zero,
# bounds, enums) cost a seventh of it and stay.
option(MAST_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(MAST_FUZZ_ADDRESS "Fuzz builds check memory with AddressSanitizer" ON)
if(MAST_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "MAST_FUZZ needs clang++ (use the fuzz or fuzz-release preset)")
  endif()
  if(MAST_FUZZ_ADDRESS)
    set(mast_fuzz_checks -fsanitize=address,undefined)
  else()
    set(mast_fuzz_checks -fsanitize=undefined
        -fno-sanitize=alignment,null,nonnull-attribute,returns-nonnull-attribute,object-size,pointer-overflow,vptr,function)
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link ${mast_fuzz_checks} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/coverage-ignore.txt)
  add_link_options(${mast_fuzz_checks} -fno-sanitize-recover=all)
endif()
