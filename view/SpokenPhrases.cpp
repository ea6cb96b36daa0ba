#include "SpokenPhrases.h"

#include <QCoreApplication>

#include <array>

namespace glintrow::spoken {

namespace {
// The words for the balls are the cells' own, so a translation names each ball one way everywhere.
constexpr const char* kCellContext = "glintrow::CellWidget";
constexpr std::array<const char*, 6> kBallNames{QT_TRANSLATE_NOOP("glintrow::CellWidget", "blue ball"),
                                                QT_TRANSLATE_NOOP("glintrow::CellWidget", "green ball"),
                                                QT_TRANSLATE_NOOP("glintrow::CellWidget", "orange ball"),
                                                QT_TRANSLATE_NOOP("glintrow::CellWidget", "red ball"),
                                                QT_TRANSLATE_NOOP("glintrow::CellWidget", "yellow ball"),
                                                QT_TRANSLATE_NOOP("glintrow::CellWidget", "grey ball")};
// The colour the goal wants in a place, said alone.
constexpr std::array<const char*, 6> kColourNames{
    QT_TRANSLATE_NOOP("glintrow::spoken", "blue"),   QT_TRANSLATE_NOOP("glintrow::spoken", "green"),
    QT_TRANSLATE_NOOP("glintrow::spoken", "orange"), QT_TRANSLATE_NOOP("glintrow::spoken", "red"),
    QT_TRANSLATE_NOOP("glintrow::spoken", "yellow"), QT_TRANSLATE_NOOP("glintrow::spoken", "grey")};

bool isPiece(int value)
{
    return value >= 0 && value < static_cast<int>(kBallNames.size());
}

QString colourName(int value)
{
    return isPiece(value) ? QCoreApplication::translate("glintrow::spoken",
                                                        kColourNames[static_cast<std::size_t>(value)])
                          : QString();
}

// The balls a level moves, as a whole, so that a translation can inflect the colour.
constexpr std::array<const char*, 6> kMovingBalls{QT_TRANSLATE_NOOP("glintrow::spoken", "the blue balls"),
                                                  QT_TRANSLATE_NOOP("glintrow::spoken", "the green balls"),
                                                  QT_TRANSLATE_NOOP("glintrow::spoken", "the orange balls"),
                                                  QT_TRANSLATE_NOOP("glintrow::spoken", "the red balls"),
                                                  QT_TRANSLATE_NOOP("glintrow::spoken", "the yellow balls"),
                                                  QT_TRANSLATE_NOOP("glintrow::spoken", "the grey balls")};

QString place(int column, int row)
{
    //: A cell's place on a board, counted from 1 at the top left.
    return QCoreApplication::translate("glintrow::spoken", "column %1, row %2").arg(column + 1).arg(row + 1);
}
} // namespace

QString ballName(int value)
{
    //: A cell that shows no ball.
    return isPiece(value)
               ? QCoreApplication::translate(kCellContext, kBallNames[static_cast<std::size_t>(value)])
               : QCoreApplication::translate("glintrow::CellWidget", "empty");
}

QString playerCell(int column, int row, int value, int goalValue, bool selected)
{
    //: A cell of the player's board as each arrow reads it; %1 its place ("column 2, row 1"), %2
    //: what it holds ("blue ball").
    QString name =
        QCoreApplication::translate("glintrow::spoken", "%1: %2").arg(place(column, row), ballName(value));
    if (isPiece(value) && isPiece(goalValue))
        //: Added to a cell's name: the colour the goal board wants in this place; %1 is the colour.
        name += QCoreApplication::translate("glintrow::spoken", ", goal %1").arg(colourName(goalValue));
    if (isPiece(value) && selected)
        //: Added to the name of the selected ball's cell.
        name += QCoreApplication::translate("glintrow::spoken", ", selected");
    return name;
}

QString goalCell(int column, int row, int value)
{
    //: A cell of the goal board; %1 its place ("column 2, row 1"), %2 what it holds ("blue ball").
    return QCoreApplication::translate("glintrow::spoken", "Goal board, %1: %2")
        .arg(place(column, row), ballName(value));
}

QString levelStart(int level, int cellsPerSide, int movingValue)
{
    const QString balls = isPiece(movingValue)
                              ? QCoreApplication::translate(
                                    "glintrow::spoken", kMovingBalls[static_cast<std::size_t>(movingValue)])
                              : QString();
    //: Said as a level's boards appear; %1 the level's number, %2 the cells on a side of the square
    //: board, %3 the balls the player moves in this level ("the green balls").
    return QCoreApplication::translate("glintrow::spoken", "Level %1, %2 by %2: move %3")
        .arg(level)
        .arg(cellsPerSide)
        .arg(balls);
}

QString selected(int value)
{
    //: A press on a ball of the moving colour selected it; %1 is the ball ("green ball").
    return QCoreApplication::translate("glintrow::spoken", "%1 selected").arg(ballName(value));
}

QString moved(int column, int row, int steps)
{
    // English words its count itself, as no English catalogue is loaded to choose the plural form.
    if (steps == 1)
        //: A press made the level's first step; %1 is where the ball went ("column 2, row 3").
        return QCoreApplication::translate("glintrow::spoken", "moved to %1; 1 step").arg(place(column, row));
    //: A press made a step: %1 is where the ball went ("column 2, row 3"); %n the steps taken in
    //: this level so far (never 1, which has a phrase of its own).
    return QCoreApplication::translate("glintrow::spoken", "moved to %1; %n steps", nullptr, steps)
        .arg(place(column, row));
}

QString noMove()
{
    //: A press that changed nothing on the board.
    return QCoreApplication::translate("glintrow::spoken", "no move");
}

QString levelComplete()
{
    return QCoreApplication::translate("glintrow::Form1", "Level complete");
}

QString howToPlayRules()
{
    //: The rules, read aloud when How to play opens. "Space or Return presses one" means the key
    //: acts on the cell as a click does.
    return QCoreApplication::translate(
        "glintrow::spoken",
        "Your board is on the left, the goal board on the right. Each level names one colour that "
        "moves. Select a ball of that colour, then press a cell diagonally next to it: the ball steps "
        "there and swaps places with what stood there. When your board matches the goal board, the "
        "next level begins. The arrow keys move between the cells of your board, Space or Return "
        "presses one, and each cell tells its ball and the colour the goal wants there.");
}

QString promoPicture(const QString& gameTitle)
{
    //: The name of a promotional window's picture; %1 is the other game's name.
    return QCoreApplication::translate("glintrow::spoken", "%1, a picture of the game").arg(gameTitle);
}

} // namespace glintrow::spoken
