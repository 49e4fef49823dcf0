// SPDX-License-Identifier: MIT
// 写入PLC… and 检测串口参数… on the variable page against dtusim's PLC: nothing goes out without the confirmation,
// and a line found goes into the project through the serial line's question, as one step.
#include "PlcWindow.h"
#include "TestMain.h"

#include "app/PlcDetectAction.h"
#include "app/PlcWriteAction.h"
#include "app/SerialLineGroup.h"
#include "modbus/ModbusCrc.h"
#include "plc/PlcWords.h"
#include "project/LineSettings.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QUndoStack>

Q_DECLARE_METATYPE(DetectionResult)

namespace {

// The function codes of the requests the PLC received, each checked whole (its CRC); "bad" for bytes that are no
// request.
QList<int> requestFunctions(const QByteArray& log)
{
    QList<int> functions;
    qsizetype at = 0;
    while (at < log.size()) {
        const int function = quint8(log.at(at + 1));
        // The reads and the single writes are 8 bytes; 16 carries its byte count at 6.
        const qsizetype size = function == 16 && at + 6 < log.size() ? 9 + quint8(log.at(at + 6)) : 8;
        if (at + size > log.size() || !ModbusCrc::matches(log.mid(at, size)))
            return functions << -1;
        functions << function;
        at += size;
    }
    return functions;
}

} // namespace

class TestPlcWriteAndDetect : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<DetectionResult>(); }
    void init() { freshPrompt(); }

    void writeOfferedForWritableOutputsOnly();
    void refusedWriteSendsNothing();
    void valueThatDoesNotFitIsRefusedBeforeTheQuestion();
    void silentPlcOffersTheDetection();
    void detectedLineTakenAsOneStep();

private:
    static QAction* writeAction(PlcWindow& w) { return w.variables()->plcWriteAction(); }
    static void selectRow(PlcWindow& w, int row)
    {
        w.list()->setCurrentIndex(w.readings()->index(row, 0));
        w.list()->selectRow(row);
    }
    // 写入PLC… on row, answered with value and then the confirmation's button (0 是, 1 否); true when a write went
    // out and ended.
    static bool write(PlcWindow& w, int row, const QString& value, int button)
    {
        selectRow(w, row);
        Prompt::queueTexts({value});
        Prompt::queueChoice(button);
        QSignalSpy finished(&w.window.plcActions()->writing(), &PlcWriteAction::finished);
        writeAction(w)->trigger();
        return w.window.plcActions()->writing().running() && finished.wait(10000);
    }
};

void TestPlcWriteAndDetect::writeOfferedForWritableOutputsOnly()
{
    PlcWindow w;
    w.plc.add("hr", 1, 3, 2, 100, 0, 0, true).add("ro", 1, 3, 2, 101).add("ir", 1, 2, 2, 5, 0, 0, true);
    w.plc.add("coil", 1, 0, 0, 3, 0, 0, true).add("di", 1, 1, 0, 3, 0, 0, true).add("f", 1, 3, 5, 110, 1, 2, true);
    QVERIFY(w.start());
    QVERIFY(w.list()->actions().contains(writeAction(w)));
    QList<bool> offered;
    for (int row = 0; row < 6; ++row) {
        selectRow(w, row);
        offered << writeAction(w)->isEnabled();
    }
    QCOMPARE(offered, (QList<bool>{true, false, false, true, false, true}));
}

void TestPlcWriteAndDetect::refusedWriteSendsNothing()
{
    PlcWindow w;
    w.plc.add("hr", 1, 3, 2, 100, 0, 0, true).add("f", 1, 3, 5, 110, 1, 2, true);
    QVERIFY(w.start());
    QVERIFY(w.readOnce());
    QCOMPARE(w.cell(0, PlcReadingColumns::ValueColumn), QStringLiteral("1000"));
    Prompt::takeForms();

    QVERIFY(!write(w, 0, QStringLiteral("123"), 1));
    // The entry started at the value read; the question named the station, the register, the word to be
    // written and what the PLC will do.
    const QList<Prompt::FormShown> forms = Prompt::takeForms();
    QCOMPARE(forms.size(), 1);
    QCOMPARE(forms.first().values, QStringList{"1000"});
    const QList<Prompt::Shown> asked = Prompt::takeMessages();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().icon, Prompt::Icon::Question);
    const VariableRecord& hr = w.window.project().table.slot(0);
    QCOMPARE(asked.first().text, PlcWords::writeConfirmation(hr, ModbusRequest::writeRegister(1, 100, 123)) +
                                     QStringLiteral("\n\n确定写入吗？"));
    QVERIFY(asked.first().text.contains(QStringLiteral("0x007B")));
    QVERIFY(!w.plcLink().connection().isOpen());
    // The PLC got the pass's reads and nothing after them, and still holds its value.
    QVERIFY(w.readOnce());
    QCOMPARE(w.cell(0, PlcReadingColumns::ValueColumn), QStringLiteral("1000"));
    QCOMPARE(requestFunctions(w.sim.logged()), (QList<int>{3, 3, 3, 3}));

    // 是: the value goes out as one register, and the PLC holds it.
    QVERIFY(write(w, 0, QStringLiteral("123"), 0));
    QCOMPARE(texts(Prompt::takeMessages()).last(), PlcWords::written(hr));
    QVERIFY(w.readOnce());
    QCOMPARE(w.cell(0, PlcReadingColumns::ValueColumn), QStringLiteral("123"));
    // A float as two registers in the variable's word order.
    QVERIFY(write(w, 1, QStringLiteral("-2.5"), 0));
    QVERIFY(w.readOnce());
    QCOMPARE(w.cell(1, PlcReadingColumns::ValueColumn), QStringLiteral("-2.50"));
    QCOMPARE(requestFunctions(w.sim.logged()), (QList<int>{3, 3, 3, 3, 6, 3, 3, 16, 3, 3}));
    // Writing changes the PLC, never the project.
    QVERIFY(!w.window.isProjectModified());
    QCOMPARE(w.window.document()->undoStack()->count(), 0);
}

