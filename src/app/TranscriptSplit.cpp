// SPDX-License-Identifier: MIT
#include "TranscriptSplit.h"

#include "SettingsPage.h"
#include "TranscriptPane.h"

#include <QScreen>
#include <QTabWidget>

#include <algorithm>

TranscriptSplit::TranscriptSplit(QTabWidget* pages, SettingsPage* settingsPage, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), m_pages(pages), m_settingsPage(settingsPage), m_pane(new TranscriptPane(this))
{
    addWidget(pages);
    addWidget(m_pane);
    // A larger window gives the pages the room; the pane keeps the height it was given.
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    m_pane->hide();
    // The read-out grew under the answers while the pane is shown: the page is kept whole still.
    connect(settingsPage, &SettingsPage::wholeHeightChanged, this, [this] {
        if (m_placed && isVisible() && transcriptShown())
            keepSettingsPageWhole(sizes().value(1), false);
    });
}

bool TranscriptSplit::transcriptShown() const
{
    return !m_pane->isHidden();
}

void TranscriptSplit::showTranscript(bool shown)
{
    if (!shown) {
        if (transcriptShown()) {
            m_state = saveState();
            m_paneHeight = sizes().value(1);
        }
        m_pane->hide();
        m_settingsPage->setShrinkable(false);
        return;
    }
    // The user may still give the pane more room by the splitter; the page then scrolls.
    m_settingsPage->setShrinkable(true);
    m_pane->show();
    // Before the window is shown its sizes are not known yet: placed when it is.
    if (isVisible())
        place();
}

QByteArray TranscriptSplit::rememberedState() const
{
    return transcriptShown() ? saveState() : m_state;
}

void TranscriptSplit::windowShown()
{
    if (transcriptShown() && !m_placed)
        place();
}

void TranscriptSplit::place()
{
    if (m_placed) {
        keepSettingsPageWhole(m_paneHeight, false);
        return;
    }
    m_placed = true;
    // The first time: where the user left the splitter (the pane keeps that height even where the screen then
    // has too little room for the page), else room for 8 lines of the transcript.
    if (!m_state.isEmpty() && restoreState(m_state))
        keepSettingsPageWhole(sizes().value(1), true);
    else
        keepSettingsPageWhole(m_pane->heightForLines(8), false);
}

void TranscriptSplit::keepSettingsPageWhole(int pane, bool userChoice)
{
    const int least =
        userChoice ? pane : std::min(std::max(m_pane->heightForLines(3), m_pane->minimumSizeHint().height()), pane);
    const int handle = handleWidth();
    const int pages = m_settingsPage->wholeHeight() + m_pages->height() - m_pages->currentWidget()->height();
    int split = height();
    int grow = pages + handle + pane - split;
    QWidget* frame = window();
    if (QScreen* s = frame->screen())
        grow = std::min(grow, s->availableGeometry().height() - frame->frameGeometry().height());
    if (grow > 0) {
        frame->resize(frame->width(), frame->height() + grow);
        split += grow;
    }
    pane = std::clamp(split - handle - pages, least, std::max(least, pane));
    setSizes({split - handle - pane, pane});
}
