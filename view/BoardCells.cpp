#include "BoardCells.h"

#include "BoardGeometry.h"
#include "BoardModel.h"
#include "CellWidget.h"

#include <QWidget>

namespace glintrow {

namespace {
// Where the templates wait, hidden, while no board exists.
constexpr QPoint kPlayerTemplatePlace{16, 200};
constexpr QPoint kGoalTemplatePlace{88, 200};

QString cellName(const char* board, int c)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(board)).arg(c);
}
} // namespace

BoardCells::BoardCells(QWidget* scene, PieceSet plain, PieceSet highlighted, QPixmap emptyCell)
    : QObject(scene), scene_(scene), plain_(plain), highlighted_(highlighted),
      emptyCell_(std::move(emptyCell))
{
    installCellAccessibility();
    playerBackdrop_ = createBackdrop();
    goalBackdrop_ = createBackdrop();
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

void BoardCells::place(int c, QPoint playerTopLeft, QPoint goalTopLeft)
{
    removed_.clear();
    while (cellCount() <= c) {
        const int next = cellCount();
        player_.push_back(createCell(*player_[0], next));
        player_.back()->setObjectName(cellName("ms", next));
        connectPlayerCell(player_.back());
        goal_.push_back(createCell(*goal_[0], next));
        goal_.back()->setObjectName(cellName("ms2", next));
    }
    player_[c]->move(playerTopLeft);
    player_[c]->show();
    goal_[c]->move(goalTopLeft);
    goal_[c]->show();
    for (auto [backdrop, cell] : {std::pair{playerBackdrop_, player_[c]}, {goalBackdrop_, goal_[c]}}) {
        backdrop->setGeometry(c == 0 ? cell->geometry() : backdrop->geometry().united(cell->geometry()));
        backdrop->show();
    }
    // Cells stand in a grid of 64-pixel steps from cell 0, which is placed first.
    const QPoint fromCellZero = playerTopLeft - player_[0]->pos();
    const int column = fromCellZero.x() / kCellSize;
    const int row = fromCellZero.y() / kCellSize;
    player_[c]->setGridPlace(column, row);
    goal_[c]->setGridPlace(column, row);
}

QWidget* BoardCells::createBackdrop()
{
    auto* backdrop = new QWidget(scene_);
    QPalette grid = backdrop->palette();
    grid.setColor(QPalette::Window, QColor(0x5A, 0xA5, 0xB2));
    backdrop->setPalette(grid);
    backdrop->setAutoFillBackground(true);
    backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
    backdrop->hide();
    return backdrop;
}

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
    connect(cell, &CellWidget::clicked, this, &BoardCells::playerCellClicked);
    connect(cell, &CellWidget::moved, this, &BoardCells::playerBoardHovered);
}

void BoardCells::removeAll()
{
    player_[0]->hide();
    goal_[0]->hide();
    playerBackdrop_->hide();
    goalBackdrop_->hide();
    // The next board's cells are copies of cell 0: they show the empty cell until painted.
    player_[0]->setPicture(&emptyCell_);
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
    const int count = std::min(board.cellCount(), cellCount());
    for (int c = 0; c < count; ++c) {
        const int playValue = board.playValue(c);
        if (playValue >= 0 && playValue <= board.n())
            player_[c]->setPicture(plain_[playValue], {playValue, false});
        const int goalValue = board.goalValue(c);
        if (goalValue >= 0 && goalValue <= board.n())
            goal_[c]->setPicture(plain_[goalValue], {goalValue, false});
    }
}

void BoardCells::highlight(int c, int value)
{
    player_[c]->setPicture(highlighted_[value], {value, true});
}

} // namespace glintrow
