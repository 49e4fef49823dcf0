// SPDX-License-Identifier: MIT
#include "AppTestSupport.h"
#include "DeviceWindow.h"
#include "TestMain.h"

#include "app/GuideBrowser.h"
#include "app/HelpMenu.h"
#include "app/HelpWindow.h"
#include "i18n/InterfaceLanguage.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFragment>

using InterfaceLanguage::Language;

namespace {

// What a page holds: its links as written and its pictures' names.
struct PageParts
{
    // Hrefs go in unresolved and in document order, with repeats kept. A link whose text is split
    // into several formats is listed once per fragment.
    QStringList links;
    QStringList pictures;
    int firstLinkAt = -1; // the document position of the first link
};

// Walks every block and, within it, each run of text sharing one character format. Pictures and
// links are both properties of such a run, so the format alone tells what it is.
PageParts partsOf(const QTextDocument* document)
{
    PageParts parts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Tested before the anchor, so a picture that is itself a link counts only as a
            // picture and its href is not listed.
            if (format.isImageFormat())
                parts.pictures << format.toImageFormat().name();
            else if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                // Position 0 is a valid place for a link, which is why the unset value is
                // negative. Later links leave the first position alone.
                if (parts.firstLinkAt < 0)
                    parts.firstLinkAt = it.fragment().position();
                parts.links << format.anchorHref();
            }
        }
    }
    return parts;
}

// Asks the document for the picture by its name as written, the way the page itself does. Raw
// bytes, an invalid variant or a null pixmap all count as not loaded.
bool pictureLoaded(QTextDocument* document, const QString& name)
{
    const QVariant picture = document->resource(QTextDocument::ImageResource, QUrl(name));
    return picture.typeId() == QMetaType::QPixmap && !picture.value<QPixmap>().isNull();
}

// The link a person clicks: pressed and released on its text.
void clickAt(GuideBrowser* browser, int position)
{
    QTextCursor cursor(browser->document());
    // The cursor goes behind the link's first character and the point is then moved two pixels
    // left, so the click lands on that character and not on the link's edge. The rectangle is in
    // viewport coordinates, hence the click on the viewport. Nothing scrolls here: the link must
    // already be in view.
    cursor.setPosition(position + 1);
    const QPoint at = browser->cursorRect(cursor).center() - QPoint(2, 0);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Shows the main window and sends it a real F1 key. A shortcut fires only in an active window, so
// the wait comes first. Returns null if the window never becomes active or the menu is not found;
// callers check this before using the result.
HelpWindow* pressF1(MainWindow& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    QTest::keyClick(&window, Qt::Key_F1);
    HelpMenu* menu = window.findChild<HelpMenu*>(QStringLiteral("MenuHelp"));
    return menu ? menu->helpWindow() : nullptr;
}

} // namespace

