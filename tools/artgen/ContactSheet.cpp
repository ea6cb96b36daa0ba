/*
 * Builds one review image of every picture: each picture is rendered at 1x and at 2x and labelled
 * with its name, its "@2x" mark where it applies and its pixel size. The labelled entries go to
 * layOut first, which finds every position and the sheet's height. Only then is the sheet
 * allocated, at a fixed 2000 pixels wide, filled dark grey, and painted with every image and its
 * label. Placed holds pointers into the entries vector, so that vector must outlive the painting
 * loop.
 */
#include "ContactSheet.h"

#include "Rendering.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace artgen {
namespace {

constexpr int kSheetWidth = 2000;
constexpr int kGap = 16;
constexpr int kLabelHeight = 20;

struct Entry {
    QImage image;
    QString label;
    int width; // the wider of the picture and its label, so labels never overlap
};

struct Placed {
    const Entry* entry;
    QPoint at;
};

// Shelf packing: left to right, a new shelf when the next picture does not fit.
std::vector<Placed> layOut(const std::vector<Entry>& entries, int& height)
{
    std::vector<Placed> placed;
    QPoint cursor(kGap, kGap);
    int shelf = 0;
    for (const Entry& entry : entries) {
        const QSize size(entry.width, entry.image.height() + kLabelHeight);
        // Wraps to a new shelf when the entry would cross the right margin. Example: cursor at
        // 1800 and width 300 gives 2100 > 1984, so the entry starts a new shelf. The second test
        // keeps an entry wider than the sheet from opening an empty shelf; it stands alone at the
        // left and runs past the edge.
        if (cursor.x() + size.width() > kSheetWidth - kGap && cursor.x() > kGap) {
            // The new shelf starts below the tallest entry of the old one, since shelf holds the
            // largest height seen on it.
            cursor = QPoint(kGap, cursor.y() + shelf + kGap);
            shelf = 0;
        }
        placed.push_back({&entry, cursor});
        cursor.rx() += size.width() + kGap;
        shelf = std::max(shelf, size.height());
    }
    // The sheet ends one gap below the last shelf; with no pictures this is 2 * kGap.
    height = cursor.y() + shelf + kGap;
    return placed;
}

QFont labelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

} // namespace

QImage contactSheet(const std::vector<Picture>& pictures)
{
    const QFontMetrics metrics(labelFont());
    std::vector<Entry> entries;
    for (const Picture& picture : pictures) {
        for (int scale : {1, 2}) {
            const QString suffix = scale == 2 ? QStringLiteral("@2x") : QString();
            const QImage image = render(picture, scale);
            const QString label = QStringLiteral("%1%2  %3x%4")
                                      .arg(picture.name, suffix)
                                      .arg(image.width())
                                      .arg(image.height());
            entries.push_back({image, label, std::max(image.width(), metrics.horizontalAdvance(label))});
        }
    }
    int height = 0;
    const std::vector<Placed> placed = layOut(entries, height);
    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(labelFont());
    p.setPen(Qt::white);
    for (const Placed& item : placed) {
        p.drawImage(item.at, item.entry->image);
        // The baseline sits 14 pixels below the image, inside the kLabelHeight of 20 that layOut
        // reserved for the label.
        p.drawText(item.at + QPoint(0, item.entry->image.height() + 14), item.entry->label);
    }
    p.end();
    return sheet.convertToFormat(QImage::Format_RGB888);
}

} // namespace artgen
