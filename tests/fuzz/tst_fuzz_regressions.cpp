// SPDX-License-Identifier: MIT
#include "FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Replays every input kept from fuzzing, and the seed corpus, through the same entry points.
class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before replay() and then calls replay() once for each row added here. A
    // row holds the target's index, which stays valid because FuzzTargets returns the same static
    // table on each call.
    void replay_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("path");
        size_t count = 0;
        const FuzzTarget* targets = FuzzTargets(&count);
        for (size_t t = 0; t < count; ++t) {
            for (const char* folder : {"regressions", "corpus"}) {
                QDir dir(QStringLiteral(DTUCONF_SOURCE_DIR "/tests/fuzz/%1/%2").arg(folder, targets[t].name));
                // A missing folder lists no files, so a target without kept inputs simply adds no
                // rows.
                for (const QString& file : dir.entryList(QDir::Files)) {
                    const QString path = dir.filePath(file);
                    // The row name keeps the last three path parts, for example
                    // "regressions/csv/name".
                    QTest::newRow(qPrintable(path.section('/', -3))) << int(t) << path;
                }
            }
        }
    }

    void replay()
    {
        QFETCH(int, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        size_t count = 0;
        const FuzzTarget* targets = FuzzTargets(&count);
        // A broken invariant aborts inside the target, so it ends the whole run instead of failing
        // this row.
        QCOMPARE(targets[target].run(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())), 0);
    }
};

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzz_regressions.moc"
