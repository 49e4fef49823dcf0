// SPDX-License-Identifier: MIT
#include "VariablePage.h"

#include "ModifyVariableDialog.h"
#include "NewVariableDialog.h"
#include "PlcBar.h"
#include "PlcReadingColumns.h"
#include "VariableCellDelegate.h"
#include "VariableListActions.h"
#include "VariableListColumns.h"
#include "VariableTableModel.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "plc/PlcWrite.h"
#include "project/VariableTable.h"
#include "ui/common/Prompt.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

QTableView* createList(VariableTableModel* model, QAbstractItemModel* shown, QWidget* parent)
{
    auto* list = new QTableView(parent);
    list->setModel(shown);
    list->setObjectName(QStringLiteral("ListView1"));
    list->setShowGrid(true);
    // Cells as in a spreadsheet: one or many, whole rows by their numbers; several rows change in one step.
    list->setSelectionBehavior(QAbstractItemView::SelectItems);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setItemDelegate(new VariableCellDelegate(model, list));
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    list->setSortingEnabled(false);
    list->setWordWrap(false);
    // Rows as dense as a report list: one line of text with a little air.
    const int rowHeight = list->fontMetrics().height() + 6;
    list->verticalHeader()->setMinimumSectionSize(rowHeight);
    list->verticalHeader()->setDefaultSectionSize(rowHeight);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setHighlightSections(false);
    VariableListColumns::fit(list->horizontalHeader());
    return list;
}

// A free function has no tr of its own, so the context is written out; it must match the one in
// the callers' QT_TRANSLATE_NOOP, or the caption stays untranslated.
QPushButton* button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QCoreApplication::translate("VariablePage", caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

VariablePage::VariablePage(ProjectDocument* document, QWidget* parent)
    : QWidget(parent), m_document(document), m_model(new VariableTableModel(document, this)),
      m_found(new QSortFilterProxyModel(this)), m_readings(new PlcReadingColumns(document, this))
{
    // The find box's text in any column, as the list shows it, in either case; a row edited in or out of the
    // text shows or goes at once.
    m_found->setSourceModel(m_model);
    m_found->setFilterKeyColumn(-1);
    m_found->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The readings sit above the filter: the find box looks only at the variables' own texts.
    m_readings->setSourceModel(m_found);
    m_list = createList(m_model, m_readings, this);
    m_findBox = new QLineEdit(this);
    m_findBox->setObjectName(QStringLiteral("EditFind"));
    m_findBox->setPlaceholderText(tr("查找：只显示含有此文字的变量"));
    m_findBox->setClearButtonEnabled(true);
    m_cellProblem = new QLabel(this);
    m_cellProblem->setObjectName(QStringLiteral("LabelCellProblem"));
    m_cellProblem->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_cellProblem->setWordWrap(true);
    m_cellProblem->hide();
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
    m_plcBar = new PlcBar(this);
    m_plcSummary = new QLabel(this);
    m_plcSummary->setObjectName(QStringLiteral("LabelPlcSummary"));
    m_plcSummary->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_findBox);
    layout->addWidget(m_plcBar);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_plcSummary);
    layout->addWidget(m_cellProblem);
    layout->addLayout(buttons);

    connect(m_newButton, &QPushButton::clicked, this, &VariablePage::newVariable);
    connect(m_modifyButton, &QPushButton::clicked, this, &VariablePage::modifyVariable);
    connect(m_deleteButton, &QPushButton::clicked, this, &VariablePage::deleteVariable);
    connect(m_list, &QTableView::doubleClicked, this, &VariablePage::onDoubleClicked);
    auto* delegate = static_cast<VariableCellDelegate*>(m_list->itemDelegate());
    connect(delegate, &VariableCellDelegate::refused, this, [this](const QString& reason) {
        m_cellProblem->setText(reason);
        m_cellProblem->setVisible(!reason.isEmpty());
    });
    // The reason is about the text refused: it goes with the edit given up (Esc), with any change of the
    // project (an edit accepted, a paste, a step undone, another project opened) and with the page's commands.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::RevertModelCache)
                    clearCellProblem();
            });
    connect(document, &ProjectDocument::changed, this, &VariablePage::clearCellProblem);
    m_listActions = new VariableListActions(this, document, m_list);
    connect(m_listActions, &VariableListActions::deleteRequested, this, &VariablePage::deleteVariable);
    connect(m_listActions, &VariableListActions::insertRequested, this, &VariablePage::insertVariable);
    for (QAction* action : m_listActions->actions()) {
        if (action)
            connect(action, &QAction::triggered, this, &VariablePage::clearCellProblem);
    }
    // The same commands on the list's context menu.
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction* action : m_listActions->actions()) {
        if (action) {
            m_list->addAction(action);
        } else {
            auto* separator = new QAction(m_list);
            separator->setSeparator(true);
            m_list->addAction(separator);
        }
    }
    addPlcParts();
    connect(m_findBox, &QLineEdit::textChanged, m_found,
            [this](const QString& text) { m_found->setFilterFixedString(text.trimmed()); });
    // The Delete key deletes the selected rows.
    m_list->installEventFilter(this);
    // The box is the flag: ticking it is a step, and a step undone shows in the box.
    connect(m_systemVariables, &QCheckBox::toggled, this,
            [this](bool on) { DocumentSteps::setSystemVariables(*m_document, on); });
    connect(document, &ProjectDocument::systemVariablesChanged, m_systemVariables, [this](bool on) {
        const QSignalBlocker quiet(m_systemVariables);
        m_systemVariables->setChecked(on);
    });
    connect(document, &ProjectDocument::rowsToSelect, this, &VariablePage::selectRows);

    // The dialogs centre over this page's window when shown.
    m_newDialog = new NewVariableDialog(this);
    m_modifyDialog = new ModifyVariableDialog(this);
}

