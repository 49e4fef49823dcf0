// SPDX-License-Identifier: MIT
#include "ProjectSamples.h"
#include "ReadOnlyFile.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "project/LittleEndian.h"
#include "project/ProjectFile.h"
#include "project/ProjectJson.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

// Gives the two bytes of a 16-bit number, low byte first, so that 0x0810 becomes 10 08. The images
// below are put together from this and not by the encoder, which lets them show an error that
// encoder and decoder might share.
QByteArray u16(quint16 v)
{
    char b[2];
    LittleEndian::write16(b, v);
    return QByteArray(b, 2);
}

// A file image written by hand: the head, `recordBytes` behind protocolWord, the count and `records`.
QByteArray image(quint16 protocolWord, const QByteArray& recordBytes, quint16 count, const QByteArray& records)
{
    // The five head words take 10 bytes, the record follows at offset 10, then the 2-byte count.
    // `count` is written as given and is not checked against `records`, so callers can build
    // images in which the two disagree.
    return u16(0x0810) + u16(8) + u16(100) + u16(200) + u16(protocolWord) + recordBytes + u16(count) + records;
}

// Copies the record out as it lies in memory, so a comparison covers the bytes behind a text's NUL
// too. The file stores a variable in this same form, 128 bytes each.
QByteArray recordBytes(const VariableRecord& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

// Each byte is 7 more than the one before, cut to 8 bits: from 'A' the bytes run 65, 72, 79. As 7
// is odd, no value comes back within 256 bytes, so a record read from a shifted offset differs
// from the expected one.
QByteArray pattern(int size, char seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i * 7);
    return b;
}

} // namespace

