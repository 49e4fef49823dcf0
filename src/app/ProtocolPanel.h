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
// bound to one field of the protocol's record. Gathering and restoring walk the bindings in field order.
class ProtocolPanel : public QFrame
{
    Q_OBJECT
public:
    ProtocolPanel(const QString& objectName, QWidget* parent = nullptr);

    // Fills every field of record from the controls as they show now; on a text that does not fit its field,
    // false with the reason (and that entry in refusedEntry, when given), and record is left partly filled
    // (callers gather into a copy).
    bool gather(SettingsRecord& record, QString* error, QWidget** refusedEntry = nullptr) const;
    // Puts every field of record into its control.
    void restore(const SettingsRecord& record);

    QLineEdit* addText(int field, const QString& label, const QString& name, const QString& text,
                       const QString& note = QString());
    QLineEdit* addMasked(int field, const QString& label, const QString& name, const QString& text);
    IntegerEdit* addInteger(int field, const QString& label, const QString& name, int minimum, int maximum, int value,
                            const QString& note);
    QComboBox* addChoice(int field, const QString& label, const QString& name, const QStringList& items);
    // A check box in the label's row with its text entry below it, both bound to their own fields.
    QCheckBox* addCheck(int field, const QString& label, const QString& name, const QString& caption);

protected:
    // Runs after restore() put every field back.
    virtual void afterRestore() {}

private:
    struct Binding
    {
        int field;
        QWidget* control;
    };

    int addRow(const QString& label, QWidget* control, const QString& note);

    QGridLayout* m_grid;
    int m_rows = 0;
    QList<Binding> m_bindings;
};
