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
#include <QFileInfo>
#include <QGuiApplication>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <set>
#include <thread>

namespace {

bool save(const QImage& image, const QString& path)
{
    if (artgen::writePng(image, path)) {
        return true;
    }
    std::fprintf(stderr, "glintrow-artgen: cannot write %s\n", qPrintable(path));
    return false;
}

struct PngFile {
    QImage image;
    QString path;
};

// The strongest PNG compression is most of the generator's time, so the files are compressed and
// written on every core. The bytes do not depend on the order; the folders are made first.
bool saveAll(const std::vector<PngFile>& files)
{
    std::set<QString> folders;
    for (const PngFile& file : files)
        folders.insert(QFileInfo(file.path).absolutePath());
    for (const QString& folder : folders) {
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "glintrow-artgen: cannot make %s\n", qPrintable(folder));
            return false;
        }
    }
    std::atomic<std::size_t> next{0};
    const auto writeSome = [&files, &next] {
        bool ok = true;
        for (std::size_t k = next++; k < files.size(); k = next++)
            ok = save(files[k].image, files[k].path) && ok;
        return ok;
    };
    std::vector<std::future<bool>> helpers;
    for (unsigned extra = 1; extra < std::max(1U, std::thread::hardware_concurrency()); ++extra)
        helpers.push_back(std::async(std::launch::async, writeSome));
    bool ok = writeSome();
    for (std::future<bool>& helper : helpers)
        ok = helper.get() && ok;
    return ok;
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

void addGamePictures(std::vector<PngFile>& files, const QDir& assets,
                     const std::vector<artgen::Picture>& pictures)
{
    for (const artgen::Picture& picture : pictures) {
        files.push_back({artgen::render(picture, 1), assets.filePath(picture.name + ".png")});
        files.push_back({artgen::render(picture, 2), assets.filePath(picture.name + "@2x.png")});
    }
}

void addDesktopIcons(std::vector<PngFile>& files, const QDir& desktop)
{
    for (int size : artgen::kHicolorSizes) {
        const QString path = desktop.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png")
                                                  .arg(size)
                                                  .arg(QLatin1String(glintrow::project::kAppId)));
        files.push_back({artgen::render(artgen::hicolorIcon(size), 1), path});
    }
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
    std::vector<PngFile> files;
    addGamePictures(files, QDir(parser.positionalArguments().constFirst()), pictures);
    if (parser.isSet(desktopOption)) {
        addDesktopIcons(files, QDir(parser.value(desktopOption)));
    }
    if (parser.isSet(sheetOption)) {
        files.push_back({artgen::contactSheet(pictures), parser.value(sheetOption)});
    }
    if (parser.isSet(visionOption)) {
        files.push_back({artgen::visionSheet(), parser.value(visionOption)});
    }
    ok = saveAll(files) && ok;
    return ok ? 0 : 1;
}
