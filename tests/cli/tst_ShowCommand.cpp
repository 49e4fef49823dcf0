#include "CliRun.h"
#include "ProjectSamples.h"
#include "project/ProjectFile.h"
#include "project/VariableRow.h"

#include <QRegularExpression>

#include <QTemporaryDir>
#include <QTest>

class TestShowCommand : public QObject
{
    Q_OBJECT

private slots:
    void secretsAreMasked_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("line");
        QTest::newRow("MQTT password") << 0 << int(Mqtt::Password) << "mqtt.password: ******";
        QTest::newRow("组态云 device key") << 2 << int(Zty::DeviceKey) << "zty.deviceKey: ******";
    }

    void secretsAreMasked()
    {
        QFETCH(int, protocol);
        QFETCH(int, field);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.cloudv22"));
        Project project = ProjectSamples::project(protocol, 2);
        const QString secret = QStringLiteral("秘密Key123");
        QString error;
        QVERIFY(project.settings.record(protocol)->setText(field, secret, &error));
        QVERIFY(WriteProjectFile(path, project, &error));

        const CliRun run({QStringLiteral("show"), path});
        QCOMPARE(run.code, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY(!out.contains(secret));
        QVERIFY(!out.contains(QStringLiteral("Key123")));
        QFETCH(QString, line);
        QVERIFY2(out.contains(line + QLatin1Char('\n')), qPrintable(out));
        // The variable list: a header line and one line per variable with the 18 columns behind the index.
        const QStringList lines = out.split(QLatin1Char('\n'));
        const int header = int(lines.indexOf(QRegularExpression(QStringLiteral("^#\\t站地址.*"))));
        QVERIFY(header > 0);
        QCOMPARE(lines.at(header + 1).split(QLatin1Char('\t')).size(), 19);
        QCOMPARE(lines.at(header + 2).split(QLatin1Char('\t')).mid(1), FillVariableRow(project.table.slot(1)));
    }

    void emptySecretShowsEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.cloudv22"));
        Project project;
        QString error;
        QVERIFY(WriteProjectFile(path, project, &error));
        const CliRun run({QStringLiteral("show"), path});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.contains("mqtt.password: \n"));
        QVERIFY(run.out.contains("variables: 0\n"));
    }

    void controlCharactersCannotBreakLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.cloudv22"));
        Project project = ProjectSamples::project(1, 1);
        QVERIFY(project.table.slot(0).setTextBytes(VariableRecord::Text::VarName, "a\nb\x1b[2J"));
        QVERIFY(project.settings.tcp.setTextBytes(Tcp::Host, "h\tx"));
        QString error;
        QVERIFY(WriteProjectFile(path, project, &error));
        const CliRun run({QStringLiteral("show"), path});
        QCOMPARE(run.code, 0);
        QVERIFY(!run.out.contains('\x1b'));
        QVERIFY2(run.out.contains("tcp.host: h\\x09x\n"), run.out.constData());
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.at(lines.size() - 2).split('\t').value(6), QByteArray("a\\x0ab\\x1b[2J"));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no file") << QStringList{} << 2;
        QTest::newRow("two files") << QStringList{"a.cloudv22", "b.cloudv22"} << 2;
        QTest::newRow("missing file") << QStringList{"/nonexistent/p.cloudv22"} << 1;
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        const CliRun run(QStringList{QStringLiteral("show")} + args);
        QTEST(run.code, "exitCode");
        QVERIFY2(run.oneErrorLine(), run.err.constData());
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestShowCommand)
#include "tst_ShowCommand.moc"
