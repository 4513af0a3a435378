# One Debian package with both programs: `cpack -G DEB` in the build folder.
# dpkg-shlibdeps works out the library dependencies from the installed
# programs, so the Qt packages need not be named here.

set(CPACK_PACKAGE_NAME mast-calculators)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Mast Calculators")
set(CPACK_PACKAGE_CONTACT "Mast Calculators developers <mastcalc@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://mastcalc.github.io/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculators for round wooden masts")
set(CPACK_PACKAGE_DESCRIPTION
"Two small desktop calculators for people who build round wooden masts for
sailing yachts.
 * korvane sizes the staves of a round hollow mast glued up from 5 to 10
   identical sections and draws its cross-section. Its Plan menu opens a
   stave schedule along a tapered mast (staves per station, cutting list,
   weight as built, import of a brastow design), a full-size section
   template to print, a strength check and a sail plan.
 * brastow works out the diameters, weight and centre of gravity of a solid
   unstayed, a solid stayed and a hollow stayed wooden mast. Its Plan menu
   opens a station table of the diameters to mark along the spar blank, a
   strength check, the rig's other spars by their published rules and a
   sail plan.
Each keeps its designs in small text files and prints its window; the Plan
windows export CSV, PDF or SVG and print. The Help menu names the sources
of the figures and opens the README, installed with the programs.")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for the metric-compatible Liberation fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")

# Debian keeps the licence and the changelog of every package in its own
# documentation folder.
set(mast_package_doc_dir ${MAST_DOC_DIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright
        DESTINATION ${mast_package_doc_dir})
mast_install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog
                     ${mast_package_doc_dir})

include(CPack)
