#include "VariableEditorDialog.h"

#include "ByteLimitValidator.h"

#include "ui/common/AppInfo.h"
#include "ui/common/Prompt.h"
#include "project/Cp936.h"
#include "project/StrictInteger.h"
#include "project/VariableRules.h"
#include "project/VariableTable.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Text = VariableRecord::Text;

VariableEditorDialog::VariableEditorDialog(VariableTable& table, VariableEditState& state, QWidget* parent)
    : QDialog(parent), table_(table), state_(state)
{
    setModal(true);
    BuildVariableEditorControls(this, &c_);
    c_.EditPartName->installEventFilter(this);

    connect(c_.ComboBoxRegType, &QComboBox::activated, this, &VariableEditorDialog::ComboBoxRegTypeChange);
    connect(c_.ComboBoxDataType, &QComboBox::activated, this, &VariableEditorDialog::ComboBoxDataTypeChange);
    connect(c_.ComboBoxStore, &QComboBox::activated, this, &VariableEditorDialog::ComboBoxStoreChange);
    connect(c_.ComboBoxMagnify, &QComboBox::activated, this, &VariableEditorDialog::ComboBoxMagnifyChange);
    connect(c_.ButtonOk, &QPushButton::clicked, this, &VariableEditorDialog::ButtonOkClick);
    connect(c_.ButtonCancel, &QPushButton::clicked, this, &VariableEditorDialog::ButtonCancelClick);
}

void VariableEditorDialog::ApplyDataTypeRule()
{
    const int dataType = c_.ComboBoxDataType->currentIndex();
    const bool showDecimal = VariableRules::showsDecimals(dataType);
    const bool showWordOrder = VariableRules::showsWordOrder(dataType);
    c_.LabelDecimal->setVisible(showDecimal);
    c_.ComboBoxDecimal->setVisible(showDecimal);
    c_.LabelAli32Bit->setVisible(showWordOrder);
    c_.ComboBoxAli32Bit->setVisible(showWordOrder);
}

void VariableEditorDialog::ComboBoxRegTypeChange()
{
    const int regType = c_.ComboBoxRegType->currentIndex();
    if (regType >= 0 && regType <= 3) {
        c_.ComboBoxDataType->setEnabled(VariableRules::hasDataTypeChoice(regType));
        c_.ComboBoxDataType->setCurrentIndex(VariableRules::dataTypeForRegType(regType));
    }
    ApplyDataTypeRule();
}

void VariableEditorDialog::ComboBoxDataTypeChange()
{
    const int regType = c_.ComboBoxRegType->currentIndex();
    if (regType > 1 && !VariableRules::isDataTypeAllowed(regType, c_.ComboBoxDataType->currentIndex()))
        c_.ComboBoxDataType->setCurrentIndex(VariableRules::dataTypeForRegType(regType));
    ApplyDataTypeRule();
    if (c_.ComboBoxDataType->currentIndex() == VariableRules::FloatDataType)
        c_.ComboBoxDecimal->setCurrentIndex(VariableRules::FloatDecimals);
}

void VariableEditorDialog::ComboBoxStoreChange()
{
    c_.EditPeriod->setEnabled(c_.ComboBoxStore->currentIndex() != 0);
}

void VariableEditorDialog::ComboBoxMagnifyChange()
{
    c_.GroupBoxmagnify->setVisible(c_.ComboBoxMagnify->currentIndex() != 0);
}

void VariableEditorDialog::FilterBindNameKey(QChar& key)
{
    if (key != QChar(8) && !VariableRules::isBindNameChar(key))
        key = QChar();
}

bool VariableEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != c_.EditPartName || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Backspace)
        return false;
    // Only typed characters are filtered; editing keys and shortcuts (copy, paste, undo) pass, and a
    // paste is held to letters and digits by the entry's validator.
    for (QChar ch : keyEvent->text()) {
        if (ch.category() == QChar::Other_Control)
            continue;
        QChar key = ch;
        FilterBindNameKey(key);
        if (key.isNull())
            return true;
    }
    return false;
}

void VariableEditorDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void VariableEditorDialog::ButtonCancelClick()
{
    reject();
}

