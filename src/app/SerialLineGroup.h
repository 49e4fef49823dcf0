#pragma once

#include <QGroupBox>

class QComboBox;
class IntegerEdit;

// GroupBoxComSet "PLC端参数设置": the unit's serial line towards the PLC and its two timings.
// The four line boxes stay disabled: only a project file changes their choice.
class SerialLineGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit SerialLineGroup(QWidget* parent = nullptr);

    // serialCode from the four boxes. A line box without a choice (only a damaged file leaves one) keeps
    // the bits `previous` held; the baud box without a choice gives baudCode 0.
    quint16 serialCode(quint16 previous) const;
    // Selects the boxes from serialCode; a code without an item leaves that box without a choice.
    void setSerialCode(quint16 code);

    // The command interval follows at twice the reply wait, on every change of the reply-wait text.
    void RzSpinEditComIntChange();

    QComboBox* baud() const { return baud_; }
    QComboBox* bits() const { return bits_; }
    QComboBox* parity() const { return parity_; }
    QComboBox* stop() const { return stop_; }
    IntegerEdit* replyWait() const { return replyWait_; }
    IntegerEdit* commandInterval() const { return commandInterval_; }

private:
    QComboBox* addBox(const QString& name, const QStringList& items, int current);

    QComboBox* baud_;
    QComboBox* bits_;
    QComboBox* parity_;
    QComboBox* stop_;
    IntegerEdit* replyWait_;
    IntegerEdit* commandInterval_;
};
