// SPDX-License-Identifier: MIT
#include "RenderedManualPage.h"
#include "TestMain.h"

#include "usage/ManualPage.h"

#include <QTemporaryDir>
#include <QTest>

// Whatever a declaration says reaches the reader of the manual page as written: roff's requests, escapes and
// hyphens in a text are never taken as roff.
class TestManualPage : public QObject
{
    Q_OBJECT
private slots:
    // Each row holds characters that roff gives a meaning of its own: a dot or quote opening a
    // line starts a request, a backslash starts an escape, and a bare hyphen may come out as
    // another character. Taken as roff, the word "lost" or "\fB" would vanish from the page.
    void textsShownAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a line starting with a dot") << "first line\n.SH lost";
        QTest::newRow("a line starting with a quote") << "first line\n'br lost";
        QTest::newRow("a backslash") << "C:\\units\\fleet.csv and \\fB not bold";
        QTest::newRow("options and minus signs") << "--gap-ms -1 or --lang=en";
    }

    // Puts one text into six places of a page, renders it and counts six copies. simplified()
    // turns the line break into a space, so the first row is looked for as "first line .SH lost";
    // a place that lost or changed its text lowers the count.
    void textsShownAsWritten()
    {
        QFETCH(QString, text);
        ManualPage page;
        page.program = QStringLiteral("prog");
        page.version = QStringLiteral("1.0");
        page.summary = QStringLiteral("a program");
        page.synopses = {QStringLiteral("[options]")};
        page.description = {text};
        page.arguments = {{QStringLiteral("FILE"), text, false}};
        page.options = {QCommandLineOption(QStringLiteral("dash-name"), text, QStringLiteral("A|B"))};
        page.commands = {{QStringLiteral("cmd [options]"), text, {}, {QCommandLineOption(QStringLiteral("x"), text)}}};
        page.exitStatus = {{QStringLiteral("0"), text}};
        page.seeAlso = {QStringLiteral("other(1)"), QStringLiteral("more(5)")};

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("prog.1")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(page.roff().toUtf8());
        // Closing flushes the buffered bytes before the page is read back by its file name.
        file.close();
        const RenderedManualPage shown(file.fileName());
        QVERIFY2(shown.ran && shown.exitCode == 0, qPrintable(shown.warnings));
        // Checked apart from the exit code, as a formatter can warn about a line and still end
        // with 0.
        QVERIFY2(shown.warnings.isEmpty(), qPrintable(shown.warnings));
        // The description, the argument, the option, the command, its option and the exit status.
        QCOMPARE(shown.text.count(text.simplified()), 6);
        QVERIFY2(shown.shows(QStringLiteral("--dash-name <A|B>")), qPrintable(shown.text));
        QVERIFY2(shown.shows(QStringLiteral("other(1), more(5)")), qPrintable(shown.text));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestManualPage)
#include "tst_ManualPage.moc"
