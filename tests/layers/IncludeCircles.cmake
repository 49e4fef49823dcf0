# cmake -DSOURCE_ROOT=... -DCHECKER=... -DCIRCLE_TREE=... -P IncludeCircles.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${SOURCE_ROOT} -P ${CHECKER}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The source tree has include circles:\n${out}${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CIRCLE_TREE} -P ${CHECKER}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "The tree with circles passed the check:\n${out}${err}")
endif()
# Each circle once, and nothing else: two headers, two classes through their sources, three headers found through
# src/core; the headers every one of them includes, and a class that only includes others, are no circle.
set(expected
    "src/app/A -> src/app/B -> src/app/A"
    "src/core/x/Five -> src/core/x/Three -> src/core/x/Four -> src/core/x/Five"
    "src/editing/Actions -> src/editing/Page -> src/editing/Actions")
string(REGEX MATCHALL "src/[^\n]* -> [^\n]*" named "${err}")
if(NOT named STREQUAL expected)
    list(JOIN expected "\n  " want)
    list(JOIN named "\n  " got)
    message(FATAL_ERROR "Expected these circles:\n  ${want}\nThe check named:\n  ${got}\n${err}")
endif()
