#include "VariablePage.h"

#include "project/VariableRow.h"
#include "project/VariableTable.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

VariablePage::VariablePage(VariableTable& table, QWidget* parent)
    : QWidget(parent), table_(table), list_(new QTreeWidget(this)),
      checkBoxSys_(new QCheckBox(QStringLiteral("系统参数"), this))
{
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels(VariableListHeaders());
    checkBoxSys_->setObjectName(QStringLiteral("CheckBoxSys"));
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> names[] = {
        {"ButtonNew", "新建变量"}, {"ButtonModify", "编辑变量"}, {"ButtonDel", "删除变量"}};
    for (const auto& [name, caption] : names) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
    }
    buttons->addWidget(checkBoxSys_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
}

void VariablePage::reloadList()
{
    list_->clear();
    for (int i = 0; i < table_.variableCount(); ++i)
        list_->addTopLevelItem(new QTreeWidgetItem(FillVariableRow(table_.slot(i))));
}
