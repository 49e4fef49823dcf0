# cmake -DCHECKER=<script> -DSOURCE_ROOT=<project> -DFAULTY_TREE=<tree> -DNAMED=<regex> -P CheckOnTrees.cmake
# A source check on two trees: the project's passes it; the small faulty tree fails it and names exactly the
# faults <tree>/expected.txt lists, in that order (each a line matching NAMED; lines starting with # are notes).
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${SOURCE_ROOT} -P ${CHECKER}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The source tree fails ${CHECKER}:\n${out}${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${FAULTY_TREE} -P ${CHECKER}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "The faulty tree ${FAULTY_TREE} passed ${CHECKER}:\n${out}${err}")
endif()
file(STRINGS ${FAULTY_TREE}/expected.txt expected REGEX "^[^#]")
string(REGEX MATCHALL "${NAMED}" named "${err}")
if(NOT named STREQUAL expected)
    list(JOIN expected "\n  " want)
    list(JOIN named "\n  " got)
    message(FATAL_ERROR "Expected these faults:\n  ${want}\nThe check named:\n  ${got}\n${err}")
endif()
