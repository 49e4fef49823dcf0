// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "ProjectSamples.h"
#include "TestMain.h"
#include "project/ProjectFile.h"
#include "project/VariableRow.h"

#include <QFile>
#include <QRegularExpression>

#include <QTemporaryDir>
#include <QTest>

// Runs the show command on project files and checks the text it prints. Each test builds a
// project, writes it to a temporary directory of its own and matches the output, so the tests
// share no state and can run in any order. They cover masked secrets, escaped control characters,
// stored values that have no valid setting, and command lines that are refused. One test also runs
// the commands command on the same file, so that what show tells about the serial line is held
// against what a download would send.
class TestShowCommand : public QObject
{
    Q_OBJECT

private slots:
    void secretsAreMasked_data()
    {
        // The number picks both the sample project and the settings record that holds the secret;
        // the field is a plain int because each record has an enumeration of its own.
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("line");
        QTest::newRow("MQTT password") << 0 << int(Mqtt::Password) << "mqtt.password: ******";
        QTest::newRow("组态云 device key") << 2 << int(ScadaCloud::DeviceKey) << "zty.deviceKey: ******";
    }

    void secretsAreMasked()
    {
        QFETCH(int, protocol);
        QFETCH(int, field);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.cloudv22"));
        Project project = ProjectSamples::project(protocol, 2);
        // Eight characters against a mask of six, so the mask does not give the length away. The
        // Latin half is searched for separately below, in case just the Chinese half were masked
        // or garbled.
        const QString secret = QStringLiteral("秘密Key123");
        QString error;
        QVERIFY(project.settings.record(protocol)->setText(field, secret, &error));
        QVERIFY(writeProjectFile(path, project, &error));

        const CliRun run({QStringLiteral("show"), path});
        QCOMPARE(run.code, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY(!out.contains(secret));
        QVERIFY(!out.contains(QStringLiteral("Key123")));
        QFETCH(QString, line);
        // With the line break included, nothing may follow the six asterisks.
        QVERIFY2(out.contains(line + QLatin1Char('\n')), qPrintable(out));
        // The variable list: a header line and one line per variable with the 18 columns behind the index.
        const QStringList lines = out.split(QLatin1Char('\n'));
        const int header = int(lines.indexOf(QRegularExpression(QStringLiteral("^#\\t站地址.*"))));
        // indexOf() gives -1 when no line matches, and 0 would mean that the settings before the
        // list are gone; both fail here.
        QVERIFY(header > 0);
        // 19 is the index and the 18 columns behind it.
        QCOMPARE(lines.at(header + 1).split(QLatin1Char('\t')).size(), 19);
        // Two lines below the header is the second variable, slot 1. mid(1) drops the index, which
        // fillVariableRow() does not supply.
        QCOMPARE(lines.at(header + 2).split(QLatin1Char('\t')).mid(1), fillVariableRow(project.table.slot(1)));
    }

    void emptySecretShowsEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.cloudv22"));
        Project project;
        QString error;
        QVERIFY(writeProjectFile(path, project, &error));
        const CliRun run({QStringLiteral("show"), path});
        QCOMPARE(run.code, 0);
        // An empty password is shown as empty, not as asterisks, so a reader can tell that none is
        // set. The blank after the colon stays.
        QVERIFY(run.out.contains("mqtt.password: \n"));
        QVERIFY(run.out.contains("variables: 0\n"));
    }

    void controlCharactersCannotBreakLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.cloudv22"));
        Project project = ProjectSamples::project(1, 1);
        // A line break would split the variable's row and an escape sequence would reach the
        // terminal, so both must come out as \x and two hex digits.
        QVERIFY(project.table.slot(0).setTextBytes(VariableRecord::Text::VarName, "a\nb\x1b[2J"));
        QVERIFY(project.settings.tcp.setTextBytes(Tcp::Host, "h\tx"));
        QString error;
        QVERIFY(writeProjectFile(path, project, &error));
        const CliRun run({QStringLiteral("show"), path});
        QCOMPARE(run.code, 0);
        QVERIFY(!run.out.contains('\x1b'));
        QVERIFY2(run.out.contains("tcp.host: h\\x09x\n"), run.out.constData());
        const QList<QByteArray> lines = run.out.split('\n');
        // The output ends with a line break, so split() leaves an empty last element and the one
        // variable is at size() - 2. Its name is in column 6; an unescaped line break would have
        // moved it.
        QCOMPARE(lines.at(lines.size() - 2).split('\t').value(6), QByteArray("a\\x0ab\\x1b[2J"));
    }

    // For every line-setting code (bits 6-9 carry nothing), `show` names exactly the baud, data bits, parity
    // and stop bits that the serial-line command of `commands` sends, and the upload period as it goes out.
    void showAgreesWithCommandsForEveryLineCode()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("line.cloudv22"));
        // The groups of both patterns run in the same order: baud, data bits, parity, stop bits.
        // They can be compared one by one, except that show gives the parity as a word and the
        // command as a number.
        const QRegularExpression shown(QStringLiteral(
            "^serialCode: 0x[0-9a-f]{4} \\((\\d+) baud, (\\d+) data bits, parity (\\w+), (\\d+) stop bits?"));
        const QRegularExpression sent(QStringLiteral("AT\\+UARTCFG@(\\d+),(\\d+),(\\d+),(\\d+),"));
        // The position is the number the command sends: NONE 0, EVEN 1, ODD 2. An unknown word
        // gives -1, which the digits of the command can never equal.
        const QStringList parities{"NONE", "EVEN", "ODD"};
        Project project;
        project.settings.uploadPeriod = 0; // sent as 8, the upload-period box's least value
        // Steps through the low six bits and then jumps over bits 6-9: 0x003F + 0x3C1 = 0x0400.
        // That makes 64 * 64 = 4096 codes in place of 65536, ending when 0xFC3F + 0x3C1 reaches
        // 0x10000.
        for (int code = 0; code < 0x10000; code += (code & 0x3F) == 0x3F ? 0x3C1 : 1) {
            project.settings.serialCode = quint16(code);
            QFile file(path); // written plainly: a save's flush to disk 4096 times over only costs time here
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(encodeProjectFile(project));
            // Closing writes out the buffered bytes; the commands below open the file by its path
            // and would otherwise find it incomplete.
            file.close();
            const CliRun show({QStringLiteral("show"), path});
            const CliRun commands({QStringLiteral("commands"), path});
            QCOMPARE(show.code, 0);
            QCOMPARE(commands.code, 0);
            const QStringList showLines = show.outText().split(QLatin1Char('\n'));
            const QRegularExpressionMatch s = shown.match(showLines.first());
            const QRegularExpressionMatch c = sent.match(QString::fromLatin1(commands.out));
            // Needed before the comparison: two failed matches would both capture empty strings.
            QVERIFY2(s.hasMatch() && c.hasMatch(), qPrintable(showLines.first()));
            const QString where = QStringLiteral("code 0x%1").arg(code, 4, 16, QLatin1Char('0'));
            QVERIFY2(s.captured(1) == c.captured(1) && s.captured(2) == c.captured(2) &&
                         QString::number(parities.indexOf(s.captured(3))) == c.captured(3) &&
                         s.captured(4) == c.captured(4),
                     qPrintable(where + QLatin1Char(' ') + showLines.first() + QStringLiteral(" / ") +
                                QString::fromLatin1(commands.out)));
            QVERIFY(commands.out.contains("AT+HEARTIME@8\r\n"));
            QCOMPARE(showLines.at(1), QStringLiteral("uploadPeriod: 8 (stored 0, held within 8..3000)"));
        }
    }

    void codeWithoutASettingIsNamed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.cloudv22"));
        Project project;
        project.settings.serialCode = 0x0812; // stop-bit code 2: the box has no third item
        project.settings.protocol = CommSettings::ProtocolScadaCloud;
        QString error;
        QVERIFY(writeProjectFile(path, project, &error));
        const CliRun run({QStringLiteral("show"), path});
        QVERIFY2(
            run.outText().startsWith(QStringLiteral("serialCode: 0x0812 (9600 baud, 8 data bits, parity NONE, 1 stop "
                                                    "bit; stop-bit code 2 without a setting, sent as the default)\n")),
            run.out.constData());
        QVERIFY(run.outText().contains(QStringLiteral("zty.heartbeat: 20 (fixed)\n")));

        // The file format takes a protocol number that does not exist, so show has to describe
        // such a project, though it cannot be downloaded.
        project.settings.protocol = 7;
        QVERIFY(writeProjectFile(path, project, &error));
        const CliRun none({QStringLiteral("show"), path});
        QVERIFY2(none.outText().contains(QStringLiteral("protocol: 7 (no such protocol: a download is refused)\n")),
                 none.out.constData());
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // A wrong number of files is a command line error, code 2; a file that cannot be read is a
        // failure of the work, code 1.
        QTest::newRow("no file") << QStringList{} << 2;
        QTest::newRow("two files") << QStringList{"a.cloudv22", "b.cloudv22"} << 2;
        QTest::newRow("missing file") << QStringList{"/nonexistent/p.cloudv22"} << 1;
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        const CliRun run(QStringList{QStringLiteral("show")} + args);
        QTEST(run.code, "exitCode");
        // A wrong command line may be answered with the usage of show in place of a single error
        // line, so either form passes.
        QVERIFY2(run.oneErrorLine() || run.usageFollows("show"), run.err.constData());
        QVERIFY(run.out.isEmpty());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestShowCommand)
#include "tst_ShowCommand.moc"
