// SPDX-License-Identifier: MIT
#include "Prompt.h"

#include "AppInfo.h"
#include "OpenQuestion.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

// Shows the message boxes, questions, forms and file dialogs, or in test mode replaces them with
// records and queued answers. The static TestState behind state() is shared by the Prompt
// functions. A message or question first goes through recorded(), which tells the caller whether
// to take an answer from the queue or build a real box; forms and file dialogs check the mode
// themselves. Queues are read in the order they were filled, so a test has to queue its answers in
// the order the prompts will come.
struct TestState
{
    bool on = false;
    QQueue<QString> fileNames;
    QQueue<int> choices;
    QList<Prompt::Shown> messages;
    QString dialogFolder;
    QList<Prompt::FileDialogShown> fileDialogs;
    QQueue<std::pair<bool, QStringList>> forms;
    QList<Prompt::FormShown> formsShown;
    std::function<void(const Prompt::Shown&)> observer;
    // An entry turns null when its owner deletes the question, so readers check the pointer before
    // isOpen(). Entries stay in the list until setTestMode() resets it.
    QList<QPointer<OpenQuestion>> questions; // those of ask(), oldest first
};

TestState& state()
{
    static TestState s;
    return s;
}

// "Project File|*.cloudv22" -> "Project File (*.cloudv22)"
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Descriptions and patterns alternate, so the step is two: "A|*.a|B|*.b" gives "A (*.a);;B
    // (*.b)". A last description without a pattern is left out.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts.at(i), parts.at(i + 1));
    return out.join(QStringLiteral(";;"));
}

// The "Description|*.ext" entry of filter whose first pattern is *.suffix; empty for none.
QString entryFor(const QString& filter, const QString& suffix)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts.at(i + 1).section(QLatin1Char(' '), 0, 0) == QStringLiteral("*.") + suffix)
            return parts.at(i) + QLatin1Char('|') + parts.at(i + 1);
    }
    return QString();
}

// The suffix of the first pattern of a filter as Qt's dialog shows it: "工程的JSON形式 (*.json)" -> "json".
QString suffixOfNameFilter(const QString& nameFilter)
{
    // The capture stops at a blank or the closing parenthesis, so "Text (*.txt *.log)" gives
    // "txt". A filter without "(*." gives an empty suffix, and followFilter() then leaves the name
    // alone.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
    return pattern.match(nameFilter).captured(1);
}

// The name in a save dialog follows the filter chosen: its extension, and the one a name typed without one gets.
void followFilter(QFileDialog& dialog, const QString& nameFilter)
{
    const QString suffix = suffixOfNameFilter(nameFilter);
    if (suffix.isEmpty())
        return;
    dialog.setDefaultSuffix(suffix);
    const QString typed = dialog.selectedFiles().value(0);
    // Only the last extension is exchanged: "plan.v2.json" with the suffix "txt" becomes
    // "plan.v2.txt".
    const QString base = QFileInfo(typed).completeBaseName();
    // With no name entered, selectedFiles() can hold the current folder, which must not be turned
    // into a file name.
    if (!base.isEmpty() && !QFileInfo(typed).isDir())
        dialog.selectFile(base + QLatin1Char('.') + suffix);
}

QString takeQueuedName()
{
    // An empty queue reads the same as a queued empty name: the dialog was cancelled.
    return state().fileNames.isEmpty() ? QString() : state().fileNames.dequeue();
}

