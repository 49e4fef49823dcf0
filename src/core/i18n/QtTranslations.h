// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

// Qt's own texts (the standard buttons of message boxes, the file dialogs, the system's reasons for a failed
// connection or port) in the interface's language, from the catalogues Qt installs (Debian:
// qt6-translations-l10n).
namespace QtTranslations {

// Installs Qt's catalogues for language on the application, in place of those an earlier call installed
// (English needs none: Qt's texts are English). False when Qt's base catalogue for language is not there;
// Qt's English texts then stay.
bool install(const QLocale& language);

} // namespace QtTranslations
