#include "VariablePage.h"

#include "ModifyVariableDialog.h"
#include "NewVariableDialog.h"

#include "project/VariableRow.h"
#include "project/VariableTable.h"
#include "ui/common/Prompt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int ColumnCount = 18;
constexpr int PeriodColumn = 11;

struct ColumnStyle
{
    int width;
    Qt::Alignment alignment;
};

const ColumnStyle& columnStyle(int column)
{
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    static const ColumnStyle styles[ColumnCount] = {
        {55, left},    {100, centre}, {70, left},   {70, centre},  {110, centre}, {120, centre},
        {120, centre}, {70, centre},  {70, centre}, {100, centre}, {70, centre},  {0, centre},
        {70, centre},  {85, centre},  {85, centre}, {85, centre},  {85, centre},  {100, centre},
    };
    return styles[column];
}

QTableWidget* createList(QWidget* parent)
{
    auto* list = new QTableWidget(0, ColumnCount, parent);
    list->setObjectName(QStringLiteral("ListView1"));
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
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
    const QStringList& headers = variableListHeaders();
    for (int column = 0; column < ColumnCount; ++column) {
        auto* header = new QTableWidgetItem(headers.at(column));
        header->setTextAlignment(columnStyle(column).alignment);
        list->setHorizontalHeaderItem(column, header);
        if (column != PeriodColumn)
            list->setColumnWidth(column, columnStyle(column).width);
    }
    list->resizeColumnToContents(PeriodColumn);
    return list;
}

QPushButton* button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

VariablePage::VariablePage(VariableTable& table, QWidget* parent) : QWidget(parent), m_table(table)
{
    m_list = createList(this);
    m_newButton = button("ButtonNew", "新建变量", this);
    m_modifyButton = button("ButtonModify", "编辑变量", this);
    m_deleteButton = button("ButtonDel", "删除变量", this);
    m_systemVariables = new QCheckBox(QStringLiteral("系统参数"), this);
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

    // The dialogs centre over this page's window when shown.
    m_newDialog = new NewVariableDialog(m_table, m_state, this);
    m_modifyDialog = new ModifyVariableDialog(m_table, m_state, this);
}

void VariablePage::fillRow(int row, const VariableRecord& record)
{
    const QStringList texts = fillVariableRow(record);
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem(texts.value(column));
        item->setTextAlignment(columnStyle(column).alignment);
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
    fitPeriodColumn();
    m_list->setUpdatesEnabled(true);
}

// Sized to fit once per change: a header that resizes to its contents by itself would measure every row
// again for each item added, which makes filling the list quadratic.
void VariablePage::fitPeriodColumn()
{
    m_list->resizeColumnToContents(PeriodColumn);
}

qint16 VariablePage::selectedRow() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? qint16(-1) : qint16(rows.first().row());
}

void VariablePage::newVariable()
{
    if (m_table.isFull()) {
        Prompt::message(this, QStringLiteral("数据变量个数已达到最大！"));
        return;
    }
    m_newDialog->exec();
    if (!m_state.dialogAccepted)
        return;
    const int row = m_table.variableCount();
    m_list->insertRow(row);
    fillRow(row, m_table.slot(row));
    fitPeriodColumn();
    m_table.commitNew();
    emit variablesChanged();
}

void VariablePage::modifyVariable()
{
    m_state.editIndex = selectedRow();
    if (m_state.editIndex < 0 || m_state.editIndex >= m_table.variableCount())
        return;
    m_modifyDialog->exec();
    if (!m_state.dialogAccepted)
        return;
    const int row = m_state.editIndex;
    m_list->removeRow(row);
    m_list->insertRow(row);
    fillRow(row, m_table.slot(row));
    fitPeriodColumn();
    m_list->selectRow(row);
    emit variablesChanged();
}

void VariablePage::deleteVariable()
{
    m_state.editIndex = selectedRow();
    if (m_state.editIndex < 0 || m_state.editIndex >= m_table.variableCount())
        return;
    m_list->removeRow(m_state.editIndex);
    m_table.removeRecord(m_state.editIndex);
    fitPeriodColumn();
    emit variablesChanged();
}