QString withSuffix(const QString& path, const QString& suffix)
{
    // An extension already there is kept, even a different one: with "json", "plan" becomes
    // "plan.json" but "plan.txt" stays. "plan.2" stays too, because "2" counts as its suffix. An
    // empty path must stay empty, since it means cancel.
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

// Qt's own dialog opens small, with columns narrow enough to cut file names and dates: it gets room, the
// names what the sizes, types and dates leave. The platform's dialog has none of this.
void giveRoom(QFileDialog& dialog)
{
    dialog.resize(dialog.sizeHint().expandedTo(QSize(820, 480)));
    // Column 0 holds the names. The last column must stop stretching, or it would share the spare
    // width with them.
    if (auto* files = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

// What a box shows, recorded in test mode; true in test mode (nothing is shown then).
bool recorded(const Prompt::Shown& shown)
{
    if (!state().on)
        return false;
    state().messages.append(shown);
    // The observer runs before the caller reads the queue of choices, so it can still queue the
    // answer to the very message it is given.
    if (state().observer)
        state().observer(shown);
    return true;
}

} // namespace

void Prompt::message(QWidget* parent, const QString& text, const QString& caption, Icon icon)
{
    const Shown shown{text, caption.isEmpty() ? AppInfo::applicationTitle() : caption, icon};
    if (recorded(shown))
        return;
    // Only Error gets an icon here; the other values show a plain box.
    QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, shown.caption, text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void Prompt::error(QWidget* parent, const QString& text, const QString& caption)
{
    message(parent, text, caption, Icon::Error);
}

int Prompt::choose(QWidget* parent, const QString& text, const QString& caption, const QStringList& buttons,
                   int defaultIndex, int cancelIndex)
{
    const Shown shown{text, caption.isEmpty() ? AppInfo::applicationTitle() : caption, Icon::Question};
    if (recorded(shown)) {
        // An index that fits no button counts as cancel: with two buttons and cancelIndex 1, a
        // queued 5 gives 1.
        const int index = state().choices.isEmpty() ? cancelIndex : state().choices.dequeue();
        return index >= 0 && index < buttons.size() ? index : cancelIndex;
    }
    QList<QPushButton*> pushButtons;
    // makeBox() returns a heap object that parent would otherwise keep after the answer; the
    // pointer deletes it on return.
    const std::unique_ptr<QMessageBox> box(
        OpenQuestion::makeBox(parent, {text, shown.caption, buttons, defaultIndex, cancelIndex}, &pushButtons));
    box->exec();
    // The position in pushButtons is the answer, because exec() gives no button index for custom
    // buttons.
    const qsizetype pressed = pushButtons.indexOf(qobject_cast<QPushButton*>(box->clickedButton()));
    return pressed >= 0 ? int(pressed) : cancelIndex;
}

OpenQuestion* Prompt::ask(QObject* owner, QWidget* parent, const QString& text, const QString& caption,
                          const QStringList& buttons, int defaultIndex, int cancelIndex)
{
    const Shown shown{text, caption.isEmpty() ? AppInfo::applicationTitle() : caption, Icon::Question};
    // Called once and its result kept, since each call in test mode adds a record.
    const bool test = recorded(shown);
    auto* question = new OpenQuestion(owner, parent, {text, shown.caption, buttons, defaultIndex, cancelIndex}, !test);
    if (!test)
        return question;
    state().questions.append(question);
    // A queued choice answers as a user would, once the caller has the question.
    if (!state().choices.isEmpty()) {
        // The choice is taken now, so a later prompt cannot use it up, but delivered from the
        // event loop, when the caller has had time to connect to answered(). With question as the
        // timer's context, a question deleted before then is not called.
        const int index = state().choices.dequeue();
        QTimer::singleShot(0, question, [question, index] { question->answer(index); });
    }
    return question;
}

bool Prompt::askInteger(QWidget* parent, const QString& text, const QString& caption, int value, int min, int max,
                        int* answer)
{
    const Shown shown{text, caption.isEmpty() ? AppInfo::applicationTitle() : caption, Icon::Question};
    if (recorded(shown)) {
        // Cancelling leaves *answer untouched. A queued number is pulled into the range instead of
        // refused: 200 with min 1 and max 99 gives 99.
        if (state().choices.isEmpty())
            return false;
        *answer = qBound(min, state().choices.dequeue(), max);
        return true;
    }
    bool ok = false;
    const int chosen = QInputDialog::getInt(parent, shown.caption, text, value, min, max, 1, &ok);
    if (ok)
        *answer = chosen;
    return ok;
}

bool Prompt::question(QWidget* parent, const QString& text, const QString& caption)
{
    // Index 1 is both default and cancel, so Enter, Esc and an empty test queue come out as false.
    return choose(parent, text, caption,
                  {QCoreApplication::translate("Prompt", "是"), QCoreApplication::translate("Prompt", "否")}, 1,
                  1) == 0;
}

Prompt::SaveChoice Prompt::askToSave(QWidget* parent, const QString& text, const QString& caption)
{
    const Shown shown{text, caption.isEmpty() ? AppInfo::applicationTitle() : caption, Icon::Question};
    if (recorded(shown)) {
        // An empty queue cancels, and so does a queued number other than 0 or 1.
        const int index = state().choices.isEmpty() ? 2 : state().choices.dequeue();
        return index == 0 ? SaveChoice::Save : index == 1 ? SaveChoice::Discard : SaveChoice::Cancel;
    }
    QMessageBox box(QMessageBox::Question, shown.caption, text, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QCoreApplication::translate("Prompt", "保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("Prompt", "不保存"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("Prompt", "取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    // Whatever is not clearly one of the first two buttons counts as Cancel, so closing the box
    // never discards work.
    return box.clickedButton() == discard ? SaveChoice::Discard : SaveChoice::Cancel;
}

bool Prompt::askTexts(QWidget* parent, const QString& caption, const QStringList& labels, QStringList* values)
{
    // One value per label is needed before at(i) is used below. The added empty texts stay in
    // *values even when the form is cancelled.
    while (values->size() < labels.size())
        values->append(QString());
    if (state().on) {
        // Recorded before the answer is applied, so the record holds the starting texts.
        state().formsShown.append({caption, labels, *values});
        if (state().forms.isEmpty())
            return true;
        const auto [accepted, answer] = state().forms.dequeue();
        // The queued list replaces *values whole, so a test gives one text for each label. A
        // cancel leaves the starting texts.
        if (accepted)
            *values = answer;
        return accepted;
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    auto* form = new QFormLayout(&dialog);
    QList<QLineEdit*> entries;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        entries << new QLineEdit(values->at(i), &dialog);
        entries.last()->setMinimumWidth(280);
        form->addRow(labels.at(i), entries.last());
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The entries belong to dialog, so they are read while it still exists, and only after OK.
    for (qsizetype i = 0; i < entries.size(); ++i)
        (*values)[i] = entries.at(i)->text();
    return true;
}

QString Prompt::saveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& defaultSuffix,
                             bool confirmOverwrite, const QString& folder, const QString& suggestedName)
{
    const QString chosen = entryFor(filter, defaultSuffix);
    if (state().on) {
        state().dialogFolder = folder;
        state().fileDialogs.append({title, filter, suggestedName, folder, chosen});
        // The queued name gets the suffix as a typed one would: "plan" with "json" returns
        // "plan.json".
        return withSuffix(takeQueuedName(), defaultSuffix);
    }
    QFileDialog dialog(parent, title, folder, qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    giveRoom(dialog);
    dialog.setDefaultSuffix(defaultSuffix);
    // The entry goes through qtFilter() to be spelled exactly as in the dialog's list. With no
    // entry for defaultSuffix, the dialog keeps its own first choice.
    if (!chosen.isEmpty())
        dialog.selectNameFilter(qtFilter(chosen));
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    if (!confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& nameFilter) { followFilter(dialog, nameFilter); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // followFilter() may have changed the suffix since the dialog opened, so it is read back from
    // the dialog, not from defaultSuffix.
    return withSuffix(dialog.selectedFiles().first(), dialog.defaultSuffix());
}

QString Prompt::openFileName(QWidget* parent, const QString& title, const QString& filter, const QString& folder)
{
    if (state().on) {
        state().dialogFolder = folder;
        state().fileDialogs.append({title, filter, QString(), folder, QString()});
        // An existing file is meant, so the queued name is returned as it is, without adding a
        // suffix.
        return takeQueuedName();
    }
    QFileDialog dialog(parent, title, folder, qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    giveRoom(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // In Qt's own dialog this also turns off renaming, deleting and creating folders.
    dialog.setOption(QFileDialog::ReadOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void Prompt::setTestMode(bool on)
{
    // Switching either way empties the queues and records and drops the observer, so a test sets
    // those up after this call. Questions still open are forgotten here, not closed.
    state() = TestState{};
    state().on = on;
}

bool Prompt::testMode()
{
    return state().on;
}

void Prompt::queueFileName(const QString& path)
{
    state().fileNames.enqueue(path);
}

void Prompt::queueChoice(int index)
{
    // choose(), ask(), askInteger() and askToSave() draw from this one queue; plain messages take
    // nothing from it.
    state().choices.enqueue(index);
}

void Prompt::queueTexts(const QStringList& values, bool accepted)
{
    state().forms.enqueue({accepted, values});
}

QList<Prompt::FormShown> Prompt::takeForms()
{
    QList<FormShown> taken;
    // The swap hands the records over and leaves an empty list for the next call.
    taken.swap(state().formsShown);
    return taken;
}

QList<Prompt::Shown> Prompt::takeMessages()
{
    QList<Prompt::Shown> taken;
    taken.swap(state().messages);
    return taken;
}

QString Prompt::lastDialogFolder()
{
    // Reading does not clear it; the next file dialog overwrites it.
    return state().dialogFolder;
}

QList<Prompt::FileDialogShown> Prompt::takeFileDialogs()
{
    QList<FileDialogShown> taken;
    taken.swap(state().fileDialogs);
    return taken;
}

QStringList Prompt::openQuestions()
{
    QStringList open;
    for (const QPointer<OpenQuestion>& question : std::as_const(state().questions)) {
        if (question && question->isOpen())
            open << question->text();
    }
    return open;
}

bool Prompt::answerOpenQuestion(int index)
{
    for (const QPointer<OpenQuestion>& question : std::as_const(state().questions)) {
        if (question && question->isOpen()) {
            question->answer(index);
            // Leaving at once matters: a slot on answered() may call ask(), which appends to the
            // list this loop walks.
            return true;
        }
    }
    return false;
}

void Prompt::setMessageObserver(std::function<void(const Shown&)> observer)
{
    // An empty function switches the observer off.
    state().observer = std::move(observer);
}
