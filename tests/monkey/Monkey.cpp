#include "Monkey.h"

#include "BoardCells.h"
#include "CellWidget.h"
#include "Game.h"
#include "PictureBox.h"
#include "ShortestWayBack.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace glintrow::monkey {

namespace {
// The scramble re-seeds from the clock before every step; a frozen clock keeps a seed's game the same.
std::uint64_t frozenClock()
{
    return 0;
}

// How often each kind of event comes, in the order of EventKind.
constexpr std::array<double, static_cast<int>(EventKind::Count)> kWeights{40, 4, 4, 15, 0.05, 2,
                                                                          2,  1, 1, 1,  3,    20};

constexpr std::array<const char*, static_cast<int>(EventKind::Count)> kNames{"click on your board",
                                                                             "click on the goal board",
                                                                             "click on the scene",
                                                                             "pointer movement",
                                                                             "New Game",
                                                                             "Game menu opened",
                                                                             "Help menu opened",
                                                                             "How to play",
                                                                             "About",
                                                                             "Other games",
                                                                             "resize",
                                                                             "timer tick"};

} // namespace

const char* kindName(EventKind kind)
{
    return kNames[static_cast<std::size_t>(kind)];
}

Monkey::Monkey(std::uint64_t seed) : rng_(seed), gameRandom_(seed, &frozenClock), windows_(&gameRandom_)
{
    windows_.mainWindow().show();
    settle();
}

std::optional<QString> Monkey::run(long events)
{
    for (eventsRun_ = 0; eventsRun_ < events; ++eventsRun_) {
        const EventKind kind = pickKind();
        ++counts_[static_cast<std::size_t>(kind)];
        noteBefore();
        perform(kind);
        settle();
        noteAfter(kind);
        if (auto broken = check())
            return QStringLiteral("after event %1 (%2): %3").arg(eventsRun_ + 1).arg(kindName(kind), *broken);
    }
    return std::nullopt;
}

EventKind Monkey::pickKind()
{
    std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
    return static_cast<EventKind>(pick(rng_));
}

void Monkey::perform(EventKind kind)
{
    Form1& form = windows_.mainWindow();
    const MainMenu& menu = form.menu();
    const BoardCells& cells = form.cells();
    const int cellCount = form.game().board().exists() ? form.game().board().cellCount() : 0;
    const auto anyCell = [&] {
        return std::uniform_int_distribution<int>(0, std::max(cellCount - 1, 0))(rng_);
    };
    switch (kind) {
    case EventKind::ClickPlayerCell:
        clickAt(cellCount > 0 ? randomPointIn(cells.playerCell(playerCellToClick()))
                              : randomPointIn(form.scene().PicBack));
        break;
    case EventKind::ClickGoalCell:
        clickAt(cellCount > 0 ? randomPointIn(cells.goalCell(anyCell()))
                              : randomPointIn(form.scene().PicBack));
        break;
    case EventKind::ClickScene:
        clickAt(randomPointIn(form.scene().PicBack));
        break;
    case EventKind::MovePointer: {
        const QPoint p = cellCount > 0 && rng_() % 2 == 0 ? randomPointIn(cells.playerCell(anyCell()))
                                                          : randomPointIn(form.scene().PicBack);
        QWidget* target = form.scene().PicBack->childAt(p);
        sendMouse(target != nullptr ? target : form.scene().PicBack, p, true);
        break;
    }
    case EventKind::NewGame:
        menu.mnuGamePlayGame->trigger();
        break;
    case EventKind::OpenGameMenu:
        emit menu.mnuGame->aboutToShow();
        break;
    case EventKind::OpenHelpMenu:
        emit menu.mnuHelp->aboutToShow();
        break;
    case EventKind::HowToPlay:
        menu.mnuHelpTutorial->trigger();
        break;
    case EventKind::About:
        menu.mnuHelpAbout->trigger();
        break;
    case EventKind::OtherGame:
        menu.otherGames[rng_() % menu.otherGames.size()]->trigger();
        break;
    case EventKind::Resize: {
        // From a sliver to far beyond any screen, evenly over the orders of magnitude.
        std::uniform_real_distribution<double> log(0.0, std::log(4000.0));
        form.resize(static_cast<int>(std::exp(log(rng_))), static_cast<int>(std::exp(log(rng_))));
        break;
    }
    case EventKind::TimerTick:
        tickRandomTimer();
        break;
    case EventKind::Count:
        break;
    }
}

