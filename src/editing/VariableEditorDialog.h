// SPDX-License-Identifier: MIT
#pragma once

#include "VariableEditState.h"
#include "VariableEditorControls.h"

#include "project/VariableRecord.h"

#include <QByteArray>
#include <QDialog>
#include <QHash>

#include <array>

class QLineEdit;
class QComboBox;
class VariableTable;

// The form both variable editors share: the controls, their rules and the checks and encoding of OK.
// NewVariableDialog and ModifyVariableDialog differ only in the target slot, the slot the name check skips, what they
// do when shown and a few defaults.
class VariableEditorDialog : public QDialog
{
    Q_OBJECT
public:
    const VariableEditorControls& controls() const { return m_controls; }

    // The user chose an item (QComboBox::activated); a choice set by a rule runs no rule.
    void onRegTypeChosen();
    void onDataTypeChosen();
    void onStorageChosen();
    void onScalingChosen();
    void acceptEntries();
    void cancelEdit();
    virtual void prepareForShow() = 0;

    // The bind name's key filter (both dialogs): anything but an ASCII letter, digit or backspace becomes QChar()
    // (discarded).
    static void filterBindNameKey(QChar& key);

protected:
    VariableEditorDialog(VariableTable& table, VariableEditState& state, QWidget* parent);

    // The slot OK writes, or -1 when there is none to write.
    virtual int targetSlot() const = 0;
    // The slot the name check passes over (-1: none).
    virtual int nameSkipIndex() const = 0;

    void applyDataTypeRule();
    // Shows record into the controls; unchanged controls store back exactly what the record held.
    void loadRecord(const VariableRecord& record);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    VariableTable& m_table;
    VariableEditState& m_state;
    VariableEditorControls m_controls;

private:
    struct TextField
    {
        QLineEdit* edit;
        VariableRecord::Text field;
        int maxBytes;
        QString label;
    };
    using TextBytes = std::array<QByteArray, 8>; // by VariableRecord::Text
    struct LoadedChoice
    {
        int shownIndex;
        int raw;
    };

    QList<TextField> textFields() const;
    void loadChoice(QComboBox* combo, int raw, int shownIndex);
    void loadText(QLineEdit* edit, const QByteArray& bytes);
    int choiceValue(QComboBox* combo, int encoded) const;
    bool textBytes(const TextField& field, QByteArray* bytes, QString* error) const;
    bool readInteger(QLineEdit* edit, qint32* value);
    bool collectTexts(TextBytes* texts);
    void writeRecord(VariableRecord& r, qint32 station, qint32 address, const TextBytes& texts) const;

    QHash<QComboBox*, LoadedChoice> m_loadedChoices;
    QHash<QLineEdit*, std::pair<QString, QByteArray>> m_loadedTexts;
};
