// SPDX-License-Identifier: MIT
#include "RenderedManualPage.h"
#include "TemporarySettings.h"
#include "TestMain.h"

#include "ProductVersion.h"
#include "app/WindowCommandLine.h"
#include "i18n/InterfaceLanguage.h"
#include "usage/UsageText.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct ProgramRun
{
    int code = -1;
    QString out;
    QString err;
};

// Runs the built dtuconf as a user at a terminal would, with no display at all unless offscreen is asked
// for, and with settings and home folders of its own.
ProgramRun runWindow(const QStringList& args, bool offscreen = false)
{
    static QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // A folder only the user may enter, as Qt wants it; else the window warns on stderr.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(DTUCONF_BINARY_DIR "/src/dtuconf"), args);
    ProgramRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("dtuconf did not finish");
        return run;
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

// The window's command line: --help and --version printed as dtuconf-cli prints them, without a display; a
// command line it cannot take refused with the reason and the usage; dtuconf(1) lists what it declares.
class TestWindowCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void printed_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        const QString version = QStringLiteral("dtuconf %1\n").arg(productVersion());
        QTest::newRow("--help") << QStringList{"--help"} << WindowCommandLine::usage();
        QTest::newRow("-h") << QStringList{"-h"} << WindowCommandLine::usage();
        QTest::newRow("--help after a file") << QStringList{"p.cloudv22", "--help"} << WindowCommandLine::usage();
        QTest::newRow("--version") << QStringList{"--version"} << version;
        QTest::newRow("-V") << QStringList{"-V"} << version;
        QTest::newRow("--version in English") << QStringList{"--lang", "en", "--version"} << version;
    }

    void printed()
    {
        QFETCH(QStringList, args);
        const ProgramRun run = runWindow(args);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        QTEST(run.out, "out");
    }

    void usage()
    {
        const QString usage = WindowCommandLine::usage();
        QVERIFY2(usage.startsWith(QStringLiteral("用法：dtuconf [选项] [FILE]\n")), qPrintable(usage));
        for (const QString& spelling : UsageText::optionSpellings(WindowCommandLine::options()))
            QVERIFY2(usage.contains(spelling), qPrintable(spelling));
        const ProgramRun english = runWindow({"--help", "--lang=en"});
        QCOMPARE(english.code, 0);
        QVERIFY2(english.out.startsWith(QStringLiteral("Usage: dtuconf [options] [FILE]\n")), qPrintable(english.out));
        QVERIFY2(english.out.contains(QStringLiteral("show the version")), qPrintable(english.out));
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "未知选项：--bogus";
        QTest::newRow("two files") << QStringList{"a.cloudv22", "b.cloudv22"} << "参数太多：最多 1 个，给了 2 个";
        QTest::newRow("value missing") << QStringList{"--relay"} << "选项 --relay 缺少值";
        QTest::newRow("value given to a switch") << QStringList{"--version=2"} << "选项 --version 不带值";
        QTest::newRow("unknown language with --help")
            << QStringList{"--lang", "xx", "--help"} << "不认识的语言：xx（可选 zh 或 en）";
    }

    // The reason after the program's name, then the usage; nothing on stdout, exit status 2, no window.
    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        const ProgramRun run = runWindow(args, true);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err, QStringLiteral("dtuconf: %1\n\n%2").arg(reason, WindowCommandLine::usage()));
        QVERIFY(run.out.isEmpty());
    }

    // dtuconf(1) as the build wrote it and man shows it: every argument and option with what it does, in
    // English.
    void manualPage()
    {
        QVERIFY(InterfaceLanguage::install(InterfaceLanguage::Language::English,
                                           QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations")));
        const RenderedManualPage page(QStringLiteral(DTUCONF_BINARY_DIR "/man/dtuconf.1"));
        QVERIFY2(page.ran && page.exitCode == 0, qPrintable(page.warnings));
        QVERIFY2(page.warnings.isEmpty(), qPrintable(page.warnings));
        QVERIFY2(page.shows(QStringLiteral("dtuconf [options] [FILE]")), qPrintable(page.text));
        for (const DeclaredArgument& argument : WindowCommandLine::arguments())
            QVERIFY2(page.shows(argument.name + QLatin1Char(' ') + argument.description), qPrintable(argument.name));
        for (const QCommandLineOption& option : WindowCommandLine::options()) {
            const QString entry = UsageText::optionTerm(option) + QLatin1Char(' ') + option.description();
            QVERIFY2(page.shows(entry), qPrintable(entry));
        }
        QFile file(QStringLiteral(DTUCONF_BINARY_DIR "/man/dtuconf.1"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), WindowCommandLine::manualPage().roff());
        InterfaceLanguage::install(InterfaceLanguage::Language::Chinese);
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestWindowCommandLine)
#include "tst_WindowCommandLine.moc"
