// SPDX-License-Identifier: MIT
#include "VariablePage.h"

#include "ModifyVariableDialog.h"
#include "NewVariableDialog.h"
#include "VariableListColumns.h"
#include "VariableTableModel.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "ui/common/Prompt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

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

QTableView* createList(VariableTableModel* model, QWidget* parent)
{
    auto* list = new QTableView(parent);
    list->setModel(model);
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

VariablePage::VariablePage(ProjectDocument* document, QWidget* parent)
    : QWidget(parent), m_document(document), m_draft(document->table()), m_model(new VariableTableModel(document, this))
{
    m_list = createList(m_model, this);
    m_newButton = button("ButtonNew", QT_TRANSLATE_NOOP("VariablePage", "新建变量"), this);
    m_modifyButton = button("ButtonModify", QT_TRANSLATE_NOOP("VariablePage", "编辑变量"), this);
    m_deleteButton = button("ButtonDel", QT_TRANSLATE_NOOP("VariablePage", "删除变量"), this);
    m_systemVariables = new QCheckBox(tr("系统参数"), this);
    m_systemVariables->setObjectName(QStringLiteral("CheckBoxSys"));
    m_systemVariables->setChecked(document->systemVariables());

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
    connect(m_list, &QTableView::doubleClicked, this, &VariablePage::modifyVariable);
    // The Delete key deletes the selected rows.
    m_list->installEventFilter(this);
    // The box is the flag: ticking it is a step, and a step undone shows in the box.
    connect(m_systemVariables, &QCheckBox::toggled, this,
            [this](bool on) { DocumentSteps::setSystemVariables(*m_document, on); });
    connect(document, &ProjectDocument::systemVariablesChanged, m_systemVariables, [this](bool on) {
        const QSignalBlocker quiet(m_systemVariables);
        m_systemVariables->setChecked(on);
    });
    connect(document, &ProjectDocument::selectionSettled, this, &VariablePage::selectRows);

    // The dialogs centre over this page's window when shown.
    m_newDialog = new NewVariableDialog(m_draft, m_state, this);
    m_modifyDialog = new ModifyVariableDialog(m_draft, m_state, this);
}

VariablePage::~VariablePage() = default;

QUndoStack* VariablePage::undoStack() const
{
    return m_document->undoStack();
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
    const VariableTable& table = m_document->table();
    if (table.isFull()) {
        Prompt::message(this, tr("数据变量个数已达到最大！"));
        return;
    }
    m_draft = table;
    m_newDialog->exec();
    if (!m_state.dialogAccepted)
        return;
    // The dialog wrote the slot behind the last; the step puts it into the table.
    DocumentSteps::addVariable(*m_document, m_draft.slot(table.variableCount()));
}

void VariablePage::modifyVariable()
{
    const VariableTable& table = m_document->table();
    m_state.editIndex = selectedRow();
    if (m_state.editIndex < 0 || m_state.editIndex >= table.variableCount())
        return;
    const int row = m_state.editIndex;
    m_draft = table;
    m_modifyDialog->exec();
    if (!m_state.dialogAccepted)
        return;
    const VariableRecord& before = table.slot(row);
    const VariableRecord& after = m_draft.slot(row);
    // Confirmed without a change: the row stays selected, but there is nothing to undo.
    if (std::memcmp(&before, &after, sizeof before) == 0) {
        selectRows({row});
        return;
    }
    DocumentSteps::modifyVariable(*m_document, row, after);
}

void VariablePage::deleteVariable()
{
    QList<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows()) {
        if (index.row() < m_document->table().variableCount())
            rows << index.row();
    }
    m_state.editIndex = rows.isEmpty() ? qint16(-1) : qint16(*std::min_element(rows.begin(), rows.end()));
    DocumentSteps::deleteVariables(*m_document, rows);
}
