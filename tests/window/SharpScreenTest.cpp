// On screens of more than one device pixel per logical pixel (QT_SCALE_FACTOR, set by the test's
// registration), the boards are drawn from the twice-as-large pictures, sharp and without seams.
#include "BoardCells.h"
#include "CellWidget.h"
#include "Form1.h"
#include "Game.h"
#include "PictureColours.h"
#include "ShownWindows.h"

#include <QImage>

using namespace glintrow;
using namespace glintrow::test;

namespace {

// Mean difference per channel between two images of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum +=
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

bool isSceneBlue(QRgb colour)
{
    return std::abs(qRed(colour) - qRed(colours::kScene)) <= 8 &&
           std::abs(qGreen(colour) - qGreen(colours::kScene)) <= 8 &&
           std::abs(qBlue(colour) - qBlue(colours::kScene)) <= 8;
}

} // namespace

class SharpScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(qApp->devicePixelRatio() > 1.0); }

    void boardsAreDrawnFromTheTwiceAsLargePicturesWithoutSeams()
    {
        ShownWindows shown;
        Form1& form = shown.form;
        form.game().startAtLevel(61); // a 6 x 6 board: the most cell edges
        form.game().Timer4Tick();

        const qreal ratio = form.devicePixelRatioF();
        const QImage window = form.grab().toImage();
        QCOMPARE(window.width(), qRound(form.width() * ratio));

        // A cell inside the board: the scene may stand a little beyond the window's edges.
        constexpr int kInnerCell = 7;
        const CellWidget* inner = form.cells().playerCell(kInnerCell);
        const QPixmap* art = inner->picture();
        QCOMPARE(art->devicePixelRatio(), 2.0);
        QCOMPARE(art->size(), QSize(128, 128));

        // One cell, drawn from its 2x picture: at ratio 2 to the pixel, at other ratios close to
        // the 2x picture brought to the screen's size and closer to it than the 1x picture is.
        const QRect cell(QPointF(inner->mapTo(&form, QPoint(0, 0)) * ratio).toPoint(),
                         QSize(qFloor(64 * ratio), qFloor(64 * ratio)));
        const QImage drawn = window.copy(cell).convertToFormat(QImage::Format_RGB32);
        const QImage sharp = art->toImage()
                                 .scaled(cell.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage blurred =
            QImage(
                QStringLiteral(":/pictures/piece_base_%1.png").arg(form.game().board().playValue(kInnerCell)))
                .scaled(cell.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        if (qFuzzyCompare(ratio, 2.0))
            QCOMPARE(drawn, art->toImage().convertToFormat(QImage::Format_RGB32));
        QVERIFY2(meanDifference(drawn, sharp) < 8.0,
                 qPrintable(QString::number(meanDifference(drawn, sharp))));
        QVERIFY(meanDifference(drawn, sharp) < meanDifference(drawn, blurred));

        // No scene blue shows anywhere between the cells of either board.
        const QImage onScreen = window.convertToFormat(QImage::Format_RGB32);
        QStringList seams;
        for (const CellWidget* corner : {form.cells().playerCell(0), form.cells().goalCell(0)}) {
            const QPoint topLeft = corner->mapTo(&form, QPoint(0, 0));
            const QRect board(QPointF(topLeft * ratio).toPoint() + QPoint(1, 1),
                              QSize(qFloor(6 * 64 * ratio) - 2, qFloor(6 * 64 * ratio) - 2));
            for (int y = board.top(); y <= board.bottom(); ++y) {
                for (int x = board.left(); x <= board.right(); ++x) {
                    if (isSceneBlue(onScreen.pixel(x, y)))
                        seams << QStringLiteral("%1,%2").arg(x).arg(y);
                }
            }
        }
        QVERIFY2(seams.isEmpty(), qPrintable(QStringLiteral("scene blue at %1 pixels, first %2")
                                                 .arg(seams.size())
                                                 .arg(seams.mid(0, 10).join(QLatin1String(" ")))));
    }

    // Where rounding leaves a device pixel between two cells, the board beneath shows through, in
    // the colour of the grid that the cells' frames draw. A hidden cell leaves a gap big enough
    // to read.
    void aGapBetweenCellsShowsTheGridColour()
    {
        ShownWindows shown;
        Form1& form = shown.form;
        form.game().startAtLevel(1);
        form.game().Timer4Tick();

        const qreal ratio = form.devicePixelRatioF();
        for (CellWidget* cell : {form.cells().playerCell(4), form.cells().goalCell(4)}) {
            cell->hide();
            const QPoint centre = cell->mapTo(&form, cell->rect().center());
            const QImage window = form.grab().toImage();
            QCOMPARE(window.pixelColor(QPointF(centre * ratio).toPoint()), QColor(colours::kTileFrame));
        }
    }
};

QTEST_MAIN(SharpScreenTest)
#include "SharpScreenTest.moc"
