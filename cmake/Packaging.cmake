# SPDX-License-Identifier: GPL-3.0-or-later
# Installation as a desktop program (menu entry, icons, AppStream metadata) and the Debian
# package. The executables install themselves from their own folders.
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rotationskurven)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rotationskurven von Galaxien und Dunkle Materie")
# One string: a backslash at the line's end continues it without a break.
set(CPACK_PACKAGE_DESCRIPTION "Unterrichtssimulation der Rotationskurven von Spiralgalaxien: \
Ein Modell aus einer dünnen exponentiellen Scheibe und einem Halo aus Dunkler Materie \
(isotherme Kugel oder NFW-Profil) wird mit den gemessenen Rotationsgeschwindigkeiten von \
NGC 3198, NGC 6503, NGC 2403 und NGC 2903 verglichen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
if(NOT CPACK_PACKAGE_CONTACT)
  set(CPACK_PACKAGE_CONTACT "Rotationskurven")
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts are loaded by name, so they are listed here:
# Liberation for all text, DejaVu for the few signs Liberation lacks (☉).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")

include(CPack)
