// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

#include <memory>

// The application object of a program without a window that lays out reports: a QGuiApplication on the
// offscreen platform (never a display).
std::unique_ptr<QCoreApplication> makeReportApplication(int& argc, char** argv);
