#pragma once

#include "project/CommSettings.h"

#include <QString>
#include <QStringList>

// What the settings page holds that the serial-line and upload-period commands read directly from
// its controls: the window fills it from the controls, the CLI from a project file as the page
// would hold it after Open.
struct LineCommandValues
{
    QString baudText = QStringLiteral("9600");
    QString bitsText = QStringLiteral("8");
    int parityIndex = 0;
    QString stopText = QStringLiteral("1");
    int replyWait = 100;                            // value of the reply-wait entry
    int commandInterval = 200;                      // value of the command-interval entry
    QString uploadPeriodText = QStringLiteral("8"); // text shown in the upload-period box

    // The page after Open restored `settings` over the page's defaults: the line boxes as
    // LineSettings::fromSerialCode decodes them, the upload period held within the box's range.
    static LineCommandValues fromSettings(const CommSettings& settings);

    static constexpr int UploadPeriodMin = 8;
    static constexpr int UploadPeriodMax = 3000;
};
