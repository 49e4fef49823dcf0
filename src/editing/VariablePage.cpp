#include "VariablePage.h"

#include "ModifyVariableDialog.h"
#include "NewVariableDialog.h"

#include "ui/common/Prompt.h"
#include "project/VariableRow.h"
#include "project/VariableTable.h"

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
    const QStringList& headers = VariableListHeaders();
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

    // The dialogs centre over this page's window when shown.
    FormNew = new TFormNew(table_, state_, this);
    FormModify = new TFormModify(table_, state_, this);
}

void VariablePage::fillRow(int row, const VariableRecord& record)
{
    const QStringList texts = FillVariableRow(record);
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem(texts.value(column));
        item->setTextAlignment(columnStyle(column).alignment);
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
    fitPeriodColumn();
    ListView1->setUpdatesEnabled(true);
}

// Sized to fit once per change: a header that resizes to its contents by itself would measure every row
// again for each item added, which makes filling the list quadratic.
void VariablePage::fitPeriodColumn()
{
    ListView1->resizeColumnToContents(PeriodColumn);
}

qint16 VariablePage::selectedRow() const
{
    const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
    return rows.isEmpty() ? qint16(-1) : qint16(rows.first().row());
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
    const int row = table_.variableCount();
    ListView1->insertRow(row);
    fillRow(row, table_.slot(row));
    fitPeriodColumn();
    table_.CommitNew();
    emit variablesChanged();
}

void VariablePage::ButtonModifyClick()
{
    state_.editIndex = selectedRow();
    if (state_.editIndex < 0 || state_.editIndex >= table_.variableCount())
        return;
    FormModify->exec();
    if (!state_.dialogAccepted)
        return;
    const int row = state_.editIndex;
    ListView1->removeRow(row);
    ListView1->insertRow(row);
    fillRow(row, table_.slot(row));
    fitPeriodColumn();
    ListView1->selectRow(row);
    emit variablesChanged();
}

void VariablePage::ButtonDelClick()
{
    state_.editIndex = selectedRow();
    if (state_.editIndex < 0 || state_.editIndex >= table_.variableCount())
        return;
    ListView1->removeRow(state_.editIndex);
    table_.RemoveRecord(state_.editIndex);
    fitPeriodColumn();
    emit variablesChanged();
}
