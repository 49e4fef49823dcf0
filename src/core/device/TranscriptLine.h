// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>

// One line of the transcript, as a value. The 通讯记录 pane shows the time and the words; a saved transcript (the
// pane's file, --log, a batch's --log-dir) has fixed ASCII fields before the same words, the same in every
// interface language, which is all a program reads back (UnitFacts::fromTranscript):
//
//   2025-03-01 09:30:12.150 serial 3/12 1 rx \r\nOK\r\n 串口 3/12 第1次 接收 \r\nOK\r\n
//
// time (local, to the millisecond), connection ("serial", "relay"), step, attempt, event and data, each a token
// without spaces ("-" for none), then the words. Steps: "enter-config", "info", "signal", "reboot", "query",
// "download", or "k/n" for the k-th of a download's n commands. Data, escaped as \r, \n, \\ and \xHH (every byte
// outside "!" to "~"): the bytes of "tx" and "rx" with their secret fields masked; the result of "end"
// (ResultCode's name, and for a download ",confirmed/total"); the kind of a "fault"; the port's name of "open";
// the remote ID of "connect" (never the password).
struct TranscriptLine
{
    enum class Event {
        Open,       // the serial port opened
        Close,      // the serial port closed
        Connect,    // the relay connected
        Disconnect, // the relay connection ended
        Login,      // the relay's login went out (its bytes are never shown)
        Note,       // information
        Fault,      // the connection failed
        Start,      // an action started
        Sent,       // a command's bytes went out
        Received,   // bytes came in
        FellBack,   // fast pacing gave way to classic
        Stop,       // the user asked a download to stop
        End,        // an action ended
    };

    QDateTime time;
    ConnectionKind connection = ConnectionKind::Serial;
    Event event = Event::Note;
    QString step;    // as above; empty for none
    int attempt = 0; // from 1; 0 for none
    QByteArray data; // as above, unescaped
    QString words; // in the interface language, from the connection's name on: "串口 3/12 第1次 接收 \r\nOK\r\n"

    // The pane's line: the time and the words.
    QString shown() const;
    // A saved transcript's line.
    QString saved() const;
    // A saved line read back; false for a line of another form (words alone are not read).
    static bool parse(const QString& saved, TranscriptLine* line);

    static QString eventName(Event event);
    // The bytes as the data field holds them, and back.
    static QString escaped(const QByteArray& bytes);
    static QByteArray unescaped(const QString& field);
};

Q_DECLARE_METATYPE(TranscriptLine)
