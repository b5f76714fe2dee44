// Start-up and shutdown of the program around its main window.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "ui/windows/main_window.h"

class QApplication;

namespace tarnex {

// The application's title from the program's file name as started: the
// name without its directory and without everything from its first dot, the
// first character in upper case and the rest in lower case ("tarnex" and
// "TARNEX.EXE" both give "Tarnex").
QString ApplicationTitle(const QString& program);

// The application-wide settings the windows rely on: the title, the icon,
// and hints that appear after 800 ms on a light-yellow background.
void ConfigureApplication(QApplication& app, const QString& title);

// Creates the main window and the hidden About window in the running
// application, opens the main window on `paths` when there are any, shows it
// and runs the event loop until the main window closes; destroys the About
// window, then the main window. With `folder_to_delete`, the window opens
// on its parent and asks about deleting it at once.
int RunWindows(MainWindow::Services services, const std::vector<std::string>& paths = {},
               const std::string& folder_to_delete = {});

}  // namespace tarnex
