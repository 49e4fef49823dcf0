// SPDX-License-Identifier: MIT
// 文件 → 导出调试报告(PDF)…: the site, the customer and the installer asked in a small form before the PDF is
// written, starting from what was entered last; a cancelled form writes nothing.
#include "DeviceWindow.h"
#include "TestMain.h"

#include "app/UserSettings.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Has the external pdftotext tool write the PDF's text to standard output ("-") and returns it
// decoded as UTF-8. A tool that does not finish within 60 seconds gives an empty string, so a
// search for a party's name in it fails.
QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    return p.waitForFinished(60000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

} // namespace

// Exports twice from one window: the second half relies on the parties the first half stored, so
// the two cannot be split or swapped.
class TestReportHeader : public QObject
{
    Q_OBJECT
private slots:
    void partiesAskedAndRemembered()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: scripts/deps.sh");
        DeviceWindow w;
        freshPrompt();
        // Without this the first form could open with parties stored earlier, and the check for
        // empty values would fail.
        UserSettings::setReportParties({});
        QAction* action = w.window.findChild<QAction*>(QStringLiteral("actionExportReport"));
        QVERIFY(action);
        QTemporaryDir dir;
        const QStringList parties{QStringLiteral("泵站七号"), QStringLiteral("ACME Water"), QStringLiteral("李雷")};

        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        // The answers are queued ahead because the export runs to its end inside trigger(); the
        // lines after it already read the result.
        Prompt::queueFileName(pdf);
        Prompt::queueTexts(parties);
        action->trigger();
        QList<Prompt::FormShown> forms = Prompt::takeForms();
        QCOMPARE(forms.size(), 1);
        QCOMPARE(forms.first().labels.size(), 3);
        // QStringList(3) is three empty strings, one for each label.
        QCOMPARE(forms.first().values, QStringList(3));
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{QStringLiteral("调试报告已导出。")});
        const QString text = pdfText(pdf);
        for (const QString& party : parties)
            QVERIFY2(text.contains(party), qPrintable(text));
        QCOMPARE(UserSettings::reportParties(), parties);

        // The next report starts from them; a cancel writes nothing and says nothing.
        const QString cancelled = dir.filePath(QStringLiteral("cancelled.pdf"));
        // A name of its own, so that the report written above cannot be taken for this one.
        Prompt::queueFileName(cancelled);
        Prompt::queueTexts({}, false);
        action->trigger();
        forms = Prompt::takeForms();
        QCOMPARE(forms.size(), 1);
        QCOMPARE(forms.first().values, parties);
        QVERIFY(!QFile::exists(cancelled));
        QVERIFY(Prompt::takeMessages().isEmpty());
        QCOMPARE(UserSettings::reportParties(), parties);
    }
};

DTUCONF_TEST_MAIN(TestReportHeader)
#include "tst_ReportHeader.moc"
