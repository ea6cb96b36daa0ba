#pragma once

#include "ClockMixedRandom.h"
#include "GameWindows.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

class QWidget;

namespace glintrow::monkey {

enum class EventKind {
    ClickPlayerCell,
    ClickGoalCell,
    ClickScene,
    MovePointer,
    NewGame,
    OpenGameMenu,
    OpenHelpMenu,
    HowToPlay,
    About,
    OtherGame,
    Resize,
    TimerTick,
    Count
};

const char* kindName(EventKind kind);

// Drives the real windows with a seeded sequence of user events and timer ticks, and checks after
// every one that the game is still whole. Timers never fire on their own here: ticks are events of
// the sequence, so a seed replays exactly.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    // The first broken rule, or nothing after `events` events.
    std::optional<QString> run(long events);
    const std::array<long, static_cast<int>(EventKind::Count)>& counts() const { return counts_; }
    long eventsRun() const { return eventsRun_; }
    int highestLevel() const { return highestLevel_; }
    long levelsSolved() const { return levelsSolved_; }

private:
    EventKind pickKind();
    void perform(EventKind kind);
    int playerCellToClick();
    void clickAt(QPoint inScene);
    void sendMouse(QWidget* target, QPoint inScene, bool moveOnly);
    QPoint randomPointIn(const QWidget* widget);
    void tickRandomTimer();
    void settle();

    // Expected state, kept apart from the game's own counters.
    void noteBefore();
    void noteAfter(EventKind kind);
    std::optional<QString> check();
    std::optional<QString> checkMaps() const;
    std::optional<QString> checkCells() const;
    std::optional<QString> checkHighlights() const;

    std::mt19937_64 rng_;
    ClockMixedRandom gameRandom_;
    GameWindows windows_;
    std::array<long, static_cast<int>(EventKind::Count)> counts_{};
    long eventsRun_ = 0;

    bool boardBefore_ = false;
    std::vector<int> playBefore_;
    int expectedLevel_ = 1;
    int expectedSteps_ = 0;
    // A solved level waits for Timer2 to move on; nothing else may start it.
    bool advancePending_ = false;
    // This level's way back is beyond what the monkey looks for.
    bool wayBackTooLong_ = false;
    int highestLevel_ = 1;
    long levelsSolved_ = 0;
};

} // namespace glintrow::monkey
