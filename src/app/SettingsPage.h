// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"

#include <QList>
#include <QWidget>

#include <functional>

struct CommSettings;
class CloudGroup;
class DeviceChoices;
class DeviceControls;
class ProjectDocument;
class QPlainTextEdit;
class QProgressBar;
class SerialLineGroup;
class ShrinkableScrollArea;
class UnitReadout;

// TabSheet3 "通讯设置及下载": the serial-line group, the cloud group, the configuration-mode switch with the
// device buttons, the unit's answers (RichEdit1) with the read-out of the signal and the identity under them, and
// the download progress (ProgressBar1).
//
// The settings controls show the document's settings block. A change of a control, once accepted by the rules
// and byte limits of its field, changes the document at once, and one finished edit of an entry is one step of
// the document's history; a step undone or a project opened shows here. A text that does not fit its field
// stays in its entry, which shows it as refused (the reason, naming the field, as its tip) until it is
// corrected; the document keeps the last text accepted meanwhile.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPage(ProjectDocument* document, QWidget* parent = nullptr);

    // An integer entry still being typed in is committed as leaving it would (the interval follows the reply
    // wait), and the edit under way is finished: a command started from the menu or a key reads the settings
    // the page will show.
    void commitEntries();
    // The first entry (in page order) that holds a refused text, with the reason naming its field; false when
    // every entry is accepted. The panels of the protocols not chosen do not count: a file holds the chosen
    // protocol's record only.
    bool refusal(QString* reason, QWidget** entry) const;
    bool hasRefusal() const { return refusal(nullptr, nullptr); }

    // The connection, the pacing and the relay entries the page's device controls choose.
    DeviceChoices* choices() const { return m_choices; }

    // Shrinkable: the page may be given less height than its controls need, and then scrolls (while the
    // transcript shares the window). Otherwise it asks for the whole height.
    void setShrinkable(bool shrinkable);
    // The height that shows every control of the page, shrinkable or not.
    int wholeHeight() const;

    // The four serial-line boxes: locked until "修改串口参数…" unlocks them; unlocked, the first gets the focus.
    bool serialLineUnlocked() const;
    void unlockSerialLine();
    void lockSerialLine();

    SerialLineGroup* serialLine() const { return m_serialLine; }
    CloudGroup* cloud() const { return m_cloud; }
    DeviceControls* device() const { return m_device; }
    QPlainTextEdit* deviceAnswers() const { return m_answers; }
    UnitReadout* unitReadout() const { return m_readout; }
    QProgressBar* downloadProgress() const { return m_progress; }

signals:
    // The connection chosen went back to the serial port; emitted before the cloud settings are unlocked, so the
    // relay link can close its connection first.
    void switchedToLocal();
    // An entry became refused or accepted again.
    void refusalChanged();
    // wholeHeight() changed (the unit's read-out grew, another protocol's panel is shown).
    void wholeHeightChanged();

private:
    // Writes what a control shows into its part of the settings; false with the reason when it does not fit.
    using Apply = std::function<bool(CommSettings& settings, QString* error)>;

    // One bound control: how its changes go into the document and whether it holds a refused text.
    struct Binding
    {
        QWidget* control;
        int entry;    // the edit a change belongs to
        int protocol; // the protocol whose panel holds the control, -1 for the controls of every protocol
        Apply apply;
        QString refusal; // empty: accepted
    };

    void bind(QWidget* control, int entry, int protocol, Apply apply);
    Binding* bindingOf(const QWidget* control);
    void onEdited(qsizetype at);
    void showDocument();
    // Local makes the cloud settings editable (after switchedToLocal), remote locks them.
    void onConnectionChosen(ConnectionKind connection);
    void setRefused(Binding& binding, const QString& reason);

    ProjectDocument* m_document;
    DeviceChoices* m_choices;
    SerialLineGroup* m_serialLine;
    CloudGroup* m_cloud;
    DeviceControls* m_device;
    QPlainTextEdit* m_answers;
    UnitReadout* m_readout;
    QProgressBar* m_progress;
    ShrinkableScrollArea* m_scroll;
    // The bound controls in page order.
    QList<Binding> m_bindings;
    // Set while the page shows the document (its own controls' changes are then no edits), and while it hands
    // the document an edit (the document's echo needs no showing).
    bool m_showing = false;
    bool m_changing = false;
};
