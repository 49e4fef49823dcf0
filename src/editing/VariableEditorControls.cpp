// SPDX-License-Identifier: MIT
#include "VariableEditorControls.h"

#include "ByteLimitValidator.h"

#include "project/VariableRules.h"
#include "project/VariableVocabulary.h"

#include <QComboBox>
#include <QCoreApplication>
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

// A maxBytes of 0 means no validator: the station and address entries use this, as acceptEntries
// parses and range-checks them on OK. The default text is in place before the validator is
// created.
QLineEdit* lineEdit(QDialog* dialog, const char* name, const char* text, int maxBytes = 0, bool alnum = false)
{
    auto* edit = new QLineEdit(QString::fromUtf8(text), dialog);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(EntryWidth);
    if (maxBytes > 0)
        new ByteLimitValidator(edit, maxBytes, alnum);
    return edit;
}

// The items arrive in display form and are added as they are. The dialog reads and writes these
// lists by index, so the order of the items carries the meaning and must not change on its own.
QComboBox* pickList(QDialog* dialog, const char* name, const QStringList& items)
{
    auto* combo = new QComboBox(dialog);
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(items);
    combo->setCurrentIndex(0);
    combo->setMinimumWidth(EntryWidth);
    return combo;
}

// Looks each text up in the "VariableEditorControls" context. Callers wrap their literals in
// QT_TRANSLATE_NOOP with the same context, or the translation tools would not collect them.
QComboBox* pickList(QDialog* dialog, const char* name, std::initializer_list<const char*> items)
{
    QStringList texts;
    for (const char* item : items)
        texts << QCoreApplication::translate("VariableEditorControls", item);
    return pickList(dialog, name, texts);
}

// Takes the untranslated source text and translates it here, so callers only mark it.
QLabel* label(QDialog* dialog, const char* text)
{
    return new QLabel(QCoreApplication::translate("VariableEditorControls", text), dialog);
}

// Shown and hidden by the rules: keep their place so the dialog does not jump while the user works.
void keepPlaceWhenHidden(QWidget* widget)
{
    // A layout normally gives a hidden widget's space to its neighbours; this policy keeps it
    // reserved. The widget starts hidden because the default choices do not call for it, and the
    // dialog's rules show it later.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    widget->hide();
}

// Adding a control to the group's layout makes the group its parent in place of the dialog. With
// two widgets the second takes the spare width, so a caption stays narrow beside its entry.
QGroupBox* topGroup(QDialog* dialog, const char* title, QWidget* first, QWidget* second = nullptr)
{
    auto* group = new QGroupBox(QCoreApplication::translate("VariableEditorControls", title), dialog);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(first);
    if (second)
        layout->addWidget(second, 1);
    return group;
}

QGroupBox* addressGroup(QDialog* dialog, VariableEditorControls* c)
{
    auto* group = new QGroupBox(QCoreApplication::translate("VariableEditorControls", "连接变量"), dialog);
    auto* grid = new QGridLayout(group);
    // No byte limit here: the text is turned into a number on OK.
    c->address = lineEdit(dialog, "EditAddr", "0");
    c->decimalsLabel = label(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "数据格式"));
    c->decimalsLabel->setObjectName(QStringLiteral("LabelDecimal"));
    c->decimals =
        pickList(dialog, "ComboBoxDecimal", VariableVocabulary::shown(VariableVocabulary::decimalsDialogItems()));
    c->wordOrderLabel = label(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "32位寄存器高低字节顺序"));
    c->wordOrderLabel->setObjectName(QStringLiteral("LabelAli32Bit"));
    c->wordOrder =
        pickList(dialog, "ComboBoxAli32Bit", VariableVocabulary::shown(VariableVocabulary::wordOrderDialogItems()));
    // Label and box are hidden as a pair, and applyDataTypeRule shows and hides them as a pair.
    // The casts give the list one element type, which a braced list in a range-for needs.
    for (QWidget* w : {static_cast<QWidget*>(c->decimalsLabel), static_cast<QWidget*>(c->decimals),
                       static_cast<QWidget*>(c->wordOrderLabel), static_cast<QWidget*>(c->wordOrder)})
        keepPlaceWhenHidden(w);
    grid->addWidget(label(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "变量地址")), 0, 0);
    grid->addWidget(c->address, 0, 1);
    grid->addWidget(c->decimalsLabel, 0, 2);
    grid->addWidget(c->decimals, 0, 3);
    // The long caption spans columns 0 and 1 and is right-aligned, so it ends next to its box,
    // which spans columns 2 and 3.
    grid->addWidget(c->wordOrderLabel, 1, 0, 1, 2, Qt::AlignRight);
    grid->addWidget(c->wordOrder, 1, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return group;
}

