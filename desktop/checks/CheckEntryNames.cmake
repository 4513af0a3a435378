# cmake -DPROGRAM=<name> -DAPP_ID=<id> -DDESKTOP_DIR=<dir> -DMIME_PACKAGE=<xml>
#       -P CheckEntryNames.cmake
# Fails when the launcher, the AppStream metadata, the icon and the MIME
# package of one program disagree on a name: a launcher whose icon or file
# type does not exist is valid to every validator but broken on the desktop.

cmake_minimum_required(VERSION 3.25)

set(problems "")

# The value is read from the whole text, as file(STRINGS) would escape the ';'
# that ends a list value.
function(desktop_key file key out)
  file(STRINGS ${file} lines REGEX "^${key}=")
  list(LENGTH lines count)
  file(READ ${file} text)
  if(count EQUAL 1 AND text MATCHES "(^|\n)${key}=([^\n]*)")
    set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${out} "<${count} ${key} lines>" PARENT_SCOPE)
  endif()
endfunction()

set(entry ${DESKTOP_DIR}/applications/${APP_ID}.desktop)
set(metainfo ${DESKTOP_DIR}/metainfo/${APP_ID}.metainfo.xml)
foreach(path ${entry} ${metainfo} ${DESKTOP_DIR}/icons/${APP_ID}.svg ${MIME_PACKAGE})
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "missing ${path}")
  endif()
endforeach()

desktop_key(${entry} Exec exec)
desktop_key(${entry} Icon icon)
desktop_key(${entry} MimeType mime_types)
if(NOT exec STREQUAL "${PROGRAM} %f")
  list(APPEND problems "Exec is '${exec}', not '${PROGRAM} %f' (the file opened from the desktop)")
endif()
if(NOT icon STREQUAL APP_ID)
  list(APPEND problems "Icon is '${icon}', not '${APP_ID}'")
endif()

if(NOT mime_types MATCHES "^([^;]+;)+$")
  list(APPEND problems "MimeType '${mime_types}' is not a list of types each ending in ';'")
endif()
string(REGEX REPLACE ";$" "" mime_list "${mime_types}")

file(READ ${MIME_PACKAGE} mime_xml)
set(media_elements "")
foreach(mime_type IN LISTS mime_list)
  string(FIND "${mime_xml}" "<mime-type type=\"${mime_type}\">" at)
  if(at EQUAL -1)
    list(APPEND problems "MIME package does not register '${mime_type}'")
  endif()
  list(APPEND media_elements "<mediatype>${mime_type}</mediatype>")
endforeach()

file(READ ${metainfo} meta)
foreach(element "<id>${APP_ID}</id>"
                "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
                "<binary>${PROGRAM}</binary>"
                ${media_elements})
  string(FIND "${meta}" "${element}" at)
  if(at EQUAL -1)
    list(APPEND problems "metainfo lacks ${element}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${APP_ID}:\n  ${text}")
endif()
