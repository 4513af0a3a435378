# mast_install_gzipped(<source> <destination>)
# Installs <source> compressed as <name>.gz, the way Debian keeps manual pages
# and changelogs: best compression, and no name or time stamp in the header so
# that the same text gives the same bytes.

find_program(GZIP gzip REQUIRED)

function(mast_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(work_dir ${CMAKE_CURRENT_BINARY_DIR}/gzipped)
  set(compressed ${work_dir}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${work_dir}/${name}
    COMMAND ${GZIP} -9nf ${work_dir}/${name}
    DEPENDS ${source}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
