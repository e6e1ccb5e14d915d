# Installs both programs, the help pages, the icon, the .desktop file and the AppStream metainfo
# into the usual folders of the prefix (cmake --install BUILD --prefix DIR).
include(GNUInstallDirs)

install(TARGETS skyledger skyledger-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/help/ DESTINATION ${SKYLEDGER_HELP_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/skyledger.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/icons/${size}x${size}/skyledger.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/skyledger.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/io.github.skyledger.Skyledger.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
