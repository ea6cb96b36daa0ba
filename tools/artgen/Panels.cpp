#include "Panels.h"

#include "Colours.h"
#include "Lettering.h"
#include "Words.h"

#include <QPainter>

namespace artgen {
namespace {

const QRectF kPanelPicture{0, 0, 350, 93};
const QRectF kPanelEllipse{4, 5, 337, 78};
constexpr qreal kRimThickness = 2;
// A translated word keeps this far inside the ellipse's face, and above the number's label
// (which starts at y 48).
constexpr qreal kFaceMargin = 2;
constexpr qreal kAboveNumber = 46;
// The congratulation's words keep to the English words' width and clear of the picture's edges.
const QRectF kLevelCompleteRoom{kLevelCompleteBox.left(), 6, kLevelCompleteBox.width(), 68};

bool onPanelFace(const QPointF& point)
{
    const QRectF face =
        kPanelEllipse.adjusted(kFaceMargin, kFaceMargin, -kFaceMargin, -kRimThickness - kFaceMargin);
    const qreal dx = (point.x() - face.center().x()) / (face.width() / 2);
    const qreal dy = (point.y() - face.center().y()) / (face.height() / 2);
    return dx * dx + dy * dy <= 1 && point.y() <= kAboveNumber;
}

// English as it always was; another language in its style.
QPainterPath lettering(const QString& words, const QString& english, const QRectF& box, const Room& room)
{
    if (words == english)
        return textFillingBox(words, letteringFont(true), box);
    return textInStyleOf(words, english, letteringFont(true), box, room);
}

void drawPanel(QPainter& p, const QPainterPath& word)
{
    p.fillRect(kPanelPicture, colours::kScene);
    p.setPen(Qt::NoPen);
    // The rim is the same ellipse in the darker colour, showing only below the face.
    p.setBrush(colours::kPanelRim);
    p.drawEllipse(kPanelEllipse);
    p.setBrush(colours::kPanel);
    p.drawEllipse(kPanelEllipse.adjusted(0, 0, 0, -kRimThickness));
    p.setBrush(Qt::white);
    p.drawPath(word);
}

} // namespace

void drawStepPanel(QPainter& p, const QString& word)
{
    drawPanel(p, lettering(word, englishWords().steps, kStepsWordBox, onPanelFace));
}

void drawLevelPanel(QPainter& p, const QString& word)
{
    drawPanel(p, lettering(word, englishWords().level, kLevelWordBox, onPanelFace));
}

void drawNameStrip(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 175, 17), colours::kScene);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(textOfHeight(QStringLiteral("Glintrow"), letteringFont(false), QRectF(0, 2, 173, 13),
                            Qt::AlignRight));
}

void drawCongratulations(QPainter& p, const QString& words)
{
    p.fillRect(QRectF(0, 0, 450, 80), colours::kScene);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(lettering(words, englishWords().levelComplete, kLevelCompleteBox,
                         [](const QPointF& point) { return kLevelCompleteRoom.contains(point); }));
}

} // namespace artgen
