# The Debian package: `cpack -G DEB` in the build folder, after a build, writes
# orvanda_<version>_amd64.deb. The program folder is /usr/lib/orvanda (the programs, with
# links to their data in /usr/share/orvanda); /usr/bin links to the programs.
#
# The dictionaries, conjugators and help are taken as the build holds them when cpack runs
# (build the target "dictionaries" first for the real dictionaries).

set(ORVANDA_MAN_PAGE ${CMAKE_BINARY_DIR}/man/orvanda.1 CACHE FILEPATH
  "The man page of the command line, packaged when it exists")

set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(app_id org.orvanda.Standard)
set(package_files ${CMAKE_BINARY_DIR}/package)

# The application's desktop entry and activation file name the installed program.
file(READ ${PROJECT_SOURCE_DIR}/app/${app_id}.desktop.in desktop_template)
string(REPLACE "@ORVANDA_EXEC@" "orvanda-standard" desktop_entry "${desktop_template}")
file(WRITE ${package_files}/${app_id}.desktop "${desktop_entry}")
file(READ ${PROJECT_SOURCE_DIR}/app/${app_id}.service.in service_template)
string(REPLACE "@ORVANDA_EXEC@" "/usr/bin/orvanda-standard" service "${service_template}")
file(WRITE ${package_files}/${app_id}.service "${service}")

install(TARGETS orvanda-standard orvanda RUNTIME DESTINATION lib/orvanda)
install(FILES ${package_files}/${app_id}.desktop DESTINATION share/applications)
install(FILES ${package_files}/${app_id}.service DESTINATION share/dbus-1/services)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/orvanda.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${PROJECT_SOURCE_DIR}/docs/DATA.md
  DESTINATION share/doc/orvanda)

# Debian's changelog and the window program's man page, compressed as Debian wants them.
set(ORVANDA_VERSION ${PROJECT_VERSION})
string(TIMESTAMP ORVANDA_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${package_files}/changelog @ONLY)
foreach(from ${package_files}/changelog ${CMAKE_CURRENT_LIST_DIR}/debian/orvanda-standard.1)
  get_filename_component(name ${from} NAME)
  add_custom_command(OUTPUT ${package_files}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${package_files}/compressed/${name}
    COMMAND gzip -9nf ${package_files}/compressed/${name}
    COMMAND ${CMAKE_COMMAND} -E rename ${package_files}/compressed/${name}.gz
            ${package_files}/${name}.gz
    DEPENDS ${from} VERBATIM)
  list(APPEND package_gz ${package_files}/${name}.gz)
endforeach()
add_custom_target(package_files ALL DEPENDS ${package_gz})
install(FILES ${package_files}/changelog.gz DESTINATION share/doc/orvanda)
install(FILES ${package_files}/orvanda-standard.1.gz DESTINATION share/man/man1)

# Data folders, links and the man page are decided when the package is made.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(bin \"${bin}\")
  set(dictionaries \"${ORVANDA_MEDIUM_DICTIONARIES}\")
  set(strings \"${PROJECT_SOURCE_DIR}/resources/strings.txt\")
  set(man_page \"${ORVANDA_MAN_PAGE}\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/PackageData.cmake\")
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanda)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Orvanda developers <support@orvanda.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bilingual dictionary for six European languages")
set(CPACK_PACKAGE_DESCRIPTION
  "Orvanda looks words up on every keystroke in English, French, Spanish,\n"
  "German, Italian and Portuguese, with reverse translations, a thesaurus\n"
  "and definitions, regular expression search, verb conjugation, numbers in\n"
  "words, user additions and speech. The package holds the dictionary\n"
  "program orvanda-standard, the command line orvanda and the dictionaries\n"
  "built from Debian's free dictionary packages.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvanda.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not tell: Qt's platform and SVG plugins and its translations, the
# fonts the window asks for, the speech data, and the session bus.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n, fonts-liberation2, espeak-ng-data, dbus, default-dbus-session-bus | dbus-session-bus")
set(CPACK_STRIP_FILES ON)
include(CPack)
