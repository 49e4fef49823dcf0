// SPDX-License-Identifier: MIT
#include "UnitFacts.h"

#include "project/FileBytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

struct UnitFactsText
{
    Q_DECLARE_TR_FUNCTIONS(UnitFacts)
};

constexpr qint64 MaxTranscriptBytes = 64 * 1024 * 1024;

// The transcript's escapes undone: \r, \n, \\ and \xHH (a byte that is no text; kept as its character).
QString unescaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar n = text.at(++i);
        if (n == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (n == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (n == QLatin1Char('x') && i + 2 < text.size()) {
            bool ok = false;
            const int code = text.mid(i + 1, 2).toInt(&ok, 16);
            out += ok ? QChar(code) : QChar(QChar::ReplacementCharacter);
            i += 2;
        } else
            out += n;
    }
    return out;
}

enum class Step { Other, Info, Signal, Download };

Step stepOf(const QString& name)
{
    static const QRegularExpression planned(QStringLiteral("^\\d+/\\d+$"));
    if (planned.match(name).hasMatch())
        return Step::Download;
    if (name.contains(QStringLiteral("设备信息")) || name.contains(QLatin1String("device info"), Qt::CaseInsensitive))
        return Step::Info;
    if (name.contains(QStringLiteral("信号")) || name.contains(QLatin1String("signal"), Qt::CaseInsensitive))
        return Step::Signal;
    return Step::Other;
}

} // namespace

UnitFacts UnitFacts::fromTranscript(const QStringList& lines)
{
    // "2025-03-01 09:30:12.204 串口 3/133 第1次 接收 \r\nOK\r\n" in either language.
    // The connection's name in either language; the English ones hold a space.
    static const QString stamp = QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}) "
                                                "(串口|云服务器|serial port|relay server) ");
    static const QRegularExpression traffic(
        stamp + QStringLiteral("(.+?) (?:第(\\d+)次|attempt (\\d+)) (接收|received|发送|sent) ?(.*)$"));
    static const QRegularExpression result(stamp + QStringLiteral("(?:结果|result) (.*)$"));
    UnitFacts facts;
    Step lastAction = Step::Other;
    QString answer; // the running query's answer
    QSet<QString> confirmedSteps;
    QHash<QString, QString> received; // per download step and attempt
    int total = 0;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1); // a transcript saved with CR LF
        if (const QRegularExpressionMatch m = traffic.match(line); m.hasMatch()) {
            const QString name = m.captured(3);
            const Step step = stepOf(name);
            const bool in = m.captured(6) == QStringLiteral("接收") || m.captured(6) == QLatin1String("received");
            if (step != lastAction) {
                answer.clear();
                if (step == Step::Download) {
                    confirmedSteps.clear();
                    received.clear();
                }
                lastAction = step;
            }
            if (step == Step::Download) {
                total = name.section(QLatin1Char('/'), 1).toInt();
                const QString key = name + QLatin1Char('#') + m.captured(4) + m.captured(5);
                if (in) {
                    received[key] += unescaped(m.captured(7));
                    if (received.value(key).contains(QLatin1String("OK")))
                        confirmedSteps.insert(name);
                }
            } else if (in) {
                answer += unescaped(m.captured(7));
            }
            continue;
        }
        const QRegularExpressionMatch r = result.match(line);
        if (!r.hasMatch())
            continue;
        if (lastAction == Step::Info)
            facts.infoAnswer = answer;
        else if (lastAction == Step::Signal)
            facts.signalAnswer = answer;
        else if (lastAction == Step::Download) {
            facts.downloadKnown = true;
            facts.downloadResult = r.captured(3);
            facts.downloadTime = QDateTime::fromString(r.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            facts.total = total;
            facts.confirmed = int(confirmedSteps.size());
            facts.downloadSucceeded = facts.confirmed == total && total > 0;
        }
        lastAction = Step::Other;
        answer.clear();
    }
    return facts;
}

bool UnitFacts::readTranscript(const QString& path, UnitFacts* facts, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = UnitFactsText::tr("通讯记录“%1”打不开：%2").arg(FileBytes::displayName(path), file.errorString());
        return false;
    }
    if (file.size() > MaxTranscriptBytes) {
        *error = UnitFactsText::tr("通讯记录“%1”太大。").arg(FileBytes::displayName(path));
        return false;
    }
    *facts = fromTranscript(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')));
    return true;
}
