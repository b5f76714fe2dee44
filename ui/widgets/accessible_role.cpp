/*
 * Keeps a widget's role and busy flag as dynamic properties, which the accessibility factory and
 * the interface it builds read back. The first call that sets a role also installs the factory, so
 * a busy flag on a widget without a role never reaches WidgetWithItsRole.
 */
#include "ui/widgets/accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace tarnex {
namespace {

constexpr char kRoleProperty[] = "tarnexAccessibleRole";
constexpr char kBusyProperty[] = "tarnexAccessibleBusy";

class WidgetWithItsRole : public QAccessibleWidget {
  public:
    WidgetWithItsRole(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.busy = widget()->property(kBusyProperty).toBool();
        return state;
    }
};

QAccessibleInterface* InterfaceWithRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = object ? object->property(kRoleProperty) : QVariant();
    // Null passes the object on to Qt's other factories, so widgets without a role keep their
    // usual interface.
    if (!widget || !role.isValid()) {
        return nullptr;
    }
    return new WidgetWithItsRole(widget, QAccessible::Role(role.toInt()));
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(&InterfaceWithRole);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, int(role));
}

void SetAccessibleBusy(QWidget* widget, bool busy) {
    if (widget->property(kBusyProperty).toBool() == busy) {
        return;
    }
    // Stored before the event goes out, since a listener answers it by reading state(). The event
    // names the flag that changed, not its new value, hence busy is true both ways.
    widget->setProperty(kBusyProperty, busy);
    QAccessible::State changed;
    changed.busy = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tarnex