QList<VariableEditorDialog::TextField> VariableEditorDialog::textFields() const
{
    using VariableRules::maxBytes;
    return {
        {c_.EditVarName, Text::VarName, maxBytes(Text::VarName), QStringLiteral("变量名称")},
        {c_.EditUnit, Text::UnitText, maxBytes(Text::UnitText), QStringLiteral("单位")},
        {c_.EditPeriod, Text::PeriodText, maxBytes(Text::PeriodText), QStringLiteral("采集周期")},
        {c_.EditPartName, Text::BindName, maxBytes(Text::BindName), QStringLiteral("对接名称")},
        {c_.EditInMin, Text::InMinText, maxBytes(Text::InMinText), QStringLiteral("输入最小值")},
        {c_.EditInMax, Text::InMaxText, maxBytes(Text::InMaxText), QStringLiteral("输入最大值")},
        {c_.EditOutMin, Text::OutMinText, maxBytes(Text::OutMinText), QStringLiteral("输出最小值")},
        {c_.EditOutMax, Text::OutMaxText, maxBytes(Text::OutMaxText), QStringLiteral("输出最大值")},
    };
}

void VariableEditorDialog::loadChoice(QComboBox* combo, int raw, int shownIndex)
{
    // A value no item stands for (only a damaged file holds one) shows no item.
    if (shownIndex < 0 || shownIndex >= combo->count())
        shownIndex = -1;
    combo->setCurrentIndex(shownIndex);
    loadedChoices_.insert(combo, {shownIndex, raw});
}

void VariableEditorDialog::loadText(QLineEdit* edit, const QByteArray& bytes)
{
    const QString text = Cp936::decode(bytes);
    ByteLimitValidator::setGuardedText(edit, text);
    loadedTexts_.insert(edit, {text, bytes});
}

void VariableEditorDialog::LoadRecord(const VariableRecord& r)
{
    loadedChoices_.clear();
    loadedTexts_.clear();
    c_.EditPlcAddr->setText(QString::number(r.station()));
    loadChoice(c_.ComboBoxRegType, r.regType(), r.regType());
    loadChoice(c_.ComboBoxDataType, r.dataType(), r.dataType());
    c_.EditAddr->setText(QString::number(r.address()));
    loadChoice(c_.ComboBoxDecimal, r.decimals(), r.decimals());
    loadChoice(c_.ComboBoxAli32Bit, r.wordOrder(), r.wordOrder());
    loadText(c_.EditVarName, r.textBytes(Text::VarName));
    loadChoice(c_.ComboBoxWrite, r.writable, r.writable ? 1 : 0);
    loadChoice(c_.ComboBoxSafe, r.secure, r.secure ? 1 : 0);
    loadChoice(c_.ComboBoxStore, r.stored, r.stored ? 1 : 0);
    c_.EditPeriod->setEnabled(r.stored != 0);
    loadText(c_.EditUnit, r.textBytes(Text::UnitText));
    loadText(c_.EditPeriod, r.textBytes(Text::PeriodText));
    c_.ComboBoxDataType->setEnabled(r.regType() >= 2);
    ApplyDataTypeRule();
    loadChoice(c_.ComboBoxMagnify, r.scaled, r.scaled ? 1 : 0);
    c_.GroupBoxmagnify->setVisible(r.scaled != 0);
    loadText(c_.EditPartName, r.textBytes(Text::BindName));
    loadChoice(c_.ComboBoxVtype2, r.outFloat, r.outFloat ? 1 : 0);
    loadText(c_.EditInMin, r.textBytes(Text::InMinText));
    loadText(c_.EditInMax, r.textBytes(Text::InMaxText));
    loadText(c_.EditOutMin, r.textBytes(Text::OutMinText));
    loadText(c_.EditOutMax, r.textBytes(Text::OutMaxText));
}

int VariableEditorDialog::choiceValue(QComboBox* combo, int encoded) const
{
    const auto loaded = loadedChoices_.constFind(combo);
    if (loaded != loadedChoices_.cend() && loaded->shownIndex == combo->currentIndex())
        return loaded->raw;
    return encoded;
}

