// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "i18n/InterfaceLanguage.h"

#include <QDir>
#include <QTest>

using InterfaceLanguage::Language;

// Qt Test pairs each slot with the one of the same name plus _data and runs it once per row. The
// slots run in the order declared, and no earlier one installs a language, so the last can expect
// the one the program starts with.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void fromUiLanguages_data();
    void fromUiLanguages();
    void parseOption_data();
    void parseOption();
    void missingCatalogueKeepsChinese();
};

void TestInterfaceLanguage::fromUiLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    QTest::newRow("zh-CN") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << Language::Chinese;
    // Any Chinese variant counts, not only zh-CN.
    QTest::newRow("zh-TW") << QStringList{"zh-TW", "en"} << Language::Chinese;
    QTest::newRow("en-US") << QStringList{"en-US", "en"} << Language::English;
    // Only the first entry decides: zh in second place does not bring Chinese.
    QTest::newRow("German falls to English") << QStringList{"de-DE", "zh"} << Language::English;
    QTest::newRow("C locale") << QStringList{"C"} << Language::English;
    // An empty list must be handled before its first entry is looked at.
    QTest::newRow("nothing set") << QStringList{} << Language::English;
}

void TestInterfaceLanguage::fromUiLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    QCOMPARE(InterfaceLanguage::fromUiLanguages(uiLanguages), expected);
}

void TestInterfaceLanguage::parseOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("given");
    QTest::addColumn<Language>("chosen");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("absent") << QStringList{"show", "a.json"} << true << false << Language::Chinese
                            << QStringList{"show", "a.json"};
    // The option and its value are both taken out, so the command moves to the front of what is
    // left.
    QTest::newRow("before the command") << QStringList{"--lang", "en", "show", "a.json"} << true << true
                                        << Language::English << QStringList{"show", "a.json"};
    // The code is matched without regard to case: EN is en.
    QTest::newRow("after, with =") << QStringList{"show", "--lang=EN", "a.json"} << true << true << Language::English
                                   << QStringList{"show", "a.json"};
    // Both forms are removed, also the one that is overruled.
    QTest::newRow("last one wins") << QStringList{"--lang=en", "show", "--lang", "zh"} << true << true
                                   << Language::Chinese << QStringList{"show"};
    // Nothing from -- on is read or removed, and -- itself stays for whoever parses the rest.
    QTest::newRow("after -- it is a file name") << QStringList{"show", "--", "--lang=en"} << true << false
                                                << Language::Chinese << QStringList{"show", "--", "--lang=en"};
    // On failure the "given" and "left" values are not compared, so in this row and the next they
    // promise nothing.
    QTest::newRow("no code") << QStringList{"show", "--lang"} << false << false << Language::Chinese
                             << QStringList{"show", "--lang"};
    QTest::newRow("unknown code") << QStringList{"--lang", "fr", "show"} << false << false << Language::Chinese
                                  << QStringList{"show"};
}

void TestInterfaceLanguage::parseOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, ok);
    QFETCH(bool, given);
    QFETCH(Language, chosen);
    QFETCH(QStringList, left);
    // Starts as true, so the rows that expect false show that parseOption() writes it even when
    // the option is absent.
    bool wasGiven = true;
    Language language = Language::Chinese;
    QString error;
    // parseOption() edits the argument list in place, which is why the list itself is compared
    // with "left" below.
    QCOMPARE(InterfaceLanguage::parseOption(arguments, &wasGiven, &language, &error), ok);
    // An error text is there exactly when parsing fails.
    QCOMPARE(error.isEmpty(), ok);
    if (ok) {
        QCOMPARE(wasGiven, given);
        QCOMPARE(arguments, left);
    }
    // Checked on failure too: a missing or unknown code must leave the language at Chinese.
    QCOMPARE(language, chosen);
}

// A program started without its catalogues (a copied binary) must not show half English, half Chinese.
void TestInterfaceLanguage::missingCatalogueKeepsChinese()
{
    QString error;
    // The install must fail as a whole, name the folder in its error and leave the current
    // language as it was.
    QVERIFY(!InterfaceLanguage::install(Language::English, QDir::tempPath() + "/no-such-folder", &error));
    QVERIFY(error.contains("no-such-folder"));
    QCOMPARE(InterfaceLanguage::current(), Language::Chinese);
}

DTUCONF_TEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_InterfaceLanguage.moc"
