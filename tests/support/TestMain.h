// SPDX-License-Identifier: MIT
#pragma once

#include "TestRegistry.h"

#include <QTest>

// The tests of one folder are linked into one program, which runs the test its first argument names (the file's
// name, as ctest does): one link a folder rather than one a file, and the folder's files compiled together. Each
// file ends with one of these in place of QTEST_MAIN: they do what QTEST_MAIN and QTEST_GUILESS_MAIN do, under a
// name of the test's own.
#define DTUCONF_TEST_RUNNER(TestObject, ...)                                                                    \
    static int dtuconfRun##TestObject(int argc, char* argv[])                                                   \
    {                                                                                                           \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                      \
        __VA_ARGS__                                                                                             \
        TestObject tc;                                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                              \
        return QTest::qExec(&tc, argc, argv);                                                                   \
    }                                                                                                           \
    DTUCONF_TEST_ENTRY(dtuconfRun##TestObject)

// The application object the test's layer makes (QApplication for widgets), as QTEST_MAIN.
#define DTUCONF_TEST_MAIN(TestObject) DTUCONF_TEST_RUNNER(TestObject, QTEST_MAIN_SETUP())
// A QCoreApplication whatever the layer, as QTEST_GUILESS_MAIN.
#define DTUCONF_TEST_GUILESS_MAIN(TestObject) DTUCONF_TEST_RUNNER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
