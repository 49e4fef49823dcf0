/*
 * Runs the download command against a simulated unit and checks when the content check lets the
 * commands through. initTestCase writes two project files, one clean and one with two findings,
 * and download() sends one of them per row, with or without --force. A row then compares the exit
 * code, the findings on stderr and what the unit logged. The expected bytes come from the
 * program's own `commands` output for the same file.
 */
#include "CliRun.h"
#include "DownloadFixtures.h"
#include "DtusimProcess.h"

#include "cli/CliLink.h"
#include "project/ProjectFile.h"

#include <QTemporaryDir>
#include <QTest>

// `dtuconf-cli download` checks the content after the checks that exist: a project with findings is refused
// with the list and exit status 1, unless --force; a clean project downloads as before.
class TestDownloadContentCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CliLink::setTiming({20, 100, 40, 200});
        Project project;
        project.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
        DownloadFixtures::fillTable(project.table, 3);
        QString error;
        QVERIFY(writeProjectFile(path("clean.cloudv22"), project, &error));
        // Edited after the first write, so clean.cloudv22 stays without findings. The bind name V0
        // now stands in slots 0 and 1, reported as variables 1 and 2.
        QVERIFY(project.table.slot(1).setTextBytes(VariableRecord::Text::BindName, "V0"));
        QVERIFY(project.settings.mqtt.setTextBytes(Mqtt::Port, "abc"));
        QVERIFY(writeProjectFile(path("findings.cloudv22"), project, &error));
    }

    void download_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("findingLines");
        QTest::newRow("clean") << "clean.cloudv22" << false << 0 << true << 0;
        QTest::newRow("clean, --force changes nothing") << "clean.cloudv22" << true << 0 << true << 0;
        QTest::newRow("findings refuse") << "findings.cloudv22" << false << 1 << false << 2;
        QTest::newRow("findings with --force") << "findings.cloudv22" << true << 0 << true << 2;
    }

    void download()
    {
        QFETCH(QString, file);
        QFETCH(bool, force);
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        QStringList args{"download", path(file), "--port", sim.ptyPath()};
        if (force)
            args.insert(2, QStringLiteral("--force"));
        const CliRun run(args);
        QTEST(run.code, "code");
        const QStringList lines = run.errText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QFETCH(int, findingLines);
        if (findingLines > 0) {
            QVERIFY2(lines.size() >= findingLines + 1, run.err.constData());
            QVERIFY(lines.at(1).contains(QStringLiteral("对接名称“V0”重复：第1、2个变量。")));
            QVERIFY(lines.at(2).contains(QStringLiteral("MQTT协议的“MQTT端口号”（abc）不是1到65535之间的数字。")));
        } else {
            QVERIFY2(run.err.isEmpty(), run.err.constData());
        }
        QFETCH(bool, sent);
        // Gives bytes still on their way time to reach the log, so that an empty log means nothing
        // was sent.
        QTest::qWait(50);
        if (sent)
            QCOMPARE(sim.logged(), CliRun({"commands", path(file)}).out);
        else
            QCOMPARE(sim.logged(), QByteArray());
    }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestDownloadContentCheck)
#include "tst_DownloadContentCheck.moc"