// Returns a layout without a parent; the caller's addLayout takes ownership. The controls are
// created in row order, left then right (bindName, varName, writable, stored and so on), so that
// Tab moves across each row before going down.
QGridLayout* fieldColumns(QDialog* dialog, VariableEditorControls* c)
{
    using namespace VariableRules;
    // The last argument limits this entry to ASCII letters and digits; the variable name beside it
    // has only the byte limit and the code page rule.
    c->bindName = lineEdit(dialog, "EditPartName", "D", BindNameBytes, true);
    c->varName = lineEdit(dialog, "EditVarName", "D", VarNameBytes);
    // In this and the other two-item lists the first item stands for 0 and the second for 1, which
    // is how loadRecord and writeRecord map them to the record's flags.
    c->writable = pickList(
        dialog, "ComboBoxWrite",
        {QT_TRANSLATE_NOOP("VariableEditorControls", "只读"), QT_TRANSLATE_NOOP("VariableEditorControls", "读写")});
    c->stored = pickList(
        dialog, "ComboBoxStore",
        {QT_TRANSLATE_NOOP("VariableEditorControls", "不存储"), QT_TRANSLATE_NOOP("VariableEditorControls", "存储")});
    c->secure = pickList(
        dialog, "ComboBoxSafe",
        {QT_TRANSLATE_NOOP("VariableEditorControls", "不启用"), QT_TRANSLATE_NOOP("VariableEditorControls", "启用")});
    c->unit = lineEdit(dialog, "EditUnit", "", UnitBytes);
    c->scaled = pickList(
        dialog, "ComboBoxMagnify",
        {QT_TRANSLATE_NOOP("VariableEditorControls", "不启用"), QT_TRANSLATE_NOOP("VariableEditorControls", "启用")});
    c->period = lineEdit(dialog, "EditPeriod", "5", PeriodBytes);
    // Storage starts on its first item, for which onStorageChosen keeps the period disabled.
    c->period->setEnabled(false);

    auto* grid = new QGridLayout;
    // Each row n takes left[n] in columns 0 and 1 and right[n] in columns 3 and 4. Both arrays
    // need exactly as many entries as the loop below has rows.
    const std::pair<const char*, QWidget*> left[] = {
        {QT_TRANSLATE_NOOP("VariableEditorControls", "对接名称"), c->bindName},
        {QT_TRANSLATE_NOOP("VariableEditorControls", "读写类型"), c->writable},
        {QT_TRANSLATE_NOOP("VariableEditorControls", "安全配置"), c->secure},
        {QT_TRANSLATE_NOOP("VariableEditorControls", "线性换算"), c->scaled}};
    const std::pair<const char*, QWidget*> right[] = {
        {QT_TRANSLATE_NOOP("VariableEditorControls", "变量名称"), c->varName},
        {QT_TRANSLATE_NOOP("VariableEditorControls", "存储方式"), c->stored},
        {QT_TRANSLATE_NOOP("VariableEditorControls", "单位"), c->unit},
        {QT_TRANSLATE_NOOP("VariableEditorControls", "采集周期"), c->period}};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(label(dialog, left[row].first), row, 0);
        grid->addWidget(left[row].second, row, 1);
        grid->addWidget(label(dialog, right[row].first), row, 3);
        grid->addWidget(right[row].second, row, 4);
    }
    // The unit of the collection period, so it must stay on the row that holds c->period, the last
    // one.
    grid->addWidget(label(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "分钟")), 3, 5);
    // Column 2 holds no widget and only keeps the two halves apart.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    return grid;
}

