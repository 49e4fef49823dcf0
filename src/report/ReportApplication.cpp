#include "ReportApplication.h"

#include <QGuiApplication>

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, bool forReports)
{
    if (!forReports)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
