// A line in the desktop's notification area, for a long run that ended
// while the user was elsewhere.
#pragma once

#include <QString>

namespace tarnex {

// Sends the notification where a session bus and a notification server
// are; without them it does nothing, and it never waits for an answer.
void NotifyDesktop(const QString& text);
// The same for a program about to end: waits, a few seconds at most, for
// the server to take it, since a message only queued would end with it.
void NotifyDesktopAndWait(const QString& text);

}  // namespace tarnex
