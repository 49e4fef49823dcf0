# The layers of src/, one direction only:
#   core (no widgets) <- document (no widgets) <- ui/common <- editing <- app;
#   report (Qt Gui, no widgets) on the core, linked by app and cli; cli and tools/ on the core.
# Each layer is a library of its own that links only the layers below it, and includes the headers of
# another layer through that layer's root: a folder in the build tree that holds nothing but a link to
# the layer's source folder. An include of a layer a target does not link is then not found, and the
# include scan (cmake/CheckLayers.cmake, run by every build and by ctest) names any other way round.

# dtuconf_layer_root(target folder): the headers of src/<folder> are included as "<folder>/Name.h" by
# the target and by whatever links it.
function(dtuconf_layer_root target folder)
    set(root ${CMAKE_BINARY_DIR}/layer_roots/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    # Made again at every configure, so a build folder whose sources moved points at the new place.
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# dtuconf_source_files(out target...): the C++ files each target lists, as absolute paths (generated files
# such as the resources' are left out).
function(dtuconf_source_files out)
    set(files "")
    foreach(target IN LISTS ARGN)
        get_target_property(folder ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.(cpp|h)$" AND NOT source MATCHES "^\\$<")
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE)
                cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} ours)
                if(ours)
                    list(APPEND files ${source})
                endif()
            endif()
        endforeach()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# dtuconf_all_targets(out): every target the project's folders make.
function(dtuconf_all_targets out)
    set(found "")
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND found ${targets})
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The include scan over src/ and tools/, as a step of every build (a wrong include fails the build) and
# as a test. Called once every target exists: the step reruns when a file of theirs changes.
function(dtuconf_check_layers)
    dtuconf_all_targets(targets)
    dtuconf_source_files(all ${targets})
    set(sources "")
    foreach(file IN LISTS all)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        if(relative MATCHES "^(src|tools)/")
            list(APPEND sources ${file})
        endif()
    endforeach()
    set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
    set(command ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${command}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake ${PROJECT_SOURCE_DIR}/cmake/SourceIncludes.cmake
        COMMENT "Checking the direction of includes between the layers"
        VERBATIM)
    add_custom_target(dtuconf_layer_check ALL DEPENDS ${stamp})
endfunction()
