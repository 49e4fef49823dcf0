// SPDX-License-Identifier: MIT
// The port selector beside the page tabs: what was typed stays when the list drops down and closes again, and
// the name shown is the port that opens, also after the port was closed.
#include "DeviceWindow.h"
#include "DtusimProcess.h"
#include "TestMain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

class TestPortSelector : public QObject
{
    Q_OBJECT

    // The list dropped down (by F4, or the mouse on the arrow) and closed again by Esc; false when it did not.
    static bool lookAtTheList(QComboBox* ports, bool byKey)
    {
        if (byKey)
            QTest::keyClick(ports, Qt::Key_F4);
        else
            QTest::mouseClick(ports, Qt::LeftButton, {}, QPoint(ports->width() - 6, ports->height() / 2));
        if (!QTest::qWaitFor([ports] { return ports->view()->isVisible(); }, 5000))
            return false;
        QTest::keyClick(ports->view(), Qt::Key_Escape);
        return QTest::qWaitFor([ports] { return !ports->view()->isVisible(); }, 5000);
    }

private slots:
    void init() { freshPrompt(); }

    void listClosedKeepsTheTypedName_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("F4") << true;
        QTest::newRow("mouse on the arrow") << false;
    }

    // Typed, the list dropped down and closed by Esc: the typed path stays, and it is what opens.
    void listClosedKeepsTheTypedName()
    {
        QFETCH(bool, byKey);
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        DeviceWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QComboBox* ports = w.window.portSelector();
        ports->setFocus();
        ports->lineEdit()->clear();
        QTest::keyClicks(ports->lineEdit(), sim.ptyPath());
        QCOMPARE(ports->currentText(), sim.ptyPath());
        QVERIFY(lookAtTheList(ports, byKey));
        QCOMPARE(ports->currentText(), sim.ptyPath());
        w.window.openPortButton()->click();
        QVERIFY(w.link->serialOpen());
        QVERIFY(Prompt::takeMessages().isEmpty());
    }

    // Closed, the port opens again under the name still shown, also when the list was looked at while it was
    // open.
    void reopenUsesTheNameShown_data()
    {
        QTest::addColumn<bool>("listLookedAt");
        QTest::newRow("as it was") << false;
        QTest::newRow("list dropped down and closed while open") << true;
    }

    void reopenUsesTheNameShown()
    {
        QFETCH(bool, listLookedAt);
        DtusimProcess sim;
        QVERIFY(sim.start({}));
        DeviceWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QComboBox* ports = w.window.portSelector();
        w.openPort(sim.ptyPath());
        QVERIFY(w.link->serialOpen());
        if (listLookedAt) {
            QVERIFY(lookAtTheList(ports, true));
            QVERIFY(w.link->serialOpen()); // looking at the list is no other choice
        }
        w.window.openPortButton()->click();
        QVERIFY(!w.link->serialOpen());
        QCOMPARE(ports->currentText(), sim.ptyPath());
        w.window.openPortButton()->click();
        QVERIFY(w.link->serialOpen());
        QVERIFY(Prompt::takeMessages().isEmpty());
    }
};

DTUCONF_TEST_MAIN(TestPortSelector)
#include "tst_PortSelector.moc"
