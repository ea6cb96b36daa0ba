#include "Language.h"

#include "Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace glintrow {

namespace {

const QString kCatalogues = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("glintrow_");

QString current;
QPointer<QTranslator> gameCatalogue;
QPointer<QTranslator> toolkitCatalogue;

// "de", "de_DE" for "de-DE" and "de-Latn-DE": the territory only where the tag names one, since
// QLocale would fill in a likely one ("pt" is Brazil's).
QStringList cataloguesFor(const QString& tag)
{
    const QStringList parts = tag.split(QLatin1Char('-'));
    const QString language = QLocale::languageToCode(QLocale(parts.first()).language());
    QStringList names;
    const QString territory = parts.size() > 1 ? parts.last() : QString();
    if (territory.size() == 2 && territory == territory.toUpper())
        names << language + QLatin1Char('_') + territory;
    names << language;
    return names;
}

bool isCLocale(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C.")) || name.startsWith(QLatin1String("POSIX."));
}

// A catalogue leaves the application's list as it is destroyed.
void dropCatalogues()
{
    delete gameCatalogue.data();
    delete toolkitCatalogue.data();
}

QString toolkitCatalogueDirectory()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString translatedOr(const QTranslator* catalogue, const char* context, const char* source)
{
    const QString translation = catalogue != nullptr ? catalogue->translate(context, source) : QString();
    return translation.isEmpty() ? QString::fromUtf8(source) : translation;
}

QTranslator* installed(const QString& file, const QString& directory)
{
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (catalogue->load(file, directory) && QCoreApplication::installTranslator(catalogue))
        return catalogue;
    delete catalogue;
    return nullptr;
}

// Asked of the catalogue itself: listing them would compile a pattern, which costs the start more.
bool isShipped(const QString& language)
{
    return QFile::exists(kCatalogues + QLatin1Char('/') + kCataloguePrefix + language +
                         QStringLiteral(".qm"));
}

// `loadedCatalogue`, the game's catalogue of `language` when it has been read already, is taken as
// it is rather than read again.
void useCatalogues(const QString& language, std::unique_ptr<QTranslator> loadedCatalogue)
{
    dropCatalogues();
    current = language;
    setPictureLanguage(language);
    if (language.isEmpty())
        return;
    // The toolkit's own words, such as those of a text box's context menu, come from the system's
    // catalogues where they are installed; without them those few words stay English. Installed
    // first, it is asked last: the game's own texts never look into it.
    toolkitCatalogue = installed(QStringLiteral("qtbase_") + language, toolkitCatalogueDirectory());
    if (loadedCatalogue != nullptr && QCoreApplication::installTranslator(loadedCatalogue.get())) {
        loadedCatalogue->setParent(QCoreApplication::instance());
        gameCatalogue = loadedCatalogue.release();
    } else {
        gameCatalogue = installed(kCataloguePrefix + language, kCatalogues);
    }
}

} // namespace

QStringList shippedLanguages()
{
    QStringList codes;
    const QStringList files = QDir(kCatalogues).entryList({kCataloguePrefix + QStringLiteral("*.qm")});
    for (const QString& file : files)
        codes << file.mid(kCataloguePrefix.size()).chopped(3);
    return codes;
}

QString languageFromLocaleSettings()
{
    QString messages = qEnvironmentVariable("LC_ALL");
    if (messages.isEmpty())
        messages = qEnvironmentVariable("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qEnvironmentVariable("LANG");
    if (isCLocale(messages))
        return {};
    // The toolkit reads LANGUAGE, or else the messages locale, into its list of wanted languages.
    for (const QString& tag : QLocale::system().uiLanguages()) {
        const QLocale wanted(tag);
        if (wanted.language() == QLocale::English)
            return {};
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
            continue;
        for (const QString& name : cataloguesFor(tag)) {
            if (isShipped(name))
                return name;
        }
    }
    return {};
}

void useLanguage(const QString& language)
{
    useCatalogues(language, nullptr);
}

QString currentLanguage()
{
    return current;
}

EarlyWords::EarlyWords(const QString& language) : language_(language)
{
    if (language_.isEmpty())
        return;
    game_ = std::make_unique<QTranslator>();
    if (!game_->load(kCataloguePrefix + language_, kCatalogues))
        game_.reset();
}

EarlyWords::~EarlyWords() = default;

QString EarlyWords::game(const char* context, const char* source) const
{
    return translatedOr(game_.get(), context, source);
}

void EarlyWords::useInApplication()
{
    useCatalogues(language_, std::move(game_));
    toolkit_.reset();
}

QString EarlyWords::toolkit(const char* context, const char* source) const
{
    if (!language_.isEmpty() && !toolkit_) {
        // Without the system's catalogue it stays empty, and the toolkit's words English.
        toolkit_ = std::make_unique<QTranslator>();
        (void)toolkit_->load(QStringLiteral("qtbase_") + language_, toolkitCatalogueDirectory());
    }
    return translatedOr(toolkit_.get(), context, source);
}

} // namespace glintrow
