// SPDX-License-Identifier: MIT
#include "SettingsPage.h"

#include "CloudGroup.h"
#include "DeviceChoices.h"
#include "DeviceControls.h"
#include "ProtocolPanels.h"
#include "SerialLineGroup.h"
#include "ShrinkableScrollArea.h"
#include "UnitReadout.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "project/CommSettings.h"
#include "ui/common/IntegerEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the settings page and keeps its controls and the document's settings block in step, both
// ways. Each control is bound to a function that writes its value into a copy of the settings;
// onEdited runs it and either hands the copy to the document or marks the control as refused. In
// the other direction, showDocument fills the controls whenever the document reports changed
// settings. Two flags, m_showing and m_changing, keep either direction from setting off the other.
// Connection changes and the locking of the serial line pass through here to the groups concerned.
QString operatingNote()
{
    return QCoreApplication::translate(
        "SettingsPage", "操作说明：1、选择“本地配参”时通过串口配置设备，无需输入远程ID和远程密码；\n"
                        "2、选择“远程配参”时，须先输入设备的远程ID和远程密码，再在配置模式中选择“远程配参”，\n"
                        "然后点击“连接”，连接成功后即可查询、下载和重启设备。");
}

} // namespace

// The groups are created first, then laid out, then bound in page order, and only then filled from
// the document. That order matters: refusal() reports the first match in m_bindings, and
// showDocument clears the refusals of the bindings made so far.
SettingsPage::SettingsPage(ProjectDocument* document, QWidget* parent)
    : QWidget(parent), m_document(document), m_choices(new DeviceChoices(this)),
      m_serialLine(new SerialLineGroup(this)), m_cloud(new CloudGroup(this)), m_device(new DeviceControls(this)),
      m_answers(new QPlainTextEdit(this)), m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("TabSheet3"));
    m_answers->setObjectName(QStringLiteral("RichEdit1"));
    m_answers->setReadOnly(true);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setVisible(false);
    // The bar's row keeps its height while the bar is hidden, so showing it never grows the window.
    QSizePolicy keepPlace = m_progress->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(keepPlace);
    auto* note = new QLabel(operatingNote(), this);
    note->setObjectName(QStringLiteral("Label37"));

    // The page's controls lie in a scroll area, which scrolls only while the page must share the window's
    // height with the transcript.
    m_scroll = new ShrinkableScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("SettingsScroll"));
    connect(m_scroll, &ShrinkableScrollArea::wholeHeightChanged, this, &SettingsPage::wholeHeightChanged);
    auto* content = new QWidget(m_scroll);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);

    auto* answers = new QWidget(content);
    auto* answersLayout = new QVBoxLayout(answers);
    answersLayout->setContentsMargins(0, 0, 0, 0);
    answersLayout->addWidget(new QLabel(QCoreApplication::translate("SettingsPage", "设备返回信息"), answers));
    answersLayout->addWidget(m_answers);
    m_readout = new UnitReadout(answers);
    answersLayout->addWidget(m_readout);
    // The bar under the answers, where the column beside the device buttons has room to spare: a row of its own
    // would make the page taller than the window holds with the transcript.
    answersLayout->addWidget(m_progress);

    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(8, 8, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->addWidget(m_serialLine, 0, 0);
    grid->addWidget(m_cloud, 0, 1);
    grid->addWidget(m_device, 1, 0);
    grid->addWidget(answers, 1, 1);
    grid->addWidget(note, 2, 0, 1, 2);
    // The right column and the middle row take the spare room, so the answers grow while the
    // serial-line group and the note keep their size.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    // Handed over only after the grid is in place: QScrollArea needs the content's layout to be
    // set before setWidget, or the content may not become visible.
    m_scroll->setWidget(content);

    m_device->bind(m_choices);
    connect(m_choices, &DeviceChoices::connectionChanged, this, &SettingsPage::onConnectionChosen);
    // Disabled until onConnectionChosen reports a connection other than the serial port.
    m_device->relayButton()->setEnabled(false);

    // Every settings control, each bound to its part of the settings block.
    int entry = 0;
    // Entry numbers group changes into edits: the four line boxes get 0 to 3, the two timings
    // share 4, the protocol box gets 5, the upload period 6, and the panels' controls count on
    // from 7.
    SerialLineGroup* line = m_serialLine;
    for (QComboBox* box : {line->baud(), line->bits(), line->parity(), line->stop()})
        bind(box, entry++, -1, [line](CommSettings& s, QString*) {
            // The code is rebuilt from all four boxes whichever one changed; the code already in
            // the settings supplies the bits of a box without a choice.
            s.serialCode = line->serialCode(s.serialCode);
            return true;
        });
    // The interval follows the reply wait: both are one edit.
    const int wait = entry++;
    bind(line->replyWait(), wait, -1, [line](CommSettings& s, QString*) {
        const IntegerEdit* e = line->replyWait();
        // Clamped to the edit's own range before it is narrowed to 16 bits, so a value below the
        // minimum is stored as the minimum.
        s.replyWait = quint16(std::clamp(e->value(), e->minimum(), e->maximum()));
        return true;
    });
    bind(line->commandInterval(), wait, -1, [line](CommSettings& s, QString*) {
        s.commandInterval = quint16(line->commandInterval()->value());
        return true;
    });
    CloudGroup* cloud = m_cloud;
    bind(cloud->protocolBox(), entry++, -1, [cloud](CommSettings& s, QString*) {
        // A box without a choice (after opening a file with an unknown protocol) keeps that protocol.
        if (cloud->protocolBox()->currentIndex() >= 0)
            s.protocol = quint16(cloud->protocolBox()->currentIndex());
        return true;
    });
    bind(cloud->uploadPeriod(), entry++, -1, [cloud](CommSettings& s, QString*) {
        s.uploadPeriod = quint16(cloud->uploadPeriod()->value());
        return true;
    });
    for (int p = 0; p < cloud->panels().size(); ++p) {
        ProtocolPanel* panel = cloud->panels().at(p);
        // p serves both as the panel's place in the list and as the record number, so the panels
        // must stand in the order of the protocol numbers.
        for (QWidget* control : panel->controls())
            bind(control, entry++, p, [panel, control, p](CommSettings& s, QString* error) {
                return panel->applyControl(control, *s.record(p), error);
            });
    }
    // The registration packet follows its switch: a click is one edit of both.
    if (TcpPanel* tcp = cloud->tcpPanel()) {
        // Must come after the loop above, because bindingOf finds only controls already bound and
        // its result is used here without a test. The packet's own entry number is then left
        // unused.
        const QList<QWidget*> controls = tcp->controls();
        bindingOf(controls.at(Tcp::RegisterPacket))->entry = bindingOf(controls.at(Tcp::RegisterEnabled))->entry;
    }
    showDocument();
    connect(document, &ProjectDocument::settingsChanged, this, [this] {
        if (!m_changing)
            showDocument();
    });
}

