// SPDX-License-Identifier: MIT
// Times the variable list of a full project (128 variables) in-process, with the list page on screen (the
// offscreen platform): the list filled from a project put into the document (every text of every row made, as
// a view asks for them), and the undo of an import that replaced all 128 rows, each many times.
//
//   bench_list [--runs N]   print min / median / max in ms and the goals beside them

#include "BenchTable.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "editing/VariablePage.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>

namespace {

// Every text the list can show, as a view asks for them.
bool readEveryCell(const QAbstractItemModel* model)
{
    int filled = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            filled += model->data(model->index(row, column)).toString().isEmpty() ? 0 : 1;
    }
    return filled > 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int runs = 50;
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--runs"))
            runs = std::max(1, args.at(i + 1).toInt());
    }
    ProjectDocument document;
    VariablePage page(&document);
    page.resize(1200, 700);
    page.show();
    QTableView* list = page.variableList();
    Project full;
    full.table = BenchFullTable();
    Project empty;

    std::printf("variable list of 128 variables, %d runs each (ms):\n", runs);
    const bool filled = BenchMeasure(
        "list filled", 2, runs,
        [&] {
            document.load(full);
            list->doItemsLayout();
            return readEveryCell(list->model());
        },
        [&] {
            document.load(empty);
            list->doItemsLayout();
        });
    // An import that replaced every row, undone: the list follows the document's step.
    VariableTable imported = BenchFullTable();
    for (int k = 0; k < VariableTable::Capacity; ++k)
        imported.slot(k).setAddress(quint16(1000 + k));
    QUndoStack* steps = document.undoStack();
    const bool undone = BenchMeasure(
        "undo of a 128-row import", 5, runs,
        [&] {
            steps->undo();
            list->doItemsLayout();
            return readEveryCell(list->model()) && document.table().slot(0).address() == 0;
        },
        [&] {
            document.load(full);
            DocumentSteps::replaceVariables(document, imported, QStringLiteral("import"));
            list->doItemsLayout();
            readEveryCell(list->model());
        });
    return filled && undone ? 0 : 1;
}
