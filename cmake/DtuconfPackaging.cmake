# What `cmake --install` puts in place and what `cpack -G DEB` packs: the two programs, the desktop entry,
# the MIME type of project files, the icon, and (once they exist) the translations and bash completion.
# The simulator, the benchmarks and the libraries are build-time only and are never installed.
# Included before the sources' directories, so that they can install with the functions below.
include(GNUInstallDirs)

# The interface's translations (.qm files) go here, i.e. ../share/dtuconf/translations seen from the programs.
set(DTUCONF_INSTALL_TRANSLATIONSDIR ${CMAKE_INSTALL_DATADIR}/dtuconf/translations)
# Every path the package must hold, relative to the prefix; the package test compares the .deb against it.
function(dtuconf_record_installed)
    set_property(GLOBAL APPEND PROPERTY DTUCONF_INSTALLED_FILES ${ARGN})
endfunction()

# dtuconf_install_programs(target...): installs and records programs, where the targets are made.
function(dtuconf_install_programs)
    install(TARGETS ${ARGN} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    foreach(target IN LISTS ARGN)
        dtuconf_record_installed(${CMAKE_INSTALL_BINDIR}/${target})
    endforeach()
endfunction()

# dtuconf_install_files(DESTINATION dir [RENAME name] FILES file...): installs and records data files.
# Translations, for instance, are one line after qt_add_translations(... QM_FILES_OUTPUT_VARIABLE qm):
#   dtuconf_install_files(DESTINATION ${DTUCONF_INSTALL_TRANSLATIONSDIR} FILES ${qm})
function(dtuconf_install_files)
    cmake_parse_arguments(ARG "" "DESTINATION;RENAME" "FILES" ${ARGN})
    if(ARG_RENAME)
        list(LENGTH ARG_FILES count)
        if(NOT count EQUAL 1)
            message(FATAL_ERROR "dtuconf_install_files: RENAME needs exactly one file")
        endif()
        install(FILES ${ARG_FILES} DESTINATION ${ARG_DESTINATION} RENAME ${ARG_RENAME})
        dtuconf_record_installed(${ARG_DESTINATION}/${ARG_RENAME})
        return()
    endif()
    install(FILES ${ARG_FILES} DESTINATION ${ARG_DESTINATION})
    foreach(file IN LISTS ARG_FILES)
        get_filename_component(name ${file} NAME)
        dtuconf_record_installed(${ARG_DESTINATION}/${name})
    endforeach()
endfunction()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
# Desktop integration: the menu entry opens a project a file manager passes, *.cloudv22 has a MIME type.
dtuconf_install_files(DESTINATION ${CMAKE_INSTALL_DATADIR}/applications FILES ${packaging}/dtuconf.desktop)
dtuconf_install_files(DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME dtuconf.xml
    FILES ${packaging}/dtuconf-mime.xml)
dtuconf_install_files(DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    FILES ${packaging}/dtuconf.svg)
# The licence and the changes, where Debian looks for them (/usr/share/doc/dtuconf): the copyright file in the
# machine-readable format, its licence text taken from LICENSE; the changelog in Debian's format, gzipped
# as for a native package (no Debian revision). Both are made again when their sources change.
dtuconf_install_files(DESTINATION ${CMAKE_INSTALL_DOCDIR}
    FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
# Bash completion for the command-line tool is installed as soon as the script exists.
if(EXISTS ${packaging}/dtuconf-cli.bash-completion)
    dtuconf_install_files(DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME dtuconf-cli
        FILES ${packaging}/dtuconf-cli.bash-completion)
endif()

# The record is complete only once every directory has been read, so it is written at the very end.
function(dtuconf_write_install_manifest)
    get_property(files GLOBAL PROPERTY DTUCONF_INSTALLED_FILES)
    list(SORT files)
    list(JOIN files "\n" text)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/installed-files.txt CONTENT "${text}\n")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL dtuconf_write_install_manifest)

# The Debian package: cpack -G DEB in the build folder.
set(DTUCONF_PACKAGE_MAINTAINER "dtuconf maintainers <maintainers@users.noreply.c-seed-3fe44143.example>"
    CACHE STRING "Maintainer field of the Debian package")
set(DTUCONF_PACKAGE_HOMEPAGE "" CACHE STRING "Homepage field of the Debian package (left out when empty)")

include(${CMAKE_CURRENT_LIST_DIR}/DtuconfPackageDocs.cmake)
dtuconf_write_package_docs(${CMAKE_BINARY_DIR}/packaging)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dtuconf)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DTUCONF_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool for cellular cloud-gateway data-transfer units")
set(CPACK_PACKAGE_DESCRIPTION
    "dtuconf configures cellular (4G) data-transfer units that poll Modbus
devices on their serial line and report the values to a cloud platform over
MQTT, TCP or HTTP. It edits the variable table and the cloud settings, saves
projects as *.cloudv22 files, downloads the configuration into a unit over a
serial port or a TCP relay server, and exports the variable list as an .xlsx
workbook.

dtuconf-cli does the same from scripts, for configuring many units.")
if(DTUCONF_PACKAGE_HOMEPAGE)
    set(CPACK_PACKAGE_HOMEPAGE_URL ${DTUCONF_PACKAGE_HOMEPAGE})
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from dpkg-shlibdeps; it cannot see the plugins Qt loads at run time: the X11
# platform plugin and the SVG icon engine (window icon). The CJK font shows the Chinese interface; Qt's own
# catalogues put its standard buttons and file dialogs into Chinese (the window works in English without them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# DejaVu Sans draws the unit symbols (℃ among them) that the Chinese font leaves blank.
set(dtuconf_depends
    qt6-qpa-plugins
    libqt6svg6
    fonts-dejavu-core
)
set(dtuconf_recommends
    fonts-wqy-microhei
    qt6-translations-l10n
)
list(JOIN dtuconf_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN dtuconf_recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
