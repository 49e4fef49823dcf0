// SPDX-License-Identifier: MIT
#include "PlcSim.h"

#include "PlcEndpoint.h"

#include "project/ProjectLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

// Fills the map from whichever source was given; PlcOptions::parse() has made sure there is
// exactly one.
bool readMap(const PlcOptions& options, PlcMap* map, QString* error)
{
    if (!options.projectPath.isEmpty()) {
        // Needed only while the map is built: the map holds plain register values and no reference
        // to the project.
        Project project;
        if (!loadProject(options.projectPath, project, error))
            return false;
        *map = PlcMap::fromProject(project);
        return true;
    }
    QFile file(options.mapPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the map %1").arg(options.mapPath);
        return false;
    }
    return PlcMap::fromText(file.readAll(), map, error);
}

} // namespace

// Needs an existing QCoreApplication. Returns 2 when parse() gives no options, --help included, 1
// when the map or the endpoint fails, and otherwise the event loop's exit code.
int runPlcSim(const QStringList& arguments)
{
    static PlcOptions options; // outlives the endpoint, which keeps a reference
    QString error;
    if (!PlcOptions::parse(arguments, &options, &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 2;
    }
    PlcMap map;
    if (!readMap(options, &map, &error)) {
        std::fprintf(stderr, "dtusim: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    if (options.timeoutSeconds > 0)
        QTimer::singleShot(options.timeoutSeconds * 1000, qApp, &QCoreApplication::quit);
    PlcEndpoint endpoint(options, std::move(map));
    if (!endpoint.start(&error)) {
        std::fprintf(stderr, "dtusim: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    // Queued, so quit() runs from the event loop: a finished() emitted before exec() starts would
    // otherwise be lost.
    QObject::connect(&endpoint, &PlcEndpoint::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    std::printf("%s\n", endpoint.slavePath().toLocal8Bit().constData());
    if (!options.linkPath.isEmpty())
        std::printf("link: %s\n", options.linkPath.toLocal8Bit().constData());
    // Stdout to a pipe is buffered and exec() blocks, so without the flush a waiting script would
    // not get the path.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
