# The Debian package: what `cmake --install` puts in place (both programs, the
# help page, the .desktop entry, the icon) plus the manual pages, packed by
# CPack. The package's dependencies are computed, never typed: dpkg-shlibdeps
# finds the libraries the programs link, and scripts/package.sh adds the
# packages of the files they load at run time (Qt's plugins, the fonts) as
# ORBISK_RUNTIME_PACKAGES.
include(GNUInstallDirs)

set(ORBISK_RUNTIME_PACKAGES "" CACHE STRING
  "Packages of the files the programs load at run time (comma separated; set by scripts/package.sh)")

set(man_pages)
foreach(page orbisk orbisk-render)
  set(ORBISK_VERSION ${PROJECT_VERSION})
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1
    ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
  # gzip -n: no name or time stamp, so the same page packs the same bytes.
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.1.gz
    COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/man/${page}.1 > ${PROJECT_BINARY_DIR}/man/${page}.1.gz
    DEPENDS ${PROJECT_BINARY_DIR}/man/${page}.1
    VERBATIM)
  list(APPEND man_pages ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
endforeach()
add_custom_target(orbisk_man ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbisk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws circular graphs from a small text script")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Orbisk draws circular graphs: concentric rings cut into sectors that carry
lines, markers, blocks, arcs, texts, heat maps, bar series, XY series and
connectors, all described by a small text script. orbisk is the desktop
program with its script editor; orbisk-render draws a script to PNG, BMP,
SVG or PDF without a display.")
set(CPACK_PACKAGE_CONTACT "The Orbisk developers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${ORBISK_RUNTIME_PACKAGES}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
