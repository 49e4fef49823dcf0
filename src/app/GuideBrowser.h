// SPDX-License-Identifier: MIT
#pragma once

#include "i18n/InterfaceLanguage.h"

#include <QTextBrowser>

// The user guide's pages, Markdown from the program's resources (:/guide, the layout of docs/guide: the English
// chapters at the top, the Chinese ones in zh-CN/, the pictures in images/). A link to another chapter opens it
// here, "chapter.md#heading" at that heading (named as a Markdown viewer names it: lower case, spaces as "-");
// a web address opens in the browser; a link to a file that the guide does not hold is refused with a message.
// A picture wider than the page is shown at the page's width.
class GuideBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit GuideBrowser(QWidget* parent = nullptr);

    // The first page of the guide in language.
    static QUrl startPage(InterfaceLanguage::Language language);
    // The anchor a heading is reached by: "Stop and resume" -> "stop-and-resume", "停止下载" -> "停止下载".
    static QString headingAnchor(const QString& heading);

    void follow(const QUrl& link);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onPageShown(const QUrl& url);
    void nameHeadings();
    void fitPictures();
};
