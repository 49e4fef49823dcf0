// SPDX-License-Identifier: MIT
#include "CliRun.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "project/ProjectLoader.h"
#include "protocol/ContentCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Example = QStringLiteral(DTUCONF_SOURCE_DIR "/docs/example-project.json");

} // namespace

// The project the guide's chapter on project files shows, in both languages, is the file in docs/, word for word,
// and a project the tools take as it stands.
class TestReadmeExample : public QObject
{
    Q_OBJECT
private slots:
    void guideShowsTheFile_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::newRow("English") << QStringLiteral(DTUCONF_SOURCE_DIR "/docs/guide/project-files.md");
        QTest::newRow("Chinese") << QStringLiteral(DTUCONF_SOURCE_DIR "/docs/guide/zh-CN/project-files.md");
    }

    void guideShowsTheFile()
    {
        QFETCH(QString, chapter);
        const QByteArray example = TestFiles::read(Example);
        QVERIFY(!example.isEmpty());
        QVERIFY(TestFiles::read(chapter).contains("```json\n" + example + "```\n"));
    }

    // Written as `convert` writes it: there and back through a project file gives the same bytes.
    void convertsThereAndBack()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("example.cloudv22"));
        const QString back = dir.filePath(QStringLiteral("back.json"));
        QCOMPARE(CliRun({"convert", Example, file}).code, 0);
        QCOMPARE(CliRun({"convert", file, back}).code, 0);
        QCOMPARE(TestFiles::read(back), TestFiles::read(Example));
    }

    void downloadsAsItStands()
    {
        Project project;
        QString error;
        QVERIFY2(loadProject(Example, project, &error), qPrintable(error));
        QCOMPARE(project.table.variableCount(), 3);
        QCOMPARE(checkDownloadContent(ConnectionKind::Serial, project.settings, project.table), QStringList());
        const CliRun commands({"commands", Example, "--progress"});
        QCOMPARE(commands.code, 0);
        QVERIFY(commands.outText().contains(QStringLiteral("\tAT+UARTCFG@19200,8,1,1,200,1024,0,400\\r\\n\n")));
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestReadmeExample)
#include "tst_ReadmeExample.moc"
