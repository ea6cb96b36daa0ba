/*
 * Keeps the cells of the player's board and the goal board, creating them as copies of two hidden
 * template cells (number 0) when place asks and destroying all but the templates in removeAll.
 * paint and highlight give the cells pointers into the piece pictures of the current look, which
 * are loaded on first use, and setShapesShown swaps those pointers from one look to the other. The
 * keyboard cursor follows the focus: moveCursor, stepCursor and the cell signals wired in
 * connectPlayerCell keep cursor_ on a shown player cell, or at -1. Removed cells wait in removed_
 * until the next place, because the click that removed them may still be running.
 */
#include "BoardCells.h"

#include "AccessibleFactories.h"
#include "BoardGeometry.h"
#include "BoardModel.h"
#include "CellWidget.h"
#include "PictureColours.h"
#include "Pictures.h"
#include "WidgetColours.h"

#include <QWidget>

#include <tuple>

namespace glintrow {

namespace {
// Where the templates wait, hidden, while no board exists.
constexpr QPoint kPlayerTemplatePlace{16, 200};
constexpr QPoint kGoalTemplatePlace{88, 200};

// cellName("ms", 3) gives "ms(3)", the object name of cell 3 on the player's board.
QString cellName(const char* board, int c)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(board)).arg(c);
}

// The pictures `nameOfValue` names for each piece value.
void loadPieces(const QString& nameOfValue, std::array<QPixmap, 6>& pictures)
{
    // Each index v fills the name's %1, so "piece_base_%1" loads piece_base_0 through
    // piece_base_5.
    for (std::size_t v = 0; v < pictures.size(); ++v)
        pictures[v] = loadPicture(nameOfValue.arg(v));
}

// The board is square: with 4 cells per side the side is 4 × 64 = 256, so a player's board
// starting at playerLeft 131 ends at 387.
QRect boardRect(int left, const BoardGeometry& board)
{
    const int side = board.cellsPerSide * kCellSize;
    return {left, board.top, side, side};
}
} // namespace

// The backdrops are created before any cell, so as earlier children of the scene they are stacked
// beneath every cell.
BoardCells::BoardCells(QWidget* scene) : QObject(scene), scene_(scene)
{
    installAccessibleFactories(); // before the first cell
    playerBackdrop_ = createBackdrop();
    goalBackdrop_ = createBackdrop();
    // The template points at emptyCell_, which is still a null pixmap here; place decodes it in
    // place before any cell is shown, and every cell sees the result through the same address.
    auto* playerTemplate = new CellWidget(scene_, CellWidget::Board::Player, 0, &emptyCell_);
    playerTemplate->setObjectName(cellName("ms", 0));
    playerTemplate->setGeometry(QRect(kPlayerTemplatePlace, QSize(kCellSize, kCellSize)));
    playerTemplate->hide();
    connectPlayerCell(playerTemplate);
    auto* goalTemplate = new CellWidget(scene_, CellWidget::Board::Goal, 0, &emptyCell_);
    goalTemplate->setObjectName(cellName("ms2", 0));
    goalTemplate->setGeometry(QRect(kGoalTemplatePlace, QSize(kCellSize, kCellSize)));
    goalTemplate->hide();
    player_.push_back(playerTemplate);
    goal_.push_back(goalTemplate);
}

BoardCells::~BoardCells() = default;

CellWidget* BoardCells::playerCell(int c) const
{
    return c >= 0 && c < cellCount() ? player_[c] : nullptr;
}

CellWidget* BoardCells::goalCell(int c) const
{
    return c >= 0 && c < cellCount() ? goal_[c] : nullptr;
}

void BoardCells::place(int c, int column, int row, const BoardGeometry& board)
{
    removed_.clear();
    if (emptyCell_.isNull())
        emptyCell_ = loadPicture(QStringLiteral("cell_empty"));
    // Cells are added one number at a time up to c. Placing cell 5 while only the templates exist
    // creates cells 1 to 5 as hidden copies of cell 0, and of these only cell 5 is shown below.
    while (cellCount() <= c) {
        const int next = cellCount();
        player_.push_back(createCell(*player_[0], next));
        // Copies get their names and their player connections here, because createCell copies
        // neither from the template.
        player_.back()->setObjectName(cellName("ms", next));
        connectPlayerCell(player_.back());
        goal_.push_back(createCell(*goal_[0], next));
        goal_.back()->setObjectName(cellName("ms2", next));
    }
    // For column 2, row 1 the step is (128, 64), which is added to each board's top-left corner.
    const QPoint step(kCellSize * column, kCellSize * row);
    for (auto [cell, backdrop, left] : {std::tuple{player_[c], playerBackdrop_, board.playerLeft},
                                        {goal_[c], goalBackdrop_, board.goalLeft}}) {
        cell->setGridPlace(column, row);
        cell->move(QPoint(left, board.top) + step);
        cell->show();
        backdrop->setGeometry(boardRect(left, board));
        backdrop->show();
    }
}

