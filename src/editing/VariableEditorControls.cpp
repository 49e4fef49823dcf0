#include "VariableEditorControls.h"

#include "ByteLimitValidator.h"

#include "project/VariableRules.h"
#include "project/VariableVocabulary.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int EntryWidth = 130;

QLineEdit* lineEdit(QDialog* dialog, const char* name, const char* text, int maxBytes = 0, bool alnum = false)
{
    auto* edit = new QLineEdit(QString::fromUtf8(text), dialog);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(EntryWidth);
    if (maxBytes > 0)
        new ByteLimitValidator(edit, maxBytes, alnum);
    return edit;
}

QComboBox* pickList(QDialog* dialog, const char* name, const QStringList& items)
{
    auto* combo = new QComboBox(dialog);
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(items);
    combo->setCurrentIndex(0);
    combo->setMinimumWidth(EntryWidth);
    return combo;
}

QComboBox* pickList(QDialog* dialog, const char* name, std::initializer_list<const char*> items)
{
    QStringList texts;
    for (const char* item : items)
        texts << QString::fromUtf8(item);
    return pickList(dialog, name, texts);
}

QLabel* label(QDialog* dialog, const char* text)
{
    return new QLabel(QString::fromUtf8(text), dialog);
}

// Shown and hidden by the rules: keep their place so the dialog does not jump while the user works.
void keepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    widget->hide();
}

QGroupBox* topGroup(QDialog* dialog, const char* title, QWidget* first, QWidget* second = nullptr)
{
    auto* group = new QGroupBox(QString::fromUtf8(title), dialog);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(first);
    if (second)
        layout->addWidget(second, 1);
    return group;
}

QGroupBox* addressGroup(QDialog* dialog, VariableEditorControls* c)
{
    auto* group = new QGroupBox(QStringLiteral("连接变量"), dialog);
    auto* grid = new QGridLayout(group);
    c->EditAddr = lineEdit(dialog, "EditAddr", "0");
    c->LabelDecimal = label(dialog, "数据格式");
    c->LabelDecimal->setObjectName(QStringLiteral("LabelDecimal"));
    c->ComboBoxDecimal = pickList(dialog, "ComboBoxDecimal", VariableVocabulary::decimalsDialogItems());
    c->LabelAli32Bit = label(dialog, "32位寄存器高低字节顺序");
    c->LabelAli32Bit->setObjectName(QStringLiteral("LabelAli32Bit"));
    c->ComboBoxAli32Bit = pickList(dialog, "ComboBoxAli32Bit", VariableVocabulary::wordOrderDialogItems());
    for (QWidget* w : {static_cast<QWidget*>(c->LabelDecimal), static_cast<QWidget*>(c->ComboBoxDecimal),
                       static_cast<QWidget*>(c->LabelAli32Bit), static_cast<QWidget*>(c->ComboBoxAli32Bit)})
        keepPlaceWhenHidden(w);
    grid->addWidget(label(dialog, "变量地址"), 0, 0);
    grid->addWidget(c->EditAddr, 0, 1);
    grid->addWidget(c->LabelDecimal, 0, 2);
    grid->addWidget(c->ComboBoxDecimal, 0, 3);
    grid->addWidget(c->LabelAli32Bit, 1, 0, 1, 2, Qt::AlignRight);
    grid->addWidget(c->ComboBoxAli32Bit, 1, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return group;
}

QGridLayout* fieldColumns(QDialog* dialog, VariableEditorControls* c)
{
    using namespace VariableRules;
    c->EditPartName = lineEdit(dialog, "EditPartName", "D", BindNameBytes, true);
    c->EditVarName = lineEdit(dialog, "EditVarName", "D", VarNameBytes);
    c->ComboBoxWrite = pickList(dialog, "ComboBoxWrite", {"只读", "读写"});
    c->ComboBoxStore = pickList(dialog, "ComboBoxStore", {"不存储", "存储"});
    c->ComboBoxSafe = pickList(dialog, "ComboBoxSafe", {"不启用", "启用"});
    c->EditUnit = lineEdit(dialog, "EditUnit", "", UnitBytes);
    c->ComboBoxMagnify = pickList(dialog, "ComboBoxMagnify", {"不启用", "启用"});
    c->EditPeriod = lineEdit(dialog, "EditPeriod", "5", PeriodBytes);
    c->EditPeriod->setEnabled(false);

    auto* grid = new QGridLayout;
    const std::pair<const char*, QWidget*> left[] = {{"对接名称", c->EditPartName},
                                                     {"读写类型", c->ComboBoxWrite},
                                                     {"安全配置", c->ComboBoxSafe},
                                                     {"线性换算", c->ComboBoxMagnify}};
    const std::pair<const char*, QWidget*> right[] = {{"变量名称", c->EditVarName},
                                                      {"存储方式", c->ComboBoxStore},
                                                      {"单位", c->EditUnit},
                                                      {"采集周期", c->EditPeriod}};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(label(dialog, left[row].first), row, 0);
        grid->addWidget(left[row].second, row, 1);
        grid->addWidget(label(dialog, right[row].first), row, 3);
        grid->addWidget(right[row].second, row, 4);
    }
    grid->addWidget(label(dialog, "分钟"), 3, 5);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    return grid;
}

