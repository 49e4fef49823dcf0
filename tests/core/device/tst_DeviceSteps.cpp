// SPDX-License-Identifier: MIT
// A job as steps on a session, against the simulated unit: in order, the first failure ends it, a refusal and a
// stop between two steps end it with their words.
#include "SessionBench.h"
#include "TestMain.h"

#include "device/DeviceSteps.h"
#include "device/SessionReport.h"

#include <QTest>
#include <QTimer>

namespace {

// What a job reported, in order.
struct StepLog
{
    explicit StepLog(DeviceSteps& steps)
    {
        QObject::connect(&steps, &DeviceSteps::stepStarted, [this](DeviceStep step) { started << step; });
        QObject::connect(&steps, &DeviceSteps::stepSucceeded,
                         [this](DeviceStep step, const ActionResult&) { succeeded << step; });
        QObject::connect(&steps, &DeviceSteps::failed, [this](const StepFailure& f) {
            failures << f;
            ended = true;
        });
        QObject::connect(&steps, &DeviceSteps::finished, [this] {
            ++finished;
            ended = true;
        });
    }

    QList<DeviceStep> started;
    QList<DeviceStep> succeeded;
    QList<StepFailure> failures;
    int finished = 0;
    bool ended = false;
};

} // namespace

class TestDeviceSteps : public QObject
{
    Q_OBJECT
private slots:
    void inOrder_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("serial") << false;
        QTest::newRow("relay") << true;
    }

    // Each step starts once the one before ended well; a step added meanwhile runs after the others.
    void inOrder()
    {
        QFETCH(bool, relay);
        SessionBench b;
        QVERIFY(b.start(relay, {}));
        const DownloadPlan plan = b.plan(DownloadFixtures::settings(CommSettings::ProtocolMqtt), 2);
        DeviceSteps steps(b.session);
        steps.addEnterConfig();
        steps.addDownload(plan);
        steps.addQuery(DeviceStep::Reboot);
        StepLog log(steps);
        QObject::connect(&steps, &DeviceSteps::stepSucceeded, [&steps](DeviceStep step, const ActionResult&) {
            if (step == DeviceStep::EnterConfig)
                steps.addQuery(DeviceStep::Info);
        });
        steps.start();
        QTRY_VERIFY_WITH_TIMEOUT(log.ended, 30000);
        const QList<DeviceStep> order{DeviceStep::EnterConfig, DeviceStep::Download, DeviceStep::Reboot,
                                      DeviceStep::Info};
        QCOMPARE(log.started, order);
        QCOMPARE(log.succeeded, order);
        QCOMPARE(log.finished, 1);
        QVERIFY(log.failures.isEmpty());
        QVERIFY(!steps.running());
        QByteArray bytes = "+++++\n";
        for (const PlannedCommand& c : plan.commands)
            bytes += c.text;
        QCOMPARE(b.sim.logged(), bytes + "AT+REBOOT\r\nAT+MINFO\r\n");
    }

    // The first step that fails ends the job with its result; no later step is sent.
    void firstFailureEnds()
    {
        SessionBench b;
        QVERIFY(b.start(false, {"--error-on", "3"}));
        DeviceSteps steps(b.session);
        steps.addEnterConfig();
        steps.addDownload(b.plan(DownloadFixtures::settings(CommSettings::ProtocolMqtt), 2));
        steps.addQuery(DeviceStep::Reboot);
        StepLog log(steps);
        steps.start();
        QTRY_VERIFY_WITH_TIMEOUT(log.ended, 30000);
        QCOMPARE(log.started, QList<DeviceStep>({DeviceStep::EnterConfig, DeviceStep::Download}));
        QCOMPARE(log.succeeded, QList<DeviceStep>{DeviceStep::EnterConfig});
        QCOMPARE(log.finished, 0);
        QCOMPARE(log.failures.size(), 1);
        const StepFailure& f = log.failures.first();
        QCOMPARE(f.step, DeviceStep::Download);
        QCOMPARE(f.reason(), ResultCode::ErrorAnswer);
        QCOMPARE(f.result.failedIndex, 1);
        QCOMPARE(f.message(), SessionReport::downloadFailure(f.result));
        QVERIFY(!b.sim.logged().contains("AT+REBOOT"));
    }

    // A step the session refuses ends the job with the refusal, named by the step: the session's own check,
    // or a connection that went away between two steps.
    void refusedStep_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::addColumn<int>("reason");
        QTest::newRow("refused") << false << int(ResultCode::RefusedByCheck);
        QTest::newRow("connection gone") << true << int(ResultCode::LinkLost);
    }

    void refusedStep()
    {
        QFETCH(bool, closeFirst);
        QFETCH(int, reason);
        SessionBench b;
        QVERIFY(b.start(false, {}));
        DeviceSteps steps(b.session);
        steps.addEnterConfig();
        steps.addStep(DeviceStep::Info, [closeFirst](DeviceSession& session, QString* refusal) {
            if (closeFirst)
                session.serialConnection().close();
            *refusal = QStringLiteral("不行");
            return false;
        });
        steps.addQuery(DeviceStep::Reboot);
        StepLog log(steps);
        steps.start();
        QTRY_VERIFY_WITH_TIMEOUT(log.ended, 30000);
        QCOMPARE(log.failures.size(), 1);
        const StepFailure& f = log.failures.first();
        QCOMPARE(f.step, DeviceStep::Info);
        QCOMPARE(int(f.reason()), reason);
        QCOMPARE(f.message(), QStringLiteral("不行"));
        QCOMPARE(f.failedCommand, deviceStepName(DeviceStep::Info));
        QCOMPARE(b.sim.logged(), QByteArray("+++++\n"));
    }

    // A stop while a step waits to start its action (no action runs) ends the job at once; a stop during an
    // action cancels it and ends the job with it.
    void stopped()
    {
        SessionBench b;
        QVERIFY(b.start(false, {"--silent"}));
        DeviceSteps steps(b.session);
        bool later = false;
        steps.addStep(DeviceStep::Signal, [&later](DeviceSession&, QString*) { return later = true; });
        StepLog log(steps);
        steps.start();
        QVERIFY(later && steps.running() && !b.session.busy());
        steps.cancel();
        QCOMPARE(log.failures.size(), 1);
        QCOMPARE(log.failures.first().step, DeviceStep::Signal);
        QCOMPARE(log.failures.first().reason(), ResultCode::Cancelled);
        QVERIFY(log.failures.first().failedCommand.isEmpty());
        QCOMPARE(log.failures.first().message(), SessionReport::stopped());
        QVERIFY(!steps.running());

        DeviceSteps waiting(b.session);
        waiting.addEnterConfig();
        waiting.addQuery(DeviceStep::Reboot);
        StepLog waited(waiting);
        waiting.start();
        QVERIFY(b.session.busy());
        QTRY_VERIFY(b.sim.logged().startsWith("+++++"));
        waiting.cancel();
        QCOMPARE(waited.failures.size(), 1);
        QCOMPARE(waited.failures.first().step, DeviceStep::EnterConfig);
        QCOMPARE(waited.failures.first().reason(), ResultCode::Cancelled);
        QVERIFY(!b.session.busy());
        QCOMPARE(waited.started, QList<DeviceStep>{DeviceStep::EnterConfig});
    }
};

DTUCONF_TEST_MAIN(TestDeviceSteps)
#include "tst_DeviceSteps.moc"
