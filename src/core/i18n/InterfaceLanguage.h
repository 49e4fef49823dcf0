// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The language of every text the programs show: Chinese, as the sources hold the texts, or English, from the
// catalogues made of translations/*_en.ts. What reaches the unit or the files never depends on it.
namespace InterfaceLanguage {

enum class Language { Chinese, English };

// Chinese when the first of the user's languages is Chinese (zh...), English for anything else.
Language fromUiLanguages(const QStringList& uiLanguages);
// The user's languages as Qt reads them: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG; on Windows the user's
// interface language.
Language fromEnvironment();

// "zh" or "en" (case ignored), as --lang accepts them; false for anything else.
bool parse(const QString& code, Language* language);
QString code(Language language);
// The refusal of a code parse() does not accept.
QString unknownCodeText(const QString& code);

// Takes "--lang CODE" or "--lang=CODE" out of arguments (the program's name excluded), wherever it stands
// before a "--". False with *error set when the option has no code or an unknown one; *chosen is set only when
// the option was given.
bool parseOption(QStringList& arguments, bool* given, Language* chosen, QString* error);

// Where the programs find their catalogues: ../share/dtuconf/translations seen from the program, as installed
// and as built.
QString catalogueFolder();

// Installs the catalogues of language (ours from folder, and Qt's own), in place of those of an earlier
// call. Chinese needs none of ours. False with *error set when English was asked for and no catalogue of ours
// was found in folder: the texts then stay as written.
bool install(Language language, const QString& folder = catalogueFolder(), QString* error = nullptr);

// The language last installed (Chinese before any install).
Language current();

} // namespace InterfaceLanguage
