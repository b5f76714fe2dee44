#include "app/terminal/terminal.h"

#include <QString>
#include <clocale>
#include <cstdio>
#include <iostream>

#include "app/delete_report.h"
#include "app/report_check.h"
#include "app/run_services.h"
#include "app/terminal/check_command.h"
#include "app/terminal/delete_command.h"
#include "app/terminal/folder_delete_command.h"
#include "app/terminal/free_space_command.h"
#include "app/terminal/resume_command.h"
#include "app/texts/translations.h"

namespace tarnex {
namespace {

// Read by programs: the words in the reasons, the program's and the
// system's, stay the same whatever the user's language.
void SpeakForPrograms() {
    InstallTranslations({QStringLiteral("en")});
    std::setlocale(LC_ALL, "C");
}

int RunDelete(const CommandLine& command_line, const std::string& program) {
    DeleteCommand command;
    command.paths = command_line.paths;
    command.yes = command_line.yes;
    command.verbose = command_line.verbose;
    command.quiet = command_line.quiet;
    command.dry_run = command_line.dry_run;
    command.verify = command_line.verify;
    command.report = command_line.report;
    command.sign_key = command_line.sign_key;
    return RunDeleteCommand(command, program, OnTerminal(), stdin, stdout, stderr);
}

int PrintOutput(const CommandLine& command_line) {
    std::FILE* stream = command_line.action == CommandLine::Action::kPrint ? stdout : stderr;
    std::fwrite(command_line.output.data(), 1, command_line.output.size(), stream);
    std::fflush(stream);
    return command_line.exit_code;
}

}  // namespace

bool IsTerminalCommand(const CommandLine& command_line) {
    using Action = CommandLine::Action;
    return command_line.action != Action::kOpenWindow &&
           command_line.action != Action::kCertificate && command_line.action != Action::kWorker;
}

int RunTerminalCommand(const CommandLine& command_line, const std::string& program) {
    using Action = CommandLine::Action;
    switch (command_line.action) {
        case Action::kCheckStorage:
            if (command_line.json) {
                SpeakForPrograms();
                return RunStorageCheckJson(command_line.paths, std::cout, std::cerr);
            }
            return RunStorageCheck(command_line.paths, std::cout, std::cerr, {},
                                   &UserRunServices());
        case Action::kDelete:
            if (IsFolderDeleteCommandLine(command_line)) {
                return RunFolderDeleteCommandLine(command_line);
            }
            return RunDelete(command_line, program);
        case Action::kResume:
            if (command_line.json) {
                SpeakForPrograms();
            }
            return RunResumeCommand(UserRunServices(), program, stdout, stderr, command_line.json);
        case Action::kWipeFreeSpace:
            return RunFreeSpaceWipe(command_line.paths.front(), command_line.yes,
                                    command_line.report, command_line.sign_key);
        case Action::kCheckReport:
            return RunCheckReport(command_line.paths.front(), command_line.signer, std::cout,
                                  std::cerr);
        default:
            return PrintOutput(command_line);
    }
}

}  // namespace tarnex
