// SPDX-License-Identifier: MIT
// Times the variable list of a full project (128 variables) in-process, with the list page on screen (the
// offscreen platform): the list filled from a project put into the document (every text of every row made, as
// a view asks for them), the undo of an import that replaced all 128 rows, 128 rows pasted from the clipboard
// (every check included), a fill of 128 addresses and one cell edited in place, each many times.
//
//   bench_list [--runs N]   print min / median / max in ms and the goals beside them

#include "BenchTable.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "editing/VariableListActions.h"
#include "editing/VariablePage.h"
#include "table/VariableClipboard.h"

#include <QClipboard>
#include <QItemSelectionModel>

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

    // 128 rows as a sheet puts them on the clipboard, pasted into an empty list.
    const VariableTable source = BenchFullTable();
    QList<int> allRows;
    for (int k = 0; k < VariableTable::Capacity; ++k)
        allRows << k;
    QGuiApplication::clipboard()->setText(VariableClipboard::copyRows(source, allRows));
    VariableListActions* actions = page.listActions();
    const bool pasted = BenchMeasure(
        "paste of 128 rows", 20, runs,
        [&] {
            actions->paste();
            list->doItemsLayout();
            return document.table().variableCount() == VariableTable::Capacity;
        },
        [&] {
            document.load(empty);
            list->clearSelection();
            list->doItemsLayout();
        });
    // The address column of all 128 rows filled from the first.
    const auto selectColumn = [&](int column) {
        QItemSelectionModel* selection = list->selectionModel();
        const QAbstractItemModel* model = list->model();
        selection->select(QItemSelection(model->index(0, column), model->index(model->rowCount() - 1, column)),
                          QItemSelectionModel::ClearAndSelect);
        selection->setCurrentIndex(model->index(0, column), QItemSelectionModel::NoUpdate);
    };
    const bool filledDown = BenchMeasure(
        "fill of 128 addresses", 10, runs,
        [&] {
            actions->fillDown();
            list->doItemsLayout();
            return document.table().slot(127).address() != source.slot(127).address();
        },
        [&] {
            document.load(full);
            list->doItemsLayout();
            selectColumn(2);
        });
    // One name typed into a cell of the full list.
    int edits = 0;
    const bool edited = BenchMeasure(
        "cell edit", 1, runs,
        [&] {
            const QModelIndex cell = list->model()->index(64, 5);
            const QString name = QStringLiteral("新%1").arg(++edits);
            return list->model()->setData(cell, name) && document.table().slot(64).text(VariableRecord::Text::VarName) == name;
        },
        [&] { list->doItemsLayout(); });
    return filled && undone && pasted && filledDown && edited ? 0 : 1;
}
