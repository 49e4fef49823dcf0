// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSplitter>

class QTabWidget;
class SettingsPage;
class TranscriptPane;

// The page tabs above the "通讯记录" pane, a splitter between them. The pane is hidden until it is shown. Shown, it
// leaves the settings page the height that shows every control: the window grows to hold the pane as well, as far
// as the screen lets it; what the screen cannot give comes from the pane, down to three lines, and only then does
// the page scroll. The first time, the pane gets the splitter as the user last left it, else room for 8 lines.
class TranscriptSplit : public QSplitter
{
    Q_OBJECT
public:
    TranscriptSplit(QTabWidget* pages, SettingsPage* settingsPage, QWidget* parent = nullptr);

    TranscriptPane* pane() const { return m_pane; }
    bool transcriptShown() const;
    void showTranscript(bool shown);
    // The splitter as it stood while the pane was last shown: what the window remembers between runs.
    QByteArray rememberedState() const;
    void setRememberedState(const QByteArray& state) { m_state = state; }
    // The window was shown: a pane shown before it was gets its place now, when the sizes are known.
    void windowShown();

private:
    void place();
    // The pane given `pane` pixels where the settings page can keep its whole height; a height the user chose is
    // kept whole.
    void keepSettingsPageWhole(int pane, bool userChoice);

    QTabWidget* m_pages;
    SettingsPage* m_settingsPage;
    TranscriptPane* m_pane;
    QByteArray m_state; // the splitter while the pane was last shown (or as remembered)
    bool m_placed = false;
    int m_paneHeight = 0; // the pane's height when it was last hidden
};