QWidget* BoardCells::createBackdrop()
{
    auto* backdrop = new QWidget(scene_);
    setColours(backdrop, {{QPalette::Window, QColor(colours::kTileFrame)}});
    backdrop->setAutoFillBackground(true);
    backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
    backdrop->hide();
    return backdrop;
}

// The copy takes the template's board, geometry, mouse tracking and current picture.
CellWidget* BoardCells::createCell(const CellWidget& templateCell, int c)
{
    auto* cell = new CellWidget(scene_, templateCell.board(), c, templateCell.picture());
    cell->setGeometry(templateCell.geometry());
    cell->setMouseTracking(templateCell.hasMouseTracking());
    cell->hide();
    return cell;
}

void BoardCells::connectPlayerCell(CellWidget* cell)
{
    // Movement over the player's board needs no button held.
    cell->setMouseTracking(true);
    // The cursor goes first to the clicked cell: the click may take the boards down.
    connect(cell, &CellWidget::clicked, this, [this](int c) {
        moveCursor(c);
        emit playerCellClicked(c);
    });
    connect(cell, &CellWidget::moved, this, &BoardCells::playerBoardHovered);
    connect(cell, &CellWidget::keyUsed, this, &BoardCells::startShowingCursor);
    connect(cell, &CellWidget::stepRequested, this, &BoardCells::stepCursor);
    // The focus can reach a cell without the cursor: an assistive tool can give it.
    connect(cell, &CellWidget::focused, this, &BoardCells::moveCursor);
}

// Every cell but 0 is hidden, cut off from this object's slots and taken off the scene. It is then
// parked in removed_ rather than deleted, since this may run inside that cell's own clicked
// handler.
void BoardCells::removeAll()
{
    // The selection and the cursor are cleared while the cells still exist, so their marks are
    // turned off. awaitingStartingPiece_ then lets the next highlight place the cursor.
    setSelectedCell(-1);
    moveCursor(-1);
    awaitingStartingPiece_ = true;
    player_[0]->hide();
    goal_[0]->hide();
    playerBackdrop_->hide();
    goalBackdrop_->hide();
    // The next board's cells are copies of cell 0: they show the empty cell until painted.
    player_[0]->setPicture(&emptyCell_);
    player_[0]->setGoalValue(-1);
    goal_[0]->setPicture(&emptyCell_);
    for (std::size_t c = 1; c < player_.size(); ++c) {
        for (CellWidget* cell : {player_[c], goal_[c]}) {
            cell->hide();
            cell->disconnect(this);
            cell->setParent(nullptr);
            removed_.emplace_back(cell);
        }
    }
    player_.resize(1);
    goal_.resize(1);
}

void BoardCells::paint(const BoardModel& board)
{
    // Only cell numbers present both in the model and as widgets are painted. A value outside 0 to
    // n leaves a cell's picture as it was.
    const int count = std::min(board.cellCount(), cellCount());
    const auto& pictures = piecesInUse().picBase;
    for (int c = 0; c < count; ++c) {
        const int playValue = board.playValue(c);
        if (playValue >= 0 && playValue <= board.n())
            player_[c]->setPicture(&pictures[playValue], playValue);
        const int goalValue = board.goalValue(c);
        if (goalValue >= 0 && goalValue <= board.n()) {
            goal_[c]->setPicture(&pictures[goalValue], goalValue);
            // The player's cell also learns the goal value, for its spoken name.
            player_[c]->setGoalValue(goalValue);
        }
    }
}

