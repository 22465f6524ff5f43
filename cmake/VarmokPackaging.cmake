# What `cmake --install` puts where, and the packages CPack makes of it:
#   cpack -G DEB     varmok_<version>_amd64.deb (scripts/package.sh)
#   cpack -G NSIS    a Windows installer, with the Qt libraries windeployqt gathers
include(GNUInstallDirs)

# Installing takes what is built; it does not build the tests and benchmarks first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(varmok_id tr.com.varmok.Varmok)
set(varmok_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(varmok_generated ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS varmok varmok-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The PDF page helper is no command of its own: the programs start it from there.
install(TARGETS varmok-pdf-page RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/varmok)
if(NOT WIN32 AND NOT APPLE)
  # Relocations resolved at start and then read-only, as Debian builds its programs.
  target_link_options(varmok PRIVATE -Wl,-z,relro,-z,now)
  target_link_options(varmok-cli PRIVATE -Wl,-z,relro,-z,now)
endif()
# The layout designer comes with its own folder; it joins the package when it is there.
if(TARGET varmok-designer)
  install(TARGETS varmok-designer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The example: the layout a new program folder starts with, its stack, settings and answers,
# and the form descriptions.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/varmok)

if(NOT WIN32)
  install(FILES ${varmok_packaging}/linux/${varmok_id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${varmok_packaging}/linux/${varmok_id}.metainfo.xml
                 ${varmok_generated}/${varmok_id}.metainfo.xml @ONLY)
  install(FILES ${varmok_generated}/${varmok_id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${varmok_packaging}/icons/varmok.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${varmok_id}.svg)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${varmok_packaging}/icons/varmok-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${varmok_id}.png)
  endforeach()

  # Manual pages and the changelog are installed compressed, as Debian wants them; gzip -n
  # keeps the package the same from build to build.
  set(varmok_gzipped)
  set(varmok_pages varmok.1 varmok-cli.1)
  if(TARGET varmok-designer)
    list(APPEND varmok_pages varmok-designer.1)
  endif()
  foreach(page ${varmok_pages})
    configure_file(${varmok_packaging}/man/${page} ${varmok_generated}/${page} @ONLY)
    list(APPEND varmok_gzipped ${page})
  endforeach()
  configure_file(${varmok_packaging}/linux/changelog ${varmok_generated}/changelog @ONLY)
  list(APPEND varmok_gzipped changelog)
  set(varmok_gzip_outputs)
  foreach(file ${varmok_gzipped})
    add_custom_command(OUTPUT ${varmok_generated}/${file}.gz
                       COMMAND gzip -9nkf ${file}
                       DEPENDS ${varmok_generated}/${file}
                       WORKING_DIRECTORY ${varmok_generated}
                       COMMENT "Compressing ${file}")
    list(APPEND varmok_gzip_outputs ${varmok_generated}/${file}.gz)
  endforeach()
  add_custom_target(varmok_package_files ALL DEPENDS ${varmok_gzip_outputs})
  foreach(page ${varmok_pages})
    install(FILES ${varmok_generated}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
  install(FILES ${varmok_generated}/changelog.gz ${varmok_packaging}/linux/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varmok)
endif()

if(WIN32)
  # windeployqt copies the Qt libraries, plugins, translations and Qt WebEngine's process and
  # resources beside the installed executables, so that the installer carries all it needs.
  find_program(VARMOK_WINDEPLOYQT windeployqt
               HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
  install(CODE "
    foreach(exe varmok.exe varmok-cli.exe)
      execute_process(
        COMMAND \"${VARMOK_WINDEPLOYQT}\" --release --compiler-runtime --no-system-d3d-compiler
                \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${exe}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")
endif()

# The package.
set(CPACK_PACKAGE_NAME varmok)
set(CPACK_PACKAGE_VENDOR "Varmok")
set(CPACK_PACKAGE_CONTACT "Varmok <destek@varmok.com.tr>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reads hand-marked exam and survey sheets into data files")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Varmok)
set(CPACK_PACKAGE_EXECUTABLES varmok Varmok)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")

set(CPACK_DEBIAN_PACKAGE_NAME varmok)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The window needs Qt's platform plugins, which no library of it names; the others make the
# Turkish buttons of Qt's own dialogs and the printed forms' text.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
# The summary is the package's first line; CPack indents the rest and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Varmok collects exam and survey data from hand-marked sheets. An operator
puts a stack of sheets into an optical mark reader; Varmok reads every
bubble, decodes each field of a layout file into characters, asks the
operator about faulty sheets and appends one record line per sheet to a
data file. Pages scanned with a document scanner are read the same way.

The package holds the windowed program varmok, the command-line program
varmok-cli and an example layout with a stack of sheets to read.")

set(CPACK_NSIS_DISPLAY_NAME Varmok)
set(CPACK_NSIS_PACKAGE_NAME Varmok)
set(CPACK_NSIS_MUI_ICON ${varmok_packaging}/icons/varmok.ico)
set(CPACK_NSIS_MUI_UNIICON ${varmok_packaging}/icons/varmok.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\varmok.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# varmok-cli on the PATH of command windows.
set(CPACK_NSIS_MODIFY_PATH ON)
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
set(CPACK_NSIS_HELP_LINK "https://www.varmok.com.tr/destek")

include(CPack)
