# sovaki_man_page(SOURCE): installs the manual page SOURCE (NAME.1.in) with
# the project's version put into it, gzipped as Debian keeps manual pages;
# -n leaves the build time out of the file, so that every build packs the
# same bytes.
include(GNUInstallDirs)

function(sovaki_man_page source)
  get_filename_component(name ${source} NAME_WLE)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${name})
  configure_file(${source} ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz COMMAND gzip -9nc ${page} > ${page}.gz DEPENDS ${page})
  string(REPLACE "." "_" target ${name})
  add_custom_target(${target}_man_page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
