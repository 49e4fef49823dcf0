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
    QStringList captions;     // the caption row; empty: none
    QList<QStringList> rows;
    bool captionColumn = false; // the first column names what the others hold (drawn bold, sized to its texts)
    qreal writingRoomPt = 0;    // the least height of a row, for a value written by hand
};
