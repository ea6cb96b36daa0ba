#include "Monkey.h"

#include "BoardCells.h"
#include "CellWidget.h"
#include "FrozenClock.h"
#include "Game.h"
#include "LevelFlowSteps.h"
#include "PictureBox.h"
#include "PromoWindow.h"
#include "WayBack.h"
#include "WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace glintrow::monkey {

namespace {
struct KindInfo {
    const char* name;
    double weight; // how often it comes, where it can
};

constexpr std::array<KindInfo, static_cast<int>(EventKind::Count)> kKinds{{
    {"click on your board", 36},
    {"click on the goal board", 3},
    {"click on the scene", 2},
    {"double click", 3},
    {"button pressed", 3},
    {"button released", 8},
    {"pointer movement", 12},
    {"key press", 10},
    {"New Game", 0.03},
    {"start at a level", 3},
    {"menu opened", 1.5},
    {"menu item chosen", 3},
    {"menu closed", 1},
    {"How to play", 0.3},
    {"About", 0.3},
    {"Other games", 0.3},
    {"click in a promotional window", 1},
    {"resize", 2},
    {"minimise", 0.2},
    {"restore", 1},
    {"Exit", 0.02},
    {"close box", 0.02},
    {"timer tick", 20},
}};

constexpr int kLastLevel = 100;
} // namespace

const char* kindName(EventKind kind)
{
    return kKinds.at(static_cast<std::size_t>(kind)).name;
}

Monkey::Monkey(std::uint64_t seed) : rng_(seed), gameRandom_(seed, &test::frozenClock)
{
    openWindows();
}

Monkey::~Monkey()
{
    windows_.reset();
}

void Monkey::openWindows()
{
    holding_ = false;
    held_ = {};
    windows_.reset();
    settle();
    windows_ = std::make_unique<GameWindows>(&gameRandom_);
    ++windowsOpened_;
    form().show();
    minimised_ = false;
    settle();
    model_.freshWindow();
    wayBack_.clear();
}

std::optional<QString> Monkey::run(long events)
{
    for (eventsRun_ = 0; eventsRun_ < events; ++eventsRun_) {
        const EventKind kind = pickKind();
        ++counts_[static_cast<std::size_t>(kind)];
        if (trace_)
            std::printf("%ld %s\n", eventsRun_ + 1, kindName(kind));
        const bool boardBefore = model_.boardExists();
        playBefore_ = model_.play();
        scrambleComplaint_.reset();
        auto broken = perform(kind);
        if (boardBefore != model_.boardExists()) {
            // Built or taken away: the cells are not those the button went down on, the way back
            // is for another board, and there is no step to compare with.
            ++boardsBuilt_;
            wayBack_.clear();
            playBefore_.clear();
        }
        if (!broken) {
            settle();
            broken = check();
        }
        if (broken)
            return QStringLiteral("after event %1 (%2): %3").arg(eventsRun_ + 1).arg(kindName(kind), *broken);
    }
    return std::nullopt;
}

bool Monkey::applicable(EventKind kind) const
{
    const bool menuOpen = !openMenu_.isNull() && openMenu_->isVisible();
    switch (kind) {
    case EventKind::ClickPlayerCell:
    case EventKind::ClickGoalCell:
    case EventKind::ClickScene:
    case EventKind::DoubleClick:
    case EventKind::Press:
        return !holding_; // one button, already down

    case EventKind::Release:
        return holding_;
    case EventKind::ChooseMenuItem:
    case EventKind::CloseMenu:
        return menuOpen;
    case EventKind::PromoClick:
        for (int k = 0; k < 2; ++k) {
            const PromoWindow* promo = windows_->secondaryWindows().promoWindow(k);
            if (promo != nullptr && promo->isVisible())
                return true;
        }
        return false;
    case EventKind::StartAtLevel:
        // Between boards only: a jump in the middle of a level would leave the long ones unsolved.
        return !model_.boardExists();
    case EventKind::Key:
        // A minimised window has no keyboard, and an open pop-up takes the keys for itself.
        return !minimised_ && !menuOpen;
    case EventKind::Minimise:
        return !minimised_;
    case EventKind::Restore:
        return minimised_;
    case EventKind::TimerTick:
        return model_.timer2() || model_.timer3() || model_.timer4();
    default:
        return true;
    }
}

