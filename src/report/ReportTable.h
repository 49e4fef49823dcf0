// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One table of the report: a heading, a caption row and rows of texts. A table that goes on to another page
// starts there with its continued heading and its caption row again.
struct ReportTable
{
    QString heading;          // empty: none
    QString continuedHeading; // on the pages after the first
    QString note;             // a line under the heading, on the first page only; empty: none
    QStringList captions;     // the caption row; empty: none
    QList<QStringList> rows;
    // The columns go in pairs of a caption and its value: each even column names the value beside it (drawn
    // bold, sized to its texts), the values take the room left.
    bool pairColumns = false;
    qreal writingRoomPt = 0; // the least height of a row, for a value written by hand
};
