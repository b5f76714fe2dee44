#include "ui/widgets/accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace tarnex {
namespace {

constexpr char kRoleProperty[] = "tarnexAccessibleRole";

QAccessibleInterface* WidgetWithItsRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = object ? object->property(kRoleProperty) : QVariant();
    if (!widget || !role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(&WidgetWithItsRole);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, int(role));
}

}  // namespace tarnex