EventKind Monkey::pickKind()
{
    std::array<double, static_cast<int>(EventKind::Count)> weights{};
    for (int k = 0; k < static_cast<int>(EventKind::Count); ++k)
        weights[static_cast<std::size_t>(k)] =
            applicable(static_cast<EventKind>(k)) ? kKinds[static_cast<std::size_t>(k)].weight : 0.0;
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return static_cast<EventKind>(pick(rng_));
}

std::optional<QString> Monkey::perform(EventKind kind)
{
    const MainMenu& menu = form().menu();
    // A command is chosen from its menu, which closes any pop-up that was open.
    const bool command = kind == EventKind::NewGame || kind == EventKind::HowToPlay ||
                         kind == EventKind::About || kind == EventKind::OtherGame || kind == EventKind::Exit;
    if (command && !openMenu_.isNull())
        openMenu_->hide();
    switch (kind) {
    case EventKind::ClickPlayerCell:
        if (model_.boardExists())
            clickCell(playerCellToClick());
        else
            clickAt(randomPointIn(form().scene().PicBack));
        break;
    case EventKind::ClickGoalCell:
        if (model_.boardExists()) {
            const int c = std::uniform_int_distribution<int>(0, model_.side() * model_.side() - 1)(rng_);
            clickAt(randomPointIn(form().cells().goalCell(c)));
        }
        break;
    case EventKind::ClickScene:
        clickAt(randomPointIn(form().scene().PicBack));
        break;
    case EventKind::DoubleClick:
        doubleClickAt(model_.boardExists() ? randomPointIn(form().cells().playerCell(playerCellToClick()))
                                           : randomPointIn(form().scene().PicBack));
        break;
    case EventKind::Press:
        press(model_.boardExists() ? randomPointIn(form().cells().playerCell(playerCellToClick()))
                                   : randomPointIn(form().scene().PicBack));
        break;
    case EventKind::Release:
        release();
        break;
    case EventKind::MovePointer:
        movePointer();
        break;
    case EventKind::Key:
        pressKey();
        break;
    case EventKind::NewGame:
        menu.mnuGamePlayGame->trigger();
        model_.newGame();
        break;
    case EventKind::StartAtLevel:
        startAtLevel();
        break;
    case EventKind::OpenMenu:
        openMenu();
        break;
    case EventKind::ChooseMenuItem:
        return chooseMenuItem();
    case EventKind::CloseMenu: {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(openMenu_, &escape);
        break;
    }
    case EventKind::HowToPlay:
        menu.mnuHelpTutorial->trigger();
        break;
    case EventKind::About:
        menu.mnuHelpAbout->trigger();
        break;
    case EventKind::OtherGame:
        menu.otherGames[rng_() % menu.otherGames.size()]->trigger();
        break;
    case EventKind::PromoClick:
        clickPromo();
        break;
    case EventKind::Resize: {
        // From a sliver to far beyond any screen, evenly over the orders of magnitude.
        std::uniform_real_distribution<double> log(0.0, std::log(4000.0));
        form().resize(static_cast<int>(std::exp(log(rng_))), static_cast<int>(std::exp(log(rng_))));
        break;
    }
    case EventKind::Minimise:
        form().showMinimized();
        minimised_ = true;
        break;
    case EventKind::Restore:
        form().showNormal();
        minimised_ = false;
        break;
    case EventKind::CloseBox:
        // With a pop-up open, the click on the close box only closes the pop-up.
        if (!openMenu_.isNull() && openMenu_->isVisible()) {
            sendMouse(openMenu_, QEvent::MouseButtonPress, QPoint(-1, -1), Qt::LeftButton);
            break;
        }
        [[fallthrough]];
    case EventKind::Exit:
        if (kind == EventKind::Exit)
            menu.mnuGameExit->trigger();
        else
            form().windowHandle()->close();
        settle();
        if (auto broken = checkClosed())
            return broken;
        openWindows();
        break;
    case EventKind::TimerTick:
        tickRandomTimer();
        break;
    case EventKind::Count:
        break;
    }
    return std::nullopt;
}

// Most clicks follow the way back to the goal, as a player who sees it would, so the run gets
// through levels of every size; some aim at a diagonal neighbour of the selected piece; the rest go
// anywhere on the board.
int Monkey::playerCellToClick()
{
    const int side = model_.side();
    const int roll = static_cast<int>(rng_() % 10);
    if (roll < 6)
        return wayBackCell();
    if (roll < 8 && model_.selected()) {
        std::vector<int> neighbours;
        for (int c = 0; c < side * side; ++c) {
            if (diagonal(model_.selection(), c, side))
                neighbours.push_back(c);
        }
        return neighbours[rng_() % neighbours.size()];
    }
    return std::uniform_int_distribution<int>(0, side * side - 1)(rng_);
}

