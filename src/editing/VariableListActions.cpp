// SPDX-License-Identifier: MIT
#include "VariableListActions.h"

#include "VariableTableModel.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "table/PointTableColumns.h"
#include "table/VariableCells.h"
#include "table/VariableClipboard.h"
#include "table/VariableSeries.h"
#include "ui/common/Prompt.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QSet>
#include <QTableView>

#include <algorithm>

// Runs the list's commands on whatever the user has selected. The constructor builds the actions
// in menu order and ties them to member functions or, for delete and insert, to signals the page
// answers. A command maps the selected cells to table slots, lets VariableClipboard, VariableCells
// or VariableSeries work out the text or records, and hands the result to a single DocumentSteps
// call. When those helpers report problems, refuse shows them and the command returns before that
// call, so the document stays as it was. The selection is not stored here but read anew by each
// command.
VariableListActions::VariableListActions(QWidget* page, ProjectDocument* document, QTableView* list)
    : QObject(page), m_page(page), m_document(document), m_list(list)
{
    add("ActionCut", QT_TR_NOOP("剪切"), QKeySequence::Cut, &VariableListActions::cut);
    add("ActionCopy", QT_TR_NOOP("复制"), QKeySequence::Copy, &VariableListActions::copy);
    add("ActionPaste", QT_TR_NOOP("粘贴"), QKeySequence::Paste, &VariableListActions::paste);
    QAction* remove = add("ActionDelete", QT_TR_NOOP("删除变量"), QKeySequence::Delete, nullptr);
    connect(remove, &QAction::triggered, this, &VariableListActions::deleteRequested);
    m_actions << nullptr;
    QAction* insert = add("ActionInsert", QT_TR_NOOP("插入变量…"), QKeySequence(Qt::Key_Insert), nullptr);
    connect(insert, &QAction::triggered, this, &VariableListActions::insertRequested);
    add("ActionDuplicate", QT_TR_NOOP("创建副本"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
        &VariableListActions::duplicate);
    add("ActionMoveUp", QT_TR_NOOP("上移"), QKeySequence(Qt::ALT | Qt::Key_Up), &VariableListActions::moveUp);
    add("ActionMoveDown", QT_TR_NOOP("下移"), QKeySequence(Qt::ALT | Qt::Key_Down), &VariableListActions::moveDown);
    m_actions << nullptr;
    add("ActionFill", QT_TR_NOOP("填充序列"), QKeySequence(Qt::CTRL | Qt::Key_D), &VariableListActions::fillDown);
    add("ActionFillStep", QT_TR_NOOP("按步长填充序列…"), QKeySequence(), &VariableListActions::fillWithStep);
}

QAction* VariableListActions::add(const char* name, const char* caption, const QKeySequence& keys,
                                  void (VariableListActions::*run)())
{
    // The constructor passes captions only marked by QT_TR_NOOP; the lookup of the translation
    // happens here.
    auto* action = new QAction(tr(caption), m_page);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // Only while the keyboard is in the list's page: Delete in another page's entry is that entry's.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A widget-context shortcut works only through a widget that holds the action, so without this
    // line the keys would do nothing.
    m_page->addAction(action);
    // run is null for delete and insert, which the constructor connects to signals itself.
    if (run)
        connect(action, &QAction::triggered, this, run);
    m_actions << action;
    return action;
}

QList<int> VariableListActions::selectedRows() const
{
    // Several selected cells of one row must count as one row, hence a set.
    QSet<int> rows;
    const int count = m_document->table().variableCount();
    for (const QModelIndex& index : m_list->selectionModel()->selectedIndexes()) {
        // The list's own row number may differ from the slot when the find box filters, so the
        // index is mapped back first. The range check then drops invalid indexes and rows past the
        // used ones.
        const int row = VariableTableModel::sourceIndex(index).row();
        if (row >= 0 && row < count)
            rows.insert(row);
    }
    // A set has no order, and callers rely on one: first() is where a fill or a column paste
    // starts, last() is the row that new rows follow.
    QList<int> sorted(rows.cbegin(), rows.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Gives true for an empty selection too, so callers test selectedRows() for emptiness before
// relying on it. The rows asked about are the list's, not the table's, because the selection model
// belongs to the list.
bool VariableListActions::wholeRows() const
{
    const QItemSelectionModel* selection = m_list->selectionModel();
    const QModelIndexList cells = selection->selectedIndexes();
    return std::all_of(cells.cbegin(), cells.cend(), [selection](const QModelIndex& index) {
        return selection->isRowSelected(index.row(), index.parent());
    });
}

int VariableListActions::tableColumn(const QModelIndex& index)
{
    return VariableTableModel::sourceIndex(index).column();
}

int VariableListActions::selectedColumn() const
{
    // Stays -1 until the first cell sets it. Cells in columns 2, 2 and 5 set it to 2, keep it, and
    // then return -1 at the 5; a PLC reading among the cells also returns -1.
    int column = -1;
    for (const QModelIndex& index : m_list->selectionModel()->selectedIndexes()) {
        const int cell = tableColumn(index);
        if (cell < 0 || (column >= 0 && cell != column))
            return -1;
        column = cell;
    }
    if (column < 0 && m_list->currentIndex().isValid())
        column = tableColumn(m_list->currentIndex());
    return column;
}

void VariableListActions::copy()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const VariableTable& table = m_document->table();
    if (wholeRows()) {
        QGuiApplication::clipboard()->setText(VariableClipboard::copyRows(table, rows));
        return;
    }
    // Rows and columns are collected apart, so scattered cells are copied as a grid: cells at row
    // 3, column 1 and row 5, column 2 pass rows 3 and 5 with columns 1 and 2, which makes four
    // cells.
    QSet<int> columnSet;
    for (const QModelIndex& index : m_list->selectionModel()->selectedIndexes()) {
        if (tableColumn(index) >= 0)
            columnSet.insert(tableColumn(index));
    }
    QList<int> columns(columnSet.cbegin(), columnSet.cend());
    std::sort(columns.begin(), columns.end());
    QGuiApplication::clipboard()->setText(VariableClipboard::copyCells(table, rows, columns));
}

void VariableListActions::cut()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // Cut takes whole rows: a variable cannot lose a field.
    QGuiApplication::clipboard()->setText(VariableClipboard::copyRows(m_document->table(), rows));
    // Must come after the copy above, which reads the records from the table by these same slots.
    DocumentSteps::deleteVariables(*m_document, rows);
}

void VariableListActions::refuse(const QString& what, const QStringList& problems)
{
    Prompt::error(m_page, what + QLatin1Char('\n') + problems.join(QLatin1Char('\n')));
}

// True means the paste is dealt with, even if by a refusal; false leaves the text to paste(),
// which then reads it as whole variables. The order of the cases matters: a single value is taken
// first, whatever the number of selected rows.
bool VariableListActions::pasteColumn(const QString& text)
{
    QStringList values;
    const int column = selectedColumn();
    const QList<int> selected = selectedRows();
    if (column < 0 || selected.isEmpty() || wholeRows() || !VariableClipboard::readColumn(text, &values))
        return false;
    const VariableTable& table = m_document->table();
    QList<int> rows;
    QStringList texts;
    if (values.size() == 1) {
        // One value for every selected cell: twenty stations at once.
        rows = selected;
        texts = QStringList(rows.size(), values.first());
    } else if (selected.size() == 1) {
        // A column of values downwards from the selected cell, as a sheet pastes it.
        const int first = selected.first();
        // With 10 variables, 3 values from slot 8 would need slots 8 to 10, and 8 + 3 = 11 exceeds
        // 10, so nothing is pasted. The message counts rows from 1, hence first + 1.
        if (first + values.size() > table.variableCount()) {
            refuse(tr("没有粘贴："), {tr("复制了%1个值，从第%2行起超出了列表的末尾（共%3行）。")
                                          .arg(values.size())
                                          .arg(first + 1)
                                          .arg(table.variableCount())});
            return true;
        }
        for (qsizetype i = 0; i < values.size(); ++i)
            rows << first + int(i);
        texts = values;
    } else if (values.size() == selected.size()) {
        // Values and rows pair up in ascending row order, and the rows may have gaps: three values
        // onto slots 2, 5 and 9 go there in that order.
        rows = selected;
        texts = values;
    } else {
        refuse(tr("没有粘贴："), {tr("复制了%1个值，选中了%2行：请选中一个单元格，或与值同样多的单元格。")
                                      .arg(values.size())
                                      .arg(selected.size())});
        return true;
    }
    // Only computes the new records; the table changes in changeVariables below, once every value
    // has been accepted.
    const VariableCells::Changes changes = VariableCells::changeAll(table, rows, PointColumn(column), texts);
    if (!changes.accepted()) {
        refuse(tr("粘贴的值有错误，没有改变任何变量："), changes.problems);
        return true;
    }
    DocumentSteps::changeVariables(*m_document, changes.rows, changes.records, tr("粘贴"));
    return true;
}

void VariableListActions::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        Prompt::message(m_page, tr("剪贴板中没有可粘贴的文字。"));
        return;
    }
    // A refused column also ends here, otherwise its text would be read again as whole rows and
    // bring a second message.
    if (pasteColumn(text))
        return;
    const VariableTable& table = m_document->table();
    const VariableClipboard::Rows rows = VariableClipboard::readRows(text, table);
    if (!rows.accepted()) {
        refuse(tr("粘贴的内容有错误，没有粘贴任何变量："), rows.problems);
        return;
    }
    // After the selected rows, or at the end.
    const QList<int> selected = selectedRows();
    const int at = selected.isEmpty() ? table.variableCount() : selected.last() + 1;
    DocumentSteps::insertVariables(*m_document, at, rows.records, tr("粘贴变量"));
}