QGroupBox* scalingGroup(QDialog* dialog, VariableEditorControls* c)
{
    constexpr int Scaling = VariableRules::ScalingBytes;
    auto* group = new QGroupBox(dialog);
    group->setObjectName(QStringLiteral("GroupBoxmagnify"));
    c->GroupBoxmagnify = group;
    c->EditInMin = lineEdit(dialog, "EditInMin", "0", Scaling);
    c->EditInMax = lineEdit(dialog, "EditInMax", "0", Scaling);
    c->EditOutMin = lineEdit(dialog, "EditOutMin", "0", Scaling);
    c->EditOutMax = lineEdit(dialog, "EditOutMax", "0", Scaling);
    c->ComboBoxVtype2 = pickList(dialog, "ComboBoxVtype2", {"整数", "浮点数"});
    auto* grid = new QGridLayout(group);
    grid->addWidget(label(dialog, "输入最小值"), 0, 0);
    grid->addWidget(c->EditInMin, 0, 1);
    grid->addWidget(label(dialog, "输入最大值"), 0, 3);
    grid->addWidget(c->EditInMax, 0, 4);
    grid->addWidget(label(dialog, "输出最小值"), 1, 0);
    grid->addWidget(c->EditOutMin, 1, 1);
    grid->addWidget(label(dialog, "输出最大值"), 1, 3);
    grid->addWidget(c->EditOutMax, 1, 4);
    grid->addWidget(label(dialog, "输出数据类型"), 2, 0);
    grid->addWidget(c->ComboBoxVtype2, 2, 1);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    keepPlaceWhenHidden(group);
    return group;
}

} // namespace

void BuildVariableEditorControls(QDialog* dialog, VariableEditorControls* c)
{
    c->EditPlcAddr = lineEdit(dialog, "EditPlcAddr", "1");
    c->EditPlcAddr->setMinimumWidth(60);
    c->ComboBoxRegType = pickList(dialog, "ComboBoxRegType", {"0X (M)", "1X (M)  ", "3X (D)  ", "4X (D) "});
    c->ComboBoxDataType = pickList(dialog, "ComboBoxDataType", VariableVocabulary::dataTypeDialogItems());

    auto* top = new QHBoxLayout;
    top->addWidget(topGroup(dialog, "站地址（1-255）", label(dialog, "地址"), c->EditPlcAddr));
    top->addWidget(topGroup(dialog, "寄存器类型", c->ComboBoxRegType));
    top->addWidget(topGroup(dialog, "数据类型", c->ComboBoxDataType));

    // Created top to bottom, so that the tab key follows the form.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addWidget(addressGroup(dialog, c));
    layout->addLayout(fieldColumns(dialog, c));
    layout->addWidget(scalingGroup(dialog, c));

    c->ButtonOk = new QPushButton(QStringLiteral("确定"), dialog);
    c->ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    c->ButtonOk->setDefault(true);
    c->ButtonCancel = new QPushButton(QStringLiteral("取消"), dialog);
    c->ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(c->ButtonOk);
    buttons->addSpacing(24);
    buttons->addWidget(c->ButtonCancel);
    buttons->addStretch(1);

    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