// The four limits are held to a byte count only, since the record stores them as text. They are
// created in reading order for the Tab key, with the output type last.
QGroupBox* scalingGroup(QDialog* dialog, VariableEditorControls* c)
{
    constexpr int scalingBytes = VariableRules::ScalingBytes;
    auto* group = new QGroupBox(dialog);
    group->setObjectName(QStringLiteral("GroupBoxmagnify"));
    c->scalingGroup = group;
    c->inMin = lineEdit(dialog, "EditInMin", "0", scalingBytes);
    c->inMax = lineEdit(dialog, "EditInMax", "0", scalingBytes);
    c->outMin = lineEdit(dialog, "EditOutMin", "0", scalingBytes);
    c->outMax = lineEdit(dialog, "EditOutMax", "0", scalingBytes);
    c->outFloat = pickList(
        dialog, "ComboBoxVtype2",
        {QT_TRANSLATE_NOOP("VariableEditorControls", "整数"), QT_TRANSLATE_NOOP("VariableEditorControls", "浮点数")});
    auto* grid = new QGridLayout(group);
    grid->addWidget(label(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "输入最小值")), 0, 0);
    grid->addWidget(c->inMin, 0, 1);
    grid->addWidget(label(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "输入最大值")), 0, 3);
    grid->addWidget(c->inMax, 0, 4);
    grid->addWidget(label(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "输出最小值")), 1, 0);
    grid->addWidget(c->outMin, 1, 1);
    grid->addWidget(label(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "输出最大值")), 1, 3);
    grid->addWidget(c->outMax, 1, 4);
    grid->addWidget(label(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "输出数据类型")), 2, 0);
    grid->addWidget(c->outFloat, 2, 1);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    // Hides the whole group with everything in it, matching the scaling list's first item;
    // onScalingChosen and loadRecord show it.
    keepPlaceWhenHidden(group);
    return group;
}

} // namespace

// Must run once per dialog, before anything uses the pointers in c. The dialog owns the widgets
// through the Qt parent chain; c only borrows them, so they are valid as long as the dialog lives.
void buildVariableEditorControls(QDialog* dialog, VariableEditorControls* c)
{
    c->station = lineEdit(dialog, "EditPlcAddr", "1");
    // Overrides the usual 130 pixels, because this entry shares its group with a caption.
    c->station->setMinimumWidth(60);
    // These texts are not marked for translation; translate() returns a text unchanged when it has
    // no entry for it. The index, 0 to 3, is the register type value stored in the record.
    c->regType = pickList(dialog, "ComboBoxRegType", {"0X (M)", "1X (M)  ", "3X (D)  ", "4X (D) "});
    c->dataType =
        pickList(dialog, "ComboBoxDataType", VariableVocabulary::shown(VariableVocabulary::dataTypeDialogItems()));

    auto* top = new QHBoxLayout;
    top->addWidget(topGroup(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "站地址（0-255）"),
                            label(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "地址")), c->station));
    top->addWidget(topGroup(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "寄存器类型"), c->regType));
    top->addWidget(topGroup(dialog, QT_TRANSLATE_NOOP("VariableEditorControls", "数据类型"), c->dataType));

    // Created top to bottom, so that the tab key follows the form.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addWidget(addressGroup(dialog, c));
    layout->addLayout(fieldColumns(dialog, c));
    layout->addWidget(scalingGroup(dialog, c));

    c->okButton = new QPushButton(QCoreApplication::translate("VariableEditorControls", "确定"), dialog);
    c->okButton->setObjectName(QStringLiteral("ButtonOk"));
    // Enter in an entry field presses this button, so it runs the same checks as a click.
    c->okButton->setDefault(true);
    c->cancelButton = new QPushButton(QCoreApplication::translate("VariableEditorControls", "取消"), dialog);
    c->cancelButton->setObjectName(QStringLiteral("ButtonCancel"));
    auto* buttons = new QHBoxLayout;
    // Equal stretches on both sides keep the two buttons centred.
    buttons->addStretch(1);
    buttons->addWidget(c->okButton);
    buttons->addSpacing(24);
    buttons->addWidget(c->cancelButton);
    buttons->addStretch(1);

    layout->addLayout(buttons);
    // Ties the dialog to its size hint, so the user cannot resize it. Since hidden controls keep
    // their space, the size stays steady as rules show and hide them.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