// Stores the binding and connects the signals that fit the control's class: one for each change,
// one for the end of the edit. A control of a class not tested here is stored but would never
// report a change.
void SettingsPage::bind(QWidget* control, int entry, int protocol, Apply apply)
{
    // The handlers keep the index, not a reference, because later appends may move the list's
    // elements. Bindings must therefore not be removed or reordered.
    const qsizetype at = m_bindings.size();
    m_bindings.append({control, entry, protocol, std::move(apply), QString()});
    auto edited = [this, at] { onEdited(at); };
    // Filling a combo box from the document also emits currentIndexChanged; without this test,
    // showing settings would finish an edit.
    auto finished = [this] {
        if (!m_showing)
            m_document->finishEdit();
    };
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        // toggled also comes when code changes the box, clicked only from the user and after
        // toggled, so the new value is in the document before the edit is finished.
        connect(check, &QCheckBox::toggled, this, edited);
        // Connected after the panel's own rule, which may change another entry as part of the same click.
        connect(check, &QCheckBox::clicked, this, finished);
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
        // A choice in a list has no typing phase, so it is applied and finished at once.
        connect(box, &QComboBox::currentIndexChanged, this, [edited, finished] {
            edited();
            finished();
        });
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        connect(spin, &QSpinBox::valueChanged, this, edited);
        connect(spin, &QSpinBox::editingFinished, this, finished);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, edited);
        connect(edit, &QLineEdit::editingFinished, this, finished);
    }
}

