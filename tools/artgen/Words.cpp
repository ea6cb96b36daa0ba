#include "Words.h"

#include <QDir>
#include <QTranslator>

namespace artgen {
namespace {

const QString kCatalogues = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("glintrow_");

//: On the step panel, above the number of steps taken in the level. Drawn in white bold italic
//: capitals: write it in capitals. A longer word is drawn narrower, or smaller.
const char* const kSteps = QT_TRANSLATE_NOOP("Lettering", "STEPS");
//: On the level panel, above the level's number. Drawn in white bold italic capitals: write it in
//: capitals. A longer word is drawn narrower, or smaller.
const char* const kLevel = QT_TRANSLATE_NOOP("Lettering", "LEVEL");
//: The picture shown when the player's board matches the goal. Drawn in white bold italic
//: capitals across the picture: write it in capitals. A longer text is drawn narrower, or smaller.
const char* const kLevelComplete = QT_TRANSLATE_NOOP("Lettering", "LEVEL COMPLETE!!!");

QString translated(const QTranslator& catalogue, const char* word)
{
    const QString translation = catalogue.translate("Lettering", word);
    return translation.isEmpty() ? QString::fromLatin1(word) : translation;
}

} // namespace

PictureWords englishWords()
{
    return {QString::fromLatin1(kSteps), QString::fromLatin1(kLevel), QString::fromLatin1(kLevelComplete)};
}

PictureWords translatedWords(const QTranslator& catalogue)
{
    return {translated(catalogue, kSteps), translated(catalogue, kLevel),
            translated(catalogue, kLevelComplete)};
}

QStringList catalogueLanguages()
{
    QStringList codes;
    for (const QString& file : QDir(kCatalogues).entryList({kCataloguePrefix + QStringLiteral("*.qm")}))
        codes << file.mid(kCataloguePrefix.size()).chopped(3);
    return codes;
}

bool loadCatalogue(QTranslator& catalogue, const QString& language)
{
    return catalogue.load(kCataloguePrefix + language, kCatalogues);
}

} // namespace artgen
