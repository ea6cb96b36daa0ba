#include "CellWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace glintrow {

namespace {
constexpr std::array<const char*, 6> kBallNames{"blue ball", "green ball",  "orange ball",
                                                "red ball",  "yellow ball", "grey ball"};

// Only the name differs from a plain widget's: it is worked out when a tool asks, so painting
// the boards costs nothing extra while no tool listens.
class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(CellWidget* cell)
        : QAccessibleWidget(cell, cell->board() == CellWidget::Board::Player ? QAccessible::Button
                                                                             : QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const CellWidget*>(widget())->spokenName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* cellAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(CellWidget::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType())
        return new CellAccessible(static_cast<CellWidget*>(object));
    return nullptr;
}
} // namespace

void installCellAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&cellAccessibleFactory);
        return true;
    }();
    (void)installed;
}

CellWidget::CellWidget(QWidget* parent, Board board, int element, const QPixmap* picture)
    : QWidget(parent), board_(board), element_(element), picture_(picture)
{
}

void CellWidget::setPicture(const QPixmap* picture, CellContent content)
{
    // Repaints are asked for only on a change: the scramble assigns every cell on every step.
    if (picture == picture_)
        return;
    picture_ = picture;
    content_ = content;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void CellWidget::setGridPlace(int column, int row)
{
    column_ = column;
    row_ = row;
}

QString CellWidget::spokenName() const
{
    const QString place =
        QStringLiteral("%1, column %2, row %3")
            .arg(board_ == Board::Player ? QStringLiteral("Your board") : QStringLiteral("Goal board"))
            .arg(column_ + 1)
            .arg(row_ + 1);
    if (content_.value < 0 || content_.value >= static_cast<int>(kBallNames.size()))
        return place + QStringLiteral(": empty");
    return place + QStringLiteral(": ") +
           QLatin1String(kBallNames[static_cast<std::size_t>(content_.value)]) +
           (content_.selected ? QStringLiteral(", selected") : QString());
}

void CellWidget::paintEvent(QPaintEvent*)
{
    if (picture_ == nullptr)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture_);
}

// A click is a press and a release of the left button on the same cell. A goal cell has no
// receiver connected, so on the goal board the click does nothing.
void CellWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void CellWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked(element_);
}

void CellWidget::mouseMoveEvent(QMouseEvent*)
{
    emit moved(element_);
}

} // namespace glintrow
