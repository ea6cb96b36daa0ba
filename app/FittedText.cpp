/*
 * Shrinks a widget's designed font, down to two thirds of its size, until the text fits the
 * widget's present contents rect; both public functions measure their room and pass a fit test to
 * one shared search.
 */
#include "FittedText.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <functional>

namespace glintrow {

namespace {

constexpr qreal kSmallestShare = 2.0 / 3.0;
constexpr qreal kStepPoints = 0.25;

// The designed font, or the largest smaller size that `fits`, down to the smallest allowed.
QFont largestFitting(const QFont& designed, const std::function<bool(const QFontMetricsF&)>& fits)
{
    QFont font = designed;
    const qreal smallest = designed.pointSizeF() * kSmallestShare;
    // Steps down a quarter point while the test fails, keeping the last size tried when none fits:
    // 12 points tries 12, 11.75 and so on down to 8.
    while (!fits(QFontMetricsF(font)) && font.pointSizeF() - kStepPoints >= smallest)
        font.setPointSizeF(font.pointSizeF() - kStepPoints);
    return font;
}

} // namespace

void fitLabel(QLabel* label, const QFont& designed)
{
    const QSizeF room = label->contentsRect().size();
    const QString text = label->text();
    label->setFont(largestFitting(designed, [&](const QFontMetricsF& metrics) {
        return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
    }));
}

void setFittedLines(QPlainTextEdit* box, const QStringList& lines, const QFont& designed)
{
    box->setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    const qreal margin = box->document()->documentMargin();
    // The document margin lies on each side, so twice it comes off each dimension.
    const QSizeF room = QSizeF(box->contentsRect().size()) - QSizeF(2 * margin, 2 * margin);
    box->setFont(largestFitting(designed, [&](const QFontMetricsF& metrics) {
        for (const QString& line : lines) {
            if (metrics.horizontalAdvance(line) > room.width())
                return false;
        }
        return metrics.lineSpacing() * static_cast<qreal>(lines.size()) <= room.height();
    }));
}

} // namespace glintrow
