// SPDX-License-Identifier: MIT
#include "ScreenshotTour.h"

#include "DeviceActions.h"
#include "DeviceChoices.h"
#include "FirstPaint.h"
#include "MainWindow.h"
#include "PlcActions.h"
#include "PlcLink.h"
#include "PlcReadActions.h"
#include "SettingsPage.h"
#include "SignalWatcher.h"
#include "document/ProjectDocument.h"
#include "editing/VariablePage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Time for a page to lay itself out and a dialog to fill its lists before it is pictured.
constexpr int LayoutPauseMs = 300;
// The longest a step with the unit may take (a fast download of the example takes about a second).
constexpr int ActionLimitMs = 60000;
// Signal readings the watch gathers before it is pictured, one every 2 s on the serial port.
constexpr int WatchMs = 11000;

class Tour : public QObject
{
public:
    Tour(MainWindow& window, QString folder) : QObject(&window), m_window(window), m_folder(std::move(folder))
    {
        afterFirstPaint(window, [this] { QTimer::singleShot(LayoutPauseMs, this, [this] { start(); }); });
    }

private:
    using Step = std::function<void()>;

    void start()
    {
        QDir().mkpath(m_folder);
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        const Project opened = m_window.project();
        m_steps.append([this] { picture(&m_window, QStringLiteral("page-variables.png")); });
        for (int p = 0; p < CommSettings::ProtocolCount; ++p) {
            m_steps.append([this, opened, p] {
                CommSettings settings = opened.settings;
                settings.protocol = quint16(p);
                m_window.document()->applySettings(settings);
                m_window.pages()->setCurrentWidget(m_window.settingsPage());
            });
            m_steps.append([this, p] { picture(&m_window, QStringLiteral("page-settings-%1.png").arg(p)); });
        }
        // The settings page beside the transcript, as the window makes room for both.
        m_steps.append([this] { m_window.setTranscriptShown(true); });
        m_steps.append([this] { picture(&m_window, QStringLiteral("page-settings-transcript.png")); });
        m_steps.append([this] { m_window.setTranscriptShown(false); });
        // The settings changed: leaving the project asks first.
        m_steps.append([this] {
            pictureModal(QStringLiteral("dialog-question.png"), [this] { m_window.confirmLeavingProject(); });
        });
        m_steps.append([this, opened] {
            m_window.document()->load(opened);
            m_window.pages()->setCurrentWidget(m_window.variablePage());
        });
        m_steps.append(
            [this] { pictureModal(QStringLiteral("dialog-open.png"), [this] { m_window.chooseAndOpenProject(); }); });
        m_steps.append(
            [this] { pictureModal(QStringLiteral("dialog-save.png"), [this] { m_window.saveProjectAs(); }); });
        m_steps.append([this] {
            m_window.variablePage()->selectRows({0});
            pictureModal(QStringLiteral("dialog-variable-new.png"), [this] { m_window.variablePage()->newVariable(); });
        });
        m_steps.append([this] {
            pictureModal(QStringLiteral("dialog-variable-modify.png"),
                         [this] { m_window.variablePage()->modifyVariable(); });
        });
        if (!m_window.portSelector()->currentText().isEmpty())
            addSessionSteps();
        if (!m_window.plcActions()->link().portName().isEmpty())
            addPlcSteps();
        next();
    }

    // With a port given (--port; scripts/screenshots.sh --guide starts a simulated unit there), the session an
    // installer runs: the port opened, configuration mode, a fast download, the unit's information and signal,
    // pictured with the transcript; then the signal watched for a while.
    void addSessionSteps()
    {
        m_steps.append([this] {
            m_window.pages()->setCurrentWidget(m_window.settingsPage());
            m_window.setTranscriptShown(true);
            m_window.settingsPage()->choices()->setFastDownload(true);
            m_window.openPortButton()->click();
        });
        DeviceActions* actions = m_window.deviceActions();
        for (void (DeviceActions::*action)() : {&DeviceActions::enterConfigMode, &DeviceActions::startDownload,
                                                &DeviceActions::readDeviceInfo, &DeviceActions::readSignalStrength})
            m_steps.append([this, actions, action] {
                awaitEnd(actions, &DeviceActions::actionFinished, [actions, action] { (actions->*action)(); });
            });
        m_steps.append([this] { picture(&m_window, QStringLiteral("page-settings-session.png")); });
        m_steps.append([this] {
            m_window.setTranscriptShown(false);
            m_window.fieldTools().watcher->start();
            m_holdNext = true;
            QTimer::singleShot(WatchMs, this, [this] {
                picture(&m_window, QStringLiteral("page-settings-watch.png"));
                m_window.fieldTools().watcher->stop();
                next();
            });
        });
    }

