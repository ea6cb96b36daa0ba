#include "Panels.h"

#include "Colours.h"
#include "Lettering.h"

#include <QPainter>

namespace artgen {
namespace {

const QRectF kPanelPicture{0, 0, 350, 93};
const QRectF kPanelEllipse{4, 5, 337, 78};
constexpr qreal kRimThickness = 2;

void drawPanel(QPainter& p, const QString& word, const QRectF& wordBox)
{
    p.fillRect(kPanelPicture, colours::kScene);
    p.setPen(Qt::NoPen);
    // The rim is the same ellipse in the darker colour, showing only below the face.
    p.setBrush(colours::kPanelRim);
    p.drawEllipse(kPanelEllipse);
    p.setBrush(colours::kPanel);
    p.drawEllipse(kPanelEllipse.adjusted(0, 0, 0, -kRimThickness));
    p.setBrush(Qt::white);
    p.drawPath(textFillingBox(word, letteringFont(true), wordBox));
}

} // namespace

void drawStepPanel(QPainter& p)
{
    drawPanel(p, QStringLiteral("STEPS"), QRectF(133, 12, 82, 20));
}

void drawLevelPanel(QPainter& p)
{
    drawPanel(p, QStringLiteral("LEVEL"), QRectF(134, 13, 77, 18));
}

void drawNameStrip(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 175, 17), colours::kScene);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(textOfHeight(QStringLiteral("Glintrow"), letteringFont(false), QRectF(0, 2, 173, 13),
                            Qt::AlignRight));
}

void drawCongratulations(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 450, 80), colours::kScene);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(
        textFillingBox(QStringLiteral("LEVEL COMPLETE!!!"), letteringFont(true), QRectF(18, 22, 411, 31)));
}

} // namespace artgen