// 帮助 → 使用说明 (F1): the guide from the program's resources, in the interface language, with its links,
// pictures, back and forward.
class TestHelpWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Prompt::setTestMode(true);
        // The result is dropped on purpose: messages left by an earlier test would otherwise be
        // counted in this one.
        Prompt::takeMessages();
    }
    void cleanup()
    {
        // Runs after every data row, also a failed one, so the English row cannot leave its
        // language to tests that compare Chinese texts.
        InterfaceLanguage::install(Language::Chinese);
        Prompt::setTestMode(false);
    }

    void menu()
    {
        MainWindow window;
        auto* help = control<HelpMenu>(&window, "MenuHelp");
        QCOMPARE(help->title(), QStringLiteral("帮助"));
        QCOMPARE(window.menuBar()->actions().last(), help->menuAction());
        QAction* about = control<QAction>(&window, "N4");
        QCOMPARE(about->text(), QStringLiteral("关于"));
        QCOMPARE(help->actions(), QList<QAction*>({help->guideAction(), about}));
        QCOMPARE(help->guideAction()->text(), QStringLiteral("使用说明"));
        // Compared with the platform's standard help key, while pressF1 sends a literal F1. The
        // two agree only where the platform's help key is F1.
        QCOMPARE(help->guideAction()->shortcut(), QKeySequence(QKeySequence::HelpContents));
    }

    void f1OpensTheGuide_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("start");
        QTest::newRow("Chinese") << false << "qrc:/guide/zh-CN/index.md";
        QTest::newRow("English") << true << "qrc:/guide/index.md";
    }

    // F1 shows the first page; a chapter's link is followed as clicked, back and forward go between the two,
    // and the page's picture is loaded from the resources.
    void f1OpensTheGuide()
    {
        QFETCH(bool, english);
        QFETCH(QString, start);
        // The language is installed before the main window is built, so the window and its guide
        // come up under it. The Chinese row installs nothing and relies on the language already in
        // force.
        if (english)
            QVERIFY(InterfaceLanguage::install(Language::English, builtCatalogues()));
        MainWindow window;
        HelpWindow* help = pressF1(window);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        GuideBrowser* browser = help->browser();
        QCOMPARE(browser->source(), QUrl(start));
        QCOMPARE(browser->sourceType(), QTextDocument::MarkdownResource);
        QVERIFY(!browser->toPlainText().trimmed().isEmpty());
        QVERIFY(!help->backAction()->isEnabled());

        const PageParts first = partsOf(browser->document());
        QVERIFY(!first.pictures.isEmpty());
        for (const QString& picture : first.pictures)
            QVERIFY2(pictureLoaded(browser->document(), picture), qPrintable(picture));

        QVERIFY(!first.links.isEmpty());
        // The link is resolved against the start page: from qrc:/guide/zh-CN/index.md, a link
        // "a.md" would give qrc:/guide/zh-CN/a.md. The check looks at the path alone, so a
        // "#heading" after the file name does no harm.
        const QUrl chapter = QUrl(start).resolved(QUrl(first.links.first()));
        QVERIFY2(chapter.path().endsWith(QLatin1String(".md")), qPrintable(first.links.first()));
        clickAt(browser, first.firstLinkAt);
        QTRY_COMPARE_WITH_TIMEOUT(browser->source(), chapter, 5000);
        QVERIFY(help->backAction()->isEnabled());
        QVERIFY(!help->forwardAction()->isEnabled());
        // Kept so that going forward again is checked by the page's content as well as by its
        // address.
        const QString chapterText = browser->toPlainText();
        QVERIFY(!chapterText.trimmed().isEmpty());

        help->backAction()->trigger();
        QCOMPARE(browser->source(), QUrl(start));
        QVERIFY(help->forwardAction()->isEnabled());
        help->forwardAction()->trigger();
        QCOMPARE(browser->source(), chapter);
        QCOMPARE(browser->toPlainText(), chapterText);
        help->homeAction()->trigger();
        QCOMPARE(browser->source(), QUrl(start));
        QVERIFY(Prompt::takeMessages().isEmpty());

        // F1 again brings the same window back, at the page it shows.
        help->close();
        // The main window must be active again or the second F1 would not reach its shortcut. The
        // pointer comparison then shows that closing did not replace the help window.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        QCOMPARE(control<HelpMenu>(&window, "MenuHelp")->helpWindow(), help);
        QVERIFY(help->isVisible());
        QCOMPARE(browser->source(), QUrl(start));
    }

    // Every chapter in the resources: each link to another chapter reaches one the guide holds, each picture
    // loads. Links that leave the guide (web pages, files beside it) are the browser's to refuse.
    void everyChapterLinksAndPictures()
    {
        GuideBrowser browser;
        browser.resize(900, 700);
        QStringList chapters;
        for (QDirIterator it(QStringLiteral(":/guide"), {QStringLiteral("*.md")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            chapters << it.next();
        // Both start pages must be found. With an empty list the loop below would check nothing
        // and the test would pass.
        QVERIFY(chapters.contains(QStringLiteral(":/guide/index.md")));
        QVERIFY(chapters.contains(QStringLiteral(":/guide/zh-CN/index.md")));
        // Failures are gathered and reported together, so one run names every bad link and
        // picture.
        QStringList broken;
        for (const QString& chapter : chapters) {
            // The iterator gives ":/guide/index.md"; with "qrc" in front it becomes the URL form
            // that relative links can be resolved against.
            const QUrl page(QStringLiteral("qrc") + chapter);
            browser.setSource(page, QTextDocument::MarkdownResource);
            const PageParts parts = partsOf(browser.document());
            for (const QString& picture : parts.pictures) {
                if (!pictureLoaded(browser.document(), picture))
                    broken << chapter + QStringLiteral(": picture ") + picture;
            }
            for (const QString& link : parts.links) {
                // From qrc:/guide/zh-CN/index.md, "../index.md#x" resolves to the path
                // /guide/index.md, looked up as ":/guide/index.md". The path leaves out the
                // fragment, so the file is checked and the heading is not.
                const QUrl target = page.resolved(QUrl(link));
                if (target.scheme() == QLatin1String("qrc") && target.path().startsWith(QLatin1String("/guide/")) &&
                    !QFile::exists(QLatin1Char(':') + target.path()))
                    broken << chapter + QStringLiteral(": link ") + link;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }

    void headingAnchor_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("words") << "Stop and resume"
                               << "stop-and-resume";
        // Brackets vanish, spaces turn into hyphens and capitals become small.
        QTest::newRow("punctuation") << "What a download does (and does not do)"
                                     << "what-a-download-does-and-does-not-do";
        QTest::newRow("Chinese") << "一键配置"
                                 << "一键配置";
        // Full-width punctuation is dropped with no hyphen in its place, so the words on either
        // side join.
        QTest::newRow("Chinese punctuation") << "停止、继续：下载"
                                             << "停止继续下载";
        // Hyphens in the heading are kept. The space before "--json" adds one more, which makes
        // three in a row.
        QTest::newRow("file name") << "dtuconf-cli and --json"
                                   << "dtuconf-cli-and---json";
    }

    void headingAnchor()
    {
        QFETCH(QString, heading);
        // QTEST takes the expected value from the row's "anchor" column itself, so only the
        // heading is fetched.
        QTEST(GuideBrowser::headingAnchor(heading), "anchor");
    }

    // "chapter.md#heading" opens the chapter at that heading; a second heading of the same words is "-1".
    void linkToAHeading()
    {
        QTemporaryDir dir;
        QFile page(dir.filePath(QStringLiteral("long.md")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        QByteArray text = "# Long\n\n";
        // Two hundred paragraphs make the page far taller than the 400-pixel browser, so reaching
        // a heading at the end must move the scroll bar off 0.
        for (int i = 0; i < 200; ++i)
            text += "Line " + QByteArray::number(i) + ".\n\n";
        text += "## Stop here\n\nThe end.\n\n## Stop here\n\nAgain.\n";
        page.write(text);
        // Closing writes out what is still buffered; the browser reads the file by its name
        // afterwards.
        page.close();
        GuideBrowser browser;
        browser.resize(600, 400);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        const QUrl url = QUrl::fromLocalFile(page.fileName());
        browser.setSource(url, QTextDocument::MarkdownResource);
        QCOMPARE(browser.verticalScrollBar()->value(), 0);
        browser.setSource(url.resolved(QUrl(QStringLiteral("long.md#stop-here"))), QTextDocument::MarkdownResource);
        const int first = browser.verticalScrollBar()->value();
        QVERIFY(first > 0);
        browser.setSource(url.resolved(QUrl(QStringLiteral("long.md#stop-here-1"))), QTextDocument::MarkdownResource);
        // Equality is allowed because both headings stand near the end: the scroll bar may already
        // be at its maximum for the first.
        QVERIFY(browser.verticalScrollBar()->value() >= first);
        browser.setSource(url, QTextDocument::MarkdownResource);
        QCOMPARE(browser.verticalScrollBar()->value(), 0);
    }

    // A link to a file the guide does not hold opens nothing and says so; the page stays.
    void linkOutsideTheGuide()
    {
        GuideBrowser browser;
        // The page is English because it is asked for by name; the interface stays Chinese, so the
        // messages below are Chinese.
        const QUrl start = GuideBrowser::startPage(Language::English);
        browser.setSource(start, QTextDocument::MarkdownResource);
        browser.follow(QUrl(QStringLiteral("../../README.md")));
        browser.follow(QUrl(QStringLiteral("missing.md")));
        // One message for each refused link, in the order followed, quoting the link as written
        // and not its resolved address.
        QCOMPARE(texts(Prompt::takeMessages()), QStringList({"使用说明里没有这个链接指向的文件：../../README.md",
                                                             "使用说明里没有这个链接指向的文件：missing.md"}));
        QCOMPARE(browser.source(), start);
    }

    // A picture wider than the page is drawn at the page's width, and at its own once there is room.
    void widePictureFitsThePage()
    {
        GuideBrowser browser;
        browser.resize(300, 400);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.setSource(GuideBrowser::startPage(Language::English), QTextDocument::MarkdownResource);
        // Reads the width set in the first picture's format, which is the drawn width. Without a
        // picture it gives -1, which fails the check for a positive width.
        const auto pictureWidth = [&browser] {
            for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    if (it.fragment().charFormat().isImageFormat())
                        return qRound(it.fragment().charFormat().toImageFormat().width());
                }
            }
            return -1;
        };
        const QString name = partsOf(browser.document()).pictures.value(0);
        // The pixmap held as a resource keeps its own width however the page draws it, so it
        // serves as the reference.
        const int natural =
            browser.document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>().width();
        // Were the picture no wider than the browser, it would need no shrinking and the next
        // check would mean nothing.
        QVERIFY(natural > 300);
        QVERIFY(pictureWidth() > 0 && pictureWidth() < 300);
        // The extra 200 pixels leave room for margins and a scroll bar: a picture of 800 would get
        // a browser of 1000.
        browser.resize(natural + 200, 400);
        QTRY_COMPARE_WITH_TIMEOUT(pictureWidth(), natural, 5000);
    }

    // The window's size is remembered from one run to the next.
    void sizeRemembered()
    {
        {
            // The inner block destroys the first main window before the second is built, so the
            // size cannot come from an object still alive.
            MainWindow window;
            HelpWindow* help = pressF1(window);
            QVERIFY(help);
            help->resize(640, 480);
            help->close();
        }
        MainWindow window;
        HelpWindow* help = pressF1(window);
        QVERIFY(help);
        QCOMPARE(help->size(), QSize(640, 480));
    }
};

DTUCONF_TEST_MAIN(TestHelpWindow)
#include "tst_HelpWindow.moc"
