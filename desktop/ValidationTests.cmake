# Checks of the desktop files with the freedesktop and AppStream tools. Each
# check is registered only where its tool is installed.

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(XMLLINT xmllint)
find_program(UPDATE_MIME_DATABASE update-mime-database)

set(mast_desktop_dir ${CMAKE_CURRENT_SOURCE_DIR})
set(mast_mime_package ${mast_desktop_dir}/mime/${MAST_APP_ID_PREFIX}.xml)

function(mast_add_validation name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS validate TIMEOUT 60)
endfunction()

foreach(program IN LISTS MAST_PROGRAMS)
  set(id ${MAST_APP_ID_PREFIX}.${program})

  if(DESKTOP_FILE_VALIDATE)
    # desktop-file-validate exits 0 on warnings and on errors it calls "will be
    # fatal in the future", so its report itself decides.
    mast_add_validation(desktop_entry_${program}
      ${DESKTOP_FILE_VALIDATE} ${mast_desktop_dir}/applications/${id}.desktop)
    set_tests_properties(desktop_entry_${program} PROPERTIES
      FAIL_REGULAR_EXPRESSION "(error|warning|hint):")
  endif()

  if(APPSTREAMCLI)
    mast_add_validation(metainfo_${program}
      ${APPSTREAMCLI} validate --no-net --strict
      ${mast_desktop_dir}/metainfo/${id}.metainfo.xml)
  endif()

  if(XMLLINT)
    mast_add_validation(icon_svg_${program}
      ${XMLLINT} --noout ${mast_desktop_dir}/icons/${id}.svg)
  endif()

  # The names that tie launcher, metadata, icon and file type together are
  # checked against each other, since no validator looks across files.
  mast_add_validation(desktop_ids_${program}
    ${CMAKE_COMMAND} -DPROGRAM=${program} -DAPP_ID=${id}
    -DDESKTOP_DIR=${mast_desktop_dir} -DMIME_PACKAGE=${mast_mime_package}
    -P ${mast_desktop_dir}/checks/CheckEntryNames.cmake)
endforeach()

if(XMLLINT)
  mast_add_validation(mime_package_xml ${XMLLINT} --noout ${mast_mime_package})
endif()

if(UPDATE_MIME_DATABASE)
  mast_add_validation(mime_package_globs
    ${CMAKE_COMMAND} -DUPDATE_MIME_DATABASE=${UPDATE_MIME_DATABASE}
    -DMIME_PACKAGE=${mast_mime_package}
    -DSCRATCH_DIR=${CMAKE_CURRENT_BINARY_DIR}/mime-check
    -P ${mast_desktop_dir}/checks/CheckMimePackage.cmake)
endif()