// Some clicks follow a shortest way back to the goal, as a player who sees it would, so the run
// gets through levels of every kind; some aim at a diagonal neighbour of the selected piece; the
// rest go anywhere on the board.
int Monkey::playerCellToClick()
{
    const Game& game = windows_.mainWindow().game();
    const BoardModel& board = game.board();
    const int count = board.cellCount();
    if (!wayBackTooLong_ && rng_() % 3 == 0) {
        std::vector<int> play, goal;
        for (int c = 0; c < count; ++c) {
            play.push_back(board.playValue(c));
            goal.push_back(board.goalValue(c));
        }
        // Enough for any 3 x 3 board and for a few steps back on the larger ones.
        const auto step = test::firstStepBack(play, goal, board.side(), game.iSteper(), 5000);
        if (step)
            return game.bObjSelected() && game.iSelect1() == step->from ? step->to : step->from;
        wayBackTooLong_ = !board.matchesGoal();
    }
    if (game.bObjSelected() && rng_() % 2 == 0) {
        const std::vector<int> reachable = game.BuildStepList(game.iSelect1());
        return reachable[rng_() % reachable.size()];
    }
    return std::uniform_int_distribution<int>(0, count - 1)(rng_);
}

QPoint Monkey::randomPointIn(const QWidget* widget)
{
    const QWidget* scene = windows_.mainWindow().scene().PicBack;
    const QPoint local(std::uniform_int_distribution<int>(0, widget->width() - 1)(rng_),
                       std::uniform_int_distribution<int>(0, widget->height() - 1)(rng_));
    return widget == scene ? local : widget->mapTo(scene, local);
}

// Delivered as the window system would: to the topmost widget under the pointer.
void Monkey::clickAt(QPoint inScene)
{
    QWidget* scene = windows_.mainWindow().scene().PicBack;
    QWidget* target = scene->childAt(inScene);
    if (target == nullptr)
        target = scene;
    sendMouse(target, inScene, false);
}

