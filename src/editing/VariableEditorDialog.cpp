// SPDX-License-Identifier: MIT
#include "VariableEditorDialog.h"

#include "ByteLimitValidator.h"

#include "project/Cp936.h"
#include "project/StrictInteger.h"
#include "project/VariableRules.h"
#include "project/VariableTable.h"
#include "ui/common/AppInfo.h"
#include "ui/common/Prompt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Text = VariableRecord::Text;

// Edits a copy of one variable record and writes it back only after every entry has passed its
// check. Loading remembers, for each choice and text, what was shown and the raw value behind it,
// so a field left as it was returns exactly what it held, even a value the control cannot
// represent. The register type, data type, storage and scaling boxes steer which other controls
// are enabled or visible. OK runs the checks in a fixed order and stops at the first failure with
// the dialog still open.
VariableEditorDialog::VariableEditorDialog(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    buildVariableEditorControls(this, &m_controls);
    m_controls.bindName->installEventFilter(this);

    // activated fires for the user's choice only, not for setCurrentIndex(). Loading a record
    // therefore triggers none of these rules, and loadRecord() sets the enabled and visible states
    // itself.
    connect(m_controls.regType, &QComboBox::activated, this, &VariableEditorDialog::onRegTypeChosen);
    connect(m_controls.dataType, &QComboBox::activated, this, &VariableEditorDialog::onDataTypeChosen);
    connect(m_controls.stored, &QComboBox::activated, this, &VariableEditorDialog::onStorageChosen);
    connect(m_controls.scaled, &QComboBox::activated, this, &VariableEditorDialog::onScalingChosen);
    connect(m_controls.okButton, &QPushButton::clicked, this, &VariableEditorDialog::acceptEntries);
    connect(m_controls.cancelButton, &QPushButton::clicked, this, &VariableEditorDialog::cancelEdit);
}

// The record is copied, but names is kept as a bare pointer and must stay valid until the dialog
// is done. A null names turns off the check for a taken name; skip is handed to that search. The
// controls are not touched here.
void VariableEditorDialog::setRecord(const VariableRecord& record, bool editable, const VariableTable* names, int skip)
{
    m_record = record;
    m_editable = editable;
    m_names = names;
    m_skip = skip;
}

void VariableEditorDialog::applyDataTypeRule()
{
    const int dataType = m_controls.dataType->currentIndex();
    const bool showDecimal = VariableRules::showsDecimals(dataType);
    const bool showWordOrder = VariableRules::showsWordOrder(dataType);
    m_controls.decimalsLabel->setVisible(showDecimal);
    m_controls.decimals->setVisible(showDecimal);
    m_controls.wordOrderLabel->setVisible(showWordOrder);
    m_controls.wordOrder->setVisible(showWordOrder);
}

void VariableEditorDialog::onRegTypeChosen()
{
    const int regType = m_controls.regType->currentIndex();
    // With no item chosen the index is -1, and the data type box stays as it is.
    if (regType >= 0 && regType <= 3) {
        m_controls.dataType->setEnabled(VariableRules::hasDataTypeChoice(regType));
        m_controls.dataType->setCurrentIndex(VariableRules::dataTypeForRegType(regType));
    }
    // Setting the data type from code does not emit activated, so the dependent boxes are brought
    // up to date by hand.
    applyDataTypeRule();
}

void VariableEditorDialog::onDataTypeChosen()
{
    const int regType = m_controls.regType->currentIndex();
    // A type that the register type does not allow jumps back to that register type's default.
    // This happens before applyDataTypeRule(), so the visible boxes match the corrected type and
    // not the refused one.
    if (regType > 1 && !VariableRules::isDataTypeAllowed(regType, m_controls.dataType->currentIndex()))
        m_controls.dataType->setCurrentIndex(VariableRules::dataTypeForRegType(regType));
    applyDataTypeRule();
    if (m_controls.dataType->currentIndex() == VariableRules::FloatDataType)
        m_controls.decimals->setCurrentIndex(VariableRules::FloatDecimals);
}

void VariableEditorDialog::onStorageChosen()
{
    // Only index 0 disables the entry, so a box with no item shown (-1) leaves it enabled. The
    // text is kept either way.
    m_controls.period->setEnabled(m_controls.stored->currentIndex() != 0);
}

void VariableEditorDialog::onScalingChosen()
{
    m_controls.scalingGroup->setVisible(m_controls.scaled->currentIndex() != 0);
}

// Reports a refusal by setting key to the null character; character 8 is backspace and passes.
void VariableEditorDialog::filterBindNameKey(QChar& key)
{
    if (key != QChar(8) && !VariableRules::isBindNameChar(key))
        key = QChar();
}

bool VariableEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_controls.bindName || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Backspace)
        return false;
    // Only typed characters are filtered; editing keys and shortcuts (copy, paste, undo) pass, and a
    // paste is limited to letters and digits by the entry's validator.
    for (QChar ch : keyEvent->text()) {
        // A shortcut such as Ctrl+C can carry a control character as its text, which must not
        // count as typed input.
        if (ch.category() == QChar::Other_Control)
            continue;
        QChar key = ch;
        filterBindNameKey(key);
        // One refused character drops the whole key event, even if it carries others that would
        // pass.
        if (key.isNull())
            return true;
    }
    return false;
}

