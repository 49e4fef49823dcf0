# Tests run headless; every test has a timeout so that a hang fails instead of stalling CI. The programs
# follow the user's language: tests see the Chinese texts (LANGUAGE) unless they ask for English. Each runs
# in the home DTUCONF_TEST_ENVIRONMENT names (tests/CMakeLists.txt), never the user's.
# Helpers shared by tests live in tests/support/ and are compiled once into dtuconf_test_support.
function(dtuconf_test_support)
    file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/*.h)
    add_library(dtuconf_test_support STATIC ${support_sources})
    target_include_directories(dtuconf_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests/support)
    target_link_libraries(dtuconf_test_support PUBLIC dtuconf_core Qt6::Test)
    target_compile_definitions(dtuconf_test_support PUBLIC
        DTUCONF_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        DTUCONF_BINARY_DIR="${CMAKE_BINARY_DIR}")
    dtuconf_precompile(dtuconf_test_support TEST)
endfunction()

# The test files of one folder are linked into one program, tests_<folder> (tests_core_project), that runs the
# test its first argument names (tests/support/TestRegistry.h); ctest still knows each file as a test of its own.
# One link a folder instead of one a file, and with DTUCONF_UNITY the folder's files compiled together.
function(dtuconf_add_tests dir)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/tst_*.cpp)
    file(GLOB helper_sources CONFIGURE_DEPENDS ${dir}/*.h)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${dir})
    string(REPLACE "/" "_" program "tests_${folder}")
    add_executable(${program} ${test_sources} ${helper_sources})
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
    endforeach()
endfunction()