// Blocking the delegate's signals cuts off commitData, the signal by which the view is told to
// write an editor's text into the model.
VariablePage::~VariablePage()
{
    // A text still open in a cell's editor is dropped, not committed, while the page's widgets go: the editor
    // loses the focus as the list is destroyed, after this page has stopped being one.
    m_list->itemDelegate()->blockSignals(true);
}

QUndoStack* VariablePage::undoStack() const
{
    return m_document->undoStack();
}

void VariablePage::selectRows(const QList<int>& rows)
{
    QItemSelectionModel* selection = m_list->selectionModel();
    selection->clearSelection();
    // Rows the find box hides stay unselected, as the commands pass them over.
    QList<int> shown;
    for (int row : rows) {
        const QModelIndex index = m_readings->mapFromSource(m_found->mapFromSource(m_model->index(row, 0)));
        if (!index.isValid())
            continue;
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        shown << index.row();
    }
    if (!shown.isEmpty()) {
        const QModelIndex first = m_readings->index(shown.first(), std::max(0, m_list->currentIndex().column()));
        selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        m_list->scrollTo(first);
    }
}

void VariablePage::clearCellProblem()
{
    m_cellProblem->clear();
    m_cellProblem->hide();
}

// Selecting the old text lets the next typed letter replace it.
void VariablePage::focusFind()
{
    m_findBox->setFocus(Qt::ShortcutFocusReason);
    m_findBox->selectAll();
}

void VariablePage::onDoubleClicked(const QModelIndex& index)
{
    // A field the variable does not have (a bit variable's decimals) cannot be edited in place: the dialog
    // shows the whole record instead.
    if (index.isValid() && !(index.flags() & Qt::ItemIsEditable))
        modifyVariable();
}

void VariablePage::addPlcParts()
{
    m_plcWrite = new QAction(tr("写入PLC…"), m_list);
    m_plcWrite->setObjectName(QStringLiteral("ActionPlcWrite"));
    auto* separator = new QAction(m_list);
    separator->setSeparator(true);
    m_list->addAction(separator);
    m_list->addAction(m_plcWrite);
    connect(m_plcWrite, &QAction::triggered, this, [this] {
        const int row = selectedRow();
        if (row >= 0)
            emit plcWriteRequested(row);
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &VariablePage::offerPlcWrite);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, &VariablePage::offerPlcWrite);
    connect(m_document, &ProjectDocument::changed, this, &VariablePage::offerPlcWrite);
    offerPlcWrite();
    // The two columns beside the name, with the room their texts need.
    connect(m_readings, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int first, int) {
        VariableListColumns::placeReadings(m_list->horizontalHeader(), first);
    });
}

void VariablePage::offerPlcWrite()
{
    const int row = selectedRow();
    const VariableTable& table = m_document->table();
    m_plcWrite->setEnabled(row >= 0 && row < table.variableCount() && PlcWrite::refusal(table.slot(row)).isEmpty());
}

// Only the plain key is taken; with Shift or Ctrl held it goes on to the list. Returning true ends
// the event here, before the view's own key handling.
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

int VariablePage::selectedRow() const
{
    const QItemSelectionModel* selection = m_list->selectionModel();
    const QModelIndex current = m_list->currentIndex();
    if (current.isValid() && selection->isSelected(current))
        return VariableTableModel::sourceIndex(current).row();
    const QList<int> rows = m_listActions->selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

bool VariablePage::askNewRecord(VariableRecord* record)
{
    clearCellProblem();
    const VariableTable& table = m_document->table();
    if (table.isFull()) {
        Prompt::message(this, tr("数据变量个数已达到最大！"));
        return false;
    }
    m_newDialog->setTable(table);
    if (m_newDialog->exec() != QDialog::Accepted)
        return false;
    *record = m_newDialog->record();
    return true;
}

void VariablePage::newVariable()
{
    VariableRecord record;
    if (askNewRecord(&record))
        DocumentSteps::addVariable(*m_document, record);
}

void VariablePage::insertVariable()
{
    const int current = VariableTableModel::sourceIndex(m_list->currentIndex()).row();
    const int count = m_document->table().variableCount();
    const int at = current >= 0 && current < count ? current : count;
    VariableRecord record;
    if (askNewRecord(&record))
        DocumentSteps::insertVariables(*m_document, at, {record}, tr("插入变量"));
}

void VariablePage::modifyVariable()
{
    clearCellProblem();
    const VariableTable& table = m_document->table();
    const int row = selectedRow();
    if (row < 0 || row >= table.variableCount())
        return;
    m_modifyDialog->setVariable(table, row);
    if (m_modifyDialog->exec() != QDialog::Accepted)
        return;
    const VariableRecord& before = table.slot(row);
    const VariableRecord& after = m_modifyDialog->record();
    // Confirmed without a change: the row stays selected, but there is nothing to undo.
    if (std::memcmp(&before, &after, sizeof before) == 0) {
        selectRows({row});
        return;
    }
    DocumentSteps::modifyVariable(*m_document, row, after);
}

void VariablePage::deleteVariable()
{
    clearCellProblem();
    DocumentSteps::deleteVariables(*m_document, m_listActions->selectedRows());
}