int Monkey::wayBackCell()
{
    if (wayBack_.empty()) {
        if (auto way = test::wayBack(model_.play(), model_.side(), model_.moving()))
            wayBack_.assign(way->begin(), way->end());
    }
    if (wayBack_.empty())
        return std::uniform_int_distribution<int>(0, model_.side() * model_.side() - 1)(rng_);
    const test::Step next = wayBack_.front();
    return model_.selected() && model_.selection() == next.from ? next.to : next.from;
}

// The model learns of every click on a cell of your board here, and the way back of every step.
void Monkey::clickedCell(int c)
{
    model_.click(c);
    if (const auto step = model_.lastStep()) {
        if (!wayBack_.empty() && wayBack_.front().from == step->from && wayBack_.front().to == step->to)
            wayBack_.pop_front();
        else if (!wayBack_.empty())
            wayBack_.push_front({step->to, step->from});
    }
}

void Monkey::clickCell(int c)
{
    clickAt(randomPointIn(form().cells().playerCell(c)));
}

// Delivered as the window system would: to the topmost widget under the pointer; while a menu's
// pop-up is open, the press goes to it and closes it, and nothing else happens.
void Monkey::clickAt(QPoint inScene)
{
    if (!openMenu_.isNull() && openMenu_->isVisible()) {
        sendMouse(openMenu_, QEvent::MouseButtonPress, inScene, Qt::LeftButton);
        return;
    }
    pressAndRelease(QEvent::MouseButtonPress, inScene);
}

// A press of the given kind and its release, to the widget under the pointer; the release only if
// the press left that widget alive.
void Monkey::pressAndRelease(QEvent::Type pressKind, QPoint inScene)
{
    QWidget* target = widgetAt(inScene);
    const QPointer<QWidget> alive(target);
    sendMouse(target, pressKind, inScene, Qt::LeftButton);
    if (!alive.isNull())
        sendMouse(target, QEvent::MouseButtonRelease, inScene, Qt::NoButton);
    const int c = playerCellAt(inScene);
    if (c >= 0)
        clickedCell(c);
}

// Press, release, then the second press, which arrives as a double click, and its release. The
// first click may take the boards away, so the second goes to whatever is under the pointer then.
void Monkey::doubleClickAt(QPoint inScene)
{
    if (!openMenu_.isNull() && openMenu_->isVisible()) {
        clickAt(inScene);
        return;
    }
    clickAt(inScene);
    pressAndRelease(QEvent::MouseButtonDblClick, inScene);
}

void Monkey::press(QPoint inScene)
{
    if (!openMenu_.isNull() && openMenu_->isVisible()) {
        clickAt(inScene);
        return;
    }
    QWidget* target = widgetAt(inScene);
    sendMouse(target, QEvent::MouseButtonPress, inScene, Qt::LeftButton);
    held_ = Held{target, inScene, playerCellAt(inScene), boardsBuilt_};
    holding_ = true;
    if (held_.cell >= 0)
        model_.pointerPressed(held_.cell);
}

// Mostly where it went down; sometimes the pointer has moved away. A click is a press and a release
// on the same cell of the same board: the cell that took the press gets the release. If its board
// was taken away meanwhile, Qt would drop the release; the monkey hands it to the widget under the
// pointer instead, the harder case, and no click may come of it there either, even on cell 0,
// which outlives its boards.
void Monkey::release()
{
    const Held held = held_;
    holding_ = false;
    held_ = {};
    const bool sameBoard =
        held.boardBuilt == boardsBuilt_ && !held.target.isNull() && held.target->isVisible();
    const bool moved = rng_() % 4 == 0;
    QPoint at = held.inScene;
    if (moved && model_.boardExists() && rng_() % 2 == 0)
        at = randomPointIn(form().cells().playerCell(playerCellToClick()));
    else if (moved)
        at = randomPointIn(form().scene().PicBack);
    sendMouse(sameBoard ? held.target.data() : widgetAt(at), QEvent::MouseButtonRelease, at, Qt::NoButton);
    const int c = playerCellAt(at);
    if (sameBoard && c >= 0 && c == held.cell)
        clickedCell(c);
}

