// SPDX-License-Identifier: MIT
#include "SerialLineGroup.h"

#include "project/CommSettings.h"
#include "project/LineSettings.h"
#include "project/PageLimits.h"
#include "project/SerialCode.h"
#include "ui/common/IntegerEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <climits>

// Shows the serial code and the two timings of a settings block in six rows, and packs the four
// line boxes back into one code. Values come in through showSettings, which hands the code to
// setSerialCode, and are read back through serialCode and the two edits. A signal connection makes
// the command interval follow the reply wait, so code that sets both must set the interval last.
// The line boxes start disabled and are switched together.
SerialLineGroup::SerialLineGroup(QWidget* parent) : QGroupBox(tr("PLC端参数设置"), parent)
{
    setObjectName(QStringLiteral("GroupBoxComSet"));
    m_replyWait = new IntegerEdit(this);
    m_replyWait->setObjectName(QStringLiteral("RzSpinEditComInt"));
    m_replyWait->setRange(PageLimits::ReplyWaitMin, PageLimits::ReplyWaitMax);
    m_replyWait->setValue(PageLimits::ReplyWaitMin);
    m_commandInterval = new IntegerEdit(this);
    m_commandInterval->setObjectName(QStringLiteral("RzSpinEditIInt"));
    m_commandInterval->setValue(200);
    m_commandInterval->setEnabled(false);
    // Connected once both edits exist and hold their starting values: the slot writes to
    // m_commandInterval, so an earlier connection could run it before that edit is created.
    connect(m_replyWait, &IntegerEdit::valueChanged, this, &SerialLineGroup::followReplyWait);

    // The items and the defaults come from the one table of line settings.
    const LineSettings defaults;
    m_baud = addBox(QStringLiteral("ComboBoxBaud"), LineSettings::baudItems(),
                    int(LineSettings::baudRates().indexOf(defaults.baud)));
    m_bits = addBox(QStringLiteral("ComboBoxBits"), LineSettings::dataBitsItems(),
                    int(LineSettings::dataBitsChoices().indexOf(defaults.dataBits)));
    m_parity = addBox(QStringLiteral("ComboBoxCheck"), LineSettings::parityNames(), int(defaults.parity));
    m_stop = addBox(QStringLiteral("ComboBoxStop"), LineSettings::stopBitsItems(),
                    int(LineSettings::stopBitsChoices().indexOf(defaults.stopBits)));

    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(8);
    const std::pair<const char*, QWidget*> rows[] = {
        {QT_TR_NOOP("串口回复等待时间（毫秒）"), m_replyWait},
        {QT_TR_NOOP("指令间隔时间（毫秒）"), m_commandInterval},
        {QT_TR_NOOP("波特率："), m_baud},
        {QT_TR_NOOP("数据位："), m_bits},
        {QT_TR_NOOP("校验位："), m_parity},
        {QT_TR_NOOP("停止位："), m_stop},
    };
    int row = 0;
    for (const auto& [label, control] : rows) {
        grid->addWidget(new QLabel(tr(label), this), row, 0, Qt::AlignRight | Qt::AlignVCenter);
        control->setFixedWidth(100);
        grid->addWidget(control, row++, 1);
    }
    // After the loop row is 6, one past the last control; this empty row takes the spare height
    // and keeps the six rows together at the top.
    grid->setRowStretch(row, 1);
}

QComboBox* SerialLineGroup::addBox(const QString& name, const QStringList& items, int current)
{
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(current);
    box->setEnabled(false);
    return box;
}

// The baud box answers for all four, since setLineEditable switches them together.
bool SerialLineGroup::lineEditable() const
{
    return m_baud->isEnabled();
}

void SerialLineGroup::setLineEditable(bool editable)
{
    for (QComboBox* box : {m_baud, m_bits, m_parity, m_stop})
        box->setEnabled(editable);
}

void SerialLineGroup::focusLine()
{
    m_baud->setFocus(Qt::OtherFocusReason);
}

quint16 SerialLineGroup::serialCode(quint16 previous) const
{
    // A box without a choice has index -1, and the index held in `previous` is passed instead: -1
    // with a previous stop index of 1 gives 1. The baud index is passed on as it is.
    auto index = [](const QComboBox* box, int kept) { return box->currentIndex() >= 0 ? box->currentIndex() : kept; };
    return SerialCode::make(index(m_stop, SerialCode::stopIndex(previous)),
                            index(m_parity, SerialCode::parityIndex(previous)),
                            index(m_bits, SerialCode::bitsIndex(previous)), m_baud->currentIndex());
}

void SerialLineGroup::setSerialCode(quint16 code)
{
    // An index past the last item clears the box: with 4 items, index 3 is selected but index 4
    // becomes -1.
    auto select = [](QComboBox* box, int index) { box->setCurrentIndex(index < box->count() ? index : -1); };
    select(m_baud, SerialCode::baudIndexForCode(SerialCode::baudCode(code)));
    select(m_bits, SerialCode::bitsIndex(code));
    select(m_parity, SerialCode::parityIndex(code));
    select(m_stop, SerialCode::stopIndex(code));
}

void SerialLineGroup::showSettings(const CommSettings& settings)
{
    setSerialCode(settings.serialCode);
    // The interval follows the reply wait, so it comes second.
    m_replyWait->setValue(settings.replyWait);
    m_commandInterval->setValue(settings.commandInterval);
}

// Doubled in 64 bits, as the product may not fit an int: 300 gives 600, while 1500000000 gives
// 3000000000, which is clamped to INT_MAX.
void SerialLineGroup::followReplyWait()
{
    m_commandInterval->setValue(int(std::clamp<qint64>(2 * qint64(m_replyWait->value()), INT_MIN, INT_MAX)));
}
