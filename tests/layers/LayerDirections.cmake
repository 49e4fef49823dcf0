# cmake -DSOURCE_ROOT=... -DCHECKER=... -DWRONG_TREE=... -P LayerDirections.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${SOURCE_ROOT} -P ${CHECKER}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The source tree breaks the direction of the layers:\n${out}${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${WRONG_TREE} -P ${CHECKER}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "The wrong tree passed the check:\n${out}${err}")
endif()
# Every wrong include, and nothing else (the includes that keep the direction are not named).
set(expected
    "src/cli/Command.cpp (cli) includes app/Window.h (app)"
    "src/core/project/Model.h (core) includes editing/List.h (editing)"
    "src/core/project/Model.h (core) includes <QtWidgets/QWidget> (widgets)"
    "src/document/Steps.h (document) includes report/Page.h (report)"
    "src/document/Steps.h (document) includes ui/common/Box.h (ui_common)"
    "src/document/Steps.h (document) includes <QtWidgets/QUndoView> (widgets)"
    "src/editing/List.h (editing) includes report/Page.h (report)"
    "src/report/Page.h (report) includes ui/common/Box.h (ui_common)"
    "src/report/Page.h (report) includes <QtWidgets/QLabel> (widgets)"
    "src/ui/common/Box.h (ui_common) includes ../../app/Window.h (app)"
    "tools/sim/Sim.cpp (tool_sim) includes cli/Command.h (cli)"
    "tools/sim/Sim.cpp (tool_sim) includes <QtGui/QColor> (widgets)")
string(REGEX MATCHALL "[a-z]+/[^\n]* includes [^\n]*\\([a-z_]+\\)" named "${err}")
if(NOT named STREQUAL expected)
    list(JOIN expected "\n  " want)
    list(JOIN named "\n  " got)
    message(FATAL_ERROR "Expected these faults:\n  ${want}\nThe check named:\n  ${got}\n${err}")
endif()