// Over a cell of your board, or anywhere in the scene. While the button is held, the widget that
// took the press gets the movement.
void Monkey::movePointer()
{
    const bool overBoard = model_.boardExists() && rng_() % 2 == 0;
    const QPoint at = overBoard ? randomPointIn(form().cells().playerCell(std::uniform_int_distribution<int>(
                                      0, model_.side() * model_.side() - 1)(rng_)))
                                : randomPointIn(form().scene().PicBack);
    const bool grabbed =
        holding_ && held_.boardBuilt == boardsBuilt_ && !held_.target.isNull() && held_.target->isVisible();
    sendMouse(grabbed ? held_.target.data() : widgetAt(at), QEvent::MouseMove, at,
              holding_ ? Qt::LeftButton : Qt::NoButton);
    if ((grabbed && held_.cell >= 0) || (!grabbed && playerCellAt(at) >= 0))
        model_.hover();
}

// Keys reach the widget with the focus, as the window system hands them on. The player first
// brings the main window to the front, where another window may have taken the keyboard.
void Monkey::pressKey()
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int columns;
        int rows;
    };
    constexpr std::array<Key, 8> kKeys{{{Qt::Key_Left, Qt::NoModifier, -1, 0},
                                        {Qt::Key_Right, Qt::NoModifier, 1, 0},
                                        {Qt::Key_Up, Qt::NoModifier, 0, -1},
                                        {Qt::Key_Down, Qt::NoModifier, 0, 1},
                                        {Qt::Key_Down, Qt::KeypadModifier, 0, 1},
                                        {Qt::Key_Space, Qt::NoModifier, 0, 0},
                                        {Qt::Key_Return, Qt::NoModifier, 0, 0},
                                        {Qt::Key_Enter, Qt::KeypadModifier, 0, 0}}};
    const Key key = kKeys.at(rng_() % kKeys.size());
    // A held key repeats; the repeats click nothing more.
    const bool repeat = key.columns == 0 && key.rows == 0 && rng_() % 8 == 0;
    activateMainWindow();
    QWidget* target = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString(), repeat);
    QApplication::sendEvent(target != nullptr ? target : &form(), &press);
    if (key.columns != 0 || key.rows != 0)
        model_.arrow(key.columns, key.rows);
    else if (!repeat && model_.boardExists()) {
        model_.activationKey();
        clickedCell(model_.cursor());
    }
}

// As a click on it would, or the player's choosing it in the task bar.
void Monkey::activateMainWindow()
{
    if (form().isActiveWindow())
        return;
    form().activateWindow();
    settle();
}

