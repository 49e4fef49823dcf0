// SPDX-License-Identifier: MIT
#include "DeviceWindow.h"
#include "DownloadFixtures.h"
#include "DtusimProcess.h"
#include "TestMain.h"

#include "ui/common/Prompt.h"

#include <QProgressBar>
#include <QTest>

// The window's download with the content check: a clean project downloads without a question; findings
// are listed with "仍然下载？", and only "是" sends anything.
class TestDownloadContentPrompt : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, so boxes recorded by an earlier row are thrown away
    // and cannot be counted in the next.
    void init()
    {
        Prompt::setTestMode(true);
        Prompt::takeMessages();
    }

    void cleanup() { Prompt::setTestMode(false); }

    void download_data()
    {
        QTest::addColumn<bool>("findings");
        QTest::addColumn<QList<int>>("answers"); // queued button indexes: 0 "是", 1 "否"
        QTest::addColumn<QStringList>("shown");  // the first words of every box, in order
        QTest::addColumn<bool>("sent");
        QTest::newRow("clean: no question")
            << false << QList<int>{} << QStringList{QStringLiteral("下载成功！")} << true;
        // No answer is queued here, yet the expected result is that of the 否 row, so an unanswered
        // question has to count as a refusal.
        QTest::newRow("findings, default answer: nothing sent")
            << true << QList<int>{} << QStringList{QStringLiteral("下载前检查发现以下问题")} << false;
        QTest::newRow("findings, 否") << true << QList<int>{1} << QStringList{QStringLiteral("下载前检查发现以下问题")}
                                      << false;
        QTest::newRow("findings, 是: downloaded")
            << true << QList<int>{0}
            << QStringList{QStringLiteral("下载前检查发现以下问题"), QStringLiteral("下载成功！")} << true;
    }

    void download()
    {
        QFETCH(bool, findings);
        QFETCH(QList<int>, answers);
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        DeviceWindow w;
        Project project = w.window.project();
        project.settings = DownloadFixtures::settings(CommSettings::ProtocolMqtt);
        if (findings)
            QVERIFY(project.settings.mqtt.setTextBytes(Mqtt::Host, ""));
        // The table is filled before the third record's name is blanked, since filling it
        // afterwards could write a name back. slot(2) counts from zero, which is why the box is
        // expected to say 第3个变量.
        DownloadFixtures::fillTable(project.table, 3);
        if (findings)
            QVERIFY(project.table.slot(2).setTextBytes(VariableRecord::Text::BindName, ""));
        // project is a local value, so the window sees these edits only once they are loaded into
        // its document.
        w.window.document()->load(project);
        w.openPort(sim.ptyPath());
        // Queued ahead of the click, because the click is what brings up the question.
        for (int answer : answers)
            Prompt::queueChoice(answer);
        QVERIFY(w.click(w.device()->download()));

        const QList<Prompt::Shown> boxes = Prompt::takeMessages();
        QFETCH(QStringList, shown);
        // A failed QCOMPARE leaves the test, so the loop below cannot index past the shorter list.
        QCOMPARE(boxes.size(), shown.size());
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY2(boxes.at(i).text.startsWith(shown.at(i)), qPrintable(boxes.at(i).text));
        if (findings) {
            const Prompt::Shown& question = boxes.first();
            QCOMPARE(question.icon, Prompt::Icon::Question);
            QVERIFY(question.text.endsWith(QStringLiteral("仍然下载？")));
            QVERIFY(question.text.contains(QStringLiteral("第3个变量")));
            QVERIFY(question.text.contains(QStringLiteral("MQTT协议的“MQTT域名”为空。")));
        }
        QFETCH(bool, sent);
        // The optional is verified before it is dereferenced. In the 否 row sent is false, so the
        // log must be empty.
        const std::optional<QByteArray> received = sim.loggedBeforeMarker();
        QVERIFY(received);
        QCOMPARE(received->isEmpty(), !sent);
        QVERIFY(w.page()->downloadProgress()->isHidden());
    }
};

DTUCONF_TEST_MAIN(TestDownloadContentPrompt)
#include "tst_DownloadContentPrompt.moc"
