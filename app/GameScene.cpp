#include "GameScene.h"

#include "AccessibleRole.h"
#include "PictureBox.h"
#include "PictureColours.h"
#include "Pictures.h"
#include "SpokenPhrases.h"
#include "WidgetColours.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>

namespace glintrow {

namespace {

const QColor kWhite{0xFF, 0xFF, 0xFF};
const QColor kPanelEllipse{colours::kPanelFace}; // the ellipse the step and level numbers sit on
const QColor kBannerYellow{0xC0, 0xC0, 0x00};

PictureBox* addPicture(QWidget* parent, const QString& objectName, QImage&& picture, QRect place)
{
    auto* box = new PictureBox(parent, objectName, QPixmap::fromImage(std::move(picture)), place.size());
    box->move(place.topLeft());
    return box;
}

// A hidden box that gets its picture only when it first shows (loadStoredPictures, the separator's
// rod): the first frame does not wait for pictures it does not show.
PictureBox* addHidden(QWidget* parent, const QString& objectName, QRect place)
{
    auto* box = new PictureBox(parent, objectName, QPixmap(), place.size());
    box->move(place.topLeft());
    box->hide();
    return box;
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
    scene.lblCongratulations = addHidden(scene.PicBack, "lblCongratulations", {160, 272, 450, 80});
    setAccessibleRole(scene.lblCongratulations, QAccessible::Notification);
    scene.lblCongratulations->setAccessibleName(spoken::levelComplete());
    scene.Label3 =
        addLabel(scene.PicBack, "Label3", {272, 288, 233, 45}, bannerFont(), kBannerYellow, "Label3");
    scene.Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
    scene.Label3->setLineWidth(1);
    setAccessibleRole(scene.Label3, QAccessible::StaticText);
    scene.Label3->hide();
}

// Hidden, and out of the scene as well, until the first board gives it the rod of its size and its
// place between the boards.
void addSeparator(GameScene& scene)
{
    scene.PicSeparator = addHidden(scene.PicBack, QStringLiteral("PicSeparator"), {-16384, 104, 10, 385});
}

} // namespace

// Qt has no character set in a font: Cyrillic text comes from the family's own coverage.
QFont bannerFont()
{
    return QFont(QStringLiteral("Tahoma"), 24, QFont::Normal);
}

void loadStoredPictures(GameScene& scene)
{
    if (!scene.lblCongratulations->picture().isNull())
        return;
    scene.lblCongratulations->setPicture(loadPicture(QStringLiteral("congratulations")));
    for (int cells = 3; cells <= 6; ++cells)
        scene.rods.at(cells - 3) = loadPicture(QStringLiteral("rod_%1").arg(cells));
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
    addSeparator(scene);
    // Labels lie beneath the picture boxes of their container: the boards, the separator and the
    // congratulation picture cover the banner.
    scene.Label3->lower();
    return scene;
}

} // namespace glintrow
