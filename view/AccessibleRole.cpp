#include "AccessibleRole.h"

#include "AccessibleFactories.h"

#include <QAccessibleWidget>
#include <QRegion>
#include <QWidget>

namespace glintrow {

namespace {

constexpr const char* kRoleProperty = "glintrowAccessibleRole";

class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (isCoveredBySiblings(widget()))
            state.invisible = true;
        return state;
    }
};

} // namespace

// Asked with the most derived class name first, so the widget's own role comes before any that
// the toolkit would give its base classes.
QAccessibleInterface* roleAccessibleFactory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    installAccessibleFactories();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    // The toolkit makes a widget's interface as soon as anything about it is announced, even with
    // no tool listening; one made before the role was known is dropped for a new one, even if the
    // toolkit's own has the same role (a label's does), since it would not tell a covered widget.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made != nullptr && (dynamic_cast<RoleAccessible*>(made) == nullptr || made->role() != role))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void tellAssistiveTools(QWidget* widget, QAccessible::Event event)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent told(widget, event);
    QAccessible::updateAccessibility(&told);
}

bool isCoveredBySiblings(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr || widget->isWindow())
        return false;
    QRegion uncovered(widget->geometry());
    const QObjectList& siblings = parent->children(); // bottom to top
    for (qsizetype k = siblings.indexOf(const_cast<QWidget*>(widget)) + 1; k < siblings.size(); ++k) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[k]);
        if (sibling != nullptr && !sibling->isWindow() && sibling->isVisibleTo(parent))
            uncovered -= sibling->geometry();
    }
    return uncovered.isEmpty();
}

} // namespace glintrow
