// glintrow-artgen: draws every picture of the game and writes it as PNG.
//
//   glintrow-artgen ASSETS_DIR [--desktop DESKTOP_DIR] [--contact-sheet FILE] [--vision-sheet FILE]
//
// ASSETS_DIR receives name.png and name@2x.png for every picture the game compiles in, and
// LANGUAGE/name.png and LANGUAGE/name@2x.png for each picture whose words a language of the
// game's catalogues changes.
// --desktop writes the application icon at each desktop size to
//   DESKTOP_DIR/icons/hicolor/NxN/apps/example.glintrow.Glintrow.png.
// --contact-sheet writes all pictures, 1x and 2x, labelled, on one sheet for review.
// --vision-sheet writes the shapes set as colour-blind players and a greyscale screen show it.
// The output depends only on the code and the installed fonts: a re-run writes the same bytes.

#include "Catalogue.h"
#include "ContactSheet.h"
#include "Icons.h"
#include "ProjectInfo.h"
#include "Rendering.h"
#include "VisionSheet.h"
#include "Words.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTranslator>

#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path)
{
    if (artgen::writePng(image, path)) {
        return true;
    }
    std::fprintf(stderr, "glintrow-artgen: cannot write %s\n", qPrintable(path));
    return false;
}

// Each language's lettered pictures, after the English ones.
bool addLetteredPictures(std::vector<artgen::Picture>& pictures)
{
    bool ok = true;
    for (const QString& language : artgen::catalogueLanguages()) {
        QTranslator catalogue;
        if (!artgen::loadCatalogue(catalogue, language)) {
            std::fprintf(stderr, "glintrow-artgen: cannot read the catalogue of %s\n", qPrintable(language));
            ok = false;
            continue;
        }
        for (artgen::Picture& picture :
             artgen::letteredPictures(language, artgen::translatedWords(catalogue)))
            pictures.push_back(std::move(picture));
    }
    return ok;
}

bool writeGamePictures(const QDir& assets, const std::vector<artgen::Picture>& pictures)
{
    bool ok = true;
    for (const artgen::Picture& picture : pictures) {
        ok = save(artgen::render(picture, 1), assets.filePath(picture.name + ".png")) && ok;
        ok = save(artgen::render(picture, 2), assets.filePath(picture.name + "@2x.png")) && ok;
    }
    return ok;
}

bool writeDesktopIcons(const QDir& desktop)
{
    bool ok = true;
    for (int size : artgen::kHicolorSizes) {
        const QString path = desktop.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png")
                                                  .arg(size)
                                                  .arg(QLatin1String(glintrow::project::kAppId)));
        ok = save(artgen::render(artgen::hicolorIcon(size), 1), path) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws every picture of Glintrow as PNG (1x and @2x)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("assets"), QStringLiteral("Folder for the game's pictures."));
    const QCommandLineOption desktopOption(
        QStringLiteral("desktop"),
        QStringLiteral("Also write the hicolor application icons under <dir>/icons."), QStringLiteral("dir"));
    const QCommandLineOption sheetOption(
        QStringLiteral("contact-sheet"),
        QStringLiteral("Also write a labelled sheet of all pictures to <file>."), QStringLiteral("file"));
    const QCommandLineOption visionOption(
        QStringLiteral("vision-sheet"),
        QStringLiteral("Also write the shaped pieces under colour-blind and greyscale vision to <file>."),
        QStringLiteral("file"));
    parser.addOption(desktopOption);
    parser.addOption(sheetOption);
    parser.addOption(visionOption);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        parser.showHelp(2);
    }

    std::vector<artgen::Picture> pictures = artgen::gamePictures();
    bool ok = addLetteredPictures(pictures);
    ok = writeGamePictures(QDir(parser.positionalArguments().constFirst()), pictures) && ok;
    if (parser.isSet(desktopOption)) {
        ok = writeDesktopIcons(QDir(parser.value(desktopOption))) && ok;
    }
    if (parser.isSet(sheetOption)) {
        ok = save(artgen::contactSheet(pictures), parser.value(sheetOption)) && ok;
    }
    if (parser.isSet(visionOption)) {
        ok = save(artgen::visionSheet(), parser.value(visionOption)) && ok;
    }
    return ok ? 0 : 1;
}
