/*
 * Keeps the batch's fixed words in their source language and translates them only when they are
 * shown. The constants are marked for the catalogue but stay plain UTF-8, which is also the key
 * shown() looks them up by.
 */
#include "BatchWords.h"

// The context given to each macro must match the one tr() uses in this struct, or the lookup finds
// nothing.
const char* const BatchWords::connecting = QT_TRANSLATE_NOOP("BatchWords", "连接");
const char* const BatchWords::enteringConfig = QT_TRANSLATE_NOOP("BatchWords", "进入配置");
const char* const BatchWords::downloading = QT_TRANSLATE_NOOP("BatchWords", "下载配置");
const char* const BatchWords::queryingInfo = QT_TRANSLATE_NOOP("BatchWords", "查询设备信息");
const char* const BatchWords::queryingSignal = QT_TRANSLATE_NOOP("BatchWords", "查询信号强度");
const char* const BatchWords::restarting = QT_TRANSLATE_NOOP("BatchWords", "重启设备");
const char* const BatchWords::openingPort = QT_TRANSLATE_NOOP("BatchWords", "打开串口");
const char* const BatchWords::connectingRelay = QT_TRANSLATE_NOOP("BatchWords", "连接云服务器");
const char* const BatchWords::stopped = QT_TRANSLATE_NOOP("BatchWords", "已停止");
const char* const BatchWords::notStarted = QT_TRANSLATE_NOOP("BatchWords", "未开始：已停止");
const char* const BatchWords::noAnswer = QT_TRANSLATE_NOOP("BatchWords", "设备无应答");
const char* const BatchWords::doneBefore = QT_TRANSLATE_NOOP("BatchWords", "上次已完成（%1）");

QString BatchWords::shown(const QString& reportText)
{
    // A text the catalogue does not hold comes back unchanged.
    return reportText.isEmpty() ? reportText : tr(reportText.toUtf8().constData());
}
