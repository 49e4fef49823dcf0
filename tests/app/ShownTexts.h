// SPDX-License-Identifier: MIT
#pragma once

#include "ui/common/Prompt.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>

// Every text a window shows, each named by where it is ("ButtonNew text: 新建变量"), for the language tests.
namespace ShownTexts {

// Collects the texts of a widget tree or of recorded prompts and picks out those still in Chinese.
// of() walks the widgets and passes each text to add(), which drops empty ones and prefixes the
// rest with the place found by where(). chinese() then filters such a list with hasChinese().
inline bool hasChinese(const QString& text)
{
    // Ideographic punctuation and full-width forms count too, so a text whose only leftover is "："
    // is reported.
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return han.match(text).hasMatch();
}

// Prefers the object's own name, then the nearest named ancestor with the object's class: an
// unnamed label inside "PagePort" gives "PagePort/QLabel". With no name up to the top, the class
// name stands alone.
inline QString where(const QObject* object)
{
    QString path = object->objectName();
    for (const QObject* p = object->parent(); p && path.isEmpty(); p = p->parent())
        path = p->objectName().isEmpty() ? QString()
                                         : p->objectName() + QStringLiteral("/") + object->metaObject()->className();
    return path.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : path;
}

inline void add(QStringList& texts, const QObject* object, const char* what, const QString& text)
{
    if (!text.isEmpty())
        texts << where(object) + QStringLiteral(" ") + QLatin1String(what) + QStringLiteral(": ") + text;
}

// The texts of root and every widget and action under it, shown or hidden (pages not chosen, panels of other
// protocols, dialogs not open are walked too).
inline QStringList of(const QWidget* root)
{
    QStringList texts;
    // findChildren() leaves out root itself, so the list starts with it.
    QList<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        add(texts, w, "tooltip", w->toolTip());
        add(texts, w, "status tip", w->statusTip());
        if (w->isWindow())
            add(texts, w, "title", w->windowTitle());
        if (auto* label = qobject_cast<const QLabel*>(w))
            add(texts, w, "text", label->text());
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            add(texts, w, "text", button->text());
        if (auto* group = qobject_cast<const QGroupBox*>(w))
            add(texts, w, "title", group->title());
        if (auto* menu = qobject_cast<const QMenu*>(w))
            add(texts, w, "title", menu->title());
        if (auto* box = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < box->count(); ++i)
                add(texts, w, "item", box->itemText(i));
            // The entry of an editable box can hold a text that is none of its items.
            if (box->isEditable())
                add(texts, w, "entry", box->currentText());
        }
        if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
            add(texts, w, "text", edit->text());
            add(texts, w, "placeholder", edit->placeholderText());
        }
        if (auto* edit = qobject_cast<const QPlainTextEdit*>(w))
            add(texts, w, "text", edit->toPlainText());
        if (auto* bar = qobject_cast<const QProgressBar*>(w))
            add(texts, w, "text", bar->text());
        if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(texts, w, "tab", tabs->tabText(i));
        }
        if (auto* list = qobject_cast<const QTableView*>(w)) {
            const QAbstractItemModel* model = list->model();
            // A view without a model adds nothing. Headers are read per column outside the row
            // loop, so an empty table still reports them.
            for (int c = 0; model && c < model->columnCount(); ++c) {
                add(texts, w, "header", model->headerData(c, Qt::Horizontal).toString());
                for (int r = 0; r < model->rowCount(); ++r)
                    add(texts, w, "cell", model->data(model->index(r, c)).toString());
            }
        }
        for (const QAction* a : w->actions()) {
            add(texts, a, "text", a->text());
            // Qt derives an unset tool tip from the action's text: "&Open" gives "Open". Such a
            // tip only repeats the text and is left out.
            add(texts, a, "tooltip",
                a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
            add(texts, a, "status tip", a->statusTip());
        }
    }
    // An action attached to both a menu and a toolbar is met twice under the same name; one entry
    // remains.
    texts.removeDuplicates();
    return texts;
}

inline QStringList of(const QList<Prompt::Shown>& shown)
{
    QStringList texts;
    for (const Prompt::Shown& s : shown) {
        texts << QStringLiteral("message: ") + s.text;
        texts << QStringLiteral("caption: ") + s.caption;
    }
    return texts;
}

// The texts that still hold Chinese, but for those allowed (the menu that reads the same in both languages).
inline QStringList chinese(const QStringList& texts)
{
    QStringList found;
    for (const QString& t : texts) {
        // The ": " is the separator written by add(), so the exemption needs the whole text to
        // match: "中文" passes, "简体中文" is still reported.
        if (hasChinese(t) && !t.endsWith(QStringLiteral(": 语言 / Language")) && !t.endsWith(QStringLiteral(": 中文")))
            found << t;
    }
    return found;
}

} // namespace ShownTexts
