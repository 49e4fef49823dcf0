# Tests run headless; every test has a timeout so that a hang fails instead of stalling CI. The programs
# follow the user's language: tests see the Chinese texts (LANGUAGE) unless they ask for English. Each runs
# in the home DTUCONF_TEST_ENVIRONMENT names (tests/CMakeLists.txt), never the user's.
# Helpers shared by tests live in tests/support/ and are compiled once into dtuconf_test_support.

# The test files of one folder are linked into one program, tests_<folder> (tests_core_project), that runs the
# test its first argument names (tests/support/TestRegistry.h); ctest still knows each file as a test of its own.
# One link a folder instead of one a file, and with DTUCONF_UNITY the folder's files compiled together.
# Called in the folder's own CMakeLists.txt, which lists its files (tst_*.cpp are the tests, the rest helpers):
#   dtuconf_add_tests(LIBS dtuconf_core [TIMEOUT seconds] SOURCES tst_A.cpp tst_B.cpp Helper.h
#                     [LINUX_ONLY tst_C.cpp Helper2.h])
# LINUX_ONLY files need what only Linux has: the simulated unit (tools/dtusim), a pseudo-terminal, the Python
# readers, the Linux sockets. The Windows build leaves them out; in the Linux build their tests carry the label
# linux-only (ctest -L linux-only lists them).
function(dtuconf_add_tests)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;SOURCES;LINUX_ONLY" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    set(linux_tests ${ARG_LINUX_ONLY})
    list(FILTER linux_tests INCLUDE REGEX "^tst_[^/]*\\.cpp$")
    if(WIN32)
        dtuconf_listed_sources(${ARG_LINUX_ONLY})
        set(linux_tests "")
    else()
        # In the order of the folder's whole list: the files are compiled in batches in that order.
        list(APPEND ARG_SOURCES ${ARG_LINUX_ONLY})
        list(SORT ARG_SOURCES)
    endif()
    set(test_sources ${ARG_SOURCES})
    list(FILTER test_sources INCLUDE REGEX "^tst_[^/]*\\.cpp$")
    if(NOT test_sources)
        dtuconf_listed_sources(${ARG_SOURCES})
        return()
    endif()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${dir})
    string(REPLACE "/" "_" program "tests_${folder}")
    add_executable(${program} ${ARG_SOURCES})
    # Every folder's program stands in build/tests, whichever folder lists it.
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${program} PRIVATE ${dir})
    target_link_libraries(${program} PRIVATE ${ARG_LIBS} dtuconf_test_support Qt6::Test)
    # The tests of one layer share one precompiled header, made by the first of them: the layer's library sets
    # their flags (a test of the widgets defines what a test of the core does not). The widget layers' tests
    # all have the same flags.
    list(GET ARG_LIBS 0 layer)
    if(layer MATCHES "^dtuconf_(ui_common|editing|app)$")
        set(layer widgets)
    endif()
    get_property(anchor GLOBAL PROPERTY DTUCONF_TEST_PCH_${layer})
    if(anchor)
        dtuconf_precompile_like(${program} ${anchor})
    else()
        if(layer STREQUAL "widgets")
            dtuconf_precompile(${program} TEST_WIDGETS)
        else()
            dtuconf_precompile(${program} TEST)
        endif()
        set_property(GLOBAL PROPERTY DTUCONF_TEST_PCH_${layer} ${program})
    endif()
    foreach(src ${test_sources})
        get_filename_component(name ${src} NAME_WE)
        add_test(NAME ${name} COMMAND ${program} ${name})
        # A folder given a long timeout holds the long tests: ctest -j starts them first, so that they do not
        # run on alone at the end.
        if(ARG_TIMEOUT GREATER 120)
            set_tests_properties(${name} PROPERTIES COST 10)
        endif()
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANGUAGE=zh_CN;${DTUCONF_TEST_ENVIRONMENT}"
            FIXTURES_REQUIRED untouched_settings)
        if(src IN_LIST linux_tests)
            set_tests_properties(${name} PROPERTIES LABELS linux-only)
        endif()
    endforeach()
endfunction()

# dtuconf_listed_sources(file...): files of the current folder that only some builds compile (a fuzzing
# target, another platform's file), named so that the check that every file is listed knows them.
function(dtuconf_listed_sources)
    foreach(file IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        set_property(GLOBAL APPEND PROPERTY DTUCONF_LISTED_SOURCES ${file})
    endforeach()
endfunction()

# dtuconf_platform_sources(target [LINUX file...] [WINDOWS file...] [NAMES name...]): what differs by platform,
# in files named for it. Each name's Name_windows.cpp or Name_posix.cpp is built; the LINUX files (Linux's own,
# such as the epoll dispatcher) only there, the WINDOWS files only there. The other platform's files are listed.
function(dtuconf_platform_sources target)
    cmake_parse_arguments(ARG "" "" "LINUX;WINDOWS;NAMES" ${ARGN})
    set(built "")
    set(other "")
    foreach(name IN LISTS ARG_NAMES)
        if(WIN32)
            list(APPEND built ${name}_windows.cpp)
            list(APPEND other ${name}_posix.cpp)
        else()
            list(APPEND built ${name}_posix.cpp)
            list(APPEND other ${name}_windows.cpp)
        endif()
    endforeach()
    if(WIN32)
        list(APPEND built ${ARG_WINDOWS})
        list(APPEND other ${ARG_LINUX})
    else()
        list(APPEND built ${ARG_LINUX})
        list(APPEND other ${ARG_WINDOWS})
    endif()
    target_sources(${target} PRIVATE ${built})
    dtuconf_listed_sources(${other})
endfunction()

# Every file the targets list, and those named above, one a line for tests/layers/SourceLists.cmake. Called at
# the end of the top-level list, when every target exists.
function(dtuconf_write_listed_sources)
    dtuconf_all_targets(targets)
    dtuconf_source_files(files ${targets})
    get_property(others GLOBAL PROPERTY DTUCONF_LISTED_SOURCES)
    list(APPEND files ${others})
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    list(JOIN files "\n" text)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/listed-sources.txt CONTENT "${text}\n")
endfunction()
