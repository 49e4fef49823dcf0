// The modified mark and the question "工程已修改，是否保存？" before the project is left (exit, closing the window,
// New, Open), driven through the window's own controls.
#include "AppTestSupport.h"

#include "app/SettingsPage.h"
#include "editing/VariablePage.h"
#include "project/ProjectFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

class tst_UnsavedChanges : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { window_.reset(); }

    void modifiedMark_data();
    void modifiedMark();
    void leavingTheProject_data();
    void leavingTheProject();
    void saveThatFailsKeepsTheProject_data();
    void saveThatFailsKeepsTheProject();
    void newKeepsTheMarkOfUnsavedChanges();

private:
    template <class T> T* c(const char* name) { return control<T>(window_.get(), name); }
    QAction* action(const char* name) { return control<QAction>(window_.get(), name); }
    void makeChange(const QString& change);
    QByteArray fileBytes(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool asked(const QList<Prompt::Shown>& shown)
    {
        for (const Prompt::Shown& s : shown) {
            if (s.text == QStringLiteral("工程已修改，是否保存？") && s.icon == Prompt::Icon::Question)
                return true;
        }
        return false;
    }

    PromptTestMode prompt_;
    QTemporaryDir dir_;
    QString saved_;
    QString other_;
    std::unique_ptr<TFormMain> window_;
};

void tst_UnsavedChanges::init()
{
    Prompt::setTestMode(true);
    window_ = std::make_unique<TFormMain>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // A project saved under a path, so that "保存" needs no dialog, and another file to open.
    VariableTable& table = window_->project().table;
    for (int i = 0; i < 3; ++i) {
        table.SlotForNew() = makeVariable(100 + i, QStringLiteral("v%1").arg(i));
        QVERIFY(table.CommitNew());
    }
    window_->variablePage()->reloadList();
    saved_ = dir_.filePath(QStringLiteral("saved.cloudv22"));
    Prompt::queueFileName(saved_);
    action("NSaveas")->trigger();
    QVERIFY(QFile::exists(saved_));
    other_ = dir_.filePath(QStringLiteral("other.cloudv22"));
    QVERIFY(WriteProjectFile(other_, Project(), nullptr));
    QVERIFY(!window_->isProjectModified());
    Prompt::takeMessages();
}

void tst_UnsavedChanges::makeChange(const QString& change)
{
    if (change == QLatin1String("table")) {
        window_->variablePage()->listView()->selectRow(1);
        window_->variablePage()->ButtonDelClick();
    } else if (change == QLatin1String("page")) {
        c<QLineEdit>("EditAddrMQTT")->setText(QStringLiteral("mqtt.changed"));
    } else if (change == QLatin1String("period")) {
        c<QSpinBox>("RzSpinEdit1")->setValue(60);
    } else if (change == QLatin1String("system flag")) {
        window_->variablePage()->checkBoxSys()->click();
    } else if (change == QLatin1String("protocol")) {
        choose(c<QComboBox>("ComboBoxNetChOneNETProt"), 2);
    }
}

void tst_UnsavedChanges::modifiedMark_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("marked");
    QTest::newRow("nothing") << "none" << false << false;
    QTest::newRow("row deleted") << "table" << false << true;
    QTest::newRow("row deleted, undone") << "table" << true << false;
    QTest::newRow("entry of the shown panel") << "page" << false << true;
    QTest::newRow("entry typed back") << "page" << true << false;
    QTest::newRow("upload period") << "period" << false << true;
    QTest::newRow("系统参数") << "system flag" << false << true;
    QTest::newRow("系统参数 back") << "system flag" << true << false;
    QTest::newRow("protocol") << "protocol" << false << true;
}

void tst_UnsavedChanges::modifiedMark()
{
    QFETCH(QString, change);
    QFETCH(bool, undone);
    QFETCH(bool, marked);
    const QString caption = QDir::toNativeSeparators(saved_);
    QCOMPARE(shownTitle(window_.get()), caption);
    makeChange(change);
    if (undone) {
        if (change == QLatin1String("table"))
            action("ActionUndo")->trigger();
        else if (change == QLatin1String("page"))
            c<QLineEdit>("EditAddrMQTT")->setText(window_->project().settings.mqtt.text(Mqtt::Host));
        else
            window_->variablePage()->checkBoxSys()->click();
    }
    QCOMPARE(window_->isProjectModified(), marked);
    QCOMPARE(shownTitle(window_.get()), marked ? caption + QLatin1Char('*') : caption);
    // Saving takes the mark away.
    action("NSave")->trigger();
    QVERIFY(!window_->isProjectModified());
    QCOMPARE(shownTitle(window_.get()), caption);
}

