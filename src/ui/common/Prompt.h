// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class OpenQuestion;
class QObject;
class QWidget;

// Every message box and file dialog of the program goes through here, so that tests answer them
// without a person: in test mode nothing is shown, messages are recorded in order and file
// dialogs get their answers from a queue (an empty answer is a cancel).
class Prompt
{
public:
    enum class Icon { None, Error, Question };

    struct Shown
    {
        QString text;
        QString caption;
        Icon icon;
    };

    // A plain OK box; caption defaults to the application's title.
    static void message(QWidget* parent, const QString& text, const QString& caption = QString(),
                        Icon icon = Icon::None);
    // An error-icon OK box.
    static void error(QWidget* parent, const QString& text, const QString& caption = QString());

    // A question with one button per text in `buttons`; returns the index of the one pressed.
    // `defaultIndex` is the button Enter presses, `cancelIndex` what Esc or closing the box gives.
    // Test mode: answered from the queue of choices (an empty queue gives `cancelIndex`), recorded as a message.
    static int choose(QWidget* parent, const QString& text, const QString& caption, const QStringList& buttons,
                      int defaultIndex, int cancelIndex);
    // The same question left open while the program goes on: the box is window-modal, the answer comes as the
    // question's answered(), and the code closes it when what it asks about is over. owner keeps the question.
    // Test mode: recorded as a message; a queued choice answers it from the event loop, else it stays open until
    // answerOpenQuestion() or the code closes it.
    static OpenQuestion* ask(QObject* owner, QWidget* parent, const QString& text, const QString& caption,
                             const QStringList& buttons, int defaultIndex, int cancelIndex);
    // "是" / "否" with "否" the default: true only when the user pressed "是".
    static bool question(QWidget* parent, const QString& text, const QString& caption = QString());

    enum class SaveChoice { Save, Discard, Cancel };
    // "保存" / "不保存" / "取消" before unsaved work would be left; "保存" is the default, Esc or closing the
    // box cancels. Test mode: the queued choice is the button index (0 save, 1 discard, 2 cancel).
    static SaveChoice askToSave(QWidget* parent, const QString& text, const QString& caption = QString());

    // A whole number from min to max, starting at value; false when the user cancelled.
    // Test mode: answered with the next queued choice (an empty queue cancels), recorded as a message.
    static bool askInteger(QWidget* parent, const QString& text, const QString& caption, int value, int min, int max,
                           int* answer);

    // A small form of one-line texts, one a label: values holds what each entry starts with and receives what was
    // entered. False when the user cancelled. Test mode: answered with the next queued form answer, or accepted
    // as it stands when none is queued; recorded as a form shown, not as a message.
    static bool askTexts(QWidget* parent, const QString& caption, const QStringList& labels, QStringList* values);

    // What a form was shown with (recorded in test mode).
    struct FormShown
    {
        QString caption;
        QStringList labels;
        QStringList values;
    };

    // What a file dialog was shown with (recorded in test mode).
    struct FileDialogShown
    {
        QString title;
        QString filter;
        QString suggestedName;
        QString folder;
        QString chosenFilter; // the entry of filter chosen when the dialog opens, "Description|*.ext"
    };

    // Returns the chosen path, or an empty text when the user cancelled.
    // filter is in the "Description|*.ext" form, one entry or several; a save dialog opens on the entry of
    // defaultSuffix, and a name typed without an extension gets the suffix of the entry chosen. When the user
    // chooses another entry, the name in the entry gets its extension.
    // folder is where the dialog starts (empty: the working folder); suggestedName stands in the name entry.
    static QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& defaultSuffix, bool confirmOverwrite = true,
                                const QString& folder = QString(), const QString& suggestedName = QString());
    static QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& folder = QString());

    // Test mode.
    static void setTestMode(bool on);
    static bool testMode();
    static void queueFileName(const QString& path);
    // The button index the next question's box answers with.
    static void queueChoice(int index);
    // What the next form is answered with: its entries' texts, or a cancel when accepted is false.
    static void queueTexts(const QStringList& values, bool accepted = true);
    // The forms shown since the last call, in order.
    static QList<FormShown> takeForms();
    static QList<Shown> takeMessages();
    // The texts of the questions of ask() open now, oldest first.
    static QStringList openQuestions();
    // The oldest open question answered with the button index; false when none is open.
    static bool answerOpenQuestion(int index);
    // The folder the last file dialog started in.
    static QString lastDialogFolder();
    // The file dialogs shown since the last call, in order.
    static QList<FileDialogShown> takeFileDialogs();
    // Called in test mode when a message is "shown", while its box would be open.
    static void setMessageObserver(std::function<void(const Shown&)> observer);
};
