// SPDX-License-Identifier: MIT
#include "QtTranslations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QTranslator>

namespace QtTranslations {

namespace {

// The catalogues of the Qt modules that show text: widgets and network live in qtbase.
const char* const catalogues[] = {"qtbase", "qtserialport"};

// The pointers are kept because removing a translator needs the very object that was installed.
QList<QTranslator*>& installed()
{
    static QList<QTranslator*> translators;
    return translators;
}

} // namespace

bool install(const QLocale& language)
{
    for (QTranslator* old : installed()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    installed().clear();
    // The C locale counts as English. The test follows the removal above, so switching to English
    // still clears the earlier catalogues.
    if (language.language() == QLocale::English || language.language() == QLocale::C)
        return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool baseFound = false;
    for (const char* name : catalogues) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // The locale overload tries file names from specific to general, such as qtbase_zh_CN
        // before qtbase_zh.
        if (!translator->load(language, QString::fromLatin1(name), QStringLiteral("_"), folder)) {
            delete translator;
            continue;
        }
        QCoreApplication::installTranslator(translator);
        installed().append(translator);
        // Only qtbase decides the result; a missing qtserialport catalogue is tolerated.
        baseFound = baseFound || qstrcmp(name, "qtbase") == 0;
    }
    return baseFound;
}

} // namespace QtTranslations
