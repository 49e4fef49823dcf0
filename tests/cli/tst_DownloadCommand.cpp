#include "CliRun.h"
#include "DownloadFixtures.h"
#include "DtusimProcess.h"

#include "cli/CliCommands.h"
#include "cli/CliLink.h"
#include "project/ProjectFile.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Id = QStringLiteral("12345678");
const QString Password = QStringLiteral("1234");

} // namespace

// `dtuconf-cli download` end to end: what dtusim receives is what `dtuconf-cli commands` says a
// download sends, and the first command the unit does not confirm ends the run.
class TestDownloadCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CliLink::setTiming({20, 100, 40, 200});
        Project project;
        project.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
        DownloadFixtures::fillTable(project.table, 5);
        QString error;
        QVERIFY2(WriteProjectFile(path("five.cloudv22"), project, &error), qPrintable(error));
        project.settings.protocol = 7; // no channel command exists for it
        QVERIFY(WriteProjectFile(path("refused.cloudv22"), project, &error));
    }

    void download_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("sentCommands"); // commands of the plan that reached the unit
        QTest::addColumn<int>("repeatsOfLast");
        QTest::addColumn<QString>("message");

        // Serial, MQTT: clear, channel, device ID, serial line, upload period, then 5 variables.
        QTest::newRow("serial: all confirmed") << "serial" << QStringList() << 0 << 10 << 1 << "下载成功！";
        QTest::newRow("relay: all confirmed") << "relay" << QStringList() << 0 << 8 << 1 << "下载成功！";
        QTest::newRow("serial: OK split, NUL-led")
            << "serial" << QStringList{"--split", "--split-gap", "30", "--nul-lead"} << 0 << 10 << 1 << "下载成功！";
        QTest::newRow("serial: ERROR to the third variable")
            << "serial" << QStringList{"--error-on", "8"} << 1 << 8 << 3 << "下载失败！";
        QTest::newRow("relay: ERROR to the third variable")
            << "relay" << QStringList{"--error-on", "6"} << 1 << 6 << 3 << "下载失败！";
        QTest::newRow("relay: hangs up at the serial-line command")
            << "relay" << QStringList{"--hangup-after", "1"} << 1 << 2 << 1 << "下载失败！";
    }

    void download()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, faults);
        DtusimProcess sim;
        QStringList args{"download", path("five.cloudv22")};
        if (road == QLatin1String("relay")) {
            QVERIFY(sim.start(QStringList{"--relay", "--port", "0", "--id", Id, "--password", Password} + faults));
            args << "--relay" << QStringLiteral("127.0.0.1:%1").arg(sim.relayPort()) << "--id" << Id << "--password"
                 << Password;
        } else {
            QVERIFY(sim.start(faults));
            args << "--port" << sim.ptyPath();
        }
        const CliRun run(args);
        QTEST(run.code, "code");
        QFETCH(QString, message);
        QVERIFY2((run.code == 0 ? QString::fromUtf8(run.out) : run.errText()).contains(message), qPrintable(run.errText()));

        const QList<QByteArray> plan = planCommands(road);
        QFETCH(int, sentCommands);
        QFETCH(int, repeatsOfLast);
        QByteArray expected;
        for (int i = 0; i < sentCommands - 1; ++i)
            expected += plan.at(i);
        expected += plan.at(sentCommands - 1).repeated(repeatsOfLast);
        QCOMPARE(sim.logged(), expected);
        if (run.code == 0) {
            QCOMPARE(sentCommands, plan.size());
            QCOMPARE(sim.logged(), CliRun({"commands", path("five.cloudv22"), "--road", road}).out);
        }
    }

    void refusedPlanSendsNothing()
    {
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        const CliRun run({"download", path("refused.cloudv22"), "--port", sim.ptyPath()});
        QCOMPARE(run.code, 1);
        QVERIFY(!run.errText().isEmpty());
        QTest::qWait(100);
        QCOMPARE(sim.logged(), QByteArray());
    }

    void closedRoadSendsNothing()
    {
        const CliRun run({"download", path("five.cloudv22"), "--port", "/dev/dtuconf-none"});
        QCOMPARE(run.code, 1);
        QVERIFY(run.errText().contains("/dev/dtuconf-none"));
    }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The plan's commands one by one: every download command ends with CR LF.
    QList<QByteArray> planCommands(const QString& road)
    {
        const QByteArray all = CliRun({"commands", path("five.cloudv22"), "--road", road}).out;
        QList<QByteArray> commands;
        for (qsizetype from = 0; from < all.size();) {
            const qsizetype crlf = all.indexOf("\r\n", from);
            const qsizetype end = crlf < 0 ? all.size() : crlf + 2;
            commands.append(all.mid(from, end - from));
            from = end;
        }
        return commands;
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestDownloadCommand)
#include "tst_DownloadCommand.moc"