bool VariableEditorDialog::textBytes(const TextField& f, QByteArray* bytes, QString* error) const
{
    const QString text = f.edit->text();
    const auto loaded = loadedTexts_.constFind(f.edit);
    if (loaded != loadedTexts_.cend() && loaded->first == text) {
        *bytes = loaded->second;
        return true;
    }
    return Cp936::encodeField(text, f.maxBytes, f.label, bytes, error);
}

bool VariableEditorDialog::readInteger(QLineEdit* edit, qint32* value)
{
    if (StrToIntStrict(edit->text(), value))
        return true;
    Prompt::error(this, NotAnIntegerText(edit->text()), AppInfo::applicationTitle());
    return false;
}

bool VariableEditorDialog::collectTexts(TextBytes* texts)
{
    for (const TextField& f : textFields()) {
        QString error;
        if (!textBytes(f, &(*texts)[std::size_t(f.field)], &error)) {
            Prompt::error(this, error, f.label + QStringLiteral("错误！"));
            return false;
        }
    }
    return true;
}

void VariableEditorDialog::writeRecord(VariableRecord& r, qint32 station, qint32 address, const TextBytes& texts) const
{
    const auto flag = [](int index) { return index != 0 ? 1 : 0; };
    const auto put = [&](Text field) { r.setTextBytes(field, texts[std::size_t(field)]); };
    r.setStation(station & 0xFF);
    r.setRegType(choiceValue(c_.ComboBoxRegType, c_.ComboBoxRegType->currentIndex()));
    r.setDataType(choiceValue(c_.ComboBoxDataType, c_.ComboBoxDataType->currentIndex()));
    r.setAddress(quint16(address & 0xFFFF));
    r.setDecimals(choiceValue(c_.ComboBoxDecimal, c_.ComboBoxDecimal->currentIndex()));
    r.setWordOrder(choiceValue(c_.ComboBoxAli32Bit, c_.ComboBoxAli32Bit->currentIndex()));
    put(Text::VarName);
    r.writable = quint8(choiceValue(c_.ComboBoxWrite, flag(c_.ComboBoxWrite->currentIndex())));
    r.secure = quint8(choiceValue(c_.ComboBoxSafe, flag(c_.ComboBoxSafe->currentIndex())));
    r.stored = quint8(choiceValue(c_.ComboBoxStore, flag(c_.ComboBoxStore->currentIndex())));
    put(Text::UnitText);
    put(Text::PeriodText);
    put(Text::BindName);
    r.scaled = quint8(choiceValue(c_.ComboBoxMagnify, c_.ComboBoxMagnify->currentIndex()));
    put(Text::InMinText);
    put(Text::InMaxText);
    put(Text::OutMinText);
    put(Text::OutMaxText);
    r.outFloat = quint8(choiceValue(c_.ComboBoxVtype2, c_.ComboBoxVtype2->currentIndex()));
}

void VariableEditorDialog::ButtonOkClick()
{
    qint32 address = 0;
    if (!readInteger(c_.EditAddr, &address))
        return;
    // Only the upper bound is tested: a negative address is stored as its low 16 bits, as users type it.
    if (address > VariableRules::MaxAddress) {
        Prompt::error(this, VariableRules::addressTooLargeText(), VariableRules::addressErrorCaption());
        return;
    }
    if (c_.EditVarName->text().isEmpty()) {
        Prompt::error(this, VariableRules::varNameEmptyText(), VariableRules::varNameErrorCaption());
        return;
    }
    // A name that code page 936 cannot hold matches no stored name; the text check below refuses it.
    QByteArray name;
    if (textBytes(textFields().first(), &name, nullptr) && table_.FindVarName(name, nameSkipIndex()) >= 0) {
        Prompt::error(this, VariableRules::varNameTakenText(), VariableRules::varNameErrorCaption());
        return;
    }
    qint32 station = 0;
    if (!readInteger(c_.EditPlcAddr, &station))
        return;
    TextBytes texts;
    if (!collectTexts(&texts))
        return;
    const int slot = targetSlot();
    if (slot < 0) { // nothing to write into: close as a cancel would
        reject();
        return;
    }
    writeRecord(table_.slot(slot), station, address, texts);
    state_.dialogAccepted = true;
    accept();
}
