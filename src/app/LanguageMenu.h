// SPDX-License-Identifier: MIT
#pragma once

#include "i18n/InterfaceLanguage.h"

#include <QMenu>

class QAction;

// "语言 / Language": the interface language for the next start, "中文" or "English", remembered in the user's
// settings. The menu's texts read the same in both languages, so a user finds it whichever is shown.
class LanguageMenu : public QMenu
{
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget* parent = nullptr);

    // The language the program starts in: --lang when given, else the remembered choice, else the user's
    // language. *optionValid is false when the option names no language; it is then passed over.
    static InterfaceLanguage::Language startLanguage(bool optionGiven, const QString& option,
                                                     bool* optionValid = nullptr);

private:
    void choose(InterfaceLanguage::Language language);

    QAction* m_chinese;
    QAction* m_english;
};
