#pragma once

#include "project/CommSettings.h"

#include <QString>
#include <QStringList>

// What the settings page holds that the serial-line and upload-period commands read directly from
// its controls: the window fills it from the controls, the CLI from a project file as the page
// would hold it after Open.
struct SettingsPageValues
{
    QString baudText = QStringLiteral("9600");
    QString bitsText = QStringLiteral("8");
    int parityIndex = 0;
    QString stopText = QStringLiteral("1");
    int replyWait = 100;                            // value of the reply-wait entry
    int commandInterval = 200;                      // value of the command-interval entry
    QString uploadPeriodText = QStringLiteral("8"); // text shown in the upload-period box

    // The page after Open restored `settings` over the page's defaults.
    static SettingsPageValues afterOpen(const CommSettings& settings);

    // Items of the serial pick lists, in item-index order.
    static const QStringList& baudItems();   // "9600" .. "115200"
    static const QStringList& bitsItems();   // "7", "8"
    static const QStringList& parityItems(); // "NONE", "EVEN", "ODD"
    static const QStringList& stopItems();   // "1", "2"

    static constexpr int UploadPeriodMin = 8;
    static constexpr int UploadPeriodMax = 3000;
};
