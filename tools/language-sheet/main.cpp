// glintrow-language-sheet: the main window in every language the game speaks, on one sheet for
// review, at two moments: a level's banner, and a level complete; beside them the About window,
// whose fixed box must show its whole text.
//
//   glintrow-language-sheet FILE
//
// It draws the real windows offscreen, as the game shows them in each language.

#include "BoardModel.h"
#include "Form1.h"
#include "Form3.h"
#include "Game.h"
#include "Language.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <vector>

namespace {

constexpr int kGap = 16;
constexpr int kCaptionHeight = 28;

struct Shots {
    QString caption;
    QImage banner;
    QImage complete;
    QImage about;
};

// Level 1's banner, then the same level solved by the step that undoes its scramble.
Shots shotsIn(const QString& language)
{
    glintrow::useLanguage(language);
    glintrow::Form1 form;
    form.show();
    glintrow::Game& game = form.game();
    game.newGameCommand();
    Shots shots;
    shots.banner = form.grab().toImage();
    game.Timer4Tick();
    // Level 1 is one step from its goal: the moving ball out of place steps back where it belongs.
    const glintrow::BoardModel& board = game.board();
    int from = -1;
    int to = -1;
    for (int c = 0; c < board.cellCount(); ++c) {
        if (board.playValue(c) != board.goalValue(c))
            (board.playValue(c) == game.iSteper() ? from : to) = c;
    }
    game.playerCellClicked(from);
    game.playerCellClicked(to);
    game.Timer3Tick();
    shots.complete = form.grab().toImage();
    glintrow::Form3 about;
    about.show();
    shots.about = about.grab().toImage();
    const QString code = language.isEmpty() ? QStringLiteral("en") : language;
    shots.caption = QStringLiteral("%1 (%2): %3")
                        .arg(QLocale::languageToString(QLocale(code).language()), code, form.windowTitle());
    return shots;
}

QImage sheetOf(const std::vector<Shots>& rows)
{
    const QSize shot = rows.front().banner.size();
    const int rowHeight = kCaptionHeight + shot.height() + kGap;
    QImage sheet(2 * shot.width() + rows.front().about.width() + 4 * kGap,
                 kGap + static_cast<int>(rows.size()) * rowHeight, QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(Qt::white);
    int top = kGap;
    for (const Shots& row : rows) {
        p.drawText(QRect(kGap, top, sheet.width() - 2 * kGap, kCaptionHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, row.caption);
        p.drawImage(kGap, top + kCaptionHeight, row.banner);
        p.drawImage(2 * kGap + shot.width(), top + kCaptionHeight, row.complete);
        p.drawImage(3 * kGap + 2 * shot.width(), top + kCaptionHeight, row.about);
        top += rowHeight;
    }
    p.end();
    return sheet.convertToFormat(QImage::Format_RGB888);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: glintrow-language-sheet FILE\n");
        return 2;
    }
    QStringList languages = glintrow::shippedLanguages();
    languages.sort();
    languages.prepend(QString()); // English first
    std::vector<Shots> rows;
    for (const QString& language : languages)
        rows.push_back(shotsIn(language));
    if (!sheetOf(rows).save(QString::fromLocal8Bit(argv[1]), "png")) {
        std::fprintf(stderr, "glintrow-language-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
