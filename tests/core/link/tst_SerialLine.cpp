#include "link/SerialLine.h"
#include "link/SerialPortList.h"
#include "link/SerialRoad.h"

#include <QTest>

class TestSerialLine : public QObject
{
    Q_OBJECT
private slots:
    void parameterText_data()
    {
        QTest::addColumn<int>("parityIndex");
        QTest::addColumn<QString>("text");
        // The letter follows the item index of "NONE", "EVEN", "ODD", not the caption.
        QTest::newRow("NONE") << 0 << "COM3,9600,N,8,1";
        QTest::newRow("index 1 is odd") << 1 << "COM3,9600,O,8,1";
        QTest::newRow("index 2 is even") << 2 << "COM3,9600,E,8,1";
    }

    void parameterText()
    {
        QFETCH(int, parityIndex);
        SerialLine line;
        line.portName = QStringLiteral("COM3");
        line.parityIndex = parityIndex;
        QTEST(line.parameterText(), "text");
    }

    void portOrder()
    {
        QList<PortEntry> entries;
        for (const char* name : {"ttyUSB0", "COM10", "com2", "ttyS0", "COM1", "COMX", "ttyACM0"})
            entries.append({QString::fromLatin1(name), QString()});
        QStringList names;
        for (const PortEntry& e : sortPortEntries(entries))
            names << e.portName;
        QCOMPARE(names, QStringList({"COM1", "com2", "COM10", "COMX", "ttyACM0", "ttyS0", "ttyUSB0"}));
    }

    void atMostThirtyPorts()
    {
        QList<PortEntry> entries;
        for (int i = 40; i > 0; --i)
            entries.append({QStringLiteral("COM%1").arg(i), QString()});
        const QList<PortEntry> sorted = sortPortEntries(entries);
        QCOMPARE(sorted.size(), MaxListedPorts);
        QCOMPARE(sorted.first().portName, QStringLiteral("COM1"));
        QCOMPARE(sorted.last().portName, QStringLiteral("COM30"));
    }

    void openRefusals()
    {
        SerialRoad road;
        QString error;
        SerialLine line;
        QVERIFY(!road.open(line, &error));
        QCOMPARE(error, QStringLiteral("请先选择串口！"));
        line.portName = QStringLiteral("/dev/dtuconf-no-such-port");
        error.clear();
        QVERIFY(!road.open(line, &error));
        QVERIFY(error.contains(line.portName));
        QVERIFY(!road.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestSerialLine)
#include "tst_SerialLine.moc"
