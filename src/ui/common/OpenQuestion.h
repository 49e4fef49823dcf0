// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QMessageBox;
class QPushButton;
class QWidget;

// A question that stays open while the program goes on (Prompt::ask): its box is window-modal and nothing
// waits for it. The user's answer comes as answered(); the code that asked closes it without an answer when
// what it asks about is over, so that no stale question stays on screen. In test mode there is no box: the
// question is open until a test answers it (Prompt::answerOpenQuestion) or the code closes it.
class OpenQuestion : public QObject
{
    Q_OBJECT
public:
    struct Asked
    {
        QString text;
        QString caption;
        QStringList buttons;
        int defaultIndex; // what Enter presses
        int cancelIndex;  // what Esc or closing the box by its title bar answers
    };

    // With showBox, the box is shown now over parent; owner keeps the question.
    OpenQuestion(QObject* owner, QWidget* parent, const Asked& asked, bool showBox);
    ~OpenQuestion() override;

    const QString& text() const { return m_asked.text; }
    bool isOpen() const { return m_open; }

    // As the button at index pressed (an index out of range is the cancel button); nothing once it is not open.
    void answer(int index);
    // The box goes without an answer.
    void close();

    // The box of a question, its buttons in index order in pushButtons (Prompt::choose shows the same).
    static QMessageBox* makeBox(QWidget* parent, const Asked& asked, QList<QPushButton*>* pushButtons);

signals:
    void answered(int index);

private:
    void onBoxFinished();
    void dropBox();

    Asked m_asked;
    QPointer<QMessageBox> m_box;
    QList<QPushButton*> m_pushButtons;
    bool m_open = true;
};
