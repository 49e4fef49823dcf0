// SPDX-License-Identifier: MIT
#pragma once

#include "TestRegistry.h"

#include <QTest>

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#endif

// The tests of one folder are linked into one program, which runs the test its first argument names (the file's
// name, as ctest does): one link a folder rather than one a file, and the folder's files compiled together. Each
// file ends with one of these in place of QTEST_MAIN: they make the application object and run the test as
// QTEST_MAIN and QTEST_GUILESS_MAIN do (at 96 dots an inch, so that sizes do not follow the screen), under a name
// of the test's own.
#define DTUCONF_TEST_RUNNER(TestObject, Application)                                                                   \
    static int dtuconfRun##TestObject(int argc, char* argv[])                                                          \
    {                                                                                                                  \
        Application app(argc, argv);                                                                                   \
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);                                                         \
        TestObject tc;                                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    DTUCONF_TEST_ENTRY(dtuconfRun##TestObject)

// The application object of the test's layer: QApplication for the widgets, QGuiApplication for Qt Gui without
// widgets, else QCoreApplication (as QTEST_MAIN chooses).
#if defined(QT_WIDGETS_LIB)
#define DTUCONF_TEST_MAIN(TestObject) DTUCONF_TEST_RUNNER(TestObject, QApplication)
#elif defined(QT_GUI_LIB)
#define DTUCONF_TEST_MAIN(TestObject) DTUCONF_TEST_RUNNER(TestObject, QGuiApplication)
#else
#define DTUCONF_TEST_MAIN(TestObject) DTUCONF_TEST_RUNNER(TestObject, QCoreApplication)
#endif
// A QCoreApplication whatever the layer, as QTEST_GUILESS_MAIN.
#define DTUCONF_TEST_GUILESS_MAIN(TestObject) DTUCONF_TEST_RUNNER(TestObject, QCoreApplication)
