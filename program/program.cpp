#include "program/program.h"

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/terminal/command_line.h"
#include "app/terminal/folder_delete_command.h"
#include "app/terminal/terminal.h"
#include "app/texts/argument_text.h"
#include "app/texts/translations.h"
#include "ui/certificate.h"
#include "ui/clock/clock_format.h"
#include "ui/display_guard.h"
#include "ui/shell.h"

namespace tarnex {
namespace {

PauseHook& PauseHookSlot() {
    static PauseHook hook;
    return hook;
}

// A PDF is laid out with fonts, which need a platform; this command shows
// nothing, so it needs no display.
int RunCertificateCommand(int& qt_argc, char** argv, const CommandLine& command_line) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication paper(qt_argc, argv);
    InstallTranslations();
    return RunCertificate(command_line.paths.front(), command_line.certificate, std::cout,
                          std::cerr);
}

}  // namespace

void SetWorkerPauseHook(PauseHook hook) {
    PauseHookSlot() = std::move(hook);
}

int RunProgram(int argc, char** argv) {
    // Every argument is the program's own and read here: Qt gets only the
    // program's name, so that no path is ever taken for one of its options.
    int qt_argc = argc > 0 ? 1 : 0;
    std::vector<std::string> arguments(argv, argv + argc);
    std::string folder_to_delete;
    CommandLine command_line;
    std::unique_ptr<DisplayGuard> display_guard;
    {
        // Translations need an application object; this one needs no display,
        // so help, mistakes and the terminal commands speak the user's
        // language without one.
        QCoreApplication text_only(qt_argc, argv);
        InstallTranslations();
        TakeFolderChosenForDeletion(arguments, folder_to_delete);
        command_line = ParseCommandLine(arguments);
        if (command_line.action == CommandLine::Action::kWorker) {
            return RunWorker(STDIN_FILENO, STDOUT_FILENO, PauseHookSlot());
        }
        if (IsTerminalCommand(command_line)) {
            const std::string program =
                argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "tarnex";
            return RunTerminalCommand(command_line, program);
        }
        if (command_line.action == CommandLine::Action::kOpenWindow) {
            display_guard = std::make_unique<DisplayGuard>();
        }
    }
    if (command_line.action == CommandLine::Action::kCertificate) {
        return RunCertificateCommand(qt_argc, argv, command_line);
    }

    const RegionalSettings regional_settings = SystemRegionalSettings();
    QApplication app(qt_argc, argv);
    display_guard.reset();
    InstallTranslations();
    ConfigureApplication(app, ApplicationTitle(argc > 0 ? ArgumentText(argv[0]) : QString()));

    MainWindow::Services services;
    services.regional_settings = regional_settings;
    return RunWindows(std::move(services), command_line.paths, folder_to_delete);
}

}  // namespace tarnex