void TestPlcWriteAndDetect::valueThatDoesNotFitIsRefusedBeforeTheQuestion()
{
    PlcWindow w;
    w.plc.add("hr", 1, 3, 1, 100, 0, 1, true);
    QVERIFY(w.start());
    QVERIFY(!write(w, 0, QStringLiteral("4000"), 0));
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, Prompt::Icon::Error);
    QVERIFY2(shown.first().text.contains(QStringLiteral("-3276.8 到 3276.7")), qPrintable(shown.first().text));
    // The queued 是 was never asked for: no request went out.
    QVERIFY(requestFunctions(w.sim.logged()).isEmpty());
    QCOMPARE(w.plcLink().holder(), PlcLink::Holder::None);
}

void TestPlcWriteAndDetect::silentPlcOffersTheDetection()
{
    PlcWindow w;
    w.plc.add("a", 1, 3, 2, 0);
    QVERIFY(w.start({QStringLiteral("--silent-station"), QStringLiteral("1")}));
    Prompt::queueChoice(1);
    QVERIFY(w.readOnce());
    const QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, Prompt::Icon::Question);
    QVERIFY(shown.first().text.startsWith(PlcWords::noStationAnswered()));
    QCOMPARE(w.cell(0, PlcReadingColumns::StatusColumn), QStringLiteral("无应答"));
    QVERIFY(w.summary()->text().contains(PlcWords::noStationAnswered()));
    QVERIFY(!w.window.plcActions()->detection().running());
}

void TestPlcWriteAndDetect::detectedLineTakenAsOneStep()
{
    PlcWindow w;
    w.plc.add("a", 1, 3, 2, 0);
    // The PLC answers at 19200 baud and one stop bit only; a pseudo-terminal does not carry the parity, so the
    // three parities at 19200 answer.
    QVERIFY(w.start({QStringLiteral("--line"), QStringLiteral("19200,8,N,1")}));
    PlcDetectAction& detection = w.window.plcActions()->detection();
    QPushButton* button = w.bar()->detectButton();
    const auto detect = [&](int line, int answer) {
        Prompt::queueChoice(line);
        Prompt::queueChoice(answer);
        QSignalSpy finished(&detection, &PlcDetectAction::finished);
        button->click();
        // The button stops the detection while it runs.
        const bool stoppable = button->text() == QStringLiteral("停止检测");
        return stoppable && finished.wait(60000) && button->text() == QStringLiteral("检测串口参数…");
    };
    QUndoStack* steps = w.window.document()->undoStack();
    const quint16 before = w.window.project().settings.serialCode;

    // The line picked, the question declined: nothing changes.
    QVERIFY(detect(1, 1));
    QList<Prompt::Shown> shown = Prompt::takeMessages();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.at(0).text.contains(QStringLiteral("19200,8,N,1（站 1）\n19200,8,E,1（站 1）\n19200,8,O,1（站 1）")),
             qPrintable(shown.at(0).text));
    // The question of 文件 → 修改串口参数…, after what was found.
    QVERIFY(shown.at(1).text.startsWith(QStringLiteral("PLC按串口参数 19200,8,E,1 应答（项目现在是 9600,8,N,1）。")));
    QVERIFY(shown.at(1).text.endsWith(QStringLiteral("确定要修改串口参数吗？")));
    QCOMPARE(shown.at(1).caption, QStringLiteral("修改串口参数"));
    QCOMPARE(w.window.project().settings.serialCode, before);
    QCOMPARE(steps->count(), 0);

    // Taken: one step, which the settings page shows and an undo takes back.
    QVERIFY(detect(1, 0));
    Prompt::takeMessages();
    QCOMPARE(LineSettings::fromSerialCode(w.window.project().settings.serialCode),
             (LineSettings{19200, 8, Parity::Even, 1}));
    QCOMPARE(steps->count(), 1);
    QVERIFY(w.window.isProjectModified());
    QCOMPARE(w.window.settingsPage()->serialLine()->baud()->currentText(), QStringLiteral("19200"));
    steps->undo();
    QCOMPARE(w.window.project().settings.serialCode, before);
    QVERIFY(!w.window.isProjectModified());
    QCOMPARE(w.plcLink().holder(), PlcLink::Holder::None);
}

DTUCONF_TEST_MAIN(TestPlcWriteAndDetect)
#include "tst_PlcWriteAndDetect.moc"
