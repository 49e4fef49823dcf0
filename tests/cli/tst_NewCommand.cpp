// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "ProjectSamples.h"
#include "TestMain.h"

#include "project/PageDefaults.h"
#include "project/ProjectLoader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs the new command through CliRun and checks the project it leaves on disk. Accepted command
// lines are loaded back and compared with PageDefaults for the same protocol number, then handed
// to the commands command to show that they can be used at once. Refused ones must explain
// themselves and leave an existing file alone. Each data row works in a fresh temporary folder, so
// rows cannot see each other's files.
class TestNewCommand : public QObject
{
    Q_OBJECT

private slots:
    void writesThePagesDefaults_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("protocol");
        // The number is the one PageDefaults::newProject() takes; without an option the expected
        // project is that of protocol 0.
        QTest::newRow("JSON, MQTT by default") << QStringList{} << "n.json" << 0;
        QTest::newRow("project file, TCP") << QStringList{"--protocol", "tcp"} << "n.cloudv22" << 1;
        QTest::newRow("组态云, option first") << QStringList{"--protocol", "zty"} << "n.json" << 2;
        QTest::newRow("HTTP in capitals") << QStringList{"--protocol", "HTTP"} << "n.cloudv22" << 3;
    }

    void writesThePagesDefaults()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, name);
        QFETCH(int, protocol);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const CliRun run(QStringList{"new"} + options + QStringList{path});
        QVERIFY2(run.code == 0, run.err.constData());
        Project written;
        QString error;
        QVERIFY2(loadProject(path, written, &error), qPrintable(error));
        // meaningDifference() gives a text, and an empty one means that the two projects agree.
        QCOMPARE(ProjectSamples::meaningDifference(written, PageDefaults::newProject(protocol)), QString());
        // The new project is one a download takes as it stands.
        QCOMPARE(CliRun({"commands", path}).code, 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("no file") << QStringList{"new"} << 2;
        // A leading @ marks a file in the row's temporary folder: @n.json becomes n.json inside
        // it.
        QTest::newRow("unknown protocol") << QStringList{"new", "@n.json", "--protocol", "coap"} << 2;
        QTest::newRow("protocol missing") << QStringList{"new", "@n.json", "--protocol"} << 2;
        QTest::newRow("no project form") << QStringList{"new", "@n.xlsx"} << 2;
        QTest::newRow("two files") << QStringList{"new", "@a.json", "@b.json"} << 2;
        QTest::newRow("an existing project is not replaced") << QStringList{"new", "@old.json"} << 1;
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        QFile old(dir.filePath(QStringLiteral("old.json")));
        // old.json exists in every row, so each refusal also shows that a file already there keeps
        // its content.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("{}");
        old.close();
        for (QString& a : args)
            if (a.startsWith(QLatin1Char('@')))
                a = dir.filePath(a.mid(1));
        const CliRun run(args);
        QTEST(run.code, "code");
        QVERIFY2(run.oneErrorLine() || run.usageFollows("new"), run.err.constData());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("{}"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("n.json"))));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestNewCommand)
#include "tst_NewCommand.moc"