void Monkey::sendMouse(QWidget* target, QPoint inScene, bool moveOnly)
{
    const QWidget* scene = windows_.mainWindow().scene().PicBack;
    const QPointF local = target == scene ? QPointF(inScene) : QPointF(target->mapFrom(scene, inScene));
    const QPointF global = QPointF(scene->mapToGlobal(inScene));
    if (moveOnly) {
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        return;
    }
    const QPointer<QWidget> alive(target);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (alive.isNull())
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Only a running timer ticks; which one, and when, is the sequence's choice.
void Monkey::tickRandomTimer()
{
    constexpr std::array<GameTimer, 3> timers{GameTimer::Timer2, GameTimer::Timer3, GameTimer::Timer4};
    const GameTimer which = timers[rng_() % timers.size()];
    QTimer& timer = windows_.mainWindow().timer(which);
    if (!timer.isActive())
        return;
    if (which == GameTimer::Timer2) {
        expectedLevel_ = expectedLevel_ % 100 + 1;
        highestLevel_ = std::max(highestLevel_, expectedLevel_);
        advancePending_ = false;
    }
    QMetaObject::invokeMethod(&timer, "timeout");
}

// Lets the windows handle what the event posted (activation, resizes, deletions) but never lets a
// timer fire by the wall clock.
void Monkey::settle()
{
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Monkey::noteBefore()
{
    const BoardModel& board = windows_.mainWindow().game().board();
    boardBefore_ = board.exists();
    playBefore_.clear();
    for (int c = 0; boardBefore_ && c < board.cellCount(); ++c)
        playBefore_.push_back(board.playValue(c));
}

void Monkey::noteAfter(EventKind kind)
{
    const BoardModel& board = windows_.mainWindow().game().board();
    if (kind == EventKind::NewGame) {
        expectedLevel_ = 1;
        advancePending_ = false;
    }
    if (!boardBefore_ && board.exists()) {
        expectedSteps_ = 0;
        wayBackTooLong_ = false;
    }
    if (boardBefore_ && !board.exists() && kind != EventKind::NewGame) {
        advancePending_ = true;
        ++levelsSolved_;
    }
    const bool click = kind == EventKind::ClickPlayerCell || kind == EventKind::ClickGoalCell ||
                       kind == EventKind::ClickScene;
    if (!click || !boardBefore_)
        return;
    // A click that takes the boards away has solved the level, which it can only do by a step.
    bool stepped = !board.exists();
    for (int c = 0; !stepped && c < board.cellCount(); ++c)
        stepped = board.playValue(c) != playBefore_[static_cast<std::size_t>(c)];
    if (stepped)
        ++expectedSteps_;
}

std::optional<QString> Monkey::check()
{
    Form1& form = windows_.mainWindow();
    if (form.scene().Label2->text() != QString::number(expectedLevel_))
        return QStringLiteral("the level panel shows %1, the level flow says %2")
            .arg(form.scene().Label2->text())
            .arg(expectedLevel_);
    if (form.scene().Label1->text() != QString::number(expectedSteps_))
        return QStringLiteral("the step counter shows %1 after %2 steps")
            .arg(form.scene().Label1->text())
            .arg(expectedSteps_);
    if (form.timer(GameTimer::Timer2).isActive() != advancePending_)
        return advancePending_ ? QStringLiteral("a solved level does not move on")
                               : QStringLiteral("Timer2 runs with no solved level to move on from");
    if (auto broken = checkMaps())
        return broken;
    if (auto broken = checkCells())
        return broken;
    return checkHighlights();
}

std::optional<QString> Monkey::checkMaps() const
{
    const BoardModel& board = windows_.mainWindow().game().board();
    if (!board.exists())
        return std::nullopt;
    const int n = board.n();
    std::vector<int> playCount(static_cast<std::size_t>(n) + 1), goalCount(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            const int play = board.PlayMap(i, j);
            if (play < 0 || play > n)
                return QStringLiteral("value %1 on a board of values 0 to %2").arg(play).arg(n);
            if (board.GoalMap(i, j) != i)
                return QStringLiteral("the goal board lost its stripes at column %1, row %2").arg(i).arg(j);
            ++playCount[static_cast<std::size_t>(play)];
            ++goalCount[static_cast<std::size_t>(i)];
        }
    }
    for (int v = 0; v <= n; ++v) {
        if (playCount[static_cast<std::size_t>(v)] != n + 1)
            return QStringLiteral("value %1 occupies %2 cells of your board, not %3")
                .arg(v)
                .arg(playCount[static_cast<std::size_t>(v)])
                .arg(n + 1);
    }
    return std::nullopt;
}

std::optional<QString> Monkey::checkCells() const
{
    const Form1& form = windows_.mainWindow();
    const BoardModel& board = form.game().board();
    const BoardCells& cells = form.cells();
    const int count = board.exists() ? board.cellCount() : 0;
    if (cells.cellCount() != std::max(count, 1))
        return QStringLiteral("%1 cells exist for a board of %2").arg(cells.cellCount()).arg(count);
    int shown = 0;
    for (const CellWidget* cell : form.scene().PicBack->findChildren<CellWidget*>(Qt::FindDirectChildrenOnly))
        shown += cell->isVisibleTo(form.scene().PicBack) ? 1 : 0;
    if (shown != 2 * count)
        return QStringLiteral("%1 cells are shown for two boards of %2").arg(shown).arg(count);
    if (form.scene().PicSeparator->isVisibleTo(form.scene().PicBack) != (count > 0))
        return QStringLiteral("the separator is shown without a board, or hidden with one");
    return std::nullopt;
}

std::optional<QString> Monkey::checkHighlights() const
{
    const Form1& form = windows_.mainWindow();
    const auto highlighted = [&](const CellWidget* cell) {
        return std::any_of(form.scene().picCaptured.begin(), form.scene().picCaptured.end(),
                           [&](const PictureBox* store) { return cell->picture() == &store->picture(); });
    };
    int count = 0;
    for (int c = 0; c < form.cells().cellCount(); ++c) {
        count += highlighted(form.cells().playerCell(c)) ? 1 : 0;
        if (highlighted(form.cells().goalCell(c)))
            return QStringLiteral("cell %1 of the goal board is highlighted").arg(c);
    }
    if (count > 1)
        return QStringLiteral("%1 cells of your board are highlighted").arg(count);
    return std::nullopt;
}

} // namespace glintrow::monkey
