#include "CellWidget.h"

#include "AccessibleFactories.h"
#include "AccessibleRole.h"
#include "SpokenPhrases.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace glintrow {

namespace {
// The name and the state are worked out when a tool asks, so painting the boards costs nothing
// extra while no tool listens. A list item, because Orca reads one by its name alone: a button adds
// "push button" to every arrow, and a table cell has it read the whole row on every Up and Down.
// Qt also marks list items transient, so tools keep no copy of a cell's name or state that could
// go stale: a hidden cell 0 never reads as showing, nor a shown one as hidden.
class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(CellWidget* cell) : QAccessibleWidget(cell, QAccessible::ListItem) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return cell()->spokenName();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (isPlayable()) {
            state.selectable = true;
            state.selected = cell()->isSelected();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (isPlayable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && isPlayable())
            cell()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CellWidget* cell() const { return static_cast<CellWidget*>(widget()); }
    bool isPlayable() const { return cell()->board() == CellWidget::Board::Player && cell()->isVisible(); }
};

// The arrow keys, also from the keypad; none with a modifier that other commands may claim.
bool arrowStep(const QKeyEvent& key, int& columns, int& rows)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    columns = key.key() == Qt::Key_Left ? -1 : key.key() == Qt::Key_Right ? 1 : 0;
    rows = key.key() == Qt::Key_Up ? -1 : key.key() == Qt::Key_Down ? 1 : 0;
    return columns != 0 || rows != 0;
}

bool isActivation(const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

void fillRing(QPainter& painter, QRect outer, int width, QColor colour)
{
    painter.fillRect(outer.left(), outer.top(), outer.width(), width, colour);
    painter.fillRect(outer.left(), outer.bottom() - width + 1, outer.width(), width, colour);
    painter.fillRect(outer.left(), outer.top() + width, width, outer.height() - 2 * width, colour);
    painter.fillRect(outer.right() - width + 1, outer.top() + width, width, outer.height() - 2 * width,
                     colour);
}
} // namespace

QAccessibleInterface* cellAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(CellWidget::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType())
        return new CellAccessible(static_cast<CellWidget*>(object));
    return nullptr;
}

CellWidget::CellWidget(QWidget* parent, Board board, int element, const QPixmap* picture)
    : QWidget(parent), board_(board), element_(element), picture_(picture)
{
    // Only the player's board is played. Tab never stops on a cell: the board takes the focus
    // when it appears, the arrows move it, and a click puts it on the clicked cell.
    setFocusPolicy(board == Board::Player ? Qt::ClickFocus : Qt::NoFocus);
}

void CellWidget::setPicture(const QPixmap* picture, int value)
{
    // Repaints are asked for only on a change: the scramble assigns every cell on every step.
    if (picture == picture_)
        return;
    picture_ = picture;
    value_ = value;
    update();
    reportNameChange();
}

void CellWidget::setGoalValue(int value)
{
    if (value == goalValue_)
        return;
    goalValue_ = value;
    reportNameChange();
}

void CellWidget::setLook(const QPixmap* picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    update();
}

void CellWidget::setGridPlace(int column, int row)
{
    column_ = column;
    row_ = row;
}

void CellWidget::setSelected(bool selected)
{
    if (selected == selected_)
        return;
    selected_ = selected;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    reportNameChange();
}

// Once for all the changes of one event: the scramble changes a cell up to hundreds of times in one
// handler, and a screen reader takes each report in turn before it can speak again.
void CellWidget::reportNameChange()
{
    if (nameChangeReportPending_ || !QAccessible::isActive())
        return;
    nameChangeReportPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            nameChangeReportPending_ = false;
            tellAssistiveTools(this, QAccessible::NameChanged);
        },
        Qt::QueuedConnection);
}

void CellWidget::setCursorShown(bool shown)
{
    if (shown == cursorShown_)
        return;
    cursorShown_ = shown;
    update();
}

QString CellWidget::spokenName() const
{
    if (board_ == Board::Goal)
        return spoken::goalCell(column_, row_, value_);
    return spoken::playerCell(column_, row_, value_, goalValue_, selected_);
}

void CellWidget::click()
{
    emit clicked(element_);
}

void CellWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_ != nullptr)
        painter.drawPixmap(0, 0, *picture_);
    if (cursorShown_)
        paintCursor(painter);
}

// A black ring around a white one: one of the two stands out against the tile and against every
// ball colour. Whole logical pixels, so it stays sharp on dense screens.
void CellWidget::paintCursor(QPainter& painter) const
{
    const QRect outer = rect().adjusted(1, 1, -1, -1);
    fillRing(painter, outer, 3, Qt::black);
    fillRing(painter, outer.adjusted(3, 3, -3, -3), 2, Qt::white);
}

// A click is a press and a release of the left button on the same cell. A goal cell has no
// receiver connected, so on the goal board the click does nothing.
void CellWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void CellWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isClick =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (isClick)
        click();
}

// Cell 0 is hidden with its board and shown again with the next: a press from before must not
// pair with a release over the new board. Minimising the window hides it too, but the board stays.
void CellWidget::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        pressed_ = false;
    QWidget::hideEvent(event);
}

void CellWidget::mouseMoveEvent(QMouseEvent*)
{
    emit moved(element_);
}

void CellWidget::keyPressEvent(QKeyEvent* event)
{
    int columns = 0;
    int rows = 0;
    // Cell 0 waits hidden between boards and may keep the focus there: no board, no keyboard play.
    const bool playable = board_ == Board::Player && isVisible();
    if (playable && arrowStep(*event, columns, rows)) {
        emit keyUsed();
        emit stepRequested(element_, columns, rows);
    } else if (playable && isActivation(*event)) {
        // Held down, the key repeats; a held mouse button clicks once, and so does the key.
        if (!event->isAutoRepeat()) {
            emit keyUsed();
            click();
        }
    } else {
        QWidget::keyPressEvent(event);
    }
}

void CellWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit focused(element_);
}

} // namespace glintrow
