// SPDX-License-Identifier: MIT
#include "LanguageMenu.h"

#include "UserSettings.h"

#include "ui/common/Prompt.h"

#include <QActionGroup>

using InterfaceLanguage::Language;

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(QStringLiteral("语言 / Language"), parent)
{
    setObjectName(QStringLiteral("MenuLanguage"));
    // An action group is exclusive unless told otherwise, so checking one language unchecks the
    // other.
    auto* group = new QActionGroup(this);
    m_chinese = addAction(QStringLiteral("中文"));
    m_chinese->setObjectName(QStringLiteral("ActionLanguageChinese"));
    m_english = addAction(QStringLiteral("English"));
    m_english->setObjectName(QStringLiteral("ActionLanguageEnglish"));
    for (QAction* action : {m_chinese, m_english}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    // The language shown now; a choice for the next start stays checked once made.
    Language shown = InterfaceLanguage::current();
    InterfaceLanguage::parse(UserSettings::interfaceLanguage(), &shown);
    (shown == Language::English ? m_english : m_chinese)->setChecked(true);
    // setChecked does not emit triggered, so marking the language at start neither stores it nor
    // shows the message.
    connect(m_chinese, &QAction::triggered, this, [this] { choose(Language::Chinese); });
    connect(m_english, &QAction::triggered, this, [this] { choose(Language::English); });
}

Language LanguageMenu::startLanguage(bool optionGiven, const QString& option, bool* optionValid)
{
    // Each source overwrites the one before it, weakest first. With Chinese from the environment,
    // English remembered and an option that names no language, the result is English and
    // *optionValid is false.
    Language language = InterfaceLanguage::fromEnvironment();
    InterfaceLanguage::parse(UserSettings::interfaceLanguage(), &language);
    // Without the option parse is not called, and its absence counts as valid.
    const bool valid = !optionGiven || InterfaceLanguage::parse(option, &language);
    if (optionValid)
        *optionValid = valid;
    return language;
}

void LanguageMenu::choose(Language language)
{
    // Only the setting changes here; the texts already on screen stay as they are for this run.
    UserSettings::setInterfaceLanguage(InterfaceLanguage::code(language));
    Prompt::message(parentWidget() ? parentWidget()->window() : nullptr, tr("界面语言将在下次启动程序时切换。"));
}
