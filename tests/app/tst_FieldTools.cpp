// SPDX-License-Identifier: MIT
#include "DeviceWindow.h"
#include "DtusimProcess.h"
#include "RelayCredentials.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "app/FieldTools.h"
#include "app/ReportAction.h"
#include "app/SignalPlot.h"
#include "app/SignalWatcher.h"
#include "app/UnitReadout.h"
#include "project/Secrets.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

using RelayCredentials::Id;
using RelayCredentials::Password;

// The commands the unit received, one a line, in order.
QList<QByteArray> commands(const DtusimProcess& sim)
{
    // Splitting at the line feed leaves the carriage return on each command:
    // "AT+CSQ?\r\nAT+MINFO\r\n" gives "AT+CSQ?\r", "AT+MINFO\r" and an empty last piece, which is
    // removed. Comparisons with this list therefore need the "\r".
    QList<QByteArray> list = sim.logged().split('\n');
    list.removeAll(QByteArray());
    return list;
}

// Nothing goes out after `received`: nothing is scheduled (the watch's timer is off), nothing is in flight (the
// session is idle), and a version query asked for now is the very next command the unit receives.
bool nothingSentAfter(DeviceWindow& w, const FieldTools& tools, const DtusimProcess& sim,
                      const QList<QByteArray>& received)
{
    if (tools.watcher->watching() || w.session->busy() || !w.click(w.device()->readVersion()))
        return false;
    const QList<QByteArray> all = commands(sim);
    if (all == received + QList<QByteArray>{QByteArray("AT+MINFO\r")})
        return true;
    qWarning("the unit received: %s", all.join(" | ").constData());
    return false;
}

// A PDF's bytes without the contents of its streams.
QByteArray withoutStreams(const QByteArray& pdf)
{
    // Copies what lies between the streams and drops both keywords with the bytes they enclose.
    // For "A stream xyz endstream B", start is 2, end is 13 and from becomes 22, which leaves "A "
    // and " B".
    QByteArray rest;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = pdf.indexOf("stream", from);
        if (start < 0)
            break;
        const qsizetype end = pdf.indexOf("endstream", start + 6);
        // A stream without its end keyword is not cut: from has not moved, so everything after the
        // last complete stream is kept and still searched.
        if (end < 0)
            break;
        rest += pdf.mid(from, start - from);
        // Moving past all nine letters of "endstream" matters, because the "stream" inside it
        // would otherwise be taken for the next start.
        from = end + 9;
    }
    return rest + pdf.mid(from);
}

} // namespace

