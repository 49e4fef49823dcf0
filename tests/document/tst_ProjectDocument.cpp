// SPDX-License-Identifier: MIT
// The project document without a window: what Open holds it to, how settings steps join, and when it counts
// as modified.
#include "TestFiles.h"
#include "TestMain.h"

#include "document/DocumentSteps.h"
#include "document/ProjectDocument.h"
#include "project/PageDefaults.h"
#include "project/ProjectFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

class TestProjectDocument : public QObject
{
    Q_OBJECT
private slots:
    void startsAsThePageShows();
    void openHoldsToThePage_data();
    void openHoldsToThePage();
    void openKeepsRecordsTheFileLacks();
    void settingsStepsJoinWithinOneEdit_data();
    void settingsStepsJoinWithinOneEdit();
    void systemVariablesStep();
};

void TestProjectDocument::startsAsThePageShows()
{
    ProjectDocument document;
    QCOMPARE(encodeProjectFile(document.project()),
             encodeProjectFile(Project{PageDefaults::settings(), false, VariableTable()}));
    QVERIFY(!document.isModified());
    QVERIFY(document.path().isEmpty());
}

void TestProjectDocument::openHoldsToThePage_data()
{
    QTest::addColumn<int>("uploadPeriod");
    QTest::addColumn<int>("replyWait");
    QTest::addColumn<int>("serialCode");
    QTest::addColumn<int>("shownUploadPeriod");
    QTest::addColumn<int>("shownReplyWait");
    QTest::addColumn<int>("shownSerialCode");
    QTest::newRow("within") << 60 << 150 << 0x0810 << 60 << 150 << 0x0810;
    QTest::newRow("below") << 0 << 0 << 0x0810 << 8 << 100 << 0x0810;
    QTest::newRow("above") << 9999 << 5000 << 0x0810 << 3000 << 2000 << 0x0810;
    // A baud code without an item reads as 0; the other codes stay, the unused bits 6-9 go.
    QTest::newRow("baud code 3") << 8 << 100 << ((3 << 10) | (2 << 4) | (1 << 2) | 1) << 8 << 100
                                 << ((2 << 4) | (1 << 2) | 1);
    QTest::newRow("bits 6-9") << 8 << 100 << (0x0810 | 0x03C0) << 8 << 100 << 0x0810;
}

// What Open puts into the document is what the page can show, so that a save writes and a download sends
// what is shown.
void TestProjectDocument::openHoldsToThePage()
{
    QFETCH(int, uploadPeriod);
    QFETCH(int, replyWait);
    QFETCH(int, serialCode);
    Project stored;
    stored.settings = PageDefaults::settings();
    stored.settings.uploadPeriod = quint16(uploadPeriod);
    stored.settings.replyWait = quint16(replyWait);
    stored.settings.serialCode = quint16(serialCode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.cloudv22"));
    QVERIFY(writeProjectFile(path, stored, nullptr));
    ProjectDocument document;
    QString error;
    QVERIFY2(document.open(path, &error), qPrintable(error));
    QTEST(int(document.settings().uploadPeriod), "shownUploadPeriod");
    QTEST(int(document.settings().replyWait), "shownReplyWait");
    QTEST(int(document.settings().serialCode), "shownSerialCode");
    QCOMPARE(document.path(), path);
    QVERIFY(!document.isModified());
    // Saved again, the file holds what the page shows.
    QVERIFY(document.save(path, &error));
    QCOMPARE(TestFiles::read(path), encodeProjectFile(document.project()));
}

void TestProjectDocument::openKeepsRecordsTheFileLacks()
{
    Project stored;
    stored.settings.protocol = CommSettings::ProtocolTcp;
    stored.settings.uploadPeriod = 8;
    stored.settings.replyWait = 100;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tcp.cloudv22"));
    QVERIFY(writeProjectFile(path, stored, nullptr));
    ProjectDocument document;
    const QByteArray mqtt = document.settings().mqtt.bytes();
    QSignalSpy reset(&document, &ProjectDocument::tableReset);
    QVERIFY(document.open(path, nullptr));
    QCOMPARE(document.settings().protocol, quint16(CommSettings::ProtocolTcp));
    QCOMPARE(document.settings().mqtt.bytes(), mqtt);
    QCOMPARE(reset.size(), 1);
    // A damaged file changes nothing.
    QVERIFY(TestFiles::write(path, QByteArray(5, '\0')));
    QString error;
    QVERIFY(!document.open(path, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(document.settings().protocol, quint16(CommSettings::ProtocolTcp));
}

void TestProjectDocument::settingsStepsJoinWithinOneEdit_data()
{
    QTest::addColumn<QList<int>>("periods"); // each change of one entry; 0: the edit is finished there
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("modified");
    QTest::newRow("one edit") << QList<int>{9, 91, 912} << 1 << true;
    QTest::newRow("typed back") << QList<int>{9, 91, 8} << 0 << false;
    QTest::newRow("two edits") << QList<int>{9, 0, 90} << 2 << true;
    QTest::newRow("second edit typed back") << QList<int>{9, 0, 90, 9} << 1 << true;
}

// The changes one entry makes while its edit goes on are one step; an edit that ends where it began is none.
void TestProjectDocument::settingsStepsJoinWithinOneEdit()
{
    QFETCH(QList<int>, periods);
    ProjectDocument document;
    QCOMPARE(document.settings().uploadPeriod, quint16(8));
    for (int period : periods) {
        if (period == 0) {
            document.finishEdit();
            continue;
        }
        CommSettings changed = document.settings();
        changed.uploadPeriod = quint16(period);
        DocumentSteps::changeSettings(document, changed, QStringLiteral("period"), 1);
        QCOMPARE(document.settings().uploadPeriod, quint16(period));
    }
    QTEST(document.undoStack()->count(), "steps");
    QTEST(document.isModified(), "modified");
    while (document.undoStack()->canUndo())
        document.undoStack()->undo();
    QCOMPARE(document.settings().uploadPeriod, quint16(8));
    QVERIFY(!document.isModified());
}

void TestProjectDocument::systemVariablesStep()
{
    ProjectDocument document;
    QSignalSpy flag(&document, &ProjectDocument::systemVariablesChanged);
    DocumentSteps::setSystemVariables(document, true);
    DocumentSteps::setSystemVariables(document, true); // no change, no step
    QCOMPARE(document.undoStack()->count(), 1);
    QVERIFY(document.isModified());
    document.undoStack()->undo();
    QVERIFY(!document.systemVariables());
    QVERIFY(!document.isModified());
    QCOMPARE(flag.size(), 2);
}

DTUCONF_TEST_MAIN(TestProjectDocument)
#include "tst_ProjectDocument.moc"