// Holds the binary project file to its layout: a 10-byte head, the chosen protocol's record, a
// count and the variables. Where reading must fail, a test keeps a copy of the project and
// compares it with identical(); where it succeeds, meaningDifference() or the bytes themselves are
// compared. Qt Test runs each slot once for every row its `_data` partner adds.
class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    // A size is 12 bytes for head and count, plus the protocol's record, plus 128 for each
    // variable. TCP with three variables makes 12 + 271 + 384 = 667; the MQTT record takes 670
    // bytes, which gives 682 for an empty table.
    void workedSizes_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("variables");
        QTest::addColumn<int>("size");
        QTest::newRow("empty MQTT") << 0 << 0 << 682;
        QTest::newRow("TCP with three variables") << 1 << 3 << 667;
        QTest::newRow("empty 组态云") << 2 << 0 << 272;
        QTest::newRow("HTTP with one variable") << 3 << 1 << 283 + 128;
        QTest::newRow("protocol 4 stores no record") << 4 << 2 << 12 + 256;
        QTest::newRow("full MQTT") << 0 << 128 << 682 + 128 * 128;
    }

    void workedSizes()
    {
        QFETCH(int, protocol);
        QFETCH(int, variables);
        const Project project = ProjectSamples::project(protocol, variables);
        QTEST(int(encodeProjectFile(project).size()), "size");
    }

    void layoutOfATcpFile()
    {
        Project project = ProjectSamples::project(1, 2);
        project.systemVariables = true;
        const QByteArray data = encodeProjectFile(project);
        // 0x0101 joins two things: the low byte is protocol 1, and bit 8 is set because
        // systemVariables is on. With the flag off the same word, at offset 8, must read 0x0001.
        const QByteArray expected = u16(0x2419) + u16(3000) + u16(150) + u16(500) + u16(0x0101) +
                                    project.settings.tcp.bytes() + u16(2) + recordBytes(project.table.slot(0)) +
                                    recordBytes(project.table.slot(1));
        QCOMPARE(data, expected);
        project.systemVariables = false;
        QCOMPARE(LittleEndian::read16(encodeProjectFile(project).constData() + 8), quint16(0x0001));
    }

    // The protocol word splits into three parts: the low byte is the protocol, bits 8 to 11 give
    // the system variables flag, and bits 12 to 15 are dropped. Any bit of the middle part sets
    // the flag, so 0x0201 and 0x0800 both read as checked, while 0xF000 does not.
    void protocolWordReadings_data()
    {
        QTest::addColumn<quint16>("protocolWord");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("systemVariables");
        QTest::newRow("0x0102 组态云, checked") << quint16(0x0102) << 2 << true;
        QTest::newRow("0x0003 HTTP, unchecked") << quint16(0x0003) << 3 << false;
        QTest::newRow("0x0201 TCP, checked") << quint16(0x0201) << 1 << true;
        QTest::newRow("0x0800 MQTT, checked") << quint16(0x0800) << 0 << true;
        QTest::newRow("bits 12-15 ignored") << quint16(0xF000) << 0 << false;
        QTest::newRow("low byte 4: no record") << quint16(0x0004) << 4 << false;
        // 0xF1FF comes apart as 0xF, 1 and 0xFF: the top four bits are ignored, the 1 checks the
        // flag, and 0xFF gives protocol 255, which has no record.
        QTest::newRow("low byte 0xFF: no record") << quint16(0xF1FF) << 255 << true;
    }

    void protocolWordReadings()
    {
        QFETCH(quint16, protocolWord);
        QFETCH(int, protocol);
        QFETCH(bool, systemVariables);
        // For protocols 4 and 255 the file has no record, so `stored` is empty and the count
        // stands right behind the head.
        const int size = CommSettings::recordSize(protocol);
        const QByteArray stored = pattern(size, 'A');
        const VariableRecord variable = ProjectSamples::record(7);
        const QByteArray data = image(protocolWord, stored, 1, recordBytes(variable));
        QCOMPARE(data.size(), 12 + size + 128);

        // Every record starts filled; only the chosen one may change.
        Project project = ProjectSamples::project(0, 0);
        for (int p = 0; p < CommSettings::ProtocolCount; ++p)
            ProjectSamples::fillRecord(*project.settings.record(p), p + 10);
        const Project before = project;
        QString error;
        QVERIFY2(decodeProjectFile(data, project, &error), qPrintable(error));
        QCOMPARE(int(project.settings.protocol), protocol);
        QCOMPARE(project.systemVariables, systemVariables);
        QCOMPARE(project.settings.serialCode, quint16(0x0810));
        QCOMPARE(project.settings.uploadPeriod, quint16(8));
        QCOMPARE(project.settings.replyWait, quint16(100));
        QCOMPARE(project.settings.commandInterval, quint16(200));
        for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
            // When no `p` equals the protocol, as with 4 and 255, this expects all the records to
            // be as they were before the load.
            const QByteArray expected = p == protocol ? stored : before.settings.record(p)->bytes();
            QCOMPARE(project.settings.record(p)->bytes(), expected);
        }
        QCOMPARE(project.table.variableCount(), 1);
        QCOMPARE(recordBytes(project.table.slot(0)), recordBytes(variable));
    }

    void roundTripKeepsEveryByte_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("variables");
        // Protocol 4 is included for the form without a record. Each row needs at least one
        // variable, since the test edits slot 0.
        for (int p = 0; p <= 4; ++p)
            QTest::addRow("protocol %d", p) << p << 5;
        QTest::newRow("full table") << 0 << 128;
    }

    void roundTripKeepsEveryByte()
    {
        QFETCH(int, protocol);
        QFETCH(int, variables);
        Project project = ProjectSamples::project(protocol, variables);
        // Extremes and bytes behind a NUL, which the file keeps as they are.
        VariableRecord& r = project.table.slot(0);
        // `r` refers into the table, so these calls change `project` itself before it is encoded.
        // 255 and 65535 are the largest values that a byte and a 16-bit word hold.
        r.setStation(255);
        r.setAddress(65535);
        std::memset(r.varName, 'z', sizeof r.varName);
        QVERIFY(r.setTextBytes(VariableRecord::Text::VarName, "a"));
        Project loaded;
        QString error;
        QVERIFY2(decodeProjectFile(encodeProjectFile(project), loaded, &error), qPrintable(error));
        QVERIFY(ProjectSamples::meaningDifference(project, loaded).isEmpty());
        // meaningDifference() finding nothing does not show that the bytes agree, so the records
        // are compared byte by byte as well.
        for (int i = 0; i < variables; ++i)
            QCOMPARE(recordBytes(loaded.table.slot(i)), recordBytes(project.table.slot(i)));
        // record() gives null for a protocol without a record, and then there is nothing to
        // compare.
        if (const SettingsRecord* record = project.settings.record(protocol))
            QCOMPARE(loaded.settings.record(protocol)->bytes(), record->bytes());
        QCOMPARE(loaded.table.slot(0).station(), 255);
        QCOMPARE(loaded.table.slot(0).address(), quint16(65535));
    }

    // No checksum: the exact size is what tells a damaged or foreign file, so trailing bytes are refused.
    void bytesBeyondTheLayoutAreDamage_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("one byte") << QByteArray(1, '\0');
        QTest::newRow("300 bytes") << QByteArray(300, '\x7F');
        // This tail is a well-formed variable, yet the count still says 1. The decoder must go by
        // the count and not take in whatever records happen to follow.
        QTest::newRow("a whole record") << recordBytes(ProjectSamples::record(2));
    }

    void bytesBeyondTheLayoutAreDamage()
    {
        QFETCH(QByteArray, tail);
        // The whole image is 12 + 260 + 128 = 400 bytes. With the one-byte tail the message has to
        // name both 401 and 400.
        const QByteArray whole = encodeProjectFile(ProjectSamples::project(2, 1));
        Project project = ProjectSamples::project(1, 3);
        const Project before = project;
        QString error;
        QVERIFY(!decodeProjectFile(whole + tail, project, &error));
        QVERIFY(ProjectSamples::identical(project, before));
        const QString found = QString::number(whole.size() + tail.size());
        QVERIFY2(error.contains(found) && error.contains(QString::number(whole.size())), qPrintable(error));
    }

    // What a file too large for any layout is, e.g. a workbook opened by mistake: its real size is named.
    void readingAFileLargerThanAnyProject()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.cloudv22"));
        QVERIFY(TestFiles::write(path, QByteArray(MaxProjectFileSize + 5000, 'x')));
        Project project;
        QString error;
        // The message must carry the file's full size, so a reader that stops early at the maximum
        // cannot report just the number of bytes it has read.
        QVERIFY(!readProjectFile(path, project, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)) &&
                     error.contains(QString::number(MaxProjectFileSize + 5000)),
                 qPrintable(error));
    }

    void damagedFileLeavesProjectUntouched_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray mqtt(670, 'm');
        const QByteArray one = recordBytes(ProjectSamples::record(1));
        QTest::newRow("empty") << QByteArray();
        // The cuts are set by the layout. 9 bytes is one short of the head; 11 bytes of a file
        // without a record leaves half of the count; 681 of 682 bytes does the same behind the
        // MQTT record.
        QTest::newRow("head cut") << image(0, {}, 0, {}).left(9);
        QTest::newRow("no count behind the head") << image(4, {}, 0, {}).left(11);
        QTest::newRow("record cut") << image(0, mqtt, 0, {}).left(10 + 500);
        QTest::newRow("count cut") << image(0, mqtt, 0, {}).left(681);
        QTest::newRow("TCP record cut") << image(1, QByteArray(271, 't'), 0, {}).left(200);
        QTest::newRow("fewer records than the count") << image(0, mqtt, 2, one);
        // Two records need 256 bytes and 255 are given, so the file is a single byte short.
        QTest::newRow("last record cut") << image(0, mqtt, 2, one + one.left(127));
        // Here all 129 records are present and the size matches the count. Only the table's limit
        // of 128 is a reason to refuse it.
        QTest::newRow("count 129") << image(0, mqtt, 129, one.repeated(129));
        QTest::newRow("count 65535") << image(4, {}, 65535, one);
    }

    void damagedFileLeavesProjectUntouched()
    {
        QFETCH(QByteArray, data);
        Project project = ProjectSamples::project(1, 3);
        // None of the damaged heads names protocol 3. A decoder that stored the head before
        // checking the rest would change this value and be caught.
        project.settings.protocol = 3;
        project.systemVariables = false;
        const Project before = project;
        QString error;
        QVERIFY(!decodeProjectFile(data, project, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(ProjectSamples::identical(project, before));
    }

    // A file cut anywhere, as an interrupted copy or a full disk leaves it: every prefix is refused with the
    // project untouched, and only the whole image is taken.
    void everyPrefixIsRefused_data()
    {
        QTest::addColumn<int>("protocol");
        for (int p = 0; p <= 4; ++p)
            QTest::addRow("protocol %d", p) << p;
    }

    void everyPrefixIsRefused()
    {
        QFETCH(int, protocol);
        Project saved = ProjectSamples::project(protocol, 3);
        saved.systemVariables = true;
        const QByteArray full = encodeProjectFile(saved);
        // `current` differs from `saved` in its variable count and in its records' contents, so a
        // part taken over from a refused prefix shows up in identical().
        Project current = ProjectSamples::project(1, 5);
        current.settings.protocol = 3;
        for (int p = 0; p < CommSettings::ProtocolCount; ++p)
            ProjectSamples::fillRecord(*current.settings.record(p), 30 + p);
        const Project before = current;
        // Runs from the empty file to the one that lacks its last byte. `error` is declared inside
        // the loop, so a message left by an earlier prefix cannot satisfy the check for this one.
        for (int size = 0; size < full.size(); ++size) {
            QString error;
            if (decodeProjectFile(full.left(size), current, &error))
                QFAIL(qPrintable(QStringLiteral("a prefix of %1 of %2 bytes was accepted").arg(size).arg(full.size())));
            QVERIFY2(!error.isEmpty(), qPrintable(QString::number(size)));
            QVERIFY2(ProjectSamples::identical(current, before), qPrintable(QString::number(size)));
        }
        QString error;
        QVERIFY2(decodeProjectFile(full, current, &error), qPrintable(error));
        // identical() would be too strict here: a load leaves the other protocols' records in
        // `current` as they were, and those differ from the ones in `saved`.
        QVERIFY(ProjectSamples::meaningDifference(saved, current).isEmpty());
    }

    void readingADamagedFileNamesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("损坏.cloudv22"));
        // The record holds 100 of its 670 bytes, so the file has 112 bytes where 682 is the least
        // for MQTT. The message has to say "太短" (too short) and name the path.
        QVERIFY(TestFiles::write(path, image(0, QByteArray(100, 'm'), 0, {})));
        Project project = ProjectSamples::project(0, 2);
        const Project before = project;
        QString error;
        QVERIFY(!readProjectFile(path, project, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.contains(QStringLiteral("太短")),
                 qPrintable(error));
        QVERIFY(ProjectSamples::identical(project, before));
    }

    void readingWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("missing.cloudv22");
        QTest::newRow("a folder") << QStringLiteral(".");
    }

    void readingWhatIsNoFile()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // "." stands for the temporary folder itself: a path that exists but cannot be read as a
        // file.
        const QString path = name == "." ? dir.path() : dir.filePath(name);
        Project project = ProjectSamples::project(0, 1);
        const Project before = project;
        QString error;
        QVERIFY(!readProjectFile(path, project, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QVERIFY(ProjectSamples::identical(project, before));
    }

    void saveAndOpenThroughAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("工程.cloudv22"));
        QVERIFY(
            TestFiles::write(path, QByteArray(5000, 'x'))); // a longer old file is replaced, not overwritten in part
        const Project project = ProjectSamples::project(1, 3);
        QString error;
        QVERIFY2(writeProjectFile(path, project, &error), qPrintable(error));
        QCOMPARE(TestFiles::read(path), encodeProjectFile(project));
        Project loaded;
        QVERIFY2(readProjectFile(path, loaded, &error), qPrintable(error));
        QVERIFY(ProjectSamples::meaningDifference(project, loaded).isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary file left behind
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oldExists");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("json");
        // Both writers go through the same three failures. `form` serves only to tell the rows
        // apart by name.
        for (bool json : {false, true}) {
            const QString ext = json ? QStringLiteral(".json") : QStringLiteral(".cloudv22");
            const char* form = json ? "JSON" : "file";
            // A name at the file system's limit leaves no room for the temporary file beside it, which fails
            // even for root (a read-only folder would not).
            QTest::addRow("%s: no room for the temporary file", form)
                << QString(255 - ext.size(), QLatin1Char('p')) + ext << true << false << json;
            QTest::addRow("%s: folder gone", form) << QStringLiteral("gone/p") + ext << false << false << json;
            QTest::addRow("%s: target marked read-only", form) << QStringLiteral("ro") + ext << true << true << json;
        }
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, oldExists);
        QFETCH(bool, readOnly);
        QFETCH(bool, json);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QByteArray old = encodeProjectFile(ProjectSamples::project(0, 1));
        // The setup is checked as well: the old file must be written in the rows that expect one,
        // and in the "folder gone" row this write has to fail too.
        QCOMPARE(readOnly ? WriteReadOnlyFile(path, old) : TestFiles::write(path, old), oldExists);
        QString error;
        const Project project = ProjectSamples::project(1, 3);
        QVERIFY(!(json ? writeProjectJson(path, project, &error) : writeProjectFile(path, project, &error)));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        if (readOnly)
            QVERIFY2(error.contains(QStringLiteral("只读")), qPrintable(error));
        if (oldExists)
            QCOMPARE(TestFiles::read(path), old);
        // The old file may be there, or nothing at all. A second file would be a temporary one
        // left behind by the failed save.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() <= 1);
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestProjectFile)
#include "tst_ProjectFile.moc"
