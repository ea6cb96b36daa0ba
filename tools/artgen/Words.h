#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The words drawn in the pictures. English is drawn as written here; every other language's words
// come from the game's catalogues (context "Lettering"), translated with the game's other texts.
namespace artgen {

struct PictureWords {
    QString steps;         // the step panel
    QString level;         // the level panel
    QString levelComplete; // the congratulation picture
};

PictureWords englishWords();
// A word the catalogue lacks stays English.
PictureWords translatedWords(const QTranslator& catalogue);

// The codes of the languages of the game's catalogues ("de", "pt_BR").
QStringList catalogueLanguages();
// Loads the game's catalogue of `language` into `catalogue`.
bool loadCatalogue(QTranslator& catalogue, const QString& language);

} // namespace artgen