void VariableListActions::fill(int step)
{
    const QList<int> rows = selectedRows();
    // The current cell alone picks the column, so a selection across several columns fills just
    // one of them.
    const int column = tableColumn(m_list->currentIndex());
    if (rows.size() < 2 || column < 0) {
        Prompt::message(m_page, tr("请在要填充的列中选中几行：第一行是起点，下面的行按序列填充。"));
        return;
    }
    const VariableCells::Changes changes = VariableSeries::fill(m_document->table(), rows, PointColumn(column), step);
    if (!changes.accepted()) {
        refuse(tr("不能填充序列，没有改变任何变量："), changes.problems);
        return;
    }
    DocumentSteps::changeVariables(*m_document, changes.rows, changes.records, tr("填充序列"));
}

void VariableListActions::fillDown()
{
    fill(0);
}

void VariableListActions::fillWithStep()
{
    const QList<int> rows = selectedRows();
    // With no rows selected, fill stops at its check for two rows, so this call only shows its
    // hint.
    if (rows.isEmpty())
        return fill(0);
    // The first selected row is the start of the series, so its data type gives the step offered
    // at first. The reference is used only before fill changes the table.
    const VariableRecord& first = m_document->table().slot(rows.first());
    int step = 0;
    if (Prompt::askInteger(m_page, tr("每一行比上一行增加（地址按寄存器，名称按末尾的数字）："), tr("填充序列"),
                           VariableSeries::registerWidth(first.dataType()), 1, 65535, &step))
        fill(step);
}

void VariableListActions::duplicate()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const VariableTable& table = m_document->table();
    // Filling the table exactly to Capacity is allowed; one row more is turned away before any
    // copy is worked out.
    if (table.variableCount() + rows.size() > VariableTable::Capacity) {
        Prompt::message(m_page, tr("数据变量个数已达到最大！"));
        return;
    }
    const VariableSeries::Copies copies = VariableSeries::copies(table, rows);
    if (!copies.accepted()) {
        refuse(tr("不能创建副本："), copies.problems);
        return;
    }
    // The copies go in as one block behind the last selected row: with slots 2 and 5 selected they
    // start at slot 6.
    DocumentSteps::insertVariables(*m_document, rows.last() + 1, copies.records, tr("创建副本"));
}

void VariableListActions::moveUp()
{
    // The offset counts table slots, not rows of the filtered list; nothing is checked here, so an
    // empty selection is passed on as it is.
    DocumentSteps::moveVariables(*m_document, selectedRows(), -1);
}

void VariableListActions::moveDown()
{
    DocumentSteps::moveVariables(*m_document, selectedRows(), +1);
}
