# SPDX-License-Identifier: MIT
# Every C++ source of the project starts with its licence line, so that a file copied out of the tree still
# says under which terms it may be used.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_ROOT}
    ${SOURCE_ROOT}/src/*.cpp ${SOURCE_ROOT}/src/*.h ${SOURCE_ROOT}/tools/*.cpp ${SOURCE_ROOT}/tools/*.h
    ${SOURCE_ROOT}/tests/*.cpp ${SOURCE_ROOT}/tests/*.h ${SOURCE_ROOT}/bench/*.cpp ${SOURCE_ROOT}/bench/*.h)
set(missing "")
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_ROOT}/${source} first LIMIT_COUNT 1)
    if(NOT first STREQUAL "// SPDX-License-Identifier: MIT")
        list(APPEND missing ${source})
    endif()
endforeach()
list(LENGTH sources count)
if(missing)
    list(JOIN missing "\n  " named)
    message(FATAL_ERROR "Sources without \"// SPDX-License-Identifier: MIT\" as their first line:\n  ${named}")
endif()
message(STATUS "Licence lines: ${count} sources, each with its SPDX line")
