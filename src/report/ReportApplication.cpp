// SPDX-License-Identifier: MIT
#include "ReportApplication.h"

#include <QGuiApplication>

namespace {

QtMessageHandler previousHandler = nullptr;

// A command-line program has no session of a desktop: Qt's note that XDG_RUNTIME_DIR is missing says nothing
// to its user, and would stand on stderr before the command's own messages.
void dropRuntimeDirNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

std::unique_ptr<QCoreApplication> makeReportApplication(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(dropRuntimeDirNote);
    return std::make_unique<QGuiApplication>(argc, argv);
}
