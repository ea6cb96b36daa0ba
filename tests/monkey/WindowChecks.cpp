// The monkey's checks: what the windows show against what its own model of the game expects.
#include "Monkey.h"

#include "BoardCells.h"
#include "CellWidget.h"
#include "Form2.h"
#include "Form3.h"
#include "Game.h"
#include "PictureBox.h"
#include "PromoWindow.h"
#include "Publisher.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <cmath>

namespace glintrow::monkey {

namespace {
constexpr QSize kSceneSize{784, 510};

QString yesNo(bool shown)
{
    return shown ? QStringLiteral("shown") : QStringLiteral("hidden");
}
} // namespace

// Runs the checks in a fixed order and returns the first broken rule, so when several rules break
// at once only the earliest in this list is reported; checkClosed is not part of this list.
std::optional<QString> Monkey::check() const
{
    // A recorded scramble complaint outranks every check of the windows and is turned from its
    // Latin-1 text into the message.
    if (scrambleComplaint_)
        return QString::fromLatin1(*scrambleComplaint_);
    // Each entry is a pointer to a const member check, called on this monkey through ->*;
    // reordering the list changes which fault a replayed seed reports.
    for (auto part : {&Monkey::checkStep, &Monkey::checkFlow, &Monkey::checkBoard, &Monkey::checkCells,
                      &Monkey::checkCursor, &Monkey::checkScene}) {
        if (auto broken = (this->*part)())
            return broken;
    }
    return std::nullopt;
}

// A change of your board is one legal step: a piece of the moving value and a piece of another
// value, diagonal neighbours, swapped, and no other cell touched.
std::optional<QString> Monkey::checkStep() const
{
    const BoardModel& board = form().game().board();
    // There is nothing to judge without a snapshot or a board, or when the cell count differs,
    // because a board of another size is a new board and not a step on the old one.
    if (playBefore_.empty() || !board.exists() || board.cellCount() != static_cast<int>(playBefore_.size()))
        return std::nullopt;
    std::vector<int> changed;
    for (int c = 0; c < board.cellCount(); ++c) {
        if (board.playValue(c) != playBefore_[static_cast<std::size_t>(c)])
            changed.push_back(c);
    }
    // An event that moved no piece is allowed.
    if (changed.empty())
        return std::nullopt;
    // A legal swap changes exactly two cells, since swapping two equal values would leave the
    // board unchanged and is never legal anyway.
    if (changed.size() != 2)
        return QStringLiteral("one event changed %1 cells of your board").arg(changed.size());
    const int a = changed[0];
    const int b = changed[1];
    const auto before = [&](int c) {
        return playBefore_[static_cast<std::size_t>(c)];
    };
    // Each of the two cells must now hold what the other held before.
    if (board.playValue(a) != before(b) || board.playValue(b) != before(a))
        return QStringLiteral("cells %1 and %2 changed without swapping their pieces").arg(a).arg(b);
    // Comparing the two booleans is true when both or neither held the moving value. For example,
    // with moving value 2, a swap of a 1 and a 3 gives false == false and fails.
    if ((before(a) == model_.moving()) == (before(b) == model_.moving()))
        return QStringLiteral("cells %1 and %2 swapped, but not a piece of the moving value %3 with another")
            .arg(a)
            .arg(b)
            .arg(model_.moving());
    // diagonal() judges neighbourhood from the two cell numbers and the board's side.
    if (!diagonal(a, b, model_.side()))
        return QStringLiteral("cells %1 and %2 swapped, which are no diagonal neighbours").arg(a).arg(b);
    return std::nullopt;
}

std::optional<QString> Monkey::checkFlow() const
{
    const Form1& window = form();
    const GameScene& scene = window.scene();
    // Label2 carries the level, Label1 the step count and Label3 the banner. Visibility is tested
    // with isVisibleTo(PicBack), so hiding or minimising the main window does not change the
    // result.
    if (scene.Label2->text() != QString::number(model_.levelShown()))
        return QStringLiteral("the level panel shows %1, not level %2")
            .arg(scene.Label2->text())
            .arg(model_.levelShown());
    if (scene.Label1->text() != QString::number(model_.steps()))
        return QStringLiteral("the step counter shows %1 after %2 steps")
            .arg(scene.Label1->text())
            .arg(model_.steps());
    if (scene.Label3->isVisibleTo(scene.PicBack) != model_.bannerShown())
        return QStringLiteral("the banner is %1, it should be %2")
            .arg(yesNo(!model_.bannerShown()), yesNo(model_.bannerShown()));
    // The banner is built from level() while the panel compares against levelShown(), so the two
    // texts may name different levels.
    const QString banner = QStringLiteral("Level %1...").arg(model_.level());
    if (model_.bannerShown() && scene.Label3->text() != banner)
        return QStringLiteral("the banner reads \"%1\", not \"%2\"").arg(scene.Label3->text(), banner);
    if (scene.lblCongratulations->isVisibleTo(scene.PicBack) != model_.congratulationShown())
        return QStringLiteral("the congratulation is %1, it should be %2")
            .arg(yesNo(!model_.congratulationShown()), yesNo(model_.congratulationShown()));
    // These are the only three timers the model tracks, and each one's isActive() must match the
    // model's flag.
    const std::array<std::pair<GameTimer, bool>, 3> timers{{{GameTimer::Timer2, model_.timer2()},
                                                            {GameTimer::Timer3, model_.timer3()},
                                                            {GameTimer::Timer4, model_.timer4()}}};
    for (const auto& [which, running] : timers) {
        const QTimer& timer = windows_->mainWindow().timer(which);
        if (timer.isActive() != running)
            return QStringLiteral("%1 %2, it should %3")
                .arg(timer.objectName(), timer.isActive() ? QStringLiteral("runs") : QStringLiteral("is off"),
                     running ? QStringLiteral("run") : QStringLiteral("be off"));
    }
    // Each click on a promotion must open the web address exactly once; only the last opened
    // address is compared with the publisher's.
    if (browser_.opened.size() != expectedUrls_)
        return QStringLiteral("the web site was opened %1 times for %2 clicks on a promotion")
            .arg(browser_.opened.size())
            .arg(expectedUrls_);
    if (!browser_.opened.isEmpty() && browser_.opened.last() != QUrl(QString::fromLatin1(publisher::kWebUrl)))
        return QStringLiteral("a promotion opened %1").arg(browser_.opened.last().toString());
    return std::nullopt;
}

std::optional<QString> Monkey::checkBoard() const
{
    const BoardModel& board = form().game().board();
    // Existence is compared first, because without a board there are no cells to compare.
    if (board.exists() != model_.boardExists())
        return model_.boardExists() ? QStringLiteral("no board where one should be")
                                    : QStringLiteral("a board where none should be");
    if (!board.exists())
        return std::nullopt;
    const int side = model_.side();
    if (board.side() != side)
        return QStringLiteral("level %1 has a board of side %2, not %3")
            .arg(model_.level())
            .arg(board.side())
            .arg(side);
    // For the goal board, cell c holds c / side, its stripe. For example, on side 3, cell 7 holds
    // 7 / 3 = 2.
    for (int c = 0; c < side * side; ++c) {
        if (board.playValue(c) != model_.value(c))
            return QStringLiteral("cell %1 of your board holds %2, not %3")
                .arg(c)
                .arg(board.playValue(c))
                .arg(model_.value(c));
        if (board.goalValue(c) != c / side)
            return QStringLiteral("cell %1 of the goal board holds %2, not its stripe %3")
                .arg(c)
                .arg(board.goalValue(c))
                .arg(c / side);
    }
    return std::nullopt;
}

// Every cell where the geometry table puts it, showing its piece: plain, or highlighted for the
// selected piece until the next repaint.
std::optional<QString> Monkey::checkCells() const
{
    const GameScene& scene = form().scene();
    const BoardCells& cells = form().cells();
    // Without a board the side is 0, but one cell object still exists, hence the max with 1. For
    // example, side 4 needs 16 cells and no board needs 1.
    const int side = model_.boardExists() ? model_.side() : 0;
    const int count = std::max(side * side, 1);
    if (cells.cellCount() != count)
        return QStringLiteral("%1 cells exist for a board of %2").arg(cells.cellCount()).arg(side * side);
    int shown = 0;
    // Only direct children of PicBack count. Two boards of side*side cells each must be shown, so
    // with no board the spare cell must be hidden.
    for (const CellWidget* cell : scene.PicBack->findChildren<CellWidget*>(Qt::FindDirectChildrenOnly))
        shown += cell->isVisibleTo(scene.PicBack) ? 1 : 0;
    if (shown != 2 * side * side)
        return QStringLiteral("%1 cells are shown for two boards of %2").arg(shown).arg(side * side);
    const PictureBox* separator = scene.PicSeparator;
    // With no board, the only thing left to check is that the separator is hidden.
    if (side == 0)
        return separator->isVisibleTo(scene.PicBack)
                   ? QStringLiteral("the separator is shown without a board")
                   : std::optional<QString>();
    const Geometry at = geometryFor(side);
    // The rod stands at x 387, 10 wide, and spans the column of cells plus one pixel; side 3 gives
    // a height of 193. Its picture must share the scene's rod cacheKey, which makes it the same
    // pixmap and not one that merely looks alike.
    const QRect rod(387, at.top, 10, 64 * side + 1);
    if (!separator->isVisibleTo(scene.PicBack) || separator->geometry() != rod ||
        separator->picture().cacheKey() != scene.rodFor(side).cacheKey())
        return QStringLiteral("the separator is not the rod of side %1 at (387, %2)").arg(side).arg(at.top);
    for (int c = 0; c < side * side; ++c) {
        // Cells run down columns: c / side picks the column and c % side picks the row. For
        // example, on side 3, cell 5 sits at x 64 and y top + 128, before the player or goal
        // board's left offset is added.
        const QPoint place(64 * (c / side), at.top + 64 * (c % side));
        const CellWidget* player = cells.playerCell(c);
        const CellWidget* goal = cells.goalCell(c);
        if (player->geometry() != QRect(place + QPoint(at.playerLeft, 0), QSize(64, 64)))
            return QStringLiteral("cell %1 of your board stands at (%2, %3)")
                .arg(c)
                .arg(player->x())
                .arg(player->y());
        if (goal->geometry() != QRect(place + QPoint(at.goalLeft, 0), QSize(64, 64)))
            return QStringLiteral("cell %1 of the goal board stands at (%2, %3)")
                .arg(c)
                .arg(goal->x())
                .arg(goal->y());
        // Pictures are compared by address, so the cell must show that exact pixmap of the Balls
        // look. The captured pixmap is expected only on the cell the model marks as highlighted.
        const auto value = static_cast<std::size_t>(model_.value(c));
        const bool lit = model_.highlighted() == c;
        const BoardCells::PieceLook& balls = cells.pieces(BoardCells::Look::Balls);
        const QPixmap* expected = lit ? &balls.picCaptured.at(value) : &balls.picBase.at(value);
        if (player->picture() != expected)
            return QStringLiteral("cell %1 of your board does not show the %2 picture of %3")
                .arg(c)
                .arg(lit ? QStringLiteral("highlighted") : QStringLiteral("plain"))
                .arg(value);
        // A goal cell always shows the plain picture of its stripe, never a highlighted one.
        if (goal->picture() != &balls.picBase.at(static_cast<std::size_t>(c / side)))
            return QStringLiteral("cell %1 of the goal board does not show the plain picture of %2")
                .arg(c)
                .arg(c / side);
    }
    return std::nullopt;
}

// The keyboard cursor stands where the model put it, framed once a key was pressed on a board, and
// while the main window has the keyboard its cell has the focus, for the next key to reach it.
std::optional<QString> Monkey::checkCursor() const
{
    const BoardCells& cells = form().cells();
    const int cursor = model_.cursor();
    // The cursor position is compared even when there is no board.
    if (cells.cursorCell() != cursor)
        return QStringLiteral("the cursor is on cell %1, not %2").arg(cells.cursorCell()).arg(cursor);
    // The frame loop runs only while a board exists, and only the cursor's cell may show a frame,
    // and only once the model says the frame is shown.
    for (int c = 0; c < cells.cellCount() && model_.boardExists(); ++c) {
        const bool framed = c == cursor && model_.cursorFrameShown();
        if (cells.playerCell(c)->showsCursor() != framed)
            return QStringLiteral("cell %1 %2 the cursor's frame").arg(c).arg(framed ? "lacks" : "shows");
    }
    // The QPointer is null once the menu is deleted. An open menu holds the keyboard, so focus is
    // not required then, nor without a cursor or while the main window is inactive.
    const bool menuOpen = !openMenu_.isNull() && openMenu_->isVisible();
    if (cursor < 0 || !form().isActiveWindow() || menuOpen)
        return std::nullopt;
    const QWidget* focus = QApplication::focusWidget();
    // The focus must be on the cursor's own player cell widget, not merely somewhere inside the
    // scene.
    if (focus != cells.playerCell(cursor))
        return QStringLiteral("the focus is on %1, not on the cursor's cell %2")
            .arg(focus != nullptr ? focus->objectName() : QStringLiteral("nothing"))
            .arg(cursor);
    return std::nullopt;
}

// The scene stays centred in the client area below the menu bar, as far as a whole pixel can be.
std::optional<QString> Monkey::checkScene() const
{
    const QWidget* scene = form().scene().PicBack;
    // The size is checked even while minimised; only the position check is skipped then.
    if (scene->size() != kSceneSize)
        return QStringLiteral("the scene is %1 x %2").arg(scene->width()).arg(scene->height());
    if (minimised_)
        return std::nullopt;
    const QSize client = form().centralWidget()->size();
    // The offsets may end in a half. With a tolerance of 0.5, a client area 785 wide gives left =
    // 0.5, and x of either 0 or 1 passes.
    const double left = (client.width() - kSceneSize.width()) / 2.0;
    const double top = (client.height() - kSceneSize.height()) / 2.0;
    // The scene must also still be parented to the central widget, or its coordinates would be
    // measured against another widget.
    if (scene->parentWidget() != form().centralWidget() || std::abs(scene->x() - left) > 0.5 ||
        std::abs(scene->y() - top) > 0.5)
        return QStringLiteral("the scene stands at (%1, %2) in a client area of %3 x %4")
            .arg(scene->x())
            .arg(scene->y())
            .arg(client.width())
            .arg(client.height());
    return std::nullopt;
}

// After Exit or the close box every window is gone and no timer is left to fire.
std::optional<QString> Monkey::checkClosed() const
{
    const Form1& window = form();
    // The main window object still exists here; only its visibility and its timers are checked.
    if (window.isVisible())
        return QStringLiteral("the main window is still shown after the exit");
    for (GameTimer which : {GameTimer::Timer2, GameTimer::Timer3, GameTimer::Timer4}) {
        if (windows_->mainWindow().timer(which).isActive())
            return QStringLiteral("a timer still runs after the exit");
    }
    // Closing releases every other window, a hidden one too.
    SecondaryWindows& others = windows_->secondaryWindows();
    // The accessors give null once a window has been released, so any non-null pointer, shown or
    // hidden, counts as outliving the exit.
    const std::array<const QWidget*, 4> windows{others.howToPlayWindow(), others.aboutWindow(),
                                                others.promoWindow(0), others.promoWindow(1)};
    for (const QWidget* other : windows) {
        if (other != nullptr)
            return QStringLiteral("the window \"%1\" outlives the exit").arg(other->windowTitle());
    }
    // Any visible top-level widget of any class fails; its class name goes into the message to
    // tell windows with the same title apart.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other->isVisible())
            return QStringLiteral("the window \"%1\" (%2) is still shown after the exit")
                .arg(other->windowTitle(), QLatin1String(other->metaObject()->className()));
    }
    return std::nullopt;
}

} // namespace glintrow::monkey
