// SPDX-License-Identifier: MIT
#include "ProtocolPanel.h"

#include "project/SettingsRecord.h"
#include "ui/common/IntegerEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

// Builds a grid of labelled entries and moves values between them and a settings record. Each add
// method creates a control, places it with addRow() and appends its field and control to
// m_bindings. applyControl() and showRecord() walk that list and let the control's actual type
// decide how the field is kept: as a byte for check boxes and choices, as text for line edits. The
// order of the add calls is thus both the order of the rows and that of controls().
ProtocolPanel::ProtocolPanel(const QString& objectName, QWidget* parent) : QFrame(parent), m_grid(new QGridLayout(this))
{
    setObjectName(objectName);
    m_grid->setContentsMargins(0, 4, 0, 0);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(5);
    m_grid->setColumnStretch(1, 1);
}

int ProtocolPanel::addRow(const QString& label, QWidget* control, const QString& note)
{
    const int row = m_rows++;
    // An empty label leaves column 0 blank, so the control lines up below the one above it, as the
    // TCP panel's registration packet does.
    if (!label.isEmpty())
        m_grid->addWidget(new QLabel(label, this), row, 0, Qt::AlignRight | Qt::AlignVCenter);
    if (note.isEmpty()) {
        m_grid->addWidget(control, row, 1);
    } else {
        // The note sits right beside its entry.
        auto* line = new QHBoxLayout;
        line->addWidget(control);
        line->addWidget(new QLabel(note, this));
        line->addStretch(1);
        m_grid->addLayout(line, row, 1);
    }
    // The stretch moves down with each row: row 0 gives it to row 1, then row 1 sets itself back
    // to 0 and gives it to row 2.
    m_grid->setRowStretch(row, 0);
    m_grid->setRowStretch(row + 1, 1); // keeps the rows packed at the top
    return row;
}

QLineEdit* ProtocolPanel::addText(int field, const QString& label, const QString& name, const QString& text,
                                  const QString& note)
{
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    addRow(label, edit, note);
    m_bindings.append({field, edit});
    return edit;
}

QLineEdit* ProtocolPanel::addMasked(int field, const QString& label, const QString& name, const QString& text)
{
    QLineEdit* edit = addText(field, label, name, text);
    // Password mode changes the display alone; text() still returns what was typed, and that is
    // what applyBinding() stores.
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

IntegerEdit* ProtocolPanel::addInteger(int field, const QString& label, const QString& name, int minimum, int maximum,
                                       int value, const QString& note)
{
    auto* edit = new IntegerEdit(this);
    edit->setObjectName(name);
    edit->setRange(minimum, maximum);
    edit->setValue(value);
    edit->setMaximumWidth(90);
    addRow(label, edit, note);
    m_bindings.append({field, edit});
    return edit;
}

QComboBox* ProtocolPanel::addChoice(int field, const QString& label, const QString& name, const QStringList& items)
{
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    // An item's position is the byte stored for it, so reordering the items changes what existing
    // records mean.
    box->addItems(items);
    box->setCurrentIndex(0);
    box->setMaximumWidth(90);
    addRow(label, box, QString());
    m_bindings.append({field, box});
    return box;
}

QCheckBox* ProtocolPanel::addCheck(int field, const QString& label, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    addRow(label, box, QString());
    m_bindings.append({field, box});
    return box;
}

QList<QWidget*> ProtocolPanel::controls() const
{
    QList<QWidget*> list;
    for (const Binding& b : m_bindings)
        list << b.control;
    return list;
}

bool ProtocolPanel::applyControl(const QWidget* control, SettingsRecord& record, QString* error) const
{
    for (const Binding& b : m_bindings) {
        if (b.control == control)
            return applyBinding(b, record, error);
    }
    // A control that is not bound here counts as success: record and error stay untouched.
    return true;
}

bool ProtocolPanel::applyBinding(const Binding& b, SettingsRecord& record, QString* error) const
{
    if (auto* check = qobject_cast<QCheckBox*>(b.control)) {
        // Stores 1 or 0, while showRecord() ticks the box for each nonzero byte: a stored 2 shows
        // as ticked and becomes 1 once the box is applied.
        record.setByteValue(b.field, check->isChecked() ? 1 : 0);
    } else if (auto* box = qobject_cast<QComboBox*>(b.control)) {
        // A box without a choice keeps the record's value.
        if (box->currentIndex() >= 0)
            record.setByteValue(b.field, quint8(box->currentIndex()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(b.control)) {
        // The one branch that can fail; setText() decides whether the text fits the field.
        return record.setText(b.field, edit->text(), error);
    }
    return true;
}

void ProtocolPanel::showRecord(const SettingsRecord& record)
{
    for (const Binding& b : m_bindings) {
        if (auto* check = qobject_cast<QCheckBox*>(b.control)) {
            check->setChecked(record.byteValue(b.field) != 0);
        } else if (auto* box = qobject_cast<QComboBox*>(b.control)) {
            const int index = record.byteValue(b.field);
            // A byte beyond the items shows as no choice: with two items a stored 5 gives index
            // -1, and applyBinding() then leaves the 5 in the record instead of turning it into
            // the first item.
            box->setCurrentIndex(index < box->count() ? index : -1);
        } else if (auto* edit = qobject_cast<QLineEdit*>(b.control)) {
            // The text as stored, also for the integer entry: the unit receives exactly this text.
            edit->setText(record.text(b.field));
        }
    }
    // Last, so that an override sees the new state of all bound controls, whatever order they were
    // added in.
    afterShow();
}
