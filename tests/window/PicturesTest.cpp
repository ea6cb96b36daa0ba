// Loading the compiled-in pictures, at start on a worker thread or not, on a plain screen and on a
// screen with two device pixels per logical pixel (QT_SCALE_FACTOR, set by the test's registration).
#include "Pictures.h"
#include "BoardCells.h"
#include "Form1.h"
#include "Game.h"
#include "GameScene.h"
#include "PictureBox.h"

#include <QApplication>
#include <QTest>

using namespace glintrow;

namespace {

// The device-pixel ratio of the screen, as the test's registration sets it.
qreal screenRatio()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                                        : 1.0;
}

struct NamedSize {
    const char* name;
    QSize size;
};

constexpr NamedSize kPictures[] = {
    {"scene_background", {784, 510}},
    {"panel_steps", {350, 93}},
    {"panel_level", {350, 93}},
    {"name_strip", {175, 17}},
    {"congratulations", {450, 80}},
    {"rod_3", {10, 193}},
    {"rod_4", {10, 257}},
    {"rod_5", {10, 321}},
    {"rod_6", {10, 385}},
    {"icon_window", {64, 64}},
    {"cell_empty", {64, 64}},
    {"piece_base_0", {64, 64}},
    {"piece_base_5", {64, 64}},
    {"piece_captured_0", {64, 64}},
    {"piece_captured_5", {64, 64}},
};

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesKeepTheirLogicalSizeAtTheScreensRatio();
    void aMissingPictureIsNull();
    void theSceneKeepsItsLayoutSizes();
};

void PicturesTest::picturesKeepTheirLogicalSizeAtTheScreensRatio()
{
    QCOMPARE(qApp->devicePixelRatio(), screenRatio());
    for (const NamedSize& picture : kPictures) {
        const QPixmap loaded = loadPicture(QString::fromLatin1(picture.name));
        QVERIFY2(!loaded.isNull(), picture.name);
        QCOMPARE(loaded.devicePixelRatio(), screenRatio());
        QCOMPARE(loaded.deviceIndependentSize().toSize(), picture.size);
        QCOMPARE(loaded.size(), picture.size * screenRatio());
    }
}

void PicturesTest::aMissingPictureIsNull()
{
    QVERIFY(loadPicture(QStringLiteral("no_such_picture")).isNull());
}

void PicturesTest::theSceneKeepsItsLayoutSizes()
{
    Form1 form;
    QCOMPARE(form.scene().PicBack->size(), QSize(784, 510));
    // Decoded on a worker thread while the window was built, at the ratio chosen on the GUI thread.
    for (const PictureBox* shown :
         {form.scene().PicBack, form.scene().PicSteps, form.scene().Picture2, form.scene().Picture1}) {
        QCOMPARE(shown->picture().devicePixelRatio(), screenRatio());
        QCOMPARE(shown->picture().deviceIndependentSize().toSize(), shown->size());
    }
    // The pieces are decoded when the first board needs them.
    form.game().newGameCommand();
    form.game().Timer4Tick();
    const QPixmap& piece = form.cells().pieces(BoardCells::Look::Balls).picBase[3];
    QCOMPARE(piece.devicePixelRatio(), screenRatio());
    QCOMPARE(piece.deviceIndependentSize().toSize(), QSize(64, 64));
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
