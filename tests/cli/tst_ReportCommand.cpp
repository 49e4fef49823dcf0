// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "DtusimProcess.h"
#include "PlcProjects.h"
#include "ProjectSamples.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "cli/CliLink.h"
#include "device/UnitFacts.h"
#include "i18n/InterfaceLanguage.h"
#include "project/ProjectLoader.h"
#include "report/ReportApplication.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The text of a PDF as pdftotext reads it back; empty when it cannot.
QString pdfText(const QString& path)
{
    QProcess p;
    // -layout keeps what stands side by side on the page on one text line, which the row patterns
    // below rely on; "-" sends the text to stdout.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The table pdffonts prints, one font a line under two heading lines. It is empty when the tool
// does not start or does not end within a minute, so a caller has to check that fonts were listed
// at all.
QString pdfFonts(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {path});
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the translations from the build tree, so the test needs no installed program. The result
// is false when the language could not be installed.
bool installLanguage(bool english)
{
    return InterfaceLanguage::install(english ? InterfaceLanguage::Language::English
                                              : InterfaceLanguage::Language::Chinese,
                                      QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations"));
}

// The source texts are Chinese, and translate() returns the source text when it finds no
// translation. The answer depends on the language installed at the time of the call, so install it
// first.
QString reportText(const char* text)
{
    return QCoreApplication::translate("CommissioningReport", text);
}

// Site, customer, installer, in this order: partyOptions() and the captions in headerFields() pick
// them by index. Chinese and Latin text are mixed so that both have to survive the way into the
// PDF and back.
const QStringList parties{QStringLiteral("泵站七号"), QStringLiteral("Water Works Ltd"), QStringLiteral("李雷")};

QStringList partyOptions()
{
    return {QStringLiteral("--site"),      parties.at(0), QStringLiteral("--customer"), parties.at(1),
            QStringLiteral("--installer"), parties.at(2)};
}

} // namespace

// report: the commissioning report as PDF, read back with pdftotext; batch --report-dir writes one per unit.
class TestReportCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Six variables: the tests look for this number in the table's title and derive the number of
    // download commands from it.
    Project m_project = ProjectSamples::editorProject(0, 6);
    // Set in initTestCase() once the project is saved; the tests read the file and leave it as it
    // is.
    QString m_projectPath;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, as hardly a test here can check its
        // report without the tool.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: scripts/deps.sh");
        CliLink::setTiming({40, 300, 80, 600});
        QString error;
        // A word that occurs nowhere else in the project, so finding it in a report can only mean
        // the password got out. The client ID is its counterpart, a setting that must appear in
        // clear.
        QVERIFY(m_project.settings.mqtt.setText(Mqtt::Password, QStringLiteral("Pw0rdSecret"), &error));
        QVERIFY(m_project.settings.mqtt.setText(Mqtt::ClientId, QStringLiteral("pump-07"), &error));
        // The name matters: projectOnly() looks for its base name in the report, and the manifest
        // in batchReportDir() refers to the file by it.
        m_projectPath = m_dir.filePath(QStringLiteral("泵站.json"));
        QVERIFY2(saveProject(m_projectPath, m_project, &error), qPrintable(error));
    }

    // Runs after each test function and each data row, also after a failed one, so the English row
    // of headerFields() does not leave its language to tests that expect Chinese text.
    void cleanup() { installLanguage(false); }

    // The header block's fields from the command line, beside their captions, in either language.
    void headerFields_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }

    void headerFields()
    {
        QFETCH(bool, english);
        // Has to come before both the report and reportText(), as each takes its words from the
        // language installed at that moment.
        QVERIFY(installLanguage(english));
        // The bool goes in as a number, giving header-0.pdf for Chinese and header-1.pdf for
        // English, so one row cannot pass on the other's file.
        const QString pdf = m_dir.filePath(QStringLiteral("header-%1.pdf").arg(english));
        const CliRun run(QStringList{QStringLiteral("report"), m_projectPath, QStringLiteral("-o"), pdf} +
                         partyOptions());
        QCOMPARE(run.errText(), QString());
        QCOMPARE(run.code, 0);
        const QStringList lines = pdfText(pdf).split(QLatin1Char('\n'));
        const char* captions[] = {"现场", "客户", "安装人员"};
        for (int i = 0; i < 3; ++i) {
            const QString caption = reportText(captions[i]);
            // Caption and value must stand on one line with nothing but blanks between them, and
            // the value must end at a blank or the line's end. Finding both somewhere in the text
            // would not show that the value is beside its own caption.
            const bool beside = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                return line.contains(QRegularExpression(
                    QStringLiteral("(^|\\s)%1\\s+%2(\\s|$)")
                        .arg(QRegularExpression::escape(caption), QRegularExpression::escape(parties.at(i)))));
            });
            QVERIFY2(beside, qPrintable(caption + QLatin1String(": ") + lines.join(QLatin1Char('\n'))));
        }
    }

    // dtusim's PLC read with `plc read --json`, the output handed to the report: the values as found, with
    // their units and status words, under the line they were read at.
    void plcReadingsAsFound()
    {
        PlcProject p;
        // Slot 0 is a float, low word first, with two decimals, which the simulator serves as
        // 12.5. Register 300 is the one it is told below to answer with an exception.
        p.add(QStringLiteral("温度"), 1, 3, 5, 100, 1, 2).add(QStringLiteral("缺"), 1, 3, 2, 300);
        QVERIFY(p.project.table.slot(0).setText(VariableRecord::Text::UnitText, QStringLiteral("℃"), nullptr));
        const QString project = m_dir.filePath(QStringLiteral("plc.json"));
        QVERIFY(p.save(project));
        DtusimProcess sim;
        QVERIFY(sim.start({QStringLiteral("--plc"), QStringLiteral("--project"), project, QStringLiteral("--exception"),
                           QStringLiteral("1:300")}));
        const CliRun read({"plc", "read", project, "--port", sim.ptyPath(), "--json"});
        QCOMPARE(read.code, 1); // the exception
        releasePort();
        const QString log = m_dir.filePath(QStringLiteral("plc-read.json"));
        // The bytes of stdout go into the file unchanged, as a shell redirection would store them.
        QVERIFY(TestFiles::write(log, read.out));
        const QString pdf = m_dir.filePath(QStringLiteral("plc.pdf"));
        const CliRun run(
            {QStringLiteral("report"), project, QStringLiteral("-o"), pdf, QStringLiteral("--plc-log"), log});
        QCOMPARE(run.errText(), QString());
        QCOMPARE(run.code, 0);
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("调试时的 PLC 读数")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("PLC 串口 9600,8,N,1")));
        QVERIFY(text.contains(QStringLiteral("2 个变量：1 正常，1 异常")));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Whether one single line fits the whole pattern, so a value cannot be matched with the
        // status of another variable.
        auto row = [&](const QString& pattern) {
            const QRegularExpression re(pattern);
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(re); });
        };
        // Rows count from 1, so slot 0 is row 1. Its 12.5 is written with the two decimals of the
        // variable and followed by its unit. The reply time differs from run to run, hence \d+.
        QVERIFY2(row(QStringLiteral("^\\s*1\\s+温度\\s+4X\\(D\\)100\\s+12\\.50 ℃\\s+正常\\s+\\d+ 毫秒")),
                 qPrintable(text));
        // The exception's wording directly follows the register: a variable that was not read
        // shows no value, not even 0.
        QVERIFY2(row(QStringLiteral("^\\s*2\\s+缺\\s+4X\\(D\\)300\\s+异常：非法数据地址\\s+\\d+ 毫秒")),
                 qPrintable(text));
    }

    // Readings that are not of this project's table, or not `plc read --json` output, are refused before a
    // report is written.
    void plcLogRefusals_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("named");
        // Well-formed output of the right kind, whose variable has a name and a register that slot
        // 0 of the project does not have. The refusal must therefore come from comparing it with
        // the table, not from parsing.
        QTest::newRow("another table")
            << QByteArray(R"({"line":"9600,8,N,1","requests":1,"variables":[{"slot":0,"varName":"别的","station":1,)"
                          R"("register":"4X(D)7","raw":[5],"value":5,"cloudValue":null,"status":"ok","exception":null,)"
                          R"("replyMs":3,"hint":null}]})")
            << QStringLiteral("读数属于另一张变量表");
        QTest::newRow("the lines for a person") << QByteArray("0  温度  4X(D)100  12.50  -  正常  12 毫秒\n")
                                                << QStringLiteral("不是 dtuconf-cli plc read --json 的输出");
    }

    void plcLogRefusals()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, named);
        const QString path = m_dir.filePath(QStringLiteral("refused-plc.json"));
        QVERIFY(TestFiles::write(path, log));
        const QString pdf = m_dir.filePath(QStringLiteral("refused-plc.pdf"));
        const CliRun run(
            {QStringLiteral("report"), m_projectPath, QStringLiteral("-o"), pdf, QStringLiteral("--plc-log"), path});
        QCOMPARE(run.code, 1);
        QVERIFY(run.oneErrorLine());
        // The reason has to name both the file at fault and what is wrong with it, since the
        // command line holds more than one file.
        QVERIFY2(run.reason().contains(QStringLiteral("refused-plc.json")) && run.reason().contains(named),
                 qPrintable(run.errText()));
        // The rows share this path, and no row may create it: the readings are checked before the
        // output is opened.
        QVERIFY(!QFile::exists(pdf));
    }

    void projectOnly()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("only.pdf"));
        const CliRun run({QStringLiteral("report"), m_projectPath, QStringLiteral("-o"), pdf});
        QCOMPARE(run.errText(), QString());
        QCOMPARE(run.code, 0);
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("调试报告")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("泵站")));
        QVERIFY(text.contains(QStringLiteral("pump-07")));
        QVERIFY(text.contains(QStringLiteral("变量表（6 个）")));
        // The variable table as the list shows it: its captions and every variable's bind name.
        QVERIFY(text.contains(QStringLiteral("变量名称")));
        for (int i = 0; i < m_project.table.variableCount(); ++i) {
            const QString bind = m_project.table.slot(i).text(VariableRecord::Text::BindName);
            QVERIFY2(text.contains(bind), qPrintable(bind));
        }
        // The extracted text and the raw bytes are both searched. Page content in a PDF is
        // commonly compressed, so the bytes alone could hide the word, while the text alone would
        // miss it in places such as the metadata.
        QVERIFY(!text.contains(QStringLiteral("Pw0rdSecret")));
        QVERIFY(!TestFiles::read(pdf).contains("Pw0rdSecret"));
        QVERIFY(text.contains(QStringLiteral("******")));
        // Without a unit log there is no unit to identify. Either word may occur for itself, but
        // the two together would point to an identity block.
        QVERIFY(!text.contains(QStringLiteral("设备")) || !text.contains(QStringLiteral("IMEI")));
        // The Chinese font travels inside the file.
        const QStringList fonts = pdfFonts(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        // Without this check an empty list would let the loop below pass without looking at a
        // font. The two lines dropped above are the column names and the rule under them.
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts) {
            // name, type, encoding, then emb, sub, uni, object ID, generation
            const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Counted from the end, because the type can be two words: "X CID TrueType Identity-H
            // yes yes yes 12 0" splits into 9 parts, and 9 - 5 = 4 is the first "yes", which says
            // the font is embedded.
            QVERIFY2(columns.size() >= 5 && columns.at(columns.size() - 5) == QLatin1String("yes"), qPrintable(font));
        }
    }

    // What a transcript of the unit tells: its identity, its signal and the download's result.
    void withUnitLog()
    {
        DtusimProcess sim;
        QVERIFY(sim.startConnection(false, {QStringLiteral("--csq"), QStringLiteral("18")}, {}, {}));
        const QString log = m_dir.filePath(QStringLiteral("unit.log"));
        // The three commands write to one transcript, each adding to what is there, so the report
        // finds the download's result, the identity and the signal in a single file.
        for (const QStringList& step : {QStringList{QStringLiteral("download"), m_projectPath, QStringLiteral("--fast"),
                                                    QStringLiteral("--force")},
                                        QStringList{QStringLiteral("info")}, QStringList{QStringLiteral("signal")}}) {
            const CliRun run(step + sim.cliConnection() + QStringList{QStringLiteral("--log"), log});
            QVERIFY2(run.code == 0, qPrintable(run.errText()));
            releasePort();
        }
        const QString pdf = m_dir.filePath(QStringLiteral("unit.pdf"));
        const CliRun run(
            {QStringLiteral("report"), m_projectPath, QStringLiteral("-o"), pdf, QStringLiteral("--unit-log"), log});
        QCOMPARE(run.errText(), QString());
        QCOMPARE(run.code, 0);
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("861234567890123")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("V2.2.0")));
        // From the --csq 18 given above, by the usual scale for this figure: -113 + 2 * 18 = -77.
        QVERIFY(text.contains(QStringLiteral("-77 dBm")));
        QVERIFY(text.contains(QStringLiteral("下载成功！")));
        // A download sends five commands besides one for each variable, here 5 + 6 = 11, and a
        // complete one reads "11 / 11".
        const int planned = 5 + m_project.table.variableCount();
        QVERIFY2(text.contains(QStringLiteral("%1 / %1").arg(planned)), qPrintable(text));
        QVERIFY(!TestFiles::read(pdf).contains("Pw0rdSecret"));
    }

    // A transcript keeps its facts in fields of its own: one made in English and one made in Chinese, of the same
    // steps against the same unit, give the same facts, and the report of either says them in the reader's words.
    void unitLogInEitherLanguage()
    {
        DtusimProcess sim;
        QVERIFY(sim.startConnection(false, {QStringLiteral("--csq"), QStringLiteral("18")}, {}, {}));
        // A failed QVERIFY returns from the function at once, so the language is put back by a
        // guard and not by a last statement.
        const auto restore = qScopeGuard([] { InterfaceLanguage::install(InterfaceLanguage::Language::Chinese); });
        QHash<InterfaceLanguage::Language, UnitFacts> facts;
        for (const InterfaceLanguage::Language language :
             {InterfaceLanguage::Language::English, InterfaceLanguage::Language::Chinese}) {
            QVERIFY(
                InterfaceLanguage::install(language, QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations")));
            const QString log = m_dir.filePath(InterfaceLanguage::code(language) + QStringLiteral(".log"));
            // The runs below add to the file, so it has to start out absent, or older facts would
            // mix with the new ones.
            QFile::remove(log);
            for (const QStringList& step :
                 {QStringList{QStringLiteral("download"), m_projectPath, QStringLiteral("--fast"),
                              QStringLiteral("--force")},
                  QStringList{QStringLiteral("info")}, QStringList{QStringLiteral("signal")}}) {
                const CliRun run(step + sim.cliConnection() + QStringList{QStringLiteral("--log"), log});
                QVERIFY2(run.code == 0, qPrintable(run.errText()));
                releasePort();
            }
            const QString words = QString::fromUtf8(TestFiles::read(log));
            // Proves that the two transcripts really are in different languages; if both were in
            // one, the comparisons below would hold without showing anything.
            QVERIFY2(words.contains(language == InterfaceLanguage::Language::English ? QStringLiteral("attempt 1 sent")
                                                                                     : QStringLiteral("第1次 发送")),
                     qPrintable(words));
        }
        // Read back in Chinese, both.
        InterfaceLanguage::install(InterfaceLanguage::Language::Chinese);
        for (const InterfaceLanguage::Language language :
             {InterfaceLanguage::Language::English, InterfaceLanguage::Language::Chinese}) {
            QString error;
            const QString log = m_dir.filePath(InterfaceLanguage::code(language) + QStringLiteral(".log"));
            // operator[] creates the entry for the language, and readTranscript() fills it in
            // place.
            QVERIFY2(UnitFacts::readTranscript(log, &facts[language], &error), qPrintable(error));
        }
        // value() returns a copy, which the const reference keeps alive to the end of the
        // function.
        const UnitFacts& english = facts.value(InterfaceLanguage::Language::English);
        const UnitFacts& chinese = facts.value(InterfaceLanguage::Language::Chinese);
        // Checked for content before it is compared, since two empty answers would be equal as
        // well.
        QVERIFY(english.infoAnswer.contains(QStringLiteral("861234567890123")));
        QCOMPARE(english.infoAnswer, chinese.infoAnswer);
        QCOMPARE(english.signalAnswer, chinese.signalAnswer);
        QVERIFY(english.downloadKnown && chinese.downloadKnown);
        QVERIFY(english.downloadSucceeded && chinese.downloadSucceeded);
        QCOMPARE(english.confirmed, chinese.confirmed);
        QCOMPARE(english.total, chinese.total);
        QVERIFY(english.connectionKnown && chinese.connectionKnown);
        QCOMPARE(english.portName, sim.ptyPath());
        QCOMPARE(chinese.portName, sim.ptyPath());
        // Worded when read, in the reader's language: here Chinese for both.
        QCOMPARE(english.downloadResult, QStringLiteral("下载成功！"));
        QCOMPARE(english.downloadResult, chinese.downloadResult);
        // The English transcript was made first, so the Chinese download cannot be earlier; equal
        // times are allowed because two quick runs may fall on the same recorded moment.
        QVERIFY(english.downloadTime.isValid() && chinese.downloadTime >= english.downloadTime);

        // The English transcript is the telling one here: the interface is Chinese, so its result
        // has to be worded anew and not copied from the log.
        const QString pdf = m_dir.filePath(QStringLiteral("en-log.pdf"));
        const CliRun run({QStringLiteral("report"), m_projectPath, QStringLiteral("-o"), pdf,
                          QStringLiteral("--unit-log"), m_dir.filePath(QStringLiteral("en.log"))});
        QCOMPARE(run.code, 0);
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("861234567890123")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("-77 dBm")));
        QVERIFY(text.contains(QStringLiteral("下载成功！")));
        QVERIFY(text.contains(QStringLiteral("%1 / %1").arg(5 + m_project.table.variableCount())));
    }

    void refusals_data()
    {
        // PROJECT, x.pdf and none.log are placeholders that refusals() turns into paths. Code 2
        // stands for a wrong command line, 1 for a sound one whose files cannot be read or
        // written.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("no output") << QStringList{"report", "PROJECT"} << 2;
        QTest::newRow("missing transcript")
            << QStringList{"report", "PROJECT", "-o", "x.pdf", "--unit-log", "none.log"} << 1;
        QTest::newRow("unwritable output") << QStringList{"report", "PROJECT", "-o", "/nonexistent/dir/x.pdf"} << 1;
        QTest::newRow("missing PLC readings")
            << QStringList{"report", "PROJECT", "-o", "x.pdf", "--plc-log", "none.log"} << 1;
        // A batch's header fields are for the reports --report-dir writes: without it they would go unused.
        QTest::newRow("batch header without reports") << QStringList{"batch", "none.log", "--site", "A"} << 2;
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        args.replaceInStrings(QStringLiteral("PROJECT"), m_projectPath);
        // The pattern is anchored, so an argument is moved into the test's directory only when it
        // is x.pdf or none.log as a whole. "/nonexistent/dir/x.pdf" stays as it is and remains
        // unwritable.
        args.replaceInStrings(QRegularExpression(QStringLiteral("^(x.pdf|none.log)$")),
                              m_dir.filePath(QStringLiteral("\\1")));
        const CliRun run(args);
        QTEST(run.code, "code");
        QVERIFY(!run.errText().isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("x.pdf"))));
    }

    // The program itself, as a user starts it, writes the report (its application object is made as here).
    void theProgramWritesTheReport()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("program.pdf"));
        QProcess program;
        program.start(cliBinary(), {QStringLiteral("report"), m_projectPath, QStringLiteral("-o"), pdf});
        // False as well when the program could not be started, so a missing binary fails here and
        // not at the exit code.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString());
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(pdfText(pdf).contains(QStringLiteral("变量表（6 个）")));
    }

    // One report per unit configured, named after the unit, with the batch's header fields; the report's
    // identity columns filled.
    void batchReportDir()
    {
        DtusimProcess sim;
        // Two simulated units, reached through links named by the prefix and a number from 1: tty1
        // and tty2, the ports the manifest lists.
        QVERIFY(sim.startFleet({QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--link-prefix"),
                                m_dir.filePath(QStringLiteral("tty"))}));
        const QString manifest = m_dir.filePath(QStringLiteral("units.csv"));
        // The project is named without a directory; it lies beside the manifest in m_dir. The
        // ports are given as full paths.
        QVERIFY(TestFiles::write(
            manifest, QStringLiteral("unit,project,port\nA1,泵站.json,%1\nB2,泵站.json,%2\n")
                          .arg(m_dir.filePath(QStringLiteral("tty1")), m_dir.filePath(QStringLiteral("tty2")))
                          .toUtf8()));
        const QString dir = m_dir.filePath(QStringLiteral("reports"));
        const CliRun run(QStringList{QStringLiteral("batch"), manifest, QStringLiteral("--fast"),
                                     QStringLiteral("--force"), QStringLiteral("--report-dir"), dir} +
                         partyOptions());
        QCOMPARE(run.code, 0);
        const QStringList lines = run.outText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY2(lines.first().contains(QStringLiteral(",imei,iccid,firmware,rssiDbm,")), qPrintable(lines.first()));
        // Follows the column names checked above: the ICCID between IMEI and firmware is empty but
        // keeps its place. The signal is -65 here because no --csq is given to the fleet.
        QVERIFY2(lines.at(1).contains(QStringLiteral(",861234567890123,,V2.2.0,-65,")), qPrintable(lines.at(1)));
        // Each file takes its name from the manifest's unit column, so A1 gives A1.pdf.
        for (const QString& unit : {QStringLiteral("A1"), QStringLiteral("B2")}) {
            const QString text = pdfText(QDir(dir).filePath(unit + QStringLiteral(".pdf")));
            QVERIFY2(text.contains(QStringLiteral("861234567890123")), qPrintable(unit));
            QVERIFY(!text.contains(QStringLiteral("Pw0rdSecret")));
            // The batch's header fields on every unit's report.
            for (const QString& party : parties)
                QVERIFY2(text.contains(party), qPrintable(unit + QLatin1String(": ") + party));
        }
    }
};

// The application object the program makes for its report commands, in place of the one QTEST_MAIN would make.
static int runReportCommand(int argc, char* argv[])
{
    // Made before the test object and, being declared first, destroyed after it, so an application
    // exists for as long as the test does.
    const std::unique_ptr<QCoreApplication> app = makeReportApplication(argc, argv);
    TestReportCommand test;
    return QTest::qExec(&test, argc, argv);
}
DTUCONF_TEST_ENTRY(runReportCommand)

#include "tst_ReportCommand.moc"