void VariableEditorDialog::showEvent(QShowEvent* event)
{
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored; preparing again then would interfere with an edit in progress.
    if (!event->spontaneous())
        prepareForShow();
    QDialog::showEvent(event);
}

void VariableEditorDialog::cancelEdit()
{
    reject();
}

// The order matters twice: acceptEntries() takes the first item as the variable name, and
// collectTexts() reports the first field that fails in this order.
QList<VariableEditorDialog::TextField> VariableEditorDialog::textFields() const
{
    using VariableRules::maxBytes;
    return {
        {m_controls.varName, Text::VarName, maxBytes(Text::VarName), tr("变量名称")},
        {m_controls.unit, Text::UnitText, maxBytes(Text::UnitText), tr("单位")},
        {m_controls.period, Text::PeriodText, maxBytes(Text::PeriodText), tr("采集周期")},
        {m_controls.bindName, Text::BindName, maxBytes(Text::BindName), tr("对接名称")},
        {m_controls.inMin, Text::InMinText, maxBytes(Text::InMinText), tr("输入最小值")},
        {m_controls.inMax, Text::InMaxText, maxBytes(Text::InMaxText), tr("输入最大值")},
        {m_controls.outMin, Text::OutMinText, maxBytes(Text::OutMinText), tr("输出最小值")},
        {m_controls.outMax, Text::OutMaxText, maxBytes(Text::OutMaxText), tr("输出最大值")},
    };
}

// Remembers the index shown along with the raw value. With 4 items, a raw 7 shows no item (-1),
// and choiceValue() gives back 7 until the user picks one.
void VariableEditorDialog::loadChoice(QComboBox* combo, int raw, int shownIndex)
{
    // A value no item stands for (only a damaged file holds one) shows no item.
    if (shownIndex < 0 || shownIndex >= combo->count())
        shownIndex = -1;
    combo->setCurrentIndex(shownIndex);
    m_loadedChoices.insert(combo, {shownIndex, raw});
}

void VariableEditorDialog::loadText(QLineEdit* edit, const QByteArray& bytes)
{
    const QString text = Cp936::decode(bytes);
    ByteLimitValidator::setGuardedText(edit, text);
    // Keeps the original bytes beside their decoded text, so textBytes() can return them unchanged
    // when the text is the same.
    m_loadedTexts.insert(edit, {text, bytes});
}

void VariableEditorDialog::loadRecord(const VariableRecord& r)
{
    // What was remembered for an earlier record must go first, or its raw values could end up in
    // this one.
    m_loadedChoices.clear();
    m_loadedTexts.clear();
    m_controls.station->setText(QString::number(r.station()));
    loadChoice(m_controls.regType, r.regType(), r.regType());
    loadChoice(m_controls.dataType, r.dataType(), r.dataType());
    m_controls.address->setText(QString::number(r.address()));
    loadChoice(m_controls.decimals, r.decimals(), r.decimals());
    loadChoice(m_controls.wordOrder, r.wordOrder(), r.wordOrder());
    loadText(m_controls.varName, r.textBytes(Text::VarName));
    // Any non-zero flag shows item 1 but keeps its raw value: a stored 5 remains 5 unless the
    // choice is changed.
    loadChoice(m_controls.writable, r.writable, r.writable ? 1 : 0);
    loadChoice(m_controls.secure, r.secure, r.secure ? 1 : 0);
    loadChoice(m_controls.stored, r.stored, r.stored ? 1 : 0);
    m_controls.period->setEnabled(r.stored != 0);
    loadText(m_controls.unit, r.textBytes(Text::UnitText));
    loadText(m_controls.period, r.textBytes(Text::PeriodText));
    m_controls.dataType->setEnabled(r.regType() >= 2);
    // Reads the data type box, so it has to come after that box is loaded.
    applyDataTypeRule();
    loadChoice(m_controls.scaled, r.scaled, r.scaled ? 1 : 0);
    m_controls.scalingGroup->setVisible(r.scaled != 0);
    loadText(m_controls.bindName, r.textBytes(Text::BindName));
    loadChoice(m_controls.outFloat, r.outFloat, r.outFloat ? 1 : 0);
    loadText(m_controls.inMin, r.textBytes(Text::InMinText));
    loadText(m_controls.inMax, r.textBytes(Text::InMaxText));
    loadText(m_controls.outMin, r.textBytes(Text::OutMinText));
    loadText(m_controls.outMax, r.textBytes(Text::OutMaxText));
}

// Compares what is shown, not whether the user touched the box: choosing another item and then the
// first one again still yields the raw value. Otherwise encoded is used.
int VariableEditorDialog::choiceValue(QComboBox* combo, int encoded) const
{
    const auto loaded = m_loadedChoices.constFind(combo);
    if (loaded != m_loadedChoices.cend() && loaded->shownIndex == combo->currentIndex())
        return loaded->raw;
    return encoded;
}