// The pointer holds only until the next append to m_bindings; a control that is not bound gives
// nullptr.
SettingsPage::Binding* SettingsPage::bindingOf(const QWidget* control)
{
    for (Binding& binding : m_bindings) {
        if (binding.control == control)
            return &binding;
    }
    return nullptr;
}

void SettingsPage::onEdited(qsizetype at)
{
    if (m_showing)
        return;
    Binding& binding = m_bindings[at];
    // Works on a copy, so whatever a refused apply has already written is dropped and the document
    // stays as it was.
    CommSettings changed = m_document->settings();
    QString reason;
    if (!binding.apply(changed, &reason)) {
        setRefused(binding, reason);
        return;
    }
    setRefused(binding, QString());
    // The document reports the change while this call runs; without the flag, showDocument would
    // rewrite the control being typed in and clear the other entries' refusals.
    m_changing = true;
    DocumentSteps::changeSettings(*m_document, changed, tr("通讯设置"), binding.entry);
    m_changing = false;
}

void SettingsPage::setRefused(Binding& binding, const QString& reason)
{
    if (binding.refusal == reason)
        return;
    const bool was = !binding.refusal.isEmpty();
    binding.refusal = reason;
    QWidget* control = binding.control;
    if (reason.isEmpty()) {
        control->setStyleSheet(QString());
        control->setToolTip(QString());
    } else {
        // Shown as refused until corrected; the tip names the field and the reason.
        control->setStyleSheet(QStringLiteral("background-color: #ffd6d6;"));
        control->setToolTip(reason);
    }
    // Emitted only on a step between accepted and refused. Going from one reason to another
    // replaces the tip but sends no signal.
    if (was != !reason.isEmpty())
        emit refusalChanged();
}

// m_showing covers only the filling of the controls, whose change signals then do nothing.
// Refusals are cleared afterwards for all bindings, since each control now shows an accepted
// value.
void SettingsPage::showDocument()
{
    m_showing = true;
    const CommSettings& settings = m_document->settings();
    m_cloud->showSettings(settings);
    m_serialLine->showSettings(settings);
    m_showing = false;
    // What the document holds is accepted by definition.
    for (Binding& binding : m_bindings)
        setRefused(binding, QString());
}

void SettingsPage::setShrinkable(bool shrinkable)
{
    m_scroll->setShrinkable(shrinkable);
}

int SettingsPage::wholeHeight() const
{
    return m_scroll->wholeHeight();
}

bool SettingsPage::serialLineUnlocked() const
{
    return m_serialLine->lineEditable();
}

void SettingsPage::unlockSerialLine()
{
    // Enabled first, because a disabled box cannot take the focus.
    m_serialLine->setLineEditable(true);
    m_serialLine->focusLine();
}

void SettingsPage::lockSerialLine()
{
    m_serialLine->setLineEditable(false);
}

void SettingsPage::commitEntries()
{
    // Typed values are committed before finishEdit, so that they belong to the edit being closed
    // rather than to a new one.
    for (const Binding& binding : m_bindings) {
        if (auto* entry = qobject_cast<IntegerEdit*>(binding.control))
            entry->commitIfEditing();
    }
    m_document->finishEdit();
}

bool SettingsPage::refusal(QString* reason, QWidget** entry) const
{
    const int chosen = m_document->settings().protocol;
    for (const Binding& binding : m_bindings) {
        // Protocol -1 counts whatever is chosen; with protocol 0 chosen, a refused text in panel 2
        // is passed over.
        if (binding.refusal.isEmpty() || (binding.protocol >= 0 && binding.protocol != chosen))
            continue;
        if (reason)
            *reason = binding.refusal;
        if (entry)
            *entry = binding.control;
        return true;
    }
    return false;
}

void SettingsPage::onConnectionChosen(ConnectionKind connection)
{
    // Every kind other than Serial counts as remote: it enables the relay button and locks the
    // cloud settings.
    const bool local = connection == ConnectionKind::Serial;
    m_device->relayButton()->setEnabled(!local);
    if (local)
        emit switchedToLocal();
    m_cloud->setCloudEditable(local);
}
