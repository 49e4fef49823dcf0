// SPDX-License-Identifier: MIT
#include "ProjectSamples.h"
#include "TestMain.h"

#include "project/PageDefaults.h"
#include "project/ProjectFile.h"
#include "project/ProjectJson.h"
#include "project/ProjectLoader.h"
#include "project/VariableRules.h"

#include <QTemporaryDir>
#include <QTest>

// Checks that a project keeps its meaning through storage: the path's extension picks the form, a
// sample goes through a temporary directory and back in both forms, and a new project for each
// protocol goes through JSON in memory. Comparisons use helpers that return an empty text when
// nothing differs, so a failed check prints the difference itself. Qt Test runs the private slots
// in declaration order and feeds the `_data` rows to the slot of the same base name; the slots
// share no state.
class TestProjectLoader : public QObject
{
    Q_OBJECT

private slots:
    void formatsByExtension_data()
    {
        QTest::addColumn<QString>("path");
        // The enum travels as int, so it needs no metatype of its own; `QTEST` below has to
        // compare the same type.
        QTest::addColumn<int>("format");
        QTest::newRow(".cloudv22") << "a/site.cloudv22" << int(ProjectFormat::Binary);
        QTest::newRow(".CLOUDV22") << "SITE.CLOUDV22" << int(ProjectFormat::Binary);
        QTest::newRow(".json") << "site.json" << int(ProjectFormat::Json);
        QTest::newRow(".xlsx") << "site.xlsx" << int(ProjectFormat::Unknown);
        QTest::newRow("no extension") << "site" << int(ProjectFormat::Unknown);
    }

    void formatsByExtension()
    {
        QFETCH(QString, path);
        QTEST(int(projectFormatOf(path)), "format");
    }

    // Saved and loaded in either form, the same project; a path of no form is refused by name.
    void savesAndLoadsBothForms()
    {
        QTemporaryDir dir;
        const Project source = ProjectSamples::project(2, 3);
        for (const QString& name : {QStringLiteral("p.cloudv22"), QStringLiteral("p.json")}) {
            QString error;
            QVERIFY2(saveProject(dir.filePath(name), source, &error), qPrintable(error));
            // A fresh object each round, so nothing left from the binary pass can hide a member
            // the JSON pass fails to read.
            Project loaded;
            QVERIFY2(loadProject(dir.filePath(name), loaded, &error), qPrintable(error));
            QCOMPARE(ProjectSamples::meaningDifference(source, loaded), QString());
        }
        Project untouched = source;
        QString error;
        QVERIFY(!loadProject(dir.filePath(QStringLiteral("p.xlsx")), untouched, &error));
        QVERIFY2(error.contains(QStringLiteral("p.xlsx")) && error.contains(QStringLiteral(".json")),
                 qPrintable(error));
        QVERIFY(!saveProject(dir.filePath(QStringLiteral("p.txt")), source, &error));
        // A refused save must leave no file behind.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("p.txt"))));
    }

    // What `dtuconf-cli new` writes: the page's defaults with the protocol chosen and the New dialog's first
    // variable, and a project that survives both forms.
    void newProjectIsThePagesDefaults()
    {
        for (int protocol = 0; protocol < CommSettings::ProtocolCount; ++protocol) {
            const Project project = PageDefaults::newProject(protocol);
            QCOMPARE(int(project.settings.protocol), protocol);
            QCOMPARE(project.settings.serialCode, quint16(0x0810));
            QCOMPARE(project.settings.uploadPeriod, quint16(8));
            QCOMPARE(project.settings.replyWait, quint16(100));
            QCOMPARE(project.settings.commandInterval, quint16(200));
            QCOMPARE(project.table.variableCount(), 1);
            QCOMPARE(ProjectSamples::editorFieldDifference(project.table.slot(0), VariableRules::newDialogDefaults()),
                     QString());
            // The loop needs a `host` and a `port` field in each protocol's record; they are
            // looked up by name, so their positions may differ between layouts. The port is held
            // as text.
            const SettingsRecord* record = project.settings.record(protocol);
            QCOMPARE(record->text(record->layout().indexOf(QStringLiteral("host"))), PageDefaults::serverAddress());
            QCOMPARE(record->text(record->layout().indexOf(QStringLiteral("port"))), QStringLiteral("1811"));
            QByteArray json;
            QString error;
            QVERIFY(encodeProjectJson(project, &json, &error));
            Project again;
            QVERIFY(decodeProjectJson(json, again, &error));
            QCOMPARE(ProjectSamples::meaningDifference(project, again), QString());
        }
    }
};

// The generated .moc has to be included after the class, since `Q_OBJECT` sits in a .cpp here.
DTUCONF_TEST_GUILESS_MAIN(TestProjectLoader)
#include "tst_ProjectLoader.moc"
