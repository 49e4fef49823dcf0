// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

#include <memory>

// The application object of a program without a window: a plain QCoreApplication, or, for the commands that
// lay out a report, a QGuiApplication on the offscreen platform (never a display).
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, bool forReports);
