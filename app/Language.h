#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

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

// A language's words for what the program says before its application object exists, which is
// when the command line is answered and a missing display is reported: the toolkit's translation
// functions need that object. An empty language says everything in English, the source.
class EarlyWords {
public:
    explicit EarlyWords(const QString& language = QString());
    ~EarlyWords();
    EarlyWords(const EarlyWords&) = delete;
    EarlyWords& operator=(const EarlyWords&) = delete;

    // `source` from the game's catalogue, in `context` as tr() names it; `source` where it has none.
    QString game(const char* context, const char* source) const;
    // The toolkit's own words, from the system's catalogue where it has it. It is read only when
    // first asked: only a printed help asks.
    QString toolkit(const char* context, const char* source) const;

    // Hands the language on to the application once it exists, with the catalogue already read;
    // the early words are English after it.
    void useInApplication();

private:
    QString language_;
    std::unique_ptr<QTranslator> game_;
    mutable std::unique_ptr<QTranslator> toolkit_;
};

} // namespace glintrow
