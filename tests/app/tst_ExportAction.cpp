// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "app/ExportAction.h"
#include "ui/common/Prompt.h"

#include "project/Project.h"

#include "ReadOnlyFile.h"
#include "TemporarySettings.h"
#include "XlsxCells.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Exports one small project to a workbook and checks the outcome twice, in the messages collected
// by the prompt and in what lies on disk. Each test queues the name the file dialog is to return,
// runs the export and then takes the messages. Project and temporary folder are shared by the
// tests, and Qt Test runs them in the order they are declared. The cancel test has to stay first,
// since it expects an empty folder and the success test leaves a workbook there.
class TestExportAction : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Project m_project;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The record is filled in through this reference, and commitNew() then adds it to the
        // table, so the setters have to come before it.
        VariableRecord& r = m_project.table.slotForNew();
        r.setRegType(3);
        r.setDataType(5);
        r.setText(VariableRecord::Text::VarName, QStringLiteral("温度"), nullptr);
        r.setText(VariableRecord::Text::BindName, QStringLiteral("T1"), nullptr);
        m_project.table.commitNew();
        m_project.systemVariables = false; // the box's state is passed separately and wins
    }

    void init() { Prompt::setTestMode(true); }
    // Qt Test calls this after each data row too, also when a check has failed, so test mode does
    // not outlast a test.
    void cleanup() { Prompt::setTestMode(false); }

    void cancelDoesNothing()
    {
        ExportAction::exportCloudWorkbook(nullptr, m_project, true); // no queued name: the dialog is cancelled
        QVERIFY(Prompt::takeMessages().isEmpty());
        QVERIFY(QDir(m_dir.path()).isEmpty());
    }

    void successWritesWorkbookAndSaysSo()
    {
        // A name typed without extension gets .xlsx, as the dialog's default suffix does.
        Prompt::queueFileName(m_dir.filePath(QStringLiteral("cloud")));
        ExportAction::exportCloudWorkbook(nullptr, m_project, true);

        const auto shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("云文件导出成功！"));
        QCOMPARE(shown.first().icon, Prompt::Icon::None);

        XlsxCells cells;
        QString error;
        QVERIFY2(XlsxCells::read(m_dir.filePath(QStringLiteral("cloud.xlsx")), &cells, &error), qPrintable(error));
        QCOMPARE(cells.cells.value({2, 2}).value.toString(), QStringLiteral("温度"));
        QCOMPARE(cells.cells.value({2, 4}).value.toString(), QStringLiteral("浮点数"));
        // System rows follow the box, not the flag last stored in the project.
        QCOMPARE(cells.cells.value({3, 1}).value.toString(), QStringLiteral("1"));
        // The single variable takes row 2, so the system rows start at row 3 and row 11 is the
        // ninth of them.
        QCOMPARE(cells.cells.value({11, 3}).value.toString(), QStringLiteral("remotepw"));
    }

    void failureShowsReasonOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder gone") << "missing/cloud.xlsx" << false << "不存在";
        QTest::newRow("target marked read-only") << "ro.xlsx" << true << "只读";
    }

    void failureShowsReasonOnly()
    {
        QFETCH(QString, name);
        QFETCH(bool, readOnly);
        const QString target = m_dir.filePath(name);
        const QByteArray old("an older workbook");
        if (readOnly)
            QVERIFY(WriteReadOnlyFile(target, old));
        Prompt::queueFileName(target);
        ExportAction::exportCloudWorkbook(nullptr, m_project, false);

        const auto shown = Prompt::takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, Prompt::Icon::Error);
        // The message shows the path in the platform's own form, so the expected path is converted
        // before it is searched for.
        QVERIFY2(shown.first().text.contains(QDir::toNativeSeparators(target)), qPrintable(shown.first().text));
        QFETCH(QString, reason);
        QVERIFY2(shown.first().text.contains(reason), qPrintable(shown.first().text));
        // A failed export must not create the folder it misses. The check holds for the read-only
        // row as well, as nothing there makes that folder.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("missing"))));
        if (readOnly) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The older file has to survive the failed export byte for byte.
            QCOMPARE(f.readAll(), old);
        }
    }
};

DTUCONF_TEST_MAIN(TestExportAction)
#include "tst_ExportAction.moc"