void tst_UnsavedChanges::leavingTheProject_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer"); // 0 保存, 1 不保存, 2 取消; ignored when nothing changed
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("written");
    for (const char* command : {"exit", "close", "new", "open"}) {
        QTest::addRow("%s, nothing changed", command) << command << "none" << 2 << true << false;
        QTest::addRow("%s, table changed, 保存", command) << command << "table" << 0 << true << true;
        QTest::addRow("%s, page changed, 不保存", command) << command << "page" << 1 << true << false;
        QTest::addRow("%s, table changed, 取消", command) << command << "table" << 2 << false << false;
    }
    QTest::newRow("exit, 系统参数 changed, 保存") << "exit"
                                                  << "system flag" << 0 << true << true;
    QTest::newRow("open, page changed, 保存") << "open"
                                              << "page" << 0 << true << true;
}

void tst_UnsavedChanges::leavingTheProject()
{
    QFETCH(QString, command);
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, written);
    const QByteArray before = fileBytes(saved_);
    makeChange(change);
    const bool changed = change != QLatin1String("none");
    QCOMPARE(window_->isProjectModified(), changed);
    const QByteArray shown = EncodeProjectFile([&] {
        Project p = window_->project();
        p.systemVariables = window_->variablePage()->checkBoxSys()->isChecked();
        window_->settingsPage()->read(p.settings, nullptr);
        return p;
    }());
    Prompt::queueChoice(answer);
    const QString newPath = dir_.filePath(QStringLiteral("new.cloudv22"));
    if (command == QLatin1String("exit"))
        action("NExit")->trigger();
    else if (command == QLatin1String("close"))
        window_->close();
    else if (command == QLatin1String("new")) {
        Prompt::queueFileName(newPath);
        action("NNew")->trigger();
    } else {
        Prompt::queueFileName(other_);
        action("NOpen")->trigger();
    }

    const QList<Prompt::Shown> messages = Prompt::takeMessages();
    QCOMPARE(asked(messages), changed);
    QCOMPARE(messages.size(), changed ? 1 : 0);
    QCOMPARE(fileBytes(saved_), written ? shown : before);
    if (command == QLatin1String("exit") || command == QLatin1String("close"))
        QCOMPARE(window_->isVisible(), !goesOn);
    else if (command == QLatin1String("new"))
        QCOMPARE(window_->projectPath(), goesOn ? newPath : saved_);
    else
        QCOMPARE(window_->projectPath(), goesOn ? other_ : saved_);
    if (!goesOn)
        QVERIFY(window_->isProjectModified());
}

void tst_UnsavedChanges::saveThatFailsKeepsTheProject_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("exit") << "exit";
    QTest::newRow("open") << "open";
}

// "保存" goes on only once the file is written: a refused text, or a project without a path whose save
// dialog is cancelled, keeps the window and the project.
void tst_UnsavedChanges::saveThatFailsKeepsTheProject()
{
    QFETCH(QString, command);
    const QByteArray before = fileBytes(saved_);
    c<QLineEdit>("EditAddrMQTT")->setText(QString(60, QLatin1Char('a')));
    Prompt::queueChoice(0);
    Prompt::queueFileName(other_);
    action(command == QLatin1String("exit") ? "NExit" : "NOpen")->trigger();
    const QStringList shown = [] {
        QStringList t;
        for (const Prompt::Shown& s : Prompt::takeMessages())
            t << s.text;
        return t;
    }();
    QCOMPARE(shown.size(), 2); // the question, then the refusal naming the field
    QVERIFY2(shown.at(1).contains(QStringLiteral("MQTT域名")), qPrintable(shown.at(1)));
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->projectPath(), saved_);
    QCOMPARE(fileBytes(saved_), before);
    QVERIFY(window_->isProjectModified());

    // Without a path, "保存" asks where; cancelling that keeps everything too.
    TFormMain fresh;
    fresh.show();
    fresh.variablePage()->checkBoxSys()->click();
    Prompt::queueChoice(0); // no file name queued: the save dialog is cancelled
    fresh.close();
    QVERIFY(fresh.isVisible());
    QVERIFY(fresh.projectPath().isEmpty());
}

// New keeps the table and the page: changes that were not saved stay marked under the new path, while an
// unchanged project stays unmarked although New clears "系统参数".
void tst_UnsavedChanges::newKeepsTheMarkOfUnsavedChanges()
{
    window_->variablePage()->checkBoxSys()->click();
    action("NSave")->trigger();
    QVERIFY(!window_->isProjectModified());
    Prompt::queueFileName(dir_.filePath(QStringLiteral("a.cloudv22")));
    action("NNew")->trigger();
    QVERIFY(!window_->variablePage()->checkBoxSys()->isChecked());
    QVERIFY(!window_->isProjectModified());

    makeChange(QStringLiteral("table"));
    Prompt::queueChoice(1);
    Prompt::queueFileName(dir_.filePath(QStringLiteral("b.cloudv22")));
    action("NNew")->trigger();
    QCOMPARE(window_->projectPath(), dir_.filePath(QStringLiteral("b.cloudv22")));
    QVERIFY(window_->isProjectModified());
    QVERIFY(shownTitle(window_.get()).endsWith(QLatin1Char('*')));
}

QTEST_MAIN(tst_UnsavedChanges)
#include "tst_UnsavedChanges.moc"
