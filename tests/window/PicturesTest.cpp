// Loading the compiled-in pictures, at start on a worker thread or not, on a plain screen and on a
// screen with two device pixels per logical pixel (GLINTROW_TEST_DENSE_SCREEN).
#include "Pictures.h"
#include "Form1.h"
#include "Game.h"
#include "GameScene.h"
#include "PictureBox.h"

#include <QApplication>
#include <QTest>

using namespace glintrow;

namespace {

#ifdef GLINTROW_TEST_DENSE_SCREEN
constexpr qreal kScreenRatio = 2.0;
#else
constexpr qreal kScreenRatio = 1.0;
#endif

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
    QCOMPARE(qApp->devicePixelRatio(), kScreenRatio);
    for (const NamedSize& picture : kPictures) {
        const QPixmap loaded = loadPicture(QString::fromLatin1(picture.name));
        QVERIFY2(!loaded.isNull(), picture.name);
        QCOMPARE(loaded.devicePixelRatio(), kScreenRatio);
        QCOMPARE(loaded.deviceIndependentSize().toSize(), picture.size);
        QCOMPARE(loaded.size(), picture.size * kScreenRatio);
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
        QCOMPARE(shown->picture().devicePixelRatio(), kScreenRatio);
        QCOMPARE(shown->picture().deviceIndependentSize().toSize(), shown->size());
    }
    // A picture store is never shown: only the size of the picture it holds matters. It gets its
    // picture with the first board.
    form.game().newGameCommand();
    form.game().Timer4Tick();
    QCOMPARE(form.scene().picBase[3]->picture().devicePixelRatio(), kScreenRatio);
    QCOMPARE(form.scene().picBase[3]->picture().deviceIndependentSize().toSize(), QSize(64, 64));
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScreenRatio));
    QApplication application(argc, argv);
    PicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PicturesTest.moc"
