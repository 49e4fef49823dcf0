// SPDX-License-Identifier: MIT
// The settings page at the window's default size, in both languages, with and without the transcript and the
// unit's read-out: every control in view, none cut.
#include "AppTestSupport.h"
#include "DeviceWindow.h"
#include "TestMain.h"

#include "app/FieldTools.h"
#include "app/SettingsPage.h"
#include "app/SignalPlot.h"
#include "app/TranscriptPane.h"
#include "app/UnitReadout.h"
#include "i18n/InterfaceLanguage.h"
#include "project/Cp936.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using InterfaceLanguage::Language;

namespace {

enum class Transcript { Hidden, ShownLater, ShownAtStart };

// The part of w that its parents up to the window leave in view, in w's coordinates.
QRect partInView(const QWidget* w)
{
    QRect part = w->rect();
    QPoint offset; // w's origin in the coordinates of the parent reached
    for (const QWidget* at = w; at->parentWidget() && !at->isWindow(); at = at->parentWidget()) {
        offset += at->pos();
        part &= at->parentWidget()->rect().translated(-offset);
    }
    return part;
}

// The page's controls shown now that are not wholly in view, or narrower than their text needs.
QStringList cutControls(const QWidget* page)
{
    QStringList cut;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                             qobject_cast<QProgressBar*>(w) || w->inherits("QComboBox") || w->inherits("QLineEdit") ||
                             w->inherits("QAbstractSpinBox") || w->inherits("SignalPlot") || w->inherits("QTableView");
        if (!control || !w->isVisible())
            continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        const QRect seen = partInView(w);
        if (seen != w->rect() || w->width() < w->minimumSizeHint().width())
            cut << QStringLiteral("%1 \"%2\" %3x%4, %5x%6 of it in view, needs %7 wide")
                       .arg(w->objectName(), text.left(20))
                       .arg(w->width())
                       .arg(w->height())
                       .arg(seen.width())
                       .arg(seen.height())
                       .arg(w->minimumSizeHint().width());
    }
    return cut;
}

// What a unit told: its identity and a few signal readings of the watch.
void fillReadout(UnitReadout* readout)
{
    QByteArray info;
    QVERIFY(Cp936::encode(QStringLiteral("\r\n+MINFO: 型号：4G DTU，固件：V2.2.0，IMEI：861234567890123，"
                                         "ICCID：89860000000000000000\r\n\r\nOK\r\n"),
                          &info));
    readout->showInfo(info);
    readout->startPlot();
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 5; ++i)
        readout->showSignal("\r\n+CSQ: 20,99\r\n\r\nOK\r\n", now.addSecs(2 * i), true);
}

// What is wrong with the settings page's fit, empty when nothing. The page shows every control whole; only with
// the unit's read-out grown under the answers, on a screen too low for the page and the transcript's three
// lines, may it scroll: the window then fills the screen's height, and the step buttons and the progress bar
// stay in view.
QString fitProblem(const MainWindow& window, bool readout)
{
    const SettingsPage* page = window.settingsPage();
    const QStringList cut = cutControls(page);
    if (cut.isEmpty())
        return {};
    const TranscriptPane* pane = window.transcriptPane();
    const bool screenFull = window.frameGeometry().height() >= window.screen()->availableGeometry().height() &&
                            !pane->isHidden() &&
                            pane->height() <= std::max(pane->heightForLines(3), pane->minimumSizeHint().height());
    if (!readout || !screenFull)
        return cut.join(QStringLiteral("; ")) + QStringLiteral(" (window %1 high, pane %2)")
                                                    .arg(window.frameGeometry().height())
                                                    .arg(pane->isHidden() ? 0 : pane->height());
    for (const char* kept : {"Button1", "ButtonDownload", "Button2", "ProgressBar1"}) {
        if (cut.contains(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(kept)))))
            return cut.join(QStringLiteral("; "));
    }
    return {};
}

} // namespace

class TestSettingsPageFits : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshPrompt(); }
    void cleanupTestCase() { InterfaceLanguage::install(Language::Chinese, builtCatalogues()); }

    void everyControlInView_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<Transcript>("transcript");
        QTest::addColumn<bool>("readout");
        QTest::addColumn<int>("protocol");
        const std::pair<Transcript, const char*> transcripts[] = {{Transcript::Hidden, "no transcript"},
                                                                  {Transcript::ShownLater, "transcript"},
                                                                  {Transcript::ShownAtStart, "transcript at start"}};
        for (bool english : {false, true}) {
            for (const auto& [transcript, name] : transcripts) {
                for (bool readout : {false, true}) {
                    for (int protocol = 0; protocol < 4; ++protocol)
                        QTest::addRow("%s, %s, %s, protocol %d", english ? "English" : "Chinese", name,
                                      readout ? "unit read" : "no unit", protocol)
                            << english << transcript << readout << protocol;
                }
            }
        }
    }

    // The step buttons, the progress bar and every other control of the page, at the window's default size
    // (the window grows to hold the transcript).
    void everyControlInView()
    {
        QFETCH(bool, english);
        QFETCH(Transcript, transcript);
        QFETCH(bool, readout);
        QFETCH(int, protocol);
        QVERIFY(InterfaceLanguage::install(english ? Language::English : Language::Chinese, builtCatalogues()));
        DeviceWindow w;
        const FieldTools tools = w.window.fieldTools();
        auto* shownItem = control<QAction>(&w.window, "ActionTranscript");
        // As a remembered choice shows it, while the window is made.
        shownItem->setChecked(transcript == Transcript::ShownAtStart);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        control<QTabWidget>(&w.window, "PageControl1")->setCurrentWidget(w.page());
        choose(control<QComboBox>(&w.window, "ComboBoxNetChOneNETProt"), protocol);
        if (transcript == Transcript::ShownLater)
            shownItem->setChecked(true);
        if (readout) {
            fillReadout(tools.readout);
            QVERIFY(tools.readout->identityTable()->isVisible());
        }
        w.page()->downloadProgress()->show();
        QVERIFY(w.page()->isVisible());
        for (const char* step : {"Button1", "ButtonDownload", "Button2"})
            QVERIFY(control<QPushButton>(w.page(), step)->isVisible());
        // Laid out again after what changed; nothing else to wait for.
        QTRY_VERIFY2_WITH_TIMEOUT(fitProblem(w.window, readout).isEmpty(), qPrintable(fitProblem(w.window, readout)),
                                  5000);
    }
};

DTUCONF_TEST_MAIN(TestSettingsPageFits)
#include "tst_SettingsPageFits.moc"
