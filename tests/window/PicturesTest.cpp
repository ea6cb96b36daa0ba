// Loading the compiled-in pictures, ahead on a worker thread or not, on a plain screen and on a
// screen with two device pixels per logical pixel (GLINTROW_TEST_SCALE).
#include "Pictures.h"
#include "Form1.h"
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
    void picturesDecodedAheadEqualThoseLoadedAtOnce();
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

void PicturesTest::picturesDecodedAheadEqualThoseLoadedAtOnce()
{
    QStringList names;
    for (const NamedSize& picture : kPictures)
        names << QString::fromLatin1(picture.name);
    QList<QImage> atOnce;
    for (const QString& name : names)
        atOnce << loadPicture(name).toImage();

    decodePicturesAhead(names);
    for (qsizetype k = 0; k < names.size(); ++k) {
        const QPixmap ahead = loadPicture(names[k]);
        QCOMPARE(ahead.devicePixelRatio(), kScreenRatio);
        QCOMPARE(ahead.toImage(), atOnce[k]);
    }
    // Each decoded picture is handed out once; asking again loads it anew.
    QCOMPARE(loadPicture(names[0]).toImage(), atOnce[0]);
}

void PicturesTest::theSceneKeepsItsLayoutSizes()
{
    Form1 form;
    QCOMPARE(form.scene().PicBack->size(), QSize(784, 510));
    QCOMPARE(form.scene().PicBack->picture().devicePixelRatio(), kScreenRatio);
    // A picture store is never shown: only the size of the picture it holds matters.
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
