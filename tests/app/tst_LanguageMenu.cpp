// SPDX-License-Identifier: MIT
#include "AppTestSupport.h"
#include "TestMain.h"

#include "app/LanguageMenu.h"
#include "app/MainWindow.h"
#include "app/UserSettings.h"
#include "ui/common/Prompt.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

using InterfaceLanguage::Language;

// Makes the enum known to QVariant, which addColumn and QFETCH need to carry it as a data column.
Q_DECLARE_METATYPE(Language)

// "语言 / Language": the choice is remembered for the next start, and --lang still overrides it.
class TestLanguageMenu : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Prompt::setTestMode(true);
        Prompt::takeMessages();
        // The setting outlives a window, so it is cleared to keep one row's choice from deciding
        // the next. choiceRemembered(), for instance, ends with "zh" stored.
        UserSettings::setInterfaceLanguage(QString());
    }

    // The tests run under LANGUAGE=zh_CN: the user's language is Chinese.
    void startLanguage_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("optionGiven");
        QTest::addColumn<QString>("option");
        QTest::addColumn<Language>("expected");
        QTest::addColumn<bool>("optionValid");
        // The rows pin the order of precedence: a valid option, then the remembered language, then
        // the user's own.
        QTest::newRow("nothing: the user's language") << "" << false << "" << Language::Chinese << true;
        QTest::newRow("remembered English") << "en" << false << "" << Language::English << true;
        QTest::newRow("remembered Chinese") << "zh" << false << "" << Language::Chinese << true;
        QTest::newRow("--lang over remembered") << "en" << true << "zh" << Language::Chinese << true;
        // Upper case is accepted: "EN" selects English.
        QTest::newRow("--lang alone") << "" << true << "EN" << Language::English << true;
        // A refused option does not stop the start. The remembered "en" still applies, and only
        // the valid flag reports the refusal.
        QTest::newRow("unknown --lang: remembered") << "en" << true << "fr" << Language::English << false;
        // optionGiven tells an option with empty text, which is refused, from no option at all,
        // which is fine.
        QTest::newRow("empty --lang: refused") << "" << true << "" << Language::Chinese << false;
        // The flag speaks of the option only, so a bad remembered value falls back to the user's
        // language and still leaves it true.
        QTest::newRow("unreadable remembered") << "klingon" << false << "" << Language::Chinese << true;
    }

    void startLanguage()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, optionGiven);
        QFETCH(QString, option);
        QFETCH(Language, expected);
        QFETCH(bool, optionValid);
        UserSettings::setInterfaceLanguage(remembered);
        // Starts as the opposite of the expected value, so the test fails if startLanguage()
        // leaves the flag untouched.
        bool valid = !optionValid;
        QCOMPARE(LanguageMenu::startLanguage(optionGiven, option, &valid), expected);
        QCOMPARE(valid, optionValid);
    }

    // The menu's texts read the same in both languages; a choice is stored, said to take effect at the next
    // start, and shown checked by the next window.
    void choiceRemembered()
    {
        {
            // This window lives in its own scope and is gone before the next is made, so the
            // second one can know the choice only from the stored setting.
            MainWindow window;
            auto* menu = control<QMenu>(&window, "MenuLanguage");
            QCOMPARE(menu->title(), QStringLiteral("语言 / Language"));
            auto* chinese = control<QAction>(&window, "ActionLanguageChinese");
            auto* english = control<QAction>(&window, "ActionLanguageEnglish");
            QCOMPARE(chinese->text(), QStringLiteral("中文"));
            QCOMPARE(english->text(), QStringLiteral("English"));
            QVERIFY(chinese->isChecked());
            QVERIFY(!english->isChecked());
            english->trigger();
            // The two items exclude each other: checking one unchecks the other at once, though
            // the interface itself waits for the next start.
            QVERIFY(english->isChecked() && !chinese->isChecked());
            const QList<Prompt::Shown> shown = Prompt::takeMessages();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.first().text, QStringLiteral("界面语言将在下次启动程序时切换。"));
        }
        QCOMPARE(UserSettings::interfaceLanguage(), QStringLiteral("en"));
        // Called without the flag, which is optional.
        QCOMPARE(LanguageMenu::startLanguage(false, QString()), Language::English);
        MainWindow next;
        QVERIFY(control<QAction>(&next, "ActionLanguageEnglish")->isChecked());
        // Choosing back is stored as "zh", an explicit choice, rather than by clearing the
        // setting.
        control<QAction>(&next, "ActionLanguageChinese")->trigger();
        QCOMPARE(UserSettings::interfaceLanguage(), QStringLiteral("zh"));
    }
};

DTUCONF_TEST_MAIN(TestLanguageMenu)
#include "tst_LanguageMenu.moc"
