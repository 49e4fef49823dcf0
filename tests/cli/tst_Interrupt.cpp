// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "DownloadFixtures.h"
#include "DtusimProcess.h"
#include "RelayCredentials.h"
#include "TestMain.h"

#include "cli/CliLink.h"
#include "project/ProjectFile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

} // namespace

// Ctrl+C (SIGINT) or SIGTERM during `dtuconf-cli download`, the real program against dtusim: the download
// stops between two commands, says how far it got, exits with 130, and the unit takes the next download.
class TestInterrupt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Project project;
        project.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
        DownloadFixtures::fillTable(project.table, 20);
        QString error;
        QVERIFY2(writeProjectFile(m_dir.filePath("twenty.cloudv22"), project, &error), qPrintable(error));
        CliLink::setTiming({20, 100, 40, 200});
    }

    void stopsBetweenCommands_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("serial, SIGINT") << false << int(SIGINT) << QStringList();
        QTest::newRow("relay, SIGINT") << true << int(SIGINT) << QStringList();
        QTest::newRow("serial, SIGTERM, fast") << false << int(SIGTERM) << QStringList{"--fast", "--gap-ms", "40"};
    }

    void stopsBetweenCommands()
    {
        QFETCH(bool, relay);
        QFETCH(int, signal);
        QFETCH(QStringList, options);
        DtusimProcess sim;
        QVERIFY(sim.startConnection(relay, {}, Id, Password));
        const QStringList connection = sim.cliConnection();
        // The real waits: the process is stopped during the download, not after it.
        QProcess cli;
        cli.start(cliBinary(), QStringList{"download", m_dir.filePath("twenty.cloudv22")} + options + connection);
        QVERIFY(cli.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.logged().count("\r\n") >= 3, 20000);
        ::kill(pid_t(cli.processId()), signal);
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 130);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QCOMPARE(cli.readAllStandardOutput(), QByteArray());
        const QRegularExpression stopped(QStringLiteral(
            "^dtuconf-cli: 下载已停止：已确认 (\\d+) / (\\d+) 条命令，设备中的配置不完整，请重新下载。\n$"));
        const QRegularExpressionMatch match = stopped.match(err);
        QVERIFY2(match.hasMatch(), qPrintable(err));
        const int confirmed = match.captured(1).toInt();
        QCOMPARE(match.captured(2).toInt(), relay ? 23 : 25);
        QVERIFY(confirmed >= 3 && confirmed < match.captured(2).toInt());
        // Each command the unit received was confirmed: nothing was cut off half-way.
        QCOMPARE(int(sim.logged().count("\r\n")), confirmed);

        // The unit is usable at once: the next download is taken up whole.
        const QByteArray before = sim.logged();
        const CliRun again(QStringList{"download", m_dir.filePath("twenty.cloudv22")} + connection);
        QCOMPARE(again.code, 0);
        const CliRun plan({"commands", m_dir.filePath("twenty.cloudv22"), "--connection", relay ? "relay" : "serial"});
        QCOMPARE(sim.logged(), before + plan.out);
    }

private:
    QTemporaryDir m_dir;
};

DTUCONF_TEST_GUILESS_MAIN(TestInterrupt)
#include "tst_Interrupt.moc"
