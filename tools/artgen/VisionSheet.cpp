/*
 * Builds a review image of the shaped pieces. Each of the six piece values is rendered plain and
 * then selected at twice size, and the whole row is repeated once per entry of kVisions, with
 * every pixel passed through seenAs. seenAs decodes the sRGB channels to linear light and then
 * keeps the pixel as it is, turns it grey by luminance, or multiplies it by the row's 3x3 matrix
 * before encoding it again. The sheet has a label column, a header over the plain and selected
 * halves, and kGap between pieces.
 */
#include "VisionSheet.h"

#include "Catalogue.h"
#include "Rendering.h"
#include "Shapes.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace artgen {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// One row of the sheet; seenAs checks greyscale before simulation, and the normal row sets
// neither, so its pixels come out unchanged.
struct Vision {
    const char* name;
    std::optional<Matrix> simulation; // none: seen as drawn
    bool greyscale = false;
};

// Machado, Oliveira and Fernandes (2009), severity 1.0.
const std::array<Vision, 5> kVisions{{
    {"normal vision", std::nullopt},
    {"deuteranopia",
     Matrix{
         {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"protanopia", Matrix{{{0.152286, 1.052583, -0.204868},
                           {0.114503, 0.786281, 0.099216},
                           {-0.003882, -0.048116, 1.051998}}}},
    {"tritanopia", Matrix{{{1.255528, -0.076749, -0.178779},
                           {-0.078411, 0.930809, 0.147602},
                           {0.004733, 0.691367, 0.303900}}}},
    {"greyscale", std::nullopt, true},
}};

constexpr int kScale = 2; // the 2x pictures, large enough to judge the glyphs
// A piece's edge in sheet pixels: 64 x 2 = 128, so columns and rows step by kPiece + kGap = 136.
constexpr int kPiece = 64 * kScale;
constexpr int kGap = 8;
constexpr int kLabelWidth = 130;
constexpr int kHeaderHeight = 28;

// sRGB decoding, with a linear segment near black: channel 10 gives 0.0392 / 12.92, about 0.003.
double toLinear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int toChannel(double linear)
{
    // The clamp is needed because matrix rows with negative terms can give results below 0 or
    // above 1.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(encoded * 255));
}

QRgb seenAs(QRgb pixel, const Vision& vision)
{
    const std::array<double, 3> rgb{toLinear(qRed(pixel)), toLinear(qGreen(pixel)), toLinear(qBlue(pixel))};
    if (vision.greyscale) {
        const int grey = toChannel(0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]);
        return qRgb(grey, grey, grey);
    }
    if (!vision.simulation) {
        return pixel;
    }
    std::array<int, 3> out{};
    // Each output channel is one matrix row dotted with the linear input, so row 0 yields red.
    for (std::size_t row = 0; row < 3; ++row) {
        const auto& m = (*vision.simulation)[row];
        out[row] = toChannel(m[0] * rgb[0] + m[1] * rgb[1] + m[2] * rgb[2]);
    }
    return qRgb(out[0], out[1], out[2]);
}

QImage seenAs(const QImage& picture, const Vision& vision)
{
    // RGB32 makes every scanline a packed run of QRgb, which the cast below relies on.
    QImage seen = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(seen.scanLine(y));
        for (int x = 0; x < seen.width(); ++x) {
            line[x] = seenAs(line[x], vision);
        }
    }
    return seen;
}

QFont labelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    return font;
}

} // namespace

QImage visionSheet()
{
    std::vector<QImage> pieces; // plain 0 to 5, then selected 0 to 5
    // Captured outer, value inner, so the plain pieces come first; the header split below assumes
    // six per half.
    for (const bool captured : {false, true}) {
        for (int value = 0; value < 6; ++value) {
            const Picture picture{QString(), QSize(64, 64), [value, captured](QPainter& p) {
                                      drawShapedPiece(p, QRectF(0, 0, 64, 64), value, captured);
                                  }};
            pieces.push_back(render(picture, kScale));
        }
    }
    const int columns = static_cast<int>(pieces.size());
    // With 12 columns: width 130 + 12 x 136 + 8 = 1770, and height 28 + 5 x 136 + 8 = 716.
    const int width = kLabelWidth + columns * (kPiece + kGap) + kGap;
    const int height = kHeaderHeight + static_cast<int>(kVisions.size()) * (kPiece + kGap) + kGap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(labelFont());
    p.setPen(Qt::white);
    // Six columns span 816 pixels, so "selected" is centred over x from 946 to 1762.
    const int half = 6 * (kPiece + kGap);
    p.drawText(QRect(kLabelWidth, 0, half, kHeaderHeight), Qt::AlignCenter, QStringLiteral("plain"));
    p.drawText(QRect(kLabelWidth + half, 0, half, kHeaderHeight), Qt::AlignCenter,
               QStringLiteral("selected"));
    for (std::size_t row = 0; row < kVisions.size(); ++row) {
        const int top = kHeaderHeight + static_cast<int>(row) * (kPiece + kGap);
        p.drawText(QRect(kGap, top, kLabelWidth - kGap, kPiece), Qt::AlignVCenter | Qt::AlignLeft,
                   QLatin1String(kVisions[row].name));
        for (int column = 0; column < columns; ++column) {
            p.drawImage(QPoint(kLabelWidth + column * (kPiece + kGap), top),
                        seenAs(pieces[static_cast<std::size_t>(column)], kVisions[row]));
        }
    }
    p.end();
    return sheet.convertToFormat(QImage::Format_RGB888);
}

} // namespace artgen
