// SPDX-License-Identifier: MIT
#include "TestMain.h"

#include "link/WaitTimer.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

class TestWaitTimer : public QObject
{
    Q_OBJECT
private slots:
    // An end left in the schedule by a wait that was stopped, restarted or deleted goes to no one: not to the
    // wait started again, and not to a new wait that took the deleted one's place.
    void staleEndsGoToNoOne_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("oldEnds");   // expired() of the first wait
        QTest::addColumn<int>("newEnds");   // expired() of a wait made after the change
        QTest::addColumn<int>("atLeastMs"); // when the first wait may end, if it does
        QTest::newRow("stopped") << QStringLiteral("stop") << 0 << 0 << 0;
        QTest::newRow("restarted later") << QStringLiteral("restart") << 1 << 0 << 60;
        QTest::newRow("deleted, its place taken") << QStringLiteral("delete") << 0 << 1 << 0;
    }

    void staleEndsGoToNoOne()
    {
        QFETCH(QString, change);
        QFETCH(int, atLeastMs);
        QElapsedTimer clock;
        clock.start();
        int oldEnds = 0;
        qint64 oldEndedAt = -1;
        auto first = std::make_unique<WaitTimer>([&] {
            ++oldEnds;
            oldEndedAt = clock.elapsed();
        });
        first->start(10);
        std::unique_ptr<WaitTimer> second;
        int newEnds = 0;
        if (change == QLatin1String("stop")) {
            first->stop();
        } else if (change == QLatin1String("restart")) {
            first->start(60);
        } else {
            first.reset();
            second = std::make_unique<WaitTimer>([&] { ++newEnds; });
            second->start(40);
        }
        QTest::qWait(120);
        QTEST(oldEnds, "oldEnds");
        QTEST(newEnds, "newEnds");
        if (oldEnds > 0)
            QVERIFY(oldEndedAt >= atLeastMs);
        if (second)
            QVERIFY(!second->isActive());
    }

    // Many waits at once end each once, none before its time, whatever order they were started in.
    void manyWaitsEndOnceEach()
    {
        const QList<int> delays{30, 5, 20, 5, 0, 15, 30, 10};
        QElapsedTimer clock;
        clock.start();
        std::vector<std::unique_ptr<WaitTimer>> waits;
        QList<int> ends(delays.size(), 0);
        QList<qint64> endedAt(delays.size(), -1);
        for (int i = 0; i < delays.size(); ++i) {
            waits.push_back(std::make_unique<WaitTimer>([&, i] {
                ++ends[i];
                endedAt[i] = clock.elapsed();
            }));
            waits.back()->start(delays.at(i));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!ends.contains(0), 5000);
        QTest::qWait(50);
        for (int i = 0; i < delays.size(); ++i) {
            QCOMPARE(ends.at(i), 1);
            QVERIFY(endedAt.at(i) >= delays.at(i));
        }
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestWaitTimer)
#include "tst_WaitTimer.moc"
