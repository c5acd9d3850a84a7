# Installs the programs like a desktop program: orbisk and orbisk-render in
# bin, the help page in share/doc/orbisk (where orbisk looks for it beside
# its own folder), a .desktop entry and the icon, so that a file manager can
# open a script with Orbisk.
include(GNUInstallDirs)
install(TARGETS orbisk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET orbisk-render)
  install(TARGETS orbisk-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/help/orbisk-help.html
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orbisk)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/orbisk.desktop
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/orbisk.svg
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