bool VariableEditorDialog::textBytes(const TextField& f, QByteArray* bytes, QString* error) const
{
    const QString text = f.edit->text();
    const auto loaded = m_loadedTexts.constFind(f.edit);
    // An unchanged text skips encoding and its length check, so bytes that do not survive decoding
    // and encoding again are still kept. Only a changed text can be refused for its content or
    // size.
    if (loaded != m_loadedTexts.cend() && loaded->first == text) {
        *bytes = loaded->second;
        return true;
    }
    return Cp936::encodeField(text, f.maxBytes, f.label, bytes, error);
}

// Shows the error itself, so a caller that gets false only has to return.
bool VariableEditorDialog::readInteger(QLineEdit* edit, qint32* value)
{
    if (strToIntStrict(edit->text(), value))
        return true;
    Prompt::error(this, notAnIntegerText(edit->text()), AppInfo::applicationTitle());
    return false;
}

// Stops at the first text that cannot be stored, with its label in the caption. The result is
// indexed by the field's enum value, the same index writeRecord() uses.
bool VariableEditorDialog::collectTexts(TextBytes* texts)
{
    for (const TextField& f : textFields()) {
        QString error;
        if (!textBytes(f, &(*texts)[std::size_t(f.field)], &error)) {
            Prompt::error(this, error, tr("%1错误！").arg(f.label));
            return false;
        }
    }
    return true;
}

void VariableEditorDialog::writeRecord(VariableRecord& r, qint32 station, qint32 address, const TextBytes& texts) const
{
    // Turns a box index into 0 or 1. For an untouched box choiceValue() ignores this and returns
    // the raw value, so a box showing no item does not turn into 1.
    const auto flag = [](int index) { return index != 0 ? 1 : 0; };
    const auto put = [&](Text field) { r.setTextBytes(field, texts[std::size_t(field)]); };
    r.setStation(station);
    r.setRegType(choiceValue(m_controls.regType, m_controls.regType->currentIndex()));
    r.setDataType(choiceValue(m_controls.dataType, m_controls.dataType->currentIndex()));
    // Keeps the low 16 bits: -1 becomes 65535 and -2 becomes 65534.
    r.setAddress(quint16(address & 0xFFFF));
    r.setDecimals(choiceValue(m_controls.decimals, m_controls.decimals->currentIndex()));
    r.setWordOrder(choiceValue(m_controls.wordOrder, m_controls.wordOrder->currentIndex()));
    put(Text::VarName);
    r.writable = quint8(choiceValue(m_controls.writable, flag(m_controls.writable->currentIndex())));
    r.secure = quint8(choiceValue(m_controls.secure, flag(m_controls.secure->currentIndex())));
    r.stored = quint8(choiceValue(m_controls.stored, flag(m_controls.stored->currentIndex())));
    put(Text::UnitText);
    put(Text::PeriodText);
    put(Text::BindName);
    r.scaled = quint8(choiceValue(m_controls.scaled, m_controls.scaled->currentIndex()));
    put(Text::InMinText);
    put(Text::InMaxText);
    put(Text::OutMinText);
    put(Text::OutMaxText);
    r.outFloat = quint8(choiceValue(m_controls.outFloat, m_controls.outFloat->currentIndex()));
}

// All checks come before the single write at the end, so a refused entry leaves m_record as it
// was. They also run when the record is not editable, so a wrong entry is reported there as well.
void VariableEditorDialog::acceptEntries()
{
    qint32 address = 0;
    if (!readInteger(m_controls.address, &address))
        return;
    // Only the upper bound is tested: a negative address is stored as its low 16 bits, as users type it.
    if (address > VariableRules::MaxAddress) {
        Prompt::error(this, VariableRules::addressTooLargeText(), VariableRules::addressErrorCaption());
        return;
    }
    if (m_controls.varName->text().isEmpty()) {
        Prompt::error(this, VariableRules::varNameEmptyText(), VariableRules::varNameErrorCaption());
        return;
    }
    // A name that code page 936 cannot hold matches no stored name; the text check below refuses it.
    QByteArray name;
    // The name is compared as bytes, the form the table stores. An untouched name uses its
    // original bytes, and m_skip goes along so that the search can pass over one slot.
    if (m_names && textBytes(textFields().first(), &name, nullptr) && m_names->findVarName(name, m_skip) >= 0) {
        Prompt::error(this, VariableRules::varNameTakenText(), VariableRules::varNameErrorCaption());
        return;
    }
    qint32 station = 0;
    if (!readInteger(m_controls.station, &station))
        return;
    // Unlike the address, a negative station is refused.
    if (station < 0 || station > VariableRules::MaxStation) {
        Prompt::error(this, VariableRules::stationOutOfRangeText(), VariableRules::stationErrorCaption());
        return;
    }
    TextBytes texts;
    if (!collectTexts(&texts))
        return;
    if (!m_editable) { // nothing to write into: close as a cancel would
        reject();
        return;
    }
    // Reached only with all values checked; accept() follows the write, so whoever acts on
    // acceptance finds the finished record.
    writeRecord(m_record, station, address, texts);
    accept();
}
