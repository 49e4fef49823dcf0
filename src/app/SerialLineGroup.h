// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

struct CommSettings;
class QComboBox;
class IntegerEdit;

// GroupBoxComSet "PLC端参数设置": the unit's serial line towards the PLC and its two timings.
// The four line boxes are locked (disabled): a project file changes their choice, and "修改串口参数…" unlocks
// them until the next project is opened.
class SerialLineGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit SerialLineGroup(QWidget* parent = nullptr);

    // serialCode from the four boxes. A line box without a choice (only a damaged file leaves one) keeps
    // the bits of `previous`; the baud box without a choice gives baudCode 0.
    quint16 serialCode(quint16 previous) const;
    // Selects the boxes from serialCode; a code without an item leaves that box without a choice.
    void setSerialCode(quint16 code);

    // The line boxes, the reply wait and then the command interval from settings.
    void showSettings(const CommSettings& settings);

    // The command interval follows at twice the reply wait, on every change of the reply-wait text.
    void followReplyWait();

    // Whether the four line boxes accept the user's choice.
    bool lineEditable() const;
    void setLineEditable(bool editable);
    // The baud box, the first of the line, gets the focus.
    void focusLine();

    QComboBox* baud() const { return m_baud; }
    QComboBox* bits() const { return m_bits; }
    QComboBox* parity() const { return m_parity; }
    QComboBox* stop() const { return m_stop; }
    IntegerEdit* replyWait() const { return m_replyWait; }
    IntegerEdit* commandInterval() const { return m_commandInterval; }

private:
    QComboBox* addBox(const QString& name, const QStringList& items, int current);

    QComboBox* m_baud;
    QComboBox* m_bits;
    QComboBox* m_parity;
    QComboBox* m_stop;
    IntegerEdit* m_replyWait;
    IntegerEdit* m_commandInterval;
};
