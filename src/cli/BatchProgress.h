// SPDX-License-Identifier: MIT
#pragma once

#include "BatchOutcome.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// What a batch shows while it runs. On a terminal: one line per running unit (name, step, position) and a
// line of done / total, redrawn in place at most ten times a second, with each unit's end line kept above
// them. Otherwise one line per unit as it ends, so a log file or a pipe gets no control characters.
class BatchProgress : public QObject
{
    Q_OBJECT
public:
    BatchProgress(QIODevice& device, bool terminal, int total, QObject* parent = nullptr);

    void unitStarted(const QString& unit);
    void unitStep(const QString& unit, const QString& step);
    void unitPosition(const QString& unit, int position);
    // Whether positions are drawn (on a terminal only): otherwise nobody needs them.
    bool showsPositions() const { return m_terminal; }
    void unitFinished(const BatchOutcome& outcome);
    // Draws what is pending and leaves the cursor below it.
    void finish();

    // A line about one unit that is not its end, e.g. why a unit done before runs again.
    void note(const QString& unit, const QString& text);

    // "unit-07：成功，131/131 条命令，52.6 秒" or "unit-08：失败（下载配置）下载失败！…", in the interface language.
    static QString endLine(const BatchOutcome& outcome);
    static QString resultWord(ResultGroup result);

private:
    struct Running
    {
        QString step;
        int position = -1;
    };

    void changed();
    void redraw();
    QString countsLine() const;

    QIODevice& m_device;
    bool m_terminal;
    int m_total;
    int m_done = 0;
    int m_failed = 0;
    // By name: a thousand units at once each report every command's position.
    QHash<QString, Running> m_running;
    QStringList m_order; // the running units in the order they started
    QStringList m_ended; // end lines not yet drawn
    int m_drawnLines = 0;
    QTimer m_redraw;
};
