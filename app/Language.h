#pragma once

#include <QString>
#include <QStringList>

namespace glintrow {

// The languages the game speaks besides English, its source: the codes of its compiled-in
// catalogues ("de", "pt_BR").
QStringList shippedLanguages();

// The language that the locale settings ask for, read as gettext reads them: LANGUAGE lists the
// wanted languages, LC_ALL, LC_MESSAGES and LANG name the messages locale, and a C or POSIX (or
// unset) messages locale means the program's own language, whatever LANGUAGE says. The first wanted
// language that the game speaks wins: a shipped code, or an empty string for English. A language
// with a territory ("de-DE") matches that territory's catalogue, then its language's; English ends
// the search.
QString languageFromLocaleSettings();

// Shows every window made from now on in `language` (a shipped code; empty for English): the
// game's catalogue, the toolkit's own where the system has it, and the pictures lettered in it.
void useLanguage(const QString& language);

// The language last given to useLanguage(); empty for English.
QString currentLanguage();

} // namespace glintrow
