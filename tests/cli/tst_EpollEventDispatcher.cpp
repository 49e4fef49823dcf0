// SPDX-License-Identifier: MIT
#include "SocketPair.h"
#include "TestMain.h"

#include "cli/EpollEventDispatcher.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs the scenario in a thread of its own whose event loop is the dispatcher under test; false when it did not
// end within ten seconds. Results go through the scenario's captures: checks are made back in the test's thread.
bool runOnDispatcher(const std::function<void(EpollEventDispatcher&)>& scenario)
{
    auto* dispatcher = new EpollEventDispatcher;
    if (!dispatcher->isValid())
        return false;
    std::unique_ptr<QThread> thread(QThread::create([&] { scenario(*dispatcher); }));
    thread->setEventDispatcher(dispatcher);
    thread->start();
    return thread->wait(10000);
}

// Runs an event loop until quit or five seconds, whichever first.
void runLoop(QEventLoop& loop)
{
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class TestEpollEventDispatcher : public QObject
{
    Q_OBJECT
private slots:
    // Timers end in the order of their ends and never before their time; a repeating one goes on until stopped.
    void timersEndInOrderAndNeverEarly()
    {
        const QList<int> intervals{30, 0, 10, 20, 5};
        QList<int> order;
        QList<qint64> elapsed;
        int repeats = 0;
        QVERIFY(runOnDispatcher([&](EpollEventDispatcher&) {
            QEventLoop loop;
            QElapsedTimer clock;
            clock.start();
            for (const int ms : intervals) {
                QTimer::singleShot(ms, Qt::PreciseTimer, &loop, [&, ms] {
                    order << ms;
                    elapsed << clock.elapsed();
                    if (order.size() == intervals.size())
                        loop.quit();
                });
            }
            QTimer repeating;
            repeating.setInterval(2);
            QObject::connect(&repeating, &QTimer::timeout, [&] {
                if (++repeats == 5)
                    repeating.stop();
            });
            repeating.start();
            runLoop(loop);
        }));
        QCOMPARE(order, (QList<int>{0, 5, 10, 20, 30}));
        for (int i = 0; i < order.size(); ++i)
            QVERIFY2(elapsed.at(i) >= order.at(i), qPrintable(QString::number(elapsed.at(i))));
        QCOMPARE(repeats, 5);
    }

    // What a timer's handler does to the others due in the same round: a stopped one is not told, a restarted
    // one waits for its new end, and one started for now waits for the next round.
    void timersChangedWhileTold()
    {
        QStringList told;
        int remaining = -2;
        int registered = -1;
        QVERIFY(runOnDispatcher([&](EpollEventDispatcher& dispatcher) {
            QEventLoop loop;
            QTimer first;
            QTimer stopped;
            QTimer restarted;
            for (QTimer* t : {&first, &stopped, &restarted}) {
                t->setSingleShot(true);
                t->setTimerType(Qt::PreciseTimer);
            }
            QObject::connect(&first, &QTimer::timeout, [&] {
                told << QStringLiteral("first");
                stopped.stop();
                restarted.start(60);
                remaining = restarted.remainingTime();
                registered = int(dispatcher.registeredTimers(&restarted).size());
            });
            QObject::connect(&stopped, &QTimer::timeout, [&] { told << QStringLiteral("stopped"); });
            QObject::connect(&restarted, &QTimer::timeout, [&] {
                told << QStringLiteral("restarted");
                loop.quit();
            });
            first.start(10);
            stopped.start(10);
            restarted.start(10);
            QThread::msleep(20); // all three due by the first round
            runLoop(loop);
        }));
        QCOMPARE(told, (QStringList{QStringLiteral("first"), QStringLiteral("restarted")}));
        QVERIFY(remaining > 40 && remaining <= 60);
        QCOMPARE(registered, 1);
    }

    // A socket that becomes readable is told; a notifier disabled is not, and is told again once enabled.
    void socketNotifierToldWhenReadable()
    {
        int told = 0;
        int toldWhileDisabled = -1;
        QVERIFY(runOnDispatcher([&](EpollEventDispatcher&) {
            SocketPair pair;
            QEventLoop loop;
            QSocketNotifier notifier(pair.fd[0], QSocketNotifier::Read);
            QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
                ++told;
                pair.drain();
                loop.quit();
            });
            pair.send("a");
            runLoop(loop);
            notifier.setEnabled(false);
            pair.send("b");
            QTimer::singleShot(30, &loop, &QEventLoop::quit);
            runLoop(loop);
            toldWhileDisabled = told;
            notifier.setEnabled(true);
            runLoop(loop);
        }));
        QCOMPARE(toldWhileDisabled, 1);
        QCOMPARE(told, 2);
    }

    // Two sockets ready in one round: the first one's handler disables, deletes or closes down the second, which
    // must then not be told; or leaves it, and it is.
    void notifierChangedBeforeItsTurn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("secondTold");
        QTest::newRow("left") << QStringLiteral("none") << true;
        QTest::newRow("disabled") << QStringLiteral("disable") << false;
        QTest::newRow("deleted") << QStringLiteral("delete") << false;
    }

    void notifierChangedBeforeItsTurn()
    {
        QFETCH(QString, change);
        int firstTold = 0;
        int secondTold = 0;
        QVERIFY(runOnDispatcher([&](EpollEventDispatcher&) {
            SocketPair one;
            SocketPair two;
            QEventLoop loop;
            auto* a = new QSocketNotifier(one.fd[0], QSocketNotifier::Read, &loop);
            QPointer<QSocketNotifier> b = new QSocketNotifier(two.fd[0], QSocketNotifier::Read, &loop);
            // Whichever the kernel reports first plays "first".
            auto onReady = [&](QSocketNotifier* self, QSocketNotifier* other) {
                if (firstTold + secondTold > 0) {
                    ++secondTold;
                    return;
                }
                ++firstTold;
                if (change == QLatin1String("disable"))
                    other->setEnabled(false);
                else if (change == QLatin1String("delete"))
                    delete other;
                Q_UNUSED(self);
            };
            QObject::connect(a, &QSocketNotifier::activated, [&, a] { onReady(a, b); });
            QObject::connect(b, &QSocketNotifier::activated, [&, a] { onReady(b, a); });
            one.send("x");
            two.send("y");
            QThread::msleep(10);
            // One round: both are ready before it starts.
            QEventLoop(nullptr).processEvents(QEventLoop::AllEvents);
            one.drain();
            two.drain();
        }));
        QCOMPARE(firstTold, 1);
        QTEST(secondTold == 1, "secondTold");
    }

    // A descriptor closed and its number taken by a new socket: the new one is watched, not the old one.
    void descriptorNumberReused()
    {
        bool sameNumber = false;
        bool sent = false;
        int told = 0;
        QVERIFY(runOnDispatcher([&](EpollEventDispatcher&) {
            auto first = std::make_unique<SocketPair>();
            const int number = first->fd[0];
            {
                QSocketNotifier old(number, QSocketNotifier::Read);
                QEventLoop(nullptr).processEvents(QEventLoop::AllEvents); // the kernel now watches it
            }
            first.reset();
            SocketPair second;
            sameNumber = second.fd[0] == number || second.fd[1] == number;
            const int reader = second.fd[0] == number ? 0 : 1;
            QEventLoop loop;
            QSocketNotifier notifier(second.fd[reader], QSocketNotifier::Read);
            QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
                ++told;
                loop.quit();
            });
            sent = ::write(second.fd[1 - reader], "z", 1) == 1;
            runLoop(loop);
        }));
        QVERIFY(sameNumber);
        QVERIFY(sent);
        QCOMPARE(told, 1);
    }

    // A write notification switched on and off in one handler is never told; left on, it is.
    void writeNotifierSwitchedWithinARound()
    {
        int toldAfterOff = -1;
        int toldWhenOn = 0;
        QVERIFY(runOnDispatcher([&](EpollEventDispatcher&) {
            SocketPair pair;
            QEventLoop loop;
            QSocketNotifier writable(pair.fd[0], QSocketNotifier::Write);
            writable.setEnabled(false);
            int told = 0;
            QObject::connect(&writable, &QSocketNotifier::activated, [&] {
                ++told;
                writable.setEnabled(false);
                loop.quit();
            });
            QTimer::singleShot(0, &loop, [&] {
                writable.setEnabled(true);
                writable.setEnabled(false);
            });
            QTimer::singleShot(30, &loop, &QEventLoop::quit);
            runLoop(loop);
            toldAfterOff = told;
            writable.setEnabled(true);
            runLoop(loop);
            toldWhenOn = told;
        }));
        QCOMPARE(toldAfterOff, 0);
        QCOMPARE(toldWhenOn, 1);
    }

    // A loop waiting with nothing to do is woken from another thread: by wakeUp() itself, by an event posted to
    // it, and by the loop being told to exit.
    void wokenFromAnotherThread_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("wakeUp") << QStringLiteral("wakeUp");
        QTest::newRow("posted event") << QStringLiteral("post");
        QTest::newRow("exit") << QStringLiteral("exit");
    }

    void wokenFromAnotherThread()
    {
        QFETCH(QString, how);
        QAtomicInt waiting;
        bool returned = false;
        bool slotRan = false;
        QEventLoop* running = nullptr;
        QObject* target = nullptr;
        auto* dispatcher = new EpollEventDispatcher;
        QVERIFY(dispatcher->isValid());
        std::unique_ptr<QThread> thread(QThread::create([&] {
            QObject local;
            QEventLoop loop;
            target = &local;
            running = &loop;
            if (how == QLatin1String("wakeUp")) {
                waiting.storeRelease(1);
                // Blocks until woken: no timer, no socket.
                dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
                returned = true;
                return;
            }
            waiting.storeRelease(1);
            loop.exec();
            returned = true;
        }));
        thread->setEventDispatcher(dispatcher);
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(waiting.loadAcquire() == 1, 5000);
        QThread::msleep(50); // well inside the wait
        if (how == QLatin1String("wakeUp")) {
            dispatcher->wakeUp();
        } else if (how == QLatin1String("post")) {
            QMetaObject::invokeMethod(
                target,
                [&] {
                    slotRan = true;
                    running->quit();
                },
                Qt::QueuedConnection);
        } else {
            running->exit(0);
        }
        QVERIFY(thread->wait(5000));
        QVERIFY(returned);
        QCOMPARE(slotRan, how == QLatin1String("post"));
    }

    // Posted events, deferred deletions among them, are delivered before the loop waits.
    void postedEventsDelivered()
    {
        bool deleted = false;
        int queued = 0;
        QVERIFY(runOnDispatcher([&](EpollEventDispatcher&) {
            QEventLoop loop;
            auto* doomed = new QObject;
            QObject::connect(doomed, &QObject::destroyed, [&] { deleted = true; });
            doomed->deleteLater();
            for (int i = 0; i < 3; ++i)
                QMetaObject::invokeMethod(
                    &loop, [&] { ++queued; }, Qt::QueuedConnection);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            runLoop(loop);
        }));
        QVERIFY(deleted);
        QCOMPARE(queued, 3);
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestEpollEventDispatcher)
#include "tst_EpollEventDispatcher.moc"
