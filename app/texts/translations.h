// The program in the user's language: its own texts and Qt's, chosen from
// the languages the user prefers.
#pragma once

#include <QString>
#include <QStringList>

namespace tarnex {

// The languages the program's texts are translated into, as their files name
// them ("de", "pt_BR").
QStringList TranslatedLanguages();

// The first of `preferred` (BCP 47 names, most wanted first, as
// QLocale::uiLanguages() gives them) that the program speaks: "de" for
// "de-AT", "pt_BR" for "pt-BR". English, the language the texts are written
// in, ends the search, so "en:de" stays English. Empty for English.
QString ChosenLanguage(const QStringList& preferred);

// Installs the program's translation and Qt's own for the user's languages
// (QLocale::system(): LANGUAGE, then LC_ALL, LC_MESSAGES and LANG) into the
// running application, and returns the language chosen (empty for English).
// Each application object of the process gets them again.
QString InstallTranslations();
// The same for the languages given, most wanted first.
QString InstallTranslations(const QStringList& preferred);

}  // namespace tarnex
