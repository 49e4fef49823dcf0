// SPDX-License-Identifier: MIT
#include "InterfaceLanguage.h"

#include "QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QLocale>
#include <QTranslator>

namespace InterfaceLanguage {

namespace {

// Picks the interface language and installs the translators for it. The choice comes from
// parseOption() or, by way of fromEnvironment(), from the system's settings; install() applies it
// and records it for current(), which answers Chinese until then. The program's own texts are
// written in Chinese, so only English needs catalogue files. install() keeps its translators in a
// shared list so that the next call can take them out again.
Language& installedLanguage()
{
    static Language language = Language::Chinese;
    return language;
}

QList<QTranslator*>& ourTranslators()
{
    static QList<QTranslator*> translators;
    return translators;
}

} // namespace

Language fromUiLanguages(const QStringList& uiLanguages)
{
    // Only the first preference counts: "zh-Hans-CN" gives Chinese, but "en-US" followed by
    // "zh-CN" gives English, as does an empty list.
    if (!uiLanguages.isEmpty() && uiLanguages.first().startsWith(QLatin1String("zh"), Qt::CaseInsensitive))
        return Language::Chinese;
    return Language::English;
}

Language fromEnvironment()
{
    return fromUiLanguages(QLocale::system().uiLanguages());
}

bool parse(const QString& code, Language* language)
{
    // " ZH " is accepted but "zh-CN" is not. On failure *language keeps its value.
    const QString lower = code.trimmed().toLower();
    if (lower == QLatin1String("zh"))
        *language = Language::Chinese;
    else if (lower == QLatin1String("en"))
        *language = Language::English;
    else
        return false;
    return true;
}

QString code(Language language)
{
    return language == Language::Chinese ? QStringLiteral("zh") : QStringLiteral("en");
}

QString unknownCodeText(const QString& code)
{
    return QCoreApplication::translate("InterfaceLanguage", "不认识的语言：%1（可选 zh 或 en）").arg(code);
}

bool parseOption(QStringList& arguments, bool* given, Language* chosen, QString* error)
{
    *given = false;
    const QString name = QStringLiteral("--lang");
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // What follows "--" is left alone, even a further --lang.
        if (argument == QLatin1String("--"))
            break;
        QString value;
        if (argument == name) {
            if (i + 1 >= arguments.size()) {
                *error = QCoreApplication::translate("InterfaceLanguage", "--lang 需要 zh 或 en");
                return false;
            }
            // Copied out before the option and its value are removed from the list.
            value = arguments.at(i + 1);
            arguments.remove(i, 2);
        } else if (argument.startsWith(name + QLatin1Char('='))) {
            // "--lang=" leaves an empty value here, which parse() refuses.
            value = argument.mid(name.size() + 1);
            arguments.remove(i);
        } else {
            continue;
        }
        if (!parse(value, chosen)) {
            *error = unknownCodeText(value);
            return false;
        }
        *given = true;
        // The removal moved the next argument to place i, so step back or it would be skipped.
        // Scanning goes on, and with several --lang options the last one wins.
        --i;
    }
    return true;
}

QString catalogueFolder()
{
    // Relative to the program's own folder, so the working directory does not matter.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/dtuconf/translations"));
}

bool install(Language language, const QString& folder, QString* error)
{
    // Old translators go first, otherwise English texts would remain after a change to Chinese.
    for (QTranslator* old : ourTranslators()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    ourTranslators().clear();
    installedLanguage() = language;
    const QLocale locale =
        language == Language::Chinese ? QLocale(QLocale::Chinese, QLocale::China) : QLocale(QLocale::English);
    QtTranslations::install(locale);
    if (language == Language::Chinese)
        return true;
    // Qt asks the translator installed last first, so sorting by name makes it predictable which
    // file wins when two hold the same text.
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("dtuconf_*_%1.qm").arg(code(language))}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QDir(folder).absoluteFilePath(file))) {
            // A file that does not load is skipped; one that loads is enough for success.
            delete translator;
            continue;
        }
        QCoreApplication::installTranslator(translator);
        ourTranslators().append(translator);
    }
    if (!ourTranslators().isEmpty())
        return true;
    // Half a language is worse than none: Qt's texts follow ours back to Chinese.
    installedLanguage() = Language::Chinese;
    // Qt's texts were already switched to English above, so they have to be switched back.
    QtTranslations::install(QLocale(QLocale::Chinese, QLocale::China));
    if (error)
        *error = QStringLiteral("No English texts found in %1; the interface stays Chinese.")
                     .arg(QDir::toNativeSeparators(folder));
    return false;
}

Language current()
{
    return installedLanguage();
}

} // namespace InterfaceLanguage