// The signal read, the watch, the identity table and the commissioning report, in the window.
class TestFieldTools : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshPrompt(); }

    void connections_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::newRow("serial") << false;
        QTest::newRow("relay") << true;
    }

    void readoutOfTheButtons_data() { connections_data(); }

    void readoutOfTheButtons()
    {
        QFETCH(bool, remote);
        DtusimProcess sim;
        QVERIFY(sim.startConnection(remote, {QStringLiteral("--csq"), QStringLiteral("12")}, Id, Password));
        DeviceWindow w(remote ? sim.relayPort() : RelayAddress::defaultPort);
        const FieldTools tools = w.window.fieldTools();
        QVERIFY(w.connect(remote, sim.ptyPath(), Id, Password));
        QVERIFY(w.click(w.device()->readStrength()));
        QCOMPARE(tools.readout->signalLabel()->text(), QStringLiteral("-89 dBm  中"));
        QVERIFY(w.click(w.device()->readVersion()));
        const QAbstractItemModel* table = tools.readout->identityTable()->model();
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->index(0, 0).data().toString(), QStringLiteral("型号"));
        QCOMPARE(table->index(2, 0).data().toString(), QStringLiteral("IMEI"));
        QCOMPARE(table->index(2, 1).data().toString(), QStringLiteral("861234567890123"));
        // The signal read-out stays with the signal answer.
        QCOMPARE(tools.readout->signalLabel()->text(), QStringLiteral("-89 dBm  中"));
        QVERIFY(Prompt::takeMessages().isEmpty());
    }

    void unitFactsGoWithTheConnection_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<bool>("closed"); // else the other connection chosen
        for (bool remote : {false, true}) {
            QTest::addRow("%s closed", remote ? "relay" : "serial port") << remote << true;
            QTest::addRow("%s, then the other chosen", remote ? "relay" : "serial port") << remote << false;
        }
    }

    // The identity, the signal and its plot belong to the unit on the line: closing the connection or choosing the
    // other one takes them off the screen, and stops the watch.
    void unitFactsGoWithTheConnection()
    {
        QFETCH(bool, remote);
        QFETCH(bool, closed);
        DtusimProcess sim;
        QVERIFY(sim.startConnection(remote, {QStringLiteral("--csq"), QStringLiteral("12")}, Id, Password));
        DeviceWindow w(remote ? sim.relayPort() : RelayAddress::defaultPort);
        const FieldTools tools = w.window.fieldTools();
        QVERIFY(w.connect(remote, sim.ptyPath(), Id, Password));
        QVERIFY(w.click(w.device()->readVersion()));
        tools.readout->watchToggle()->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(!tools.readout->plot()->readings().isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.session->busy(), 10000);
        UnitReadout* shown = tools.readout;
        QVERIFY(!shown->signalLabel()->text().isEmpty());
        QVERIFY(!shown->identityTable()->isHidden());
        QVERIFY(!shown->plot()->isHidden());

        if (closed)
            (remote ? w.device()->relayButton() : w.window.openPortButton())->click();
        else
            w.setRemote(!remote);
        QVERIFY(closed ? !(remote ? w.link->relayConnected() : w.link->serialOpen())
                       : w.window.chosenConnection() != (remote ? ConnectionKind::Relay : ConnectionKind::Serial));
        QVERIFY(shown->signalLabel()->text().isEmpty());
        QVERIFY(shown->identityTable()->isHidden());
        QCOMPARE(shown->identityTable()->model()->rowCount(), 0);
        QVERIFY(shown->plot()->isHidden());
        QVERIFY(shown->plot()->readings().isEmpty());
        QVERIFY(shown->rangeLabel()->isHidden());
        QVERIFY(!tools.watcher->watching());
        QVERIFY(Prompt::takeMessages().isEmpty());
    }

    void watchStopsOnTheToggle_data() { connections_data(); }

    // Readings follow each other and stop with the toggle; the unit receives nothing but the queries.
    void watchStopsOnTheToggle()
    {
        QFETCH(bool, remote);
        DtusimProcess sim;
        QVERIFY(sim.startConnection(remote, {QStringLiteral("--csq-walk")}, Id, Password));
        DeviceWindow w(remote ? sim.relayPort() : RelayAddress::defaultPort);
        const FieldTools tools = w.window.fieldTools();
        QVERIFY(w.connect(remote, sim.ptyPath(), Id, Password));
        tools.readout->watchToggle()->setChecked(true);
        QVERIFY(tools.watcher->watching());
        QTRY_VERIFY_WITH_TIMEOUT(tools.readout->plot()->readings().size() >= 2, 20000);
        QVERIFY(tools.readout->rangeLabel()->text().startsWith(QStringLiteral("当前 ")));
        QVERIFY(tools.readout->rangeLabel()->text().contains(QStringLiteral("最低 ")));
        tools.readout->watchToggle()->setChecked(false);
        QVERIFY(!tools.watcher->watching());
        QTRY_VERIFY_WITH_TIMEOUT(!w.session->busy(), 10000);
        const QList<QByteArray> watched = commands(sim);
        for (const QByteArray& c : watched)
            QCOMPARE(c, QByteArray("AT+CSQ?\r"));
        QVERIFY(nothingSentAfter(w, tools, sim, watched));
        QVERIFY(Prompt::takeMessages().isEmpty());
    }

    // Another action stops the watch; no query goes out while it runs nor after it.
    void watchStopsOnAnotherAction()
    {
        DtusimProcess sim;
        QVERIFY(sim.startConnection(false, {}, Id, Password));
        DeviceWindow w;
        const FieldTools tools = w.window.fieldTools();
        QVERIFY(w.connect(false, sim.ptyPath(), Id, Password));
        tools.readout->watchToggle()->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(tools.readout->plot()->readings().size() >= 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.session->busy(), 10000);
        QVERIFY(w.click(w.device()->readVersion()));
        QVERIFY(!tools.watcher->watching());
        QVERIFY(!tools.readout->watchToggle()->isChecked());
        const QList<QByteArray> sent = commands(sim);
        QCOMPARE(sent.last(), QByteArray("AT+MINFO\r"));
        QCOMPARE(sent.count(QByteArray("AT+MINFO\r")), 1);
        QVERIFY(nothingSentAfter(w, tools, sim, sent));
        QVERIFY(Prompt::takeMessages().isEmpty());
    }

    // An action asked for while a reading is on its way waits for nothing: it is refused as busy, and the
    // reading ends before anything else is sent.
    void actionDuringAReading()
    {
        DtusimProcess sim;
        QVERIFY(sim.startConnection(false, {}, Id, Password));
        DeviceWindow w;
        const FieldTools tools = w.window.fieldTools();
        QVERIFY(w.connect(false, sim.ptyPath(), Id, Password));
        tools.readout->watchToggle()->setChecked(true);
        QVERIFY(w.session->busy());
        w.device()->readVersion()->click();
        QVERIFY(!tools.watcher->watching());
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{DeviceActions::busyMessage()});
        QTRY_VERIFY_WITH_TIMEOUT(!w.session->busy(), 10000);
        QCOMPARE(commands(sim), QList<QByteArray>{QByteArray("AT+CSQ?\r")});
        QVERIFY(nothingSentAfter(w, tools, sim, {QByteArray("AT+CSQ?\r")}));
    }

    void watchStopsWhenThePageIsLeft()
    {
        DtusimProcess sim;
        QVERIFY(sim.startConnection(false, {}, Id, Password));
        DeviceWindow w;
        w.window.show();
        const FieldTools tools = w.window.fieldTools();
        QVERIFY(w.connect(false, sim.ptyPath(), Id, Password));
        auto* pages = w.window.findChild<QTabWidget*>();
        QVERIFY(pages);
        pages->setCurrentWidget(w.page());
        tools.readout->watchToggle()->setChecked(true);
        QVERIFY(tools.watcher->watching());
        pages->setCurrentIndex(pages->indexOf(w.page()) == 0 ? 1 : 0);
        QVERIFY(!tools.watcher->watching());
        QVERIFY(!tools.readout->watchToggle()->isChecked());
    }

    // The report takes the watch's readings as it takes the buttons' answers, each by the command it answers: the
    // device information stays what the button read.
    void watchReadingsReachTheReport()
    {
        DtusimProcess sim;
        QVERIFY(sim.startConnection(false, {QStringLiteral("--csq"), QStringLiteral("12")}, Id, Password));
        DeviceWindow w;
        const FieldTools tools = w.window.fieldTools();
        QVERIFY(w.connect(false, sim.ptyPath(), Id, Password));
        QVERIFY(w.click(w.device()->readVersion()));
        const QString info = tools.report->facts().infoAnswer;
        QVERIFY(info.contains(QStringLiteral("861234567890123")));
        QVERIFY(tools.report->facts().signalAnswer.isEmpty());
        tools.readout->watchToggle()->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(tools.readout->plot()->readings().size() >= 1, 20000);
        tools.readout->watchToggle()->setChecked(false);
        QTRY_VERIFY_WITH_TIMEOUT(!w.session->busy(), 10000);
        QVERIFY2(tools.report->facts().signalAnswer.contains(QStringLiteral("+CSQ: 12")),
                 qPrintable(tools.report->facts().signalAnswer));
        QCOMPARE(tools.report->facts().infoAnswer, info);
        QVERIFY(Prompt::takeMessages().isEmpty());
    }

    // The report of the window's project with what the session learnt of the unit, the password masked.
    void reportFromTheMenu()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: scripts/deps.sh");
        DtusimProcess sim;
        QVERIFY(sim.startConnection(false, {}, Id, Password));
        ProjectWindow w(RelayAddress::defaultPort, 3);
        QVERIFY(w.connect(false, sim.ptyPath(), Id, Password));
        QVERIFY(w.click(w.device()->readVersion()));
        QVERIFY(w.click(w.device()->readStrength()));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        Prompt::queueFileName(pdf);
        QAction* action = w.window.findChild<QAction*>(QStringLiteral("actionExportReport"));
        QVERIFY(action);
        action->trigger();
        QCOMPARE(texts(Prompt::takeMessages()), QStringList{QStringLiteral("调试报告已导出。")});
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(shown.contains(QStringLiteral("861234567890123")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("-65 dBm")));
        // The pages' text is read back above; the rest of the file (metadata, names) is searched as it is.
        // Compressed streams are left out of that search: a two-letter secret turns up among their bytes by chance.
        const QByteArray outsideStreams = withoutStreams(TestFiles::read(pdf));
        for (const QByteArray& secret : Secrets::values(w.window.project().settings))
            QVERIFY2(!outsideStreams.contains(secret) && !shown.contains(QString::fromUtf8(secret)),
                     secret.constData());
    }
};

DTUCONF_TEST_MAIN(TestFieldTools)
#include "tst_FieldTools.moc"
