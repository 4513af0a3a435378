# mast_add_program_icon(<target> <id>)
# Renders desktop/icons/<id>.svg into PNG images at the usual icon sizes when
# the target is built and embeds them in it as the resources
# :/icons/<id>/<size>.png, from which platform::programIcon makes the window
# icon. Qt reads PNG without any image plugin, so the installed program needs
# no SVG support to show its icon.
include_guard(GLOBAL)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(mast_add_program_icon target id)
  set(svg ${PROJECT_SOURCE_DIR}/desktop/icons/${id}.svg)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_icons/${id})
  set(pngs)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${dir}/${size}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                       COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
                       DEPENDS ${svg}
                       COMMENT "Rendering the ${size} px icon of ${id}"
                       VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  string(MAKE_C_IDENTIFIER "${target}_${id}" resource)
  qt_add_resources(${target} ${resource} PREFIX "/icons/${id}" BASE ${dir} FILES ${pngs})
endfunction()
