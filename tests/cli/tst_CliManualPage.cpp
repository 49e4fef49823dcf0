// SPDX-License-Identifier: MIT
#include "RenderedManualPage.h"
#include "TestMain.h"

#include "cli/CliCommands.h"
#include "cli/CliManualPage.h"
#include "i18n/InterfaceLanguage.h"
#include "usage/UsageText.h"

#include <QTest>

namespace {

// Checks the manual page found in the build directory against the command declarations compiled
// into this test. The page is rendered once in initTestCase(), and the test functions search that
// shared text for general options and for each command's section, while upToDate() compares the
// roff source itself. English has to be installed before any declaration is read, since
// descriptions follow the interface language.
const QString Page = QStringLiteral(DTUCONF_BINARY_DIR "/man/dtuconf-cli.1");

} // namespace

// dtuconf-cli(1), as the build wrote it and `man` shows it, lists every command with what it declares.
class TestCliManualPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the other functions and skips them if it fails, which is why they
    // use m_page without a null check.
    void initTestCase()
    {
        // The page is English: the declarations are read in English to be compared with it.
        QVERIFY(InterfaceLanguage::install(InterfaceLanguage::Language::English,
                                           QStringLiteral(DTUCONF_BINARY_DIR "/share/dtuconf/translations")));
        m_page = std::make_unique<RenderedManualPage>(Page);
        QVERIFY2(m_page->ran && m_page->exitCode == 0, qPrintable(m_page->warnings));
        // A rendering that exits 0 can still have warned, so warnings fail the test separately.
        QVERIFY2(m_page->warnings.isEmpty(), qPrintable(m_page->warnings));
    }

    void cleanupTestCase() { InterfaceLanguage::install(InterfaceLanguage::Language::Chinese); }

    // The page the build wrote is the one the program writes now.
    void upToDate()
    {
        // Opened without text mode, so line endings are compared as written. A page left over from
        // before a declaration changed fails here.
        QFile file(Page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), cliManualPage().roff());
    }

    void generalOptions_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("description");
        // Names the row after the last name of the option: one declared as `h` and `help` gives
        // the row `help`.
        for (const QCommandLineOption& option : cliGeneralOptions())
            QTest::newRow(qPrintable(option.names().last())) << UsageText::optionTerm(option) << option.description();
    }

    void generalOptions()
    {
        QFETCH(QString, term);
        QFETCH(QString, description);
        // Term and description are sought as one string, so a description shown under another term
        // does not count.
        QVERIFY2(m_page->shows(term + QLatin1Char(' ') + description), qPrintable(term));
    }

    void commands_data()
    {
        QTest::addColumn<QString>("command");
        for (const auto& command : allCliCommands())
            QTest::newRow(qPrintable(command->name())) << command->name();
    }

    // Each command's synopsis and description, then its arguments and options with theirs, before the next
    // command begins.
    void commands()
    {
        // Finds the command by name, cuts its part out of the rendered text and looks for its
        // arguments and options only there. An option that two commands share must therefore
        // appear under both.
        QFETCH(QString, command);
        const auto all = allCliCommands();
        QString section;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i]->name() != command)
                continue;
            // simplified() turns each run of whitespace into one space, so line breaks or padding
            // in a declaration do not affect the search.
            const QString start = (all[i]->synopsis() + QLatin1Char(' ') + all[i]->description()).simplified();
            const qsizetype from = m_page->text.indexOf(start);
            QVERIFY2(from >= 0, qPrintable(start));
            qsizetype to = m_page->text.size();
            // The section ends where the next declared command starts, so the page must keep the
            // order of allCliCommands(). If that start is not found, indexOf() gives -1 and the
            // check below fails. The last command's section runs to the end of the page.
            if (i + 1 < all.size())
                to = m_page->text.indexOf(all[i + 1]->synopsis().simplified() + QLatin1Char(' '), from);
            QVERIFY(to > from);
            section = m_page->text.mid(from, to - from);
            for (const DeclaredArgument& argument : all[i]->arguments())
                QVERIFY2(section.contains((argument.name + QLatin1Char(' ') + argument.description).simplified()),
                         qPrintable(argument.name));
            for (const QCommandLineOption& option : all[i]->options()) {
                const QString entry = UsageText::optionTerm(option) + QLatin1Char(' ') + option.description();
                QVERIFY2(section.contains(entry.simplified()), qPrintable(entry));
            }
        }
        // Stays empty only if no declared command matched the row, which would otherwise pass
        // without checking anything.
        QVERIFY(!section.isEmpty());
    }

private:
    std::unique_ptr<RenderedManualPage> m_page;
};

DTUCONF_TEST_GUILESS_MAIN(TestCliManualPage)
#include "tst_CliManualPage.moc"
