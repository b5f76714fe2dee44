// What a window is doing, for the user and for assistive technology: while
// a command runs, clicks on the window are refused or would act on a list
// that is about to change, and nothing else would tell.
#pragma once

class QWidget;

namespace tarnex {

enum class WindowActivity {
    // Nothing under way: the window takes input, and its lists are current.
    kIdle,
    // A command has asked a question and waits for the answer: busy, but the
    // cursor stays as it is, since the question box is what takes input.
    kAsking,
    // The window refuses input until the work ends: the wait cursor.
    kWorking,
    // The window takes input while its lists are read again: the cursor that
    // says work goes on in the background.
    kReading,
};

// Shows `activity` on `window`: its cursor, and its accessible busy state,
// set for every activity but kIdle, which is what a script that must wait
// for the command's end can watch. `window` needs its accessible role from
// SetAccessibleRole.
void ShowActivity(QWidget* window, WindowActivity activity);

}  // namespace tarnex
