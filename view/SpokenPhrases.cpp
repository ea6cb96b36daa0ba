#include "SpokenPhrases.h"

#include <array>

namespace glintrow::spoken {

namespace {
constexpr std::array<const char*, 6> kBallNames{"blue ball", "green ball",  "orange ball",
                                                "red ball",  "yellow ball", "grey ball"};
constexpr std::array<const char*, 6> kColourNames{"blue", "green", "orange", "red", "yellow", "grey"};

bool isPiece(int value)
{
    return value >= 0 && value < static_cast<int>(kBallNames.size());
}

QString place(int column, int row)
{
    return QStringLiteral("column %1, row %2").arg(column + 1).arg(row + 1);
}
} // namespace

QString ballName(int value)
{
    return isPiece(value) ? QLatin1String(kBallNames[static_cast<std::size_t>(value)])
                          : QStringLiteral("empty");
}

QString playerCell(int column, int row, int value, int goalValue, bool selected)
{
    QString name = place(column, row) + QStringLiteral(": ") + ballName(value);
    if (isPiece(value) && isPiece(goalValue))
        name += QStringLiteral(", goal ") + QLatin1String(kColourNames[static_cast<std::size_t>(goalValue)]);
    if (isPiece(value) && selected)
        name += QStringLiteral(", selected");
    return name;
}

QString goalCell(int column, int row, int value)
{
    return QStringLiteral("Goal board, ") + place(column, row) + QStringLiteral(": ") + ballName(value);
}

QString levelStart(int level, int cellsPerSide, int movingValue)
{
    const QString colour =
        isPiece(movingValue) ? QLatin1String(kColourNames[static_cast<std::size_t>(movingValue)]) : QString();
    return QStringLiteral("Level %1, %2 by %2: move the %3 balls").arg(level).arg(cellsPerSide).arg(colour);
}

QString selected(int value)
{
    return ballName(value) + QStringLiteral(" selected");
}

QString moved(int column, int row, int steps)
{
    return QStringLiteral("moved to ") + place(column, row) +
           (steps == 1 ? QStringLiteral("; 1 step") : QStringLiteral("; %1 steps").arg(steps));
}

QString noMove()
{
    return QStringLiteral("no move");
}

QString levelComplete()
{
    return QStringLiteral("Level complete");
}

QString stepsPanel(const QString& number)
{
    return QStringLiteral("Steps: ") + number;
}

QString levelPanel(const QString& number)
{
    return QStringLiteral("Level: ") + number;
}

QString howToPlayRules()
{
    return QStringLiteral(
        "Your board is on the left, the goal board on the right. Each level names one colour that "
        "moves. Select a ball of that colour, then press a cell diagonally next to it: the ball steps "
        "there and swaps places with what stood there. When your board matches the goal board, the "
        "next level begins. The arrow keys move between the cells of your board, Space or Return "
        "presses one, and each cell tells its ball and the colour the goal wants there.");
}

QString promoPicture(const QString& gameTitle)
{
    return QStringLiteral("%1, a picture of the game").arg(gameTitle);
}

} // namespace glintrow::spoken
