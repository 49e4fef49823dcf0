// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "link/SerialConnection.h"
#include "link/SerialLine.h"
#include "link/SerialPortList.h"

#include "Pty.h"

#include <QSerialPort>
#include <QTest>

// Checks how a serial line is written as text, how the port list is sorted and cut, and what
// SerialConnection says when a port cannot be opened. The metatype declaration lets Parity travel
// through the QVariant-based columns of the parity table. The open tests use a real
// pseudo-terminal, so the busy case meets an actual lock.
Q_DECLARE_METATYPE(Parity)

class TestSerialLine : public QObject
{
    Q_OBJECT
private slots:
    void parameterText_data()
    {
        QTest::addColumn<Parity>("parity");
        QTest::addColumn<QString>("text");
        // The letter follows the place of "NONE", "EVEN", "ODD" in the parity box, not the name.
        QTest::newRow("NONE") << Parity::None << "COM3,9600,N,8,1";
        QTest::newRow("EVEN, the second item, is odd") << Parity::Even << "COM3,9600,O,8,1";
        QTest::newRow("ODD, the third item, is even") << Parity::Odd << "COM3,9600,E,8,1";
    }

    // A PLC's line is opened as its settings are named.
    void plcLineParity()
    {
        // The same Parity::Even that gives O in the table above gives E here, so the two mappings
        // must stay separate.
        QCOMPARE(SerialLine::forPlc(QStringLiteral("COM3"), LineSettings{9600, 8, Parity::Even, 1}).parameterText(),
                 QStringLiteral("COM3,9600,E,8,1"));
        QCOMPARE(SerialLine::forPlc(QStringLiteral("COM3"), LineSettings{19200, 8, Parity::Odd, 2}).parameterText(),
                 QStringLiteral("COM3,19200,O,8,2"));
    }

    void parameterText()
    {
        QFETCH(Parity, parity);
        SerialLine line;
        line.portName = QStringLiteral("COM3");
        // Only the name and parity are set, so the 9600, 8 and 1 in the expected texts also pin
        // the defaults of SerialLine.
        line.settings.parity = parity;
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
        // COM ports go by number and regardless of case, so com2 comes before COM10; a plain text
        // sort would reverse them. COMX has no number and follows the numbered ones, then come the
        // other names in alphabetical order.
        QCOMPARE(names, QStringList({"COM1", "com2", "COM10", "COMX", "ttyACM0", "ttyS0", "ttyUSB0"}));
    }

    void atMostThirtyPorts()
    {
        QList<PortEntry> entries;
        // Filled from COM40 down to COM1, so the list has to be sorted before it is cut: keeping
        // the first thirty as given would leave COM40 to COM11.
        for (int i = 40; i > 0; --i)
            entries.append({QStringLiteral("COM%1").arg(i), QString()});
        const QList<PortEntry> sorted = sortPortEntries(entries);
        QCOMPARE(sorted.size(), MaxListedPorts);
        QCOMPARE(sorted.first().portName, QStringLiteral("COM1"));
        QCOMPARE(sorted.last().portName, QStringLiteral("COM30"));
    }

    void openRefusals_data()
    {
        QTest::addColumn<QString>("portName"); // "@pty": a pseudo-terminal that another port object holds open
        QTest::addColumn<QString>("error");
        QTest::newRow("no port chosen") << ""
                                        << "请先选择串口！";
        QTest::newRow("no such port") << "/dev/dtuconf-no-such-port"
                                      << "找不到串口：/dev/dtuconf-no-such-port";
        // Not the port layer's "Permission error while locking the device".
        QTest::newRow("held by another program") << "@pty"
                                                 << "串口被占用：@pty";
    }

    void openRefusals()
    {
        QFETCH(QString, portName);
        QFETCH(QString, error);
        Pty pty;
        QVERIFY(pty.isOpen());
        // Built for every row but opened only for the busy one. It has to stay open until the
        // connection has tried the same path, or there would be nothing to refuse.
        QSerialPort holder(pty.path());
        if (portName == QLatin1String("@pty")) {
            QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
            portName = pty.path();
            // The terminal's path is known only at run time, so the placeholder is replaced in the
            // expected message as well as in the port name.
            error.replace(QLatin1String("@pty"), pty.path());
        }
        SerialConnection connection;
        SerialLine line;
        line.portName = portName;
        QString told;
        QVERIFY(!connection.open(line, &told));
        QCOMPARE(told, error);
        QVERIFY(!connection.isOpen());
    }
};

DTUCONF_TEST_GUILESS_MAIN(TestSerialLine)
#include "tst_SerialLine.moc"
