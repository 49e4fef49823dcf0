// SPDX-License-Identifier: MIT
#include "GuideBrowser.h"

#include "ui/common/Prompt.h"

#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QResizeEvent>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace {

const QString guideScheme = QStringLiteral("qrc");

// The natural size of a picture the page shows, or an empty size while it cannot be read.
QSize pictureSize(QTextDocument* document, const QString& name)
{
    // The document loads the picture or takes it from its cache; the variant may hold a pixmap or
    // an image, so both are tried.
    const QVariant picture = document->resource(QTextDocument::ImageResource, QUrl(name));
    if (picture.typeId() == QMetaType::QPixmap)
        return picture.value<QPixmap>().size();
    if (picture.typeId() == QMetaType::QImage)
        return picture.value<QImage>().size();
    return QSize();
}

} // namespace

GuideBrowser::GuideBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("HelpBrowser"));
    // Every link is looked at first: only the guide's own pages open here.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &GuideBrowser::follow);
    // Back, forward and home change the source too, so a page reached through the history also
    // gets its heading names and fitted pictures.
    connect(this, &QTextBrowser::sourceChanged, this, &GuideBrowser::onPageShown);
}

QUrl GuideBrowser::startPage(InterfaceLanguage::Language language)
{
    return QUrl(language == InterfaceLanguage::Language::Chinese ? QStringLiteral("qrc:/guide/zh-CN/index.md")
                                                                 : QStringLiteral("qrc:/guide/index.md"));
}

QString GuideBrowser::headingAnchor(const QString& heading)
{
    QString anchor;
    // Other characters are dropped and each space makes its own dash: "Step 2: Stop & resume"
    // becomes "step-2-stop--resume".
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
        else if (c.isSpace())
            anchor += QLatin1Char('-');
    }
    return anchor;
}

void GuideBrowser::follow(const QUrl& link)
{
    // Relative links are resolved against the page shown: from qrc:/guide/zh-CN/index.md,
    // "chapter.md#x" becomes qrc:/guide/zh-CN/chapter.md#x, which stays in the same language.
    const QUrl target = source().resolved(link);
    if (target.scheme() != guideScheme) {
        QDesktopServices::openUrl(target);
        return;
    }
    const QString path = target.path();
    // QFile names a resource ":/guide/…" where the URL's path is "/guide/…", hence the colon. The
    // path carries no fragment, so a heading in the link does not disturb the suffix test.
    if (path.endsWith(QLatin1String(".md")) && QFile::exists(QLatin1Char(':') + path)) {
        setSource(target, QTextDocument::MarkdownResource);
        return;
    }
    Prompt::message(window(), tr("使用说明里没有这个链接指向的文件：%1").arg(link.toString()));
}

void GuideBrowser::onPageShown(const QUrl& url)
{
    nameHeadings();
    fitPictures();
    // The headings have their names only now: the browser's own scroll found none.
    if (url.hasFragment())
        scrollToAnchor(url.fragment());
}

void GuideBrowser::nameHeadings()
{
    QSet<QString> taken;
    // The names live in the loaded document's formats, so they have to be given anew for each page
    // shown. Level 0 is ordinary text.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text().isEmpty())
            continue;
        // A second heading of the same words is "words-1", then "words-2", as a Markdown viewer names them.
        const QString base = headingAnchor(block.text());
        // Each candidate is checked against the names already given, so a heading whose own words
        // make "notes-1" is respected: after "Notes" and "Notes 1", another "Notes" becomes
        // "notes-2".
        QString anchor = base;
        for (int n = 1; taken.contains(anchor); ++n)
            anchor = base + QLatin1Char('-') + QString::number(n);
        taken.insert(anchor);
        QTextCursor cursor(block);
        // The heading's whole text is selected, and merging adds the anchor while its font and
        // size stay as they are.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({anchor});
        cursor.mergeCharFormat(named);
    }
}

void GuideBrowser::fitPictures()
{
    // The margin counts on both sides, and 4 pixels are kept spare: a viewport of 800 with a
    // margin of 4 leaves 788.
    const int room = viewport()->width() - 2 * int(document()->documentMargin()) - 4;
    if (room <= 0)
        return;
    // Found first, changed after: a changed format may merge or split the fragments being walked.
    struct Picture
    {
        int position;
        QTextImageFormat format;
    };
    QList<Picture> pictures;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                pictures.append({fragment.position(), fragment.charFormat().toImageFormat()});
        }
    }
    // Changing a format neither adds nor removes characters, so the positions collected above stay
    // valid throughout this loop.
    for (Picture& picture : pictures) {
        const QSize natural = pictureSize(document(), picture.format.name());
        if (natural.isEmpty())
            continue;
        // Measured from the natural size, not the width last set, so a picture shrunk in a narrow
        // window grows back when it widens, but never beyond its own size.
        const int width = std::min(natural.width(), room);
        // Skipping pictures that already fit saves a new layout on each resize. A picture without
        // a set width reads as 0 and so is handled the first time.
        if (qRound(picture.format.width()) == width)
            continue;
        picture.format.setWidth(width);
        // Keeps the proportions: 1600 x 900 in a room of 788 becomes 788 x 443.25.
        picture.format.setHeight(qreal(natural.height()) * width / natural.width());
        QTextCursor cursor(document());
        cursor.setPosition(picture.position);
        // A picture takes up exactly one character in the document, so the selection covers just
        // that.
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
}

void GuideBrowser::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    // Only after the base class has handled the resize does the viewport's width count for the new
    // size.
    fitPictures();
}
