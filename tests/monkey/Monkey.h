#pragma once

#include "BrowserStandIn.h"
#include "ClockMixedRandom.h"
#include "GameModel.h"
#include "GameWindows.h"

#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QMenu;
class QWidget;

namespace glintrow::monkey {

// A new way in is a kind here, a weight and a name in Monkey.cpp, a case in perform() and what it
// does in GameModel.
enum class EventKind {
    ClickPlayerCell,
    ClickGoalCell,
    ClickScene,
    DoubleClick,
    Press,   // the button goes down; other events may come before it goes up
    Release, // the button goes up again
    MovePointer,
    Key, // an arrow, Space, Return or the keypad's Enter, to the widget with the focus
    NewGame,
    StartAtLevel,
    OpenMenu, // a menu's pop-up opens and stays open
    ChooseMenuItem,
    CloseMenu,
    HowToPlay,
    About,
    OtherGame,
    PromoClick,
    Resize,
    Minimise,
    Restore,
    Exit,
    CloseBox,
    TimerTick,
    Count
};

const char* kindName(EventKind kind);

// Drives the real windows with a seeded sequence of user events and timer ticks, and checks after
// every one that what the windows show is what the monkey's own model of the game expects. Timers
// never fire on their own here: ticks are events of the sequence, so a seed replays exactly.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Prints each event as it comes, to see where a replayed run goes wrong.
    void setTrace(bool on) { trace_ = on; }
    // The first broken rule, or nothing after `events` events.
    std::optional<QString> run(long events);
    const std::array<long, static_cast<int>(EventKind::Count)>& counts() const { return counts_; }
    long eventsRun() const { return eventsRun_; }
    const GameModel& model() const { return model_; }
    long windowsOpened() const { return windowsOpened_; }

private:
    // The button held down between a Press and its Release.
    struct Held {
        QPointer<QWidget> target;
        QPoint inScene;
        int cell = -1;       // the cell of your board it went down on, or -1
        long boardBuilt = 0; // which board that cell belonged to
        bool grabLost = false;
    };

    bool applicable(EventKind kind) const;
    EventKind pickKind();
    std::optional<QString> perform(EventKind kind);
    void openWindows();
    void closeWindows();

    // Input, delivered as the window system would.
    int playerCellToClick();
    int wayBackCell();
    void clickCell(int c);
    void clickAt(QPoint inScene);
    void doubleClickAt(QPoint inScene);
    void pressAndRelease(QEvent::Type pressKind, QPoint inScene);
    void press(QPoint inScene);
    void release();
    void movePointer();
    void pressKey();
    void activateMainWindow();
    void sendMouse(QWidget* target, QEvent::Type type, QPoint inScene, Qt::MouseButtons buttons);
    QWidget* widgetAt(QPoint inScene) const;
    int playerCellAt(QPoint inScene) const;
    QPoint randomPointIn(const QWidget* widget);
    void openMenu();
    std::optional<QString> chooseMenuItem();
    void clickPromo();
    void tickRandomTimer();
    void startAtLevel();
    void settle();

    // Keeping the model in step with what the player did.
    void clickedCell(int c);
    void noteMenuAction(const QAction* action);

    // Checks of the windows against the model (WindowChecks.cpp).
    std::optional<QString> check() const;
    std::optional<QString> checkStep() const;
    std::optional<QString> checkFlow() const;
    std::optional<QString> checkBoard() const;
    std::optional<QString> checkCells() const;
    std::optional<QString> checkScene() const;
    std::optional<QString> checkCursor() const;
    std::optional<QString> checkClosed() const;

    Form1& form() { return windows_->mainWindow(); }
    const Form1& form() const { return windows_->mainWindow(); }

    std::mt19937_64 rng_;
    ClockMixedRandom gameRandom_;
    // Nothing may start a browser: the game's web address comes here instead.
    test::BrowserStandIn browser_;
    std::unique_ptr<GameWindows> windows_;
    long windowsOpened_ = 0;
    GameModel model_;
    std::array<long, static_cast<int>(EventKind::Count)> counts_{};
    long eventsRun_ = 0;
    bool trace_ = false;

    // The player's board before the event, while it stays the same board.
    std::vector<int> playBefore_;
    // Counts boards built and taken away.
    long boardsBuilt_ = 0;
    std::optional<const char*> scrambleComplaint_;
    Held held_;
    bool holding_ = false; // the button is down
    QPointer<QMenu> openMenu_;
    bool minimised_ = false;
    int expectedUrls_ = 0;
    // The steps still to take back to the goal; a step off the way puts its undoing in front.
    std::deque<test::Step> wayBack_;
};

} // namespace glintrow::monkey
