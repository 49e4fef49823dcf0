# SPDX-License-Identifier: MIT
# cmake -DSOURCE_ROOT=<tree> -DLISTED=<listed-sources.txt> -P SourceLists.cmake
# Every C++ file of src/, tools/, tests/ and bench/ is named in a CMakeLists.txt: a file left out of its
# folder's list would otherwise never be compiled, and its tests never run. The small trees the checks of the
# tree are tried on (tests/layers/*_tree) are not built.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_ROOT}
    ${SOURCE_ROOT}/src/*.cpp ${SOURCE_ROOT}/src/*.h ${SOURCE_ROOT}/tools/*.cpp ${SOURCE_ROOT}/tools/*.h
    ${SOURCE_ROOT}/tests/*.cpp ${SOURCE_ROOT}/tests/*.h ${SOURCE_ROOT}/bench/*.cpp ${SOURCE_ROOT}/bench/*.h)
list(FILTER sources EXCLUDE REGEX "^tests/layers/[^/]+_tree/")
file(STRINGS ${LISTED} listed)
set(unlisted "")
foreach(source IN LISTS sources)
    if(NOT ${SOURCE_ROOT}/${source} IN_LIST listed)
        list(APPEND unlisted ${source})
    endif()
endforeach()
if(unlisted)
    list(JOIN unlisted "\n  " named)
    message(FATAL_ERROR "Files no CMakeLists.txt lists (add each to its folder's list):\n  ${named}")
endif()
list(LENGTH sources count)
message(STATUS "Source lists: ${count} files, each listed")
