// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class SettingsRecord;
class IntegerEdit;

// One protocol's entries (PanelMQTT, PanelTCP, PanelZTY, PanelHTTP): a column of labelled controls, each
// bound to one field of the protocol's record.
class ProtocolPanel : public QFrame
{
    Q_OBJECT
public:
    ProtocolPanel(const QString& objectName, QWidget* parent = nullptr);

    // The bound controls, in field order.
    QList<QWidget*> controls() const;
    // Writes what control shows into its field of record. A text that does not fit its field is refused with
    // the reason naming the field, and record stays as it was; a box without a choice keeps the field.
    bool applyControl(const QWidget* control, SettingsRecord& record, QString* error) const;
    // Puts every field of record into its control.
    void showRecord(const SettingsRecord& record);

    QLineEdit* addText(int field, const QString& label, const QString& name, const QString& text,
                       const QString& note = QString());
    QLineEdit* addMasked(int field, const QString& label, const QString& name, const QString& text);
    IntegerEdit* addInteger(int field, const QString& label, const QString& name, int minimum, int maximum, int value,
                            const QString& note);
    QComboBox* addChoice(int field, const QString& label, const QString& name, const QStringList& items);
    // A check box in the label's row with its text entry below it, both bound to their own fields.
    QCheckBox* addCheck(int field, const QString& label, const QString& name, const QString& caption);

protected:
    // Runs after showRecord() put every field into its control.
    virtual void afterShow() {}

private:
    struct Binding
    {
        int field;
        QWidget* control;
    };

    bool applyBinding(const Binding& binding, SettingsRecord& record, QString* error) const;
    int addRow(const QString& label, QWidget* control, const QString& note);

    QGridLayout* m_grid;
    int m_rows = 0;
    QList<Binding> m_bindings;
};