void BoardCells::highlight(int c, int value)
{
    // at() throws for a value outside 0 to 5. The first highlight after removeAll also moves the
    // cursor onto this starting piece.
    player_[c]->setPicture(&piecesInUse().picCaptured.at(value), value);
    setSelectedCell(c);
    if (awaitingStartingPiece_) {
        awaitingStartingPiece_ = false;
        moveCursor(c);
    }
}

void BoardCells::setSelectedCell(int c)
{
    // Either side may be -1 or a cell that does not exist, since playerCell then returns nullptr.
    if (CellWidget* old = playerCell(selected_))
        old->setSelected(false);
    selected_ = c;
    if (CellWidget* now = playerCell(selected_))
        now->setSelected(true);
}

void BoardCells::setShapesShown(bool shown)
{
    const Look look = shown ? Look::Shapes : Look::Balls;
    if (look == look_)
        return;
    const PieceLook& was = piecesInUse();
    look_ = look;
    const PieceLook& now = piecesInUse();
    for (const std::vector<CellWidget*>* board : {&player_, &goal_}) {
        for (CellWidget* cell : *board) {
            const int value = cell->value();
            if (value < 0 || value >= static_cast<int>(was.picBase.size()))
                continue; // the empty cell looks the same either way
            const auto v = static_cast<std::size_t>(value);
            // Cells are matched by the address of their picture. A cell pointing into the old
            // look's captured array gets the new captured picture of the same value, and one
            // pointing into the base array gets the new base picture. setLook leaves the value,
            // name and selection alone.
            if (cell->picture() == &was.picCaptured[v])
                cell->setLook(&now.picCaptured[v]);
            else if (cell->picture() == &was.picBase[v])
                cell->setLook(&now.picBase[v]);
        }
    }
}

const BoardCells::PieceLook& BoardCells::pieces(Look look) const
{
    // looks_ is mutable so that this const getter can decode on first use, and a null picBase[0]
    // marks a look that has not been loaded. The references stay valid for the object's life
    // because looks_ is a fixed array, which is why cells may keep pointers into it.
    PieceLook& pieces = looks_.at(static_cast<std::size_t>(look));
    if (pieces.picBase[0].isNull()) {
        const bool shapes = look == Look::Shapes;
        loadPieces(shapes ? QStringLiteral("piece_shape_base_%1") : QStringLiteral("piece_base_%1"),
                   pieces.picBase);
        loadPieces(shapes ? QStringLiteral("piece_shape_captured_%1") : QStringLiteral("piece_captured_%1"),
                   pieces.picCaptured);
    }
    return pieces;
}

// The focus goes with the cursor, so assistive tools follow it cell by cell.
void BoardCells::moveCursor(int c)
{
    CellWidget* target = playerCell(c);
    // A missing or hidden target becomes -1, which clears the old cell's frame and leaves no
    // cursor.
    if (target == nullptr || target->isHidden())
        c = -1;
    if (c != cursor_) {
        if (CellWidget* old = playerCell(cursor_))
            old->setCursorShown(false);
        cursor_ = c;
    }
    // When c names the same cell as before, its frame still follows cursorVisible_ and the focus
    // is put back on it.
    if (cursor_ < 0)
        return;
    target->setCursorShown(cursorVisible_);
    // This skips setFocus when the call came from the cell's own focused signal.
    if (!target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
}

// Stops at the board's edges: the cursor does not wrap.
void BoardCells::stepCursor(int from, int columns, int rows)
{
    if (const CellWidget* cell = playerCell(from)) {
        // From column 0 with columns -1, no shown cell lies at column -1, so next is -1 and the
        // cursor stays where it is.
        const int next = playerCellAt(cell->column() + columns, cell->row() + rows);
        if (next >= 0)
            moveCursor(next);
    }
    // Like the pointer moving over the board, every arrow press brings the highlight back.
    emit playerBoardHovered();
}

void BoardCells::startShowingCursor()
{
    // The flag stays set: removeAll does not clear it, so later boards show the frame at once.
    cursorVisible_ = true;
    if (CellWidget* cell = playerCell(cursor_))
        cell->setCursorShown(true);
}

int BoardCells::playerCellAt(int column, int row) const
{
    // This is a linear search over shown player cells only, so a hidden template never matches.
    for (int c = 0; c < cellCount(); ++c) {
        const CellWidget* cell = player_[c];
        if (!cell->isHidden() && cell->column() == column && cell->row() == row)
            return c;
    }
    return -1;
}

} // namespace glintrow
