#include "FuzzTargets.h"

#include "project/ProjectFile.h"
#include "project/VariableRow.h"

#include <QByteArray>

#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what)
{
    fprintf(stderr, "fuzz invariant broken: %s\n", what);
    abort();
}

} // namespace

int FuzzProjectFile(const uint8_t* data, size_t size)
{
    const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    Project project;
    project.table.SlotForNew().setStation(7);
    project.table.CommitNew();
    const QByteArray before = EncodeProjectFile(project);
    QString error;
    if (!DecodeProjectFile(image, project, &error)) {
        // A refused image must leave the project exactly as it was, with a reason.
        if (EncodeProjectFile(project) != before || error.isEmpty())
            fault("refused image changed the project or gave no reason");
        return 0;
    }
    // An accepted image re-encodes to its own bytes; only protocolWord bits 9-15 and trailing bytes may differ.
    const QByteArray again = EncodeProjectFile(project);
    if (again.size() > image.size() || again.left(8) != image.left(8)
        || again.mid(10) != image.mid(10, again.size() - 10))
        fault("accepted image does not round-trip");
    for (int i = 0; i < project.table.variableCount(); ++i)
        if (FillVariableRow(project.table.slot(i)).size() != 18)
            fault("row without 18 columns");
    return 0;
}

const FuzzTarget* FuzzTargets(size_t* count)
{
    static const FuzzTarget targets[] = {
        {"project_file", FuzzProjectFile},
    };
    *count = sizeof(targets) / sizeof(targets[0]);
    return targets;
}
