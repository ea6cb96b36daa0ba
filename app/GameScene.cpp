#include "GameScene.h"

#include "AccessibleRole.h"
#include "PictureBox.h"
#include "Pictures.h"

#include <QFont>
#include <QLabel>

namespace glintrow {

namespace {

constexpr QSize kPieceSize{64, 64};
const QColor kWhite{0xFF, 0xFF, 0xFF};
const QColor kPanelEllipse{0xC0, 0xC0, 0xFF}; // the ellipse the step and level numbers sit on
const QColor kBannerYellow{0xC0, 0xC0, 0x00};

PictureBox* addPicture(QWidget* parent, const QString& objectName, const QString& picture, QRect place)
{
    auto* box = new PictureBox(parent, objectName, loadPicture(picture), place.size());
    box->move(place.topLeft());
    return box;
}

PictureBox* addStore(QWidget* parent, const QString& objectName, const QString& picture, QRect place)
{
    PictureBox* store = addPicture(parent, objectName, picture, place);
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
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kWhite);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

QFont panelFont()
{
    return QFont(QStringLiteral("Arial"), 18, QFont::Bold);
}

// Qt has no character set in a font: Cyrillic text would come from the family's own coverage.
QFont bannerFont()
{
    return QFont(QStringLiteral("Tahoma"), 24, QFont::Normal);
}

void addPanels(GameScene& scene)
{
    scene.PicSteps = addPicture(scene.PicBack, "PicSteps", "panel_steps", {24, 24, 350, 93});
    scene.Label1 = addLabel(scene.PicSteps, "Label1", {88, 48, 177, 25}, panelFont(), kPanelEllipse, "0");
    scene.Picture2 = addPicture(scene.PicBack, "Picture2", "panel_level", {408, 24, 350, 93});
    scene.Label2 = addLabel(scene.Picture2, "Label2", {96, 48, 153, 25}, panelFont(), kPanelEllipse, "1");
    scene.Picture1 = addPicture(scene.PicBack, "Picture1", "name_strip", {600, 8, 175, 17});
}

// Both messages are notifications to assistive tools, which speak them as they come into sight.
void addLevelMessages(GameScene& scene)
{
    scene.lblCongratulations =
        addPicture(scene.PicBack, "lblCongratulations", "congratulations", {160, 272, 450, 80});
    setAccessibleRole(scene.lblCongratulations, QAccessible::Notification);
    scene.lblCongratulations->setAccessibleName(QStringLiteral("Level complete"));
    scene.lblCongratulations->hide();
    scene.Label3 =
        addLabel(scene.PicBack, "Label3", {272, 288, 233, 45}, bannerFont(), kBannerYellow, "Label3");
    scene.Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
    scene.Label3->setLineWidth(1);
    setAccessibleRole(scene.Label3, QAccessible::Notification);
    scene.Label3->hide();
}

// Parked far outside the scene: the rods are picture stores, PicSeparator waits there too.
void addRods(GameScene& scene)
{
    const std::array<QRect, 4> rodPlaces{{
        {-9999, 104, 10, 193},
        {-16384, 104, 10, 257},
        {-16384, 104, 10, 321},
        {-16384, 104, 10, 385},
    }};
    for (int k = 0; k < 4; ++k) {
        const int cells = k + 3;
        scene.rods[k] = addStore(scene.PicBack, QStringLiteral("PicSeparator%1").arg(cells),
                                 QStringLiteral("rod_%1").arg(cells), rodPlaces[k]);
    }
    // It holds a copy of the 6 x 6 rod until a board gives it the rod of its size.
    scene.PicSeparator = new PictureBox(scene.PicBack, QStringLiteral("PicSeparator"),
                                        scene.rodFor(6)->picture(), scene.rodFor(6)->size());
    scene.PicSeparator->move(-16384, 104);
    scene.PicSeparator->hide();
}

void addPieceStores(GameScene& scene)
{
    for (int v = 0; v < 6; ++v) {
        const QRect place({0, 0}, kPieceSize);
        scene.picBase[v] = addStore(scene.PicBack, QStringLiteral("picBase(%1)").arg(v),
                                    QStringLiteral("piece_base_%1").arg(v), place);
        scene.picCaptured[v] = addStore(scene.PicBack, QStringLiteral("picCaptured(%1)").arg(v),
                                        QStringLiteral("piece_captured_%1").arg(v), place);
    }
}

} // namespace

QStringList gameScenePictures()
{
    QStringList names{"scene_background", "panel_steps", "panel_level", "name_strip", "congratulations"};
    for (int cells = 3; cells <= 6; ++cells)
        names << QStringLiteral("rod_%1").arg(cells);
    for (int v = 0; v < 6; ++v)
        names << QStringLiteral("piece_base_%1").arg(v) << QStringLiteral("piece_captured_%1").arg(v);
    return names;
}

GameScene buildGameScene(QWidget* clientArea)
{
    GameScene scene;
    scene.PicBack = addPicture(clientArea, "PicBack", "scene_background", {0, 0, 784, 510});
    addPanels(scene);
    addLevelMessages(scene);
    addRods(scene);
    addPieceStores(scene);
    // Labels lie beneath the picture boxes of their container: the boards, the separator and the
    // congratulation picture cover the banner.
    scene.Label3->lower();
    return scene;
}

} // namespace glintrow
