#pragma once

#include <QCoreApplication>
#include <QString>

// The batch's own words for a unit's steps and ends. The report keeps them in the source words, so that it
// reads the same whatever language the screen was in and a resumed run reads it back; the screen shows them
// in the interface language.
struct BatchWords
{
    Q_DECLARE_TR_FUNCTIONS(BatchWords)
public:
    static const char* const connecting;
    static const char* const enteringConfig;
    static const char* const downloading;
    static const char* const queryingInfo;
    static const char* const queryingSignal;
    static const char* const restarting;
    static const char* const openingPort;
    static const char* const connectingRelay;
    static const char* const stopped;
    static const char* const notStarted;
    static const char* const noAnswer;
    static const char* const doneBefore; // %1: the report resumed from

    // The word as the report holds it.
    static QString reported(const char* word) { return QString::fromUtf8(word); }
    // A text of the report as the screen shows it: the batch's own words translated, any other (a device's
    // answer, a message already in the interface language) as it is.
    static QString shown(const QString& reportText);
};
