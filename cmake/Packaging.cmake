# SPDX-License-Identifier: GPL-3.0-or-later
# Installation as a desktop program (menu entry, icons, AppStream metadata, manual pages) and
# the Debian package. The executables install themselves from their own folders.
include(GNUInstallDirs)

set(ROTATIONSKURVEN_APP_ID io.github.rotationskurven.Rotationskurven)
set(ROTATIONSKURVEN_ASSETS ${PROJECT_SOURCE_DIR}/assets)

install(FILES ${ROTATIONSKURVEN_ASSETS}/${ROTATIONSKURVEN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ROTATIONSKURVEN_ASSETS}/${ROTATIONSKURVEN_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ROTATIONSKURVEN_ASSETS}/${ROTATIONSKURVEN_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${ROTATIONSKURVEN_ASSETS}/${ROTATIONSKURVEN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the Debian changelog are installed compressed, without a time stamp in the
# gzip header, so that two builds of the same source give the same package.
set(ROTATIONSKURVEN_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/rotationskurven)
set(compressed)
foreach(source docs/man/rotationskurven.1 docs/man/rotationskurven-export.1 docs/man/de/rotationskurven-export.1
               assets/debian/changelog)
  set(copy ${PROJECT_BINARY_DIR}/compressed/${source})
  get_filename_component(folder ${copy} DIRECTORY)
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND compressed ${copy}.gz)
endforeach()
add_custom_target(compressed-docs ALL DEPENDS ${compressed})
# English is the manual's default; the export tool's page is in German too, for man's de locale.
install(FILES ${PROJECT_BINARY_DIR}/compressed/docs/man/rotationskurven.1.gz
              ${PROJECT_BINARY_DIR}/compressed/docs/man/rotationskurven-export.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/compressed/docs/man/de/rotationskurven-export.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${PROJECT_BINARY_DIR}/compressed/assets/debian/changelog.gz ${ROTATIONSKURVEN_ASSETS}/debian/copyright
        DESTINATION ${ROTATIONSKURVEN_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rotationskurven)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulation of galaxy rotation curves and dark matter")
# Lines of the long description; CPack indents them and turns an empty one into " .".
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A classroom program about the rotation curves of spiral galaxies and the"
  "dark matter they imply, in German or English. Students pick one of"
  "four galaxies (NGC 3198, NGC 6503, NGC 2403, NGC 2903), set a thin"
  "exponential disk and a dark-matter halo (isothermal sphere or NFW profile)"
  "with four sliders, and compare the model's rotation curve, or the enclosed"
  "masses, with the galaxy's observed rotation velocities and the mass budget."
  ""
  "A fit quality panel shows the reduced chi-square and the residuals, finds"
  "the best fit and compares with MOND; the galaxy's gas can be added."
  ""
  "A second window holds the mass models of the 175 galaxies of the SPARC"
  "database (Lelli, McGaugh and Schombert 2016): their rotation curves with"
  "gas, disk, bulge and a dark-matter halo of four profiles or MOND, fits"
  "with errors, and the radial acceleration relation."
  ""
  "The command-line tool rotationskurven-export writes any setting, or a"
  "SPARC galaxy's fit, as text, JSON, CSV or a chart picture for worksheets.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Rotationskurven developers <rotationskurven@users.noreply.github.io>")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts are loaded by name, so they are listed here:
# Liberation for all text, DejaVu for the few signs Liberation lacks (☉).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Qt's own dialogs and buttons in German.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
