# The layers of src/, one direction only:
#   core (no widgets) <- document (no widgets) <- ui/common <- editing, app;   cli and tools/ use the core only.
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

# dtuconf_layer_headers(target layer_target): target sees the headers of layer_target's layer without linking
# it (dtuconf-cli loads the report as a module at run time).
function(dtuconf_layer_headers target layer_target)
    target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/layer_roots/${layer_target})
endfunction()

# The include scan over src/ and tools/, as a step of every build (a wrong include fails the build) and
# as a test.
function(dtuconf_check_layers)
    file(GLOB_RECURSE scanned CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
         ${PROJECT_SOURCE_DIR}/tools/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.h)
    set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
    set(command ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${command}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${scanned} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake ${PROJECT_SOURCE_DIR}/cmake/SourceIncludes.cmake
        COMMENT "Checking the direction of includes between the layers"
        VERBATIM)
    add_custom_target(dtuconf_layer_check ALL DEPENDS ${stamp})
endfunction()
