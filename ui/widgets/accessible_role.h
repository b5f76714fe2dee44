// Qt announces a top-level widget of a class of ours as a filler, and has no
// widget that it announces as an alert; a screen reader then does not say
// that a window or an error came up.
#pragma once

#include <QAccessible>

class QWidget;

namespace tarnex {

// Gives `widget` the role assistive technology announces for it. Qt builds a
// widget's accessible interface once, the first time it is asked for: call
// this at the start of the widget's constructor.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Announces that `widget`, given its role with SetAccessibleRole, is busy or
// no longer busy.
void SetAccessibleBusy(QWidget* widget, bool busy);

}  // namespace tarnex