void Monkey::sendMouse(QWidget* target, QEvent::Type type, QPoint inScene, Qt::MouseButtons buttons)
{
    // A press from the window system brings the main window to the front, and the toolkit gives
    // the focus to the first widget from the pressed one up that takes it by a click. An event sent
    // as here does neither by itself.
    if (type == QEvent::MouseButtonPress && target->window() == &form()) {
        activateMainWindow();
        for (QWidget* taker = target; taker != nullptr && !taker->isWindow(); taker = taker->parentWidget()) {
            if ((taker->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                taker->setFocus(Qt::MouseFocusReason);
                break;
            }
        }
    }
    const QWidget* scene = form().scene().PicBack;
    const QPointF global = QPointF(scene->mapToGlobal(inScene));
    const QPointF local = QPointF(target->mapFromGlobal(global.toPoint()));
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QWidget* Monkey::widgetAt(QPoint inScene) const
{
    QWidget* scene = form().scene().PicBack;
    QWidget* target = scene->childAt(inScene);
    return target != nullptr ? target : scene;
}

// The cell of your board under a point of the scene by the geometry table, or -1.
int Monkey::playerCellAt(QPoint inScene) const
{
    if (!model_.boardExists())
        return -1;
    const Geometry at = geometryFor(model_.side());
    const int i = (inScene.x() - at.playerLeft) / 64;
    const int j = (inScene.y() - at.top) / 64;
    if (inScene.x() < at.playerLeft || inScene.y() < at.top || i >= model_.side() || j >= model_.side())
        return -1;
    return i * model_.side() + j;
}

QPoint Monkey::randomPointIn(const QWidget* widget)
{
    const QWidget* scene = form().scene().PicBack;
    const QPoint local(std::uniform_int_distribution<int>(0, widget->width() - 1)(rng_),
                       std::uniform_int_distribution<int>(0, widget->height() - 1)(rng_));
    return widget == scene ? local : widget->mapTo(scene, local);
}

// A menu's pop-up opens as under the pointer and stays open over the events that follow, ticks
// included, until an item is chosen, it is closed, or a click elsewhere closes it.
void Monkey::openMenu()
{
    const MainMenu& menu = form().menu();
    if (!openMenu_.isNull() && openMenu_->isVisible())
        openMenu_->hide();
    const std::array<QMenu*, 3> menus{menu.mnuGame, menu.mnuOtherGames, menu.mnuHelp};
    QMenu* chosen = menus.at(rng_() % menus.size());
    QMenuBar* bar = form().menuBar();
    chosen->popup(bar->mapToGlobal(bar->actionGeometry(chosen->menuAction()).bottomLeft()));
    openMenu_ = chosen;
    if (chosen != menu.mnuOtherGames)
        model_.menuOpened();
}

std::optional<QString> Monkey::chooseMenuItem()
{
    std::vector<QAction*> items;
    for (QAction* action : openMenu_->actions()) {
        if (!action->isSeparator())
            items.push_back(action);
    }
    QAction* item = items.at(rng_() % items.size());
    const QPoint centre = openMenu_->actionGeometry(item).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(centre), QPointF(openMenu_->mapToGlobal(centre)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(openMenu_, &event);
    }
    const MainMenu& menu = form().menu();
    if (item == menu.mnuGamePlayGame)
        model_.newGame();
    if (item != menu.mnuGameExit)
        return std::nullopt;
    settle();
    if (auto broken = checkClosed())
        return broken;
    openWindows();
    return std::nullopt;
}

// On the picture or the caption a click opens the publisher's site; on the margin nothing.
void Monkey::clickPromo()
{
    std::vector<PromoWindow*> open;
    for (int k = 0; k < 2; ++k) {
        PromoWindow* promo = windows_->secondaryWindows().promoWindow(k);
        if (promo != nullptr && promo->isVisible())
            open.push_back(promo);
    }
    PromoWindow* promo = open.at(rng_() % open.size());
    const std::array<QWidget*, 3> targets{promo->findChild<QLabel*>(QStringLiteral("caption")),
                                          promo->findChild<PictureBox*>(QStringLiteral("picture")), promo};
    const std::size_t which = rng_() % targets.size();
    QWidget* target = targets.at(which);
    const QPoint local = which < 2 ? QPoint(std::uniform_int_distribution<int>(0, target->width() - 1)(rng_),
                                            std::uniform_int_distribution<int>(0, target->height() - 1)(rng_))
                                   : QPoint(1, 1);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    expectedUrls_ += which < 2 ? 1 : 0;
}

// Only a running timer ticks; which one, and when, is the sequence's choice.
void Monkey::tickRandomTimer()
{
    std::vector<GameTimer> running;
    if (model_.timer2())
        running.push_back(GameTimer::Timer2);
    if (model_.timer3())
        running.push_back(GameTimer::Timer3);
    if (model_.timer4())
        running.push_back(GameTimer::Timer4);
    const GameTimer which = running.at(rng_() % running.size());
    test::fire(form(), which);
    switch (which) {
    case GameTimer::Timer2:
        model_.timer2Tick();
        break;
    case GameTimer::Timer3:
        model_.timer3Tick();
        break;
    case GameTimer::Timer4: {
        const BoardModel& board = form().game().board();
        std::vector<int> scrambled;
        for (int c = 0; c < board.cellCount() && board.exists(); ++c)
            scrambled.push_back(board.playValue(c));
        scrambleComplaint_ = model_.timer4Tick(scrambled);
        break;
    }
    }
}

// Through the entry point the tests and benchmarks share; the last levels come often, so that
// level 100 turns to level 1.
void Monkey::startAtLevel()
{
    const int level = rng_() % 3 == 0 ? std::uniform_int_distribution<int>(kLastLevel - 4, kLastLevel)(rng_)
                                      : std::uniform_int_distribution<int>(1, kLastLevel)(rng_);
    form().game().startAtLevel(level);
    model_.startAt(level);
}

// Lets the windows handle what the event posted (activation, resizes, deletions) but never lets a
// timer fire by the wall clock.
void Monkey::settle()
{
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace glintrow::monkey
