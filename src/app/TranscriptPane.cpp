// SPDX-License-Identifier: MIT
#include "TranscriptPane.h"

#include "FileDialogs.h"

#include "ui/common/Prompt.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Keeps the transcript twice: as shown, in a read-only text box, and in its saved form, in a list
// that saveToFile() writes out. append() and appendLine() add to both, and clear() empties both.
// Each drops its oldest entries beyond MaxLines, so the two match as long as an entry is a single
// line. text() returns the shown form, not the saved one.
TranscriptPane::TranscriptPane(QWidget* parent)
    : QWidget(parent), m_lines(new QPlainTextEdit(this)), m_save(new QPushButton(tr("保存记录…"), this)),
      m_clear(new QPushButton(tr("清空"), this))
{
    setObjectName(QStringLiteral("TranscriptPane"));
    m_lines->setObjectName(QStringLiteral("TranscriptText"));
    m_lines->setReadOnly(true);
    m_lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text box drops its oldest lines by itself; keep() has to do the same for the saved ones.
    m_lines->setMaximumBlockCount(MaxLines);
    m_save->setObjectName(QStringLiteral("ButtonSaveTranscript"));
    m_clear->setObjectName(QStringLiteral("ButtonClearTranscript"));
    for (QPushButton* b : {m_save, m_clear})
        b->setAutoDefault(false);

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(tr("通讯记录"), this));
    head->addStretch(1);
    head->addWidget(m_save);
    head->addWidget(m_clear);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(head);
    layout->addWidget(m_lines);

    connect(m_save, &QPushButton::clicked, this, &TranscriptPane::saveToFile);
    connect(m_clear, &QPushButton::clicked, this, &TranscriptPane::clear);
}

int TranscriptPane::heightForLines(int lines) const
{
    // The scroll bar's height is counted even while no line is long enough to need it, so that its
    // appearing does not take a line away. The document margin lies above and below the text and
    // may be a fraction, hence rounded up.
    const int text = lines * m_lines->fontMetrics().lineSpacing() +
                     2 * int(std::ceil(m_lines->document()->documentMargin())) + 2 * m_lines->frameWidth() +
                     m_lines->horizontalScrollBar()->sizeHint().height();
    const QMargins margins = layout()->contentsMargins();
    const int head = std::max(m_save->sizeHint().height(), m_clear->sizeHint().height());
    return margins.top() + head + layout()->spacing() + text + margins.bottom();
}

void TranscriptPane::append(const TranscriptLine& line)
{
    m_lines->appendPlainText(line.shown());
    keep(line.saved());
}

void TranscriptPane::appendLine(const QString& line)
{
    m_lines->appendPlainText(line);
    keep(line);
}

void TranscriptPane::keep(const QString& saved)
{
    // One line comes in per call, so taking out one is enough to hold the limit: the 10001st
    // pushes out the first.
    m_saved.append(saved);
    // As many as the text shows.
    if (m_saved.size() > MaxLines)
        m_saved.removeFirst();
}

void TranscriptPane::clear()
{
    m_lines->clear();
    m_saved.clear();
}

QString TranscriptPane::text() const
{
    return m_lines->toPlainText();
}

void TranscriptPane::saveToFile()
{
    // Named after the moment, so that the records of a day's units do not replace each other.
    const QString name = tr("通讯记录") + QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-HHmm"));
    const QString path = FileDialogs::saveFileName(this, FileDialogs::Transcript, tr("保存通讯记录"),
                                                   FileDialogs::textFilter(), QStringLiteral("txt"), true,
                                                   FileDialogs::suggestedName(QString(), name, QStringLiteral("txt")));
    if (path.isEmpty())
        return;
    // QSaveFile writes beside the target and replaces it only on commit(), so a failed save leaves
    // an earlier file of that name as it was.
    QSaveFile file(path);
    QString text = m_saved.join(QLatin1Char('\n'));
    // join() puts breaks only between lines, so the last one gets its own here; an empty
    // transcript gives an empty file.
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Prompt::error(this, tr("%1：%2").arg(path, file.errorString()), tr("保存记录失败！"));
}
