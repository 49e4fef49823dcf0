// SPDX-License-Identifier: MIT
// What a session's results add to a unit's facts, the same for the window and a batch: the two queries'
// answers, and a download's result with the connection it went over (the port's name or the remote ID).
#include "TestMain.h"

#include "device/SessionReport.h"
#include "device/UnitFacts.h"
#include "link/ActionResult.h"
#include "protocol/ServiceCommands.h"

#include <QtTest>

class TestUnitFactsResults : public QObject
{
    Q_OBJECT

private slots:
    void download_data()
    {
        QTest::addColumn<ConnectionKind>("connection");
        QTest::addColumn<ResultCode>("outcome");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("remoteId");
        QTest::newRow("serial, confirmed") << ConnectionKind::Serial << ResultCode::Ok << "/dev/ttyUSB0" << QString();
        QTest::newRow("relay, refused") << ConnectionKind::Relay << ResultCode::ErrorAnswer << QString() << "12345678";
    }

    void download()
    {
        QFETCH(ConnectionKind, connection);
        QFETCH(ResultCode, outcome);
        QFETCH(QString, port);
        QFETCH(QString, remoteId);
        ActionResult result;
        result.action = ActionResult::Action::Download;
        result.code = outcome;
        result.connection = connection;
        result.confirmed = 4;
        result.total = 9;
        const QDateTime when(QDate(2025, 3, 1), QTime(9, 30));
        UnitFacts facts;
        // Both connections' names are offered: only the one the download took is kept.
        facts.noteDownload(result, QStringLiteral("/dev/ttyUSB0"), QStringLiteral("12345678"), when);
        QVERIFY(facts.downloadKnown);
        QCOMPARE(facts.downloadSucceeded, outcome == ResultCode::Ok);
        QCOMPARE(facts.downloadTime, when);
        QCOMPARE(facts.confirmed, 4);
        QCOMPARE(facts.total, 9);
        QCOMPARE(facts.downloadResult, SessionReport::summary(result));
        QVERIFY(facts.connectionKnown);
        QCOMPARE(facts.connection, connection);
        QCOMPARE(facts.portName, port);
        QCOMPARE(facts.remoteId, remoteId);
    }

    void answers()
    {
        UnitFacts facts;
        facts.noteAnswer(ServiceCommands::InfoCommand, "+MINFO: IMEI:861234567890123\r\nOK\r\n");
        facts.noteAnswer(ServiceCommands::SignalCommand, "+CSQ: 24,99\r\nOK\r\n");
        facts.noteAnswer(ServiceCommands::RebootCommand, "OK\r\n");
        QCOMPARE(facts.infoAnswer, QStringLiteral("+MINFO: IMEI:861234567890123\r\nOK\r\n"));
        QCOMPARE(facts.signalAnswer, QStringLiteral("+CSQ: 24,99\r\nOK\r\n"));
        QVERIFY(!facts.downloadKnown);
        QVERIFY(!facts.connectionKnown);
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestUnitFactsResults)
#include "tst_UnitFactsResults.moc"
