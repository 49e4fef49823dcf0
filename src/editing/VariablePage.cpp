#include "VariablePage.h"

#include "ModifyVariableDialog.h"
#include "NewVariableDialog.h"
#include "VariableCommands.h"
#include "VariableListColumns.h"

#include "project/VariableRow.h"
#include "project/VariableTable.h"
#include "ui/common/Prompt.h"

#include <QCheckBox>
#include <QCoreApplication>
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
    const QStringList headers = shownVariableListHeaders();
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
    auto* b = new QPushButton(QCoreApplication::translate("VariablePage", caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

VariablePage::VariablePage(VariableTable& table, QWidget* parent) : QWidget(parent), m_table(table)
{
    m_list = createList(this);
    m_newButton = button("ButtonNew", QT_TRANSLATE_NOOP("VariablePage", "新建变量"), this);
    m_modifyButton = button("ButtonModify", QT_TRANSLATE_NOOP("VariablePage", "编辑变量"), this);
    m_deleteButton = button("ButtonDel", QT_TRANSLATE_NOOP("VariablePage", "删除变量"), this);
    m_systemVariables = new QCheckBox(tr("系统参数"), this);
    m_systemVariables->setObjectName(QStringLiteral("CheckBoxSys"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_newButton);
    buttons->addSpacing(16);
    buttons->addWidget(m_modifyButton);
    buttons->addSpacing(16);
    buttons->addWidget(m_deleteButton);
    buttons->addSpacing(32);
    buttons->addWidget(m_systemVariables);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_newButton, &QPushButton::clicked, this, &VariablePage::newVariable);
    connect(m_modifyButton, &QPushButton::clicked, this, &VariablePage::modifyVariable);
    connect(m_deleteButton, &QPushButton::clicked, this, &VariablePage::deleteVariable);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &VariablePage::modifyVariable);
    // The Delete key deletes the selected rows.
    m_list->installEventFilter(this);

    m_undoStack = new QUndoStack(this);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &VariablePage::variablesChanged);

    // The dialogs centre over this page's window when shown.
    m_newDialog = new NewVariableDialog(m_table, m_state, this);
    m_modifyDialog = new ModifyVariableDialog(m_table, m_state, this);
}

VariablePage::~VariablePage()
{
    // The history is a child, cleared after this page is gone: its last index change must not reach us.
    m_undoStack->disconnect(this);
}

void VariablePage::fillRow(int row, const VariableRecord& record)
{
    const QStringList texts = shownVariableRow(record);
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem(texts.value(column));
        item->setTextAlignment(VariableListColumns::alignment(column));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        m_list->setItem(row, column, item);
    }
}

void VariablePage::reloadList()
{
    m_list->setUpdatesEnabled(false);
    m_list->clearContents();
    m_list->setRowCount(m_table.variableCount());
    for (int row = 0; row < m_table.variableCount(); ++row)
        fillRow(row, m_table.slot(row));
    m_list->setUpdatesEnabled(true);
}

void VariablePage::replaceVariables(const VariableTable& table, const QString& stepName)
{
    m_undoStack->push(new ReplaceVariablesCommand(*this, m_table, table, stepName));
}

void VariablePage::showInsertedRow(int row)
{
    m_list->insertRow(row);
    fillRow(row, m_table.slot(row));
}

void VariablePage::showRemovedRow(int row)
{
    m_list->removeRow(row);
}

void VariablePage::showChangedRow(int row)
{
    fillRow(row, m_table.slot(row));
}

void VariablePage::selectRows(const QList<int>& rows)
{
    QItemSelectionModel* selection = m_list->selectionModel();
    selection->clearSelection();
    for (int row : rows) {
        const QModelIndex index = m_list->model()->index(row, 0);
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    if (!rows.isEmpty())
        selection->setCurrentIndex(m_list->model()->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

bool VariablePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        deleteVariable();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

qint16 VariablePage::selectedRow() const
{
    const QItemSelectionModel* selection = m_list->selectionModel();
    const QModelIndex current = m_list->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), QModelIndex()))
        return qint16(current.row());
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty())
        return -1;
    return qint16(std::min_element(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) {
                      return a.row() < b.row();
                  })->row());
}

void VariablePage::newVariable()
{
    if (m_table.isFull()) {
        Prompt::message(this, tr("数据变量个数已达到最大！"));
        return;
    }
    m_newDialog->exec();
    if (!m_state.dialogAccepted)
        return;
    // The dialog wrote the slot behind the last; the step puts it into the table.
    const int row = m_table.variableCount();
    m_undoStack->push(new AddVariableCommand(*this, m_table, row, m_table.slot(row)));
}

void VariablePage::modifyVariable()
{
    m_state.editIndex = selectedRow();
    if (m_state.editIndex < 0 || m_state.editIndex >= m_table.variableCount())
        return;
    const int row = m_state.editIndex;
    const VariableRecord before = m_table.slot(row);
    m_modifyDialog->exec();
    if (!m_state.dialogAccepted)
        return;
    const VariableRecord after = m_table.slot(row);
    // Confirmed without a change: the row is shown again, but there is nothing to undo.
    if (std::memcmp(&before, &after, sizeof before) == 0) {
        showChangedRow(row);
        selectRows({row});
        return;
    }
    m_undoStack->push(new ModifyVariableCommand(*this, m_table, row, before, after));
}

void VariablePage::deleteVariable()
{
    QList<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows()) {
        if (index.row() < m_table.variableCount())
            rows << index.row();
    }
    m_state.editIndex = rows.isEmpty() ? qint16(-1) : qint16(*std::min_element(rows.begin(), rows.end()));
    if (rows.isEmpty())
        return;
    m_undoStack->push(new DeleteVariablesCommand(*this, m_table, rows));
}
