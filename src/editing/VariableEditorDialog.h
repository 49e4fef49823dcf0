// SPDX-License-Identifier: MIT
#pragma once

#include "VariableEditorControls.h"

#include "project/VariableRecord.h"

#include <QByteArray>
#include <QDialog>
#include <QHash>

#include <array>

class QLineEdit;
class QComboBox;
class VariableTable;

// The form both variable editors share: the controls, their rules and the checks and encoding of OK. Each edits
// one record and answers through exec(): on OK (Accepted) record() holds what the entries say, written over the
// record it was given, so that bytes no entry shows stay as they were. NewVariableDialog and ModifyVariableDialog
// differ only in the record they are given, the name the check passes over, what they do when shown and a few
// defaults.
class VariableEditorDialog : public QDialog
{
    Q_OBJECT
public:
    const VariableEditorControls& controls() const { return m_controls; }
    const VariableRecord& record() const { return m_record; }

    // The user chose an item (QComboBox::activated); a choice set by a rule runs no rule.
    void onRegTypeChosen();
    void onDataTypeChosen();
    void onStorageChosen();
    void onScalingChosen();
    void acceptEntries();
    void cancelEdit();

    // The bind name's key filter (both dialogs): anything but an ASCII letter, digit or backspace becomes QChar()
    // (discarded).
    static void filterBindNameKey(QChar& key);

protected:
    explicit VariableEditorDialog(QWidget* parent);

    // record is what OK writes over; names the table whose variable names the new name must not repeat, but for
    // the one in slot skip (-1: none). Without a record (editable false) OK closes as Cancel would.
    void setRecord(const VariableRecord& record, bool editable, const VariableTable* names, int skip);
    bool editable() const { return m_editable; }
    // Each time the dialog is shown (not when it comes back from being minimised).
    virtual void prepareForShow() {}

    void applyDataTypeRule();
    // Shows record into the controls; unchanged controls store back exactly the record's bytes.
    void loadRecord(const VariableRecord& record);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    VariableRecord m_record{};
    bool m_editable = false;
    const VariableTable* m_names = nullptr;
    int m_skip = -1;
    QHash<QComboBox*, LoadedChoice> m_loadedChoices;
    QHash<QLineEdit*, std::pair<QString, QByteArray>> m_loadedTexts;
};
