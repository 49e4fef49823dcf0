#include "VariablePage.h"

#include "ModifyVariableDialog.h"
#include "NewVariableDialog.h"
#include "VariableCommands.h"
#include "VariableListColumns.h"

#include "project/VariableRow.h"
#include "project/VariableTable.h"
#include "ui/common/Prompt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

constexpr int ColumnCount = VariableListColumns::Count;

// Whole rows are selected: no frame around the one cell that has the keyboard's focus.
class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

QTableWidget* createList(QWidget* parent)
{
    auto* list = new QTableWidget(0, ColumnCount, parent);
    list->setObjectName(QStringLiteral("ListView1"));
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be deleted in one step.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setItemDelegate(new RowDelegate(list));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSortingEnabled(false);
    list->setWordWrap(false);
    list->verticalHeader()->hide();
    // Rows as dense as a report list: one line of text with a little air.
    const int rowHeight = list->fontMetrics().height() + 6;
    list->verticalHeader()->setMinimumSectionSize(rowHeight);
    list->verticalHeader()->setDefaultSectionSize(rowHeight);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setHighlightSections(false);
    const QStringList& headers = VariableListHeaders();
    for (int column = 0; column < ColumnCount; ++column) {
        auto* header = new QTableWidgetItem(headers.at(column));
        header->setTextAlignment(VariableListColumns::alignment(column));
        list->setHorizontalHeaderItem(column, header);
    }
    VariableListColumns::fit(list->horizontalHeader());
    return list;
}

QPushButton* button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

VariablePage::VariablePage(VariableTable& table, QWidget* parent) : QWidget(parent), table_(table)
{
    ListView1 = createList(this);
    ButtonNew = button("ButtonNew", "新建变量", this);
    ButtonModify = button("ButtonModify", "编辑变量", this);
    ButtonDel = button("ButtonDel", "删除变量", this);
    CheckBoxSys = new QCheckBox(QStringLiteral("系统参数"), this);
    CheckBoxSys->setObjectName(QStringLiteral("CheckBoxSys"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonNew);
    buttons->addSpacing(16);
    buttons->addWidget(ButtonModify);
    buttons->addSpacing(16);
    buttons->addWidget(ButtonDel);
    buttons->addSpacing(32);
    buttons->addWidget(CheckBoxSys);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);

    connect(ButtonNew, &QPushButton::clicked, this, &VariablePage::ButtonNewClick);
    connect(ButtonModify, &QPushButton::clicked, this, &VariablePage::ButtonModifyClick);
    connect(ButtonDel, &QPushButton::clicked, this, &VariablePage::ButtonDelClick);
    connect(ListView1, &QTableWidget::cellDoubleClicked, this, &VariablePage::ButtonModifyClick);
    // The Delete key deletes the selected rows.
    ListView1->installEventFilter(this);

    m_undoStack = new QUndoStack(this);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &VariablePage::variablesChanged);

    // The dialogs centre over this page's window when shown.
    FormNew = new TFormNew(table_, state_, this);
    FormModify = new TFormModify(table_, state_, this);
}

void VariablePage::fillRow(int row, const VariableRecord& record)
{
    const QStringList texts = FillVariableRow(record);
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem(texts.value(column));
        item->setTextAlignment(VariableListColumns::alignment(column));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        ListView1->setItem(row, column, item);
    }
}

void VariablePage::reloadList()
{
    ListView1->setUpdatesEnabled(false);
    ListView1->clearContents();
    ListView1->setRowCount(table_.variableCount());
    for (int row = 0; row < table_.variableCount(); ++row)
        fillRow(row, table_.slot(row));
    ListView1->setUpdatesEnabled(true);
}

void VariablePage::replaceVariables(const VariableTable& table, const QString& stepName)
{
    m_undoStack->push(new ReplaceVariablesCommand(*this, table_, table, stepName));
}

void VariablePage::showInsertedRow(int row)
{
    ListView1->insertRow(row);
    fillRow(row, table_.slot(row));
}

void VariablePage::showRemovedRow(int row)
{
    ListView1->removeRow(row);
}

void VariablePage::showChangedRow(int row)
{
    fillRow(row, table_.slot(row));
}

void VariablePage::selectRows(const QList<int>& rows)
{
    QItemSelectionModel* selection = ListView1->selectionModel();
    selection->clearSelection();
    for (int row : rows) {
        const QModelIndex index = ListView1->model()->index(row, 0);
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    if (!rows.isEmpty())
        selection->setCurrentIndex(ListView1->model()->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

bool VariablePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        ButtonDelClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

qint16 VariablePage::selectedRow() const
{
    const QItemSelectionModel* selection = ListView1->selectionModel();
    const QModelIndex current = ListView1->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), QModelIndex()))
        return qint16(current.row());
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty())
        return -1;
    return qint16(std::min_element(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) {
                      return a.row() < b.row();
                  })->row());
}

void VariablePage::ButtonNewClick()
{
    if (table_.isFull()) {
        Prompt::message(this, QStringLiteral("数据变量个数已达到最大！"));
        return;
    }
    FormNew->exec();
    if (!state_.dialogAccepted)
        return;
    // The dialog wrote the slot behind the last; the step puts it into the table.
    const int row = table_.variableCount();
    m_undoStack->push(new AddVariableCommand(*this, table_, row, table_.slot(row)));
}

void VariablePage::ButtonModifyClick()
{
    state_.editIndex = selectedRow();
    if (state_.editIndex < 0 || state_.editIndex >= table_.variableCount())
        return;
    const int row = state_.editIndex;
    const VariableRecord before = table_.slot(row);
    FormModify->exec();
    if (!state_.dialogAccepted)
        return;
    const VariableRecord after = table_.slot(row);
    // Confirmed without a change: the row is shown again, but there is nothing to undo.
    if (std::memcmp(&before, &after, sizeof before) == 0) {
        showChangedRow(row);
        selectRows({row});
        return;
    }
    m_undoStack->push(new ModifyVariableCommand(*this, table_, row, before, after));
}

void VariablePage::ButtonDelClick()
{
    QList<int> rows;
    for (const QModelIndex& index : ListView1->selectionModel()->selectedRows()) {
        if (index.row() < table_.variableCount())
            rows << index.row();
    }
    state_.editIndex = rows.isEmpty() ? qint16(-1) : qint16(*std::min_element(rows.begin(), rows.end()));
    if (rows.isEmpty())
        return;
    m_undoStack->push(new DeleteVariablesCommand(*this, table_, rows));
}