    // With the PLC's port remembered (scripts/screenshots.sh --guide starts a simulated PLC there), one 读取 of
    // the variable list, pictured with its readings.
    void addPlcSteps()
    {
        // The variable page sits inside its tab's sheet: the tab is chosen by its place.
        m_steps.append([this] { m_window.pages()->setCurrentIndex(0); });
        PlcReadActions* reading = &m_window.plcActions()->reading();
        m_steps.append(
            [this, reading] { awaitEnd(reading, &PlcReadActions::passFinished, [reading] { reading->readOnce(); }); });
        m_steps.append([this] { picture(&m_window, QStringLiteral("page-variables-plc.png")); });
    }

    // Starts the action as its button does and goes on once `ended` has come (its result shown); the boxes that show
    // a result are closed as they come.
    template <typename Sender, typename Signal> void awaitEnd(Sender* sender, Signal ended, const Step& start)
    {
        m_holdNext = true;
        auto* closer = new QTimer(this);
        auto* limit = new QTimer(this);
        const auto done = [this, closer, limit](bool ok) {
            if (!ok) {
                ++m_failed;
                std::fprintf(stderr, "screenshots: a step with the unit or the PLC did not end\n");
            }
            closer->deleteLater();
            limit->deleteLater();
            disconnect(m_stepEnded);
            QTimer::singleShot(LayoutPauseMs, this, [this] { next(); });
        };
        connect(closer, &QTimer::timeout, this, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, this, [done] { done(false); });
        m_stepEnded = connect(sender, ended, this, [done] { done(true); });
        closer->start(LayoutPauseMs);
        limit->start(ActionLimitMs);
        start();
    }

    void next()
    {
        if (m_steps.isEmpty()) {
            std::fprintf(stderr, "screenshots: %d written, %d failed, in %s\n", m_written, m_failed,
                         qPrintable(QDir::toNativeSeparators(m_folder)));
            QCoreApplication::exit(m_failed == 0 ? 0 : 1);
            return;
        }
        const Step step = m_steps.takeFirst();
        m_holdNext = false;
        step();
        if (!m_holdNext)
            QTimer::singleShot(LayoutPauseMs, this, [this] { next(); });
    }

    void picture(QWidget* widget, const QString& name)
    {
        const QString path = QDir(m_folder).filePath(name);
        if (widget->grab().save(path)) {
            ++m_written;
        } else {
            ++m_failed;
            std::fprintf(stderr, "screenshots: %s not written\n", qPrintable(QDir::toNativeSeparators(path)));
        }
    }

    // `open` shows a modal dialog and returns once it is closed: the dialog is pictured and closed (as Cancel)
    // from a timer that runs in the dialog's own event loop.
    void pictureModal(const QString& name, const Step& open)
    {
        QTimer::singleShot(LayoutPauseMs, this, [this, name] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                ++m_failed;
                std::fprintf(stderr, "screenshots: no dialog for %s\n", qPrintable(name));
                return;
            }
            picture(dialog, name);
            dialog->close();
        });
        open();
    }

    MainWindow& m_window;
    QString m_folder;
    QList<Step> m_steps;
    // The step goes on by itself (a unit's action, the watch): next() is called when it is done.
    bool m_holdNext = false;
    QMetaObject::Connection m_stepEnded;
    int m_written = 0;
    int m_failed = 0;
};

} // namespace

bool ScreenshotTour::requested()
{
    return !qEnvironmentVariableIsEmpty("DTUCONF_SCREENSHOT_DIR");
}

void ScreenshotTour::attach(MainWindow& window)
{
    new Tour(window, qEnvironmentVariable("DTUCONF_SCREENSHOT_DIR"));
}
