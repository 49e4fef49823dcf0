# What only the Windows build makes: the programs' icon and version resource. Included by the top-level list
# when building for Windows.
enable_language(RC)

set(DTUCONF_WINDOWS_ICON ${PROJECT_BINARY_DIR}/packaging/windows/dtuconf.ico)
add_custom_command(OUTPUT ${DTUCONF_WINDOWS_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/windows
    COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/windows/make-icon.sh ${PROJECT_SOURCE_DIR}/packaging/dtuconf.svg
        ${DTUCONF_WINDOWS_ICON}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/dtuconf.svg ${PROJECT_SOURCE_DIR}/packaging/windows/make-icon.sh
    COMMENT "Rendering the programs' icon"
    VERBATIM)
add_custom_target(dtuconf_windows_icon DEPENDS ${DTUCONF_WINDOWS_ICON})

# dtuconf_windows_program(target description): the program carries the icon (Explorer, the taskbar, the project
# files' type all show it) and its version.
function(dtuconf_windows_program target description)
    set(DTUCONF_ICON ${DTUCONF_WINDOWS_ICON})
    set(DTUCONF_PROGRAM ${target})
    set(DTUCONF_DESCRIPTION ${description})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/dtuconf.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${DTUCONF_WINDOWS_ICON})
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} dtuconf_windows_icon)
endfunction()

# dtuconf_windows_package(program... DEPENDS file...): the installer and the zip of the programs, made by
# packaging/windows/make-package.sh in package/ of the build folder and copied to dist/ of the source tree.
function(dtuconf_windows_package)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    set(name dtuconf-${PROJECT_VERSION}-win64)
    set(outputs ${PROJECT_BINARY_DIR}/package/${name}-setup.exe ${PROJECT_BINARY_DIR}/package/${name}.zip)
    set(script ${PROJECT_SOURCE_DIR}/packaging/windows/make-package.sh)
    set(programs "")
    foreach(target IN LISTS ARG_UNPARSED_ARGUMENTS)
        list(APPEND programs $<TARGET_FILE:${target}>)
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND sh ${script} ${PROJECT_BINARY_DIR} ${DTUCONF_WINDOWS_PREFIX} ${PROJECT_VERSION}
            ${PROJECT_SOURCE_DIR}/dist
        DEPENDS ${ARG_UNPARSED_ARGUMENTS} ${programs} ${ARG_DEPENDS} ${script}
            ${PROJECT_SOURCE_DIR}/packaging/windows/dtuconf.nsi ${PROJECT_SOURCE_DIR}/packaging/windows/nsis-file-lists.sh
            ${PROJECT_SOURCE_DIR}/packaging/windows/THIRD-PARTY.txt.in ${PROJECT_SOURCE_DIR}/LICENSE
        COMMENT "Making the Windows installer and zip"
        VERBATIM)
    add_custom_target(dtuconf_windows_package ALL DEPENDS ${outputs})
endfunction()
