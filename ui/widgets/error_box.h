// The application's error box: a stop icon, the message and an OK button,
// modal for the whole program.
#pragma once

#include <QString>

namespace tarnex {

// The caption the box shows: the application's title, cut to 63 characters.
QString ErrorBoxCaption();

// Shows `message` with a full stop appended and, below it, the `details`
// lines when there are any; returns when OK is pressed. The window that was
// active before is active again afterwards.
void ShowErrorBox(const QString& message, const QString& details = QString());

}  // namespace tarnex
