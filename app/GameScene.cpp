#include "GameScene.h"

#include "AccessibleRole.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "SpokenPhrases.h"
#include "WidgetColours.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>

namespace glintrow {

namespace {

constexpr QSize kPieceSize{64, 64};
const QColor kWhite{0xFF, 0xFF, 0xFF};
const QColor kPanelEllipse{0xC0, 0xC0, 0xFF}; // the ellipse the step and level numbers sit on
const QColor kBannerYellow{0xC0, 0xC0, 0x00};

PictureBox* addPicture(QWidget* parent, const QString& objectName, QImage&& picture, QRect place)
{
    auto* box = new PictureBox(parent, objectName, QPixmap::fromImage(std::move(picture)), place.size());
    box->move(place.topLeft());
    return box;
}

// A hidden box that gets its picture only when a board or a message first needs it
// (loadStoredPictures): the first frame does not wait for pictures it does not show.
PictureBox* addStore(QWidget* parent, const QString& objectName, QRect place)
{
    auto* store = new PictureBox(parent, objectName, QPixmap(), place.size());
    store->move(place.topLeft());
    store->hide();
    return store;
}

// A label painting its own background, so its number shows as written on the panel's ellipse.
QLabel* addLabel(QWidget* parent, const QString& objectName, QRect place, const QFont& font,
                 QColor background, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    setColours(label, {{QPalette::WindowText, kWhite}, {QPalette::Window, background}});
    label->setAutoFillBackground(true);
    return label;
}

QFont panelFont()
{
    return QFont(QStringLiteral("Arial"), 18, QFont::Bold);
}

void addPanels(GameScene& scene, ShownPictures& pictures)
{
    scene.PicSteps = addPicture(scene.PicBack, "PicSteps", std::move(pictures.steps), {24, 24, 350, 93});
    scene.Label1 = addLabel(scene.PicSteps, "Label1", {88, 48, 177, 25}, panelFont(), kPanelEllipse, "0");
    scene.Picture2 = addPicture(scene.PicBack, "Picture2", std::move(pictures.level), {408, 24, 350, 93});
    scene.Label2 = addLabel(scene.Picture2, "Label2", {96, 48, 153, 25}, panelFont(), kPanelEllipse, "1");
    scene.Picture1 = addPicture(scene.PicBack, "Picture1", std::move(pictures.nameStrip), {600, 8, 175, 17});
}

// The congratulation is a notification to assistive tools, which speak it as it comes into sight.
// The banner is not: the level's start is said once its board is there, with the board's size and
// moving colour, and the banner would only say the start of it before.
void addLevelMessages(GameScene& scene)
{
    scene.lblCongratulations = addStore(scene.PicBack, "lblCongratulations", {160, 272, 450, 80});
    setAccessibleRole(scene.lblCongratulations, QAccessible::Notification);
    scene.lblCongratulations->setAccessibleName(spoken::levelComplete());
    scene.Label3 =
        addLabel(scene.PicBack, "Label3", {272, 288, 233, 45}, bannerFont(), kBannerYellow, "Label3");
    scene.Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
    scene.Label3->setLineWidth(1);
    setAccessibleRole(scene.Label3, QAccessible::StaticText);
    scene.Label3->hide();
}

// Parked far outside the scene: the rods are picture stores, PicSeparator waits there too until a
// board gives it the rod of its size.
void addRods(GameScene& scene)
{
    const std::array<QRect, 4> rodPlaces{{
        {-9999, 104, 10, 193},
        {-16384, 104, 10, 257},
        {-16384, 104, 10, 321},
        {-16384, 104, 10, 385},
    }};
    for (int k = 0; k < 4; ++k)
        scene.rods[k] = addStore(scene.PicBack, QStringLiteral("PicSeparator%1").arg(k + 3), rodPlaces[k]);
    scene.PicSeparator = addStore(scene.PicBack, QStringLiteral("PicSeparator"), rodPlaces[3]);
}

void addPieceStores(GameScene& scene)
{
    for (int v = 0; v < 6; ++v) {
        const QRect place({0, 0}, kPieceSize);
        scene.picBase[v] = addStore(scene.PicBack, QStringLiteral("picBase(%1)").arg(v), place);
        scene.picCaptured[v] = addStore(scene.PicBack, QStringLiteral("picCaptured(%1)").arg(v), place);
    }
}

} // namespace

// Qt has no character set in a font: Cyrillic text comes from the family's own coverage.
QFont bannerFont()
{
    return QFont(QStringLiteral("Tahoma"), 24, QFont::Normal);
}

void loadStoredPictures(const GameScene& scene)
{
    if (!scene.lblCongratulations->picture().isNull())
        return;
    scene.lblCongratulations->setPicture(loadPicture(QStringLiteral("congratulations")));
    for (int cells = 3; cells <= 6; ++cells)
        scene.rodFor(cells)->setPicture(loadPicture(QStringLiteral("rod_%1").arg(cells)));
    for (int v = 0; v < 6; ++v) {
        scene.picBase[v]->setPicture(loadPicture(QStringLiteral("piece_base_%1").arg(v)));
        scene.picCaptured[v]->setPicture(loadPicture(QStringLiteral("piece_captured_%1").arg(v)));
    }
}

std::function<ShownPictures()> shownPicturesReader()
{
    const std::array<PictureFile, 4> files{
        pictureFile(QStringLiteral("scene_background")), pictureFile(QStringLiteral("panel_steps")),
        pictureFile(QStringLiteral("panel_level")), pictureFile(QStringLiteral("name_strip"))};
    return [files] {
        return ShownPictures{readPicture(files[0]), readPicture(files[1]), readPicture(files[2]),
                             readPicture(files[3])};
    };
}

GameScene buildGameScene(QWidget* clientArea, ShownPictures pictures)
{
    GameScene scene;
    scene.PicBack = addPicture(clientArea, "PicBack", std::move(pictures.back), {0, 0, 784, 510});
    addPanels(scene, pictures);
    addLevelMessages(scene);
    addRods(scene);
    addPieceStores(scene);
    // Labels lie beneath the picture boxes of their container: the boards, the separator and the
    // congratulation picture cover the banner.
    scene.Label3->lower();
    return scene;
}

} // namespace glintrow
