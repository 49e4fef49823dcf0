#include "SerialLineGroup.h"

#include "ui/common/IntegerEdit.h"
#include "project/LineSettings.h"
#include "project/SerialCode.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <climits>

SerialLineGroup::SerialLineGroup(QWidget* parent) : QGroupBox(QStringLiteral("PLC端参数设置"), parent)
{
    setObjectName(QStringLiteral("GroupBoxComSet"));
    replyWait_ = new IntegerEdit(this);
    replyWait_->setObjectName(QStringLiteral("RzSpinEditComInt"));
    replyWait_->setRange(100, 2000);
    replyWait_->setValue(100);
    commandInterval_ = new IntegerEdit(this);
    commandInterval_->setObjectName(QStringLiteral("RzSpinEditIInt"));
    commandInterval_->setValue(200);
    commandInterval_->setEnabled(false);
    connect(replyWait_, &IntegerEdit::valueChanged, this, &SerialLineGroup::RzSpinEditComIntChange);

    // The items and the defaults come from the one table of line settings.
    const LineSettings defaults;
    baud_ = addBox(QStringLiteral("ComboBoxBaud"), LineSettings::baudItems(),
                   int(LineSettings::baudRates().indexOf(defaults.baud)));
    bits_ = addBox(QStringLiteral("ComboBoxBits"), LineSettings::dataBitsItems(),
                   int(LineSettings::dataBitsChoices().indexOf(defaults.dataBits)));
    parity_ = addBox(QStringLiteral("ComboBoxCheck"), LineSettings::parityNames(), int(defaults.parity));
    stop_ = addBox(QStringLiteral("ComboBoxStop"), LineSettings::stopBitsItems(),
                   int(LineSettings::stopBitsChoices().indexOf(defaults.stopBits)));

    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(8);
    const std::pair<const char*, QWidget*> rows[] = {
        {"串口回复等待时间（毫秒）", replyWait_},
        {"指令间隔时间（毫秒）", commandInterval_},
        {"波特率：", baud_},
        {"数据位：", bits_},
        {"校验位：", parity_},
        {"停止位：", stop_},
    };
    int row = 0;
    for (const auto& [label, control] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0, Qt::AlignRight | Qt::AlignVCenter);
        control->setFixedWidth(100);
        grid->addWidget(control, row++, 1);
    }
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

quint16 SerialLineGroup::serialCode(quint16 previous) const
{
    auto index = [](const QComboBox* box, int kept) { return box->currentIndex() >= 0 ? box->currentIndex() : kept; };
    return SerialCode::make(index(stop_, SerialCode::stopIndex(previous)),
                            index(parity_, SerialCode::parityIndex(previous)),
                            index(bits_, SerialCode::bitsIndex(previous)), baud_->currentIndex());
}

void SerialLineGroup::setSerialCode(quint16 code)
{
    auto select = [](QComboBox* box, int index) { box->setCurrentIndex(index < box->count() ? index : -1); };
    select(baud_, SerialCode::baudIndexForCode(SerialCode::baudCode(code)));
    select(bits_, SerialCode::bitsIndex(code));
    select(parity_, SerialCode::parityIndex(code));
    select(stop_, SerialCode::stopIndex(code));
}

void SerialLineGroup::RzSpinEditComIntChange()
{
    commandInterval_->setValue(int(std::clamp<qint64>(2 * qint64(replyWait_->value()), INT_MIN, INT_MAX)));
}
