// SPDX-License-Identifier: MIT
#include "OpenQuestion.h"

#include <QMessageBox>
#include <QPushButton>

// Runs a question without blocking the caller: the constructor opens the box, and a press, Esc or
// a call from code ends in answer() or close(). Both clear m_open and drop the box, and m_open
// lets answered() out at most once. Without a box, answer() and close() work on the same state.
OpenQuestion::OpenQuestion(QObject* owner, QWidget* parent, const Asked& asked, bool showBox)
    : QObject(owner), m_asked(asked)
{
    if (!showBox)
        return;
    m_box = makeBox(parent, asked, &m_pushButtons);
    connect(m_box, &QDialog::finished, this, &OpenQuestion::onBoxFinished);
    m_box->open();
}

OpenQuestion::~OpenQuestion()
{
    dropBox();
}

QMessageBox* OpenQuestion::makeBox(QWidget* parent, const Asked& asked, QList<QPushButton*>* pushButtons)
{
    auto* box = new QMessageBox(QMessageBox::Question, asked.caption, asked.text, QMessageBox::NoButton, parent);
    for (int i = 0; i < asked.buttons.size(); ++i) {
        const auto role = i == asked.cancelIndex ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        *pushButtons << box->addButton(asked.buttons.at(i), role);
    }
    if (asked.defaultIndex >= 0 && asked.defaultIndex < pushButtons->size())
        box->setDefaultButton(pushButtons->at(asked.defaultIndex));
    if (asked.cancelIndex >= 0 && asked.cancelIndex < pushButtons->size())
        box->setEscapeButton(pushButtons->at(asked.cancelIndex));
    return box;
}

void OpenQuestion::answer(int index)
{
    if (!m_open)
        return;
    m_open = false;
    // The box is gone and m_open is false before the signal, so a slot that answers or closes
    // again finds nothing left to do.
    dropBox();
    emit answered(index >= 0 && index < m_asked.buttons.size() ? index : m_asked.cancelIndex);
}

void OpenQuestion::close()
{
    m_open = false;
    dropBox();
}

void OpenQuestion::onBoxFinished()
{
    // A box closed without a known button gives -1 here, which becomes the cancel index.
    const qsizetype pressed = m_box ? m_pushButtons.indexOf(qobject_cast<QPushButton*>(m_box->clickedButton())) : -1;
    answer(pressed >= 0 ? int(pressed) : m_asked.cancelIndex);
}

void OpenQuestion::dropBox()
{
    if (!m_box)
        return;
    // Its finished() is no second answer.
    m_box->disconnect(this);
    m_box->hide();
    // This can run inside the box's own finished(), so deletion waits for the event loop.
    m_box->deleteLater();
    m_box = nullptr;
    m_pushButtons.clear();
}
