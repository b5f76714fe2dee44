#include "ui/folder_delete_command.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>

#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "core/secure_delete.h"
#include "core/storage_check.h"
#include "core/trash.h"
#include "core/verification.h"
#include "ui/argument_text.h"
#include "ui/failure_text.h"
#include "ui/folder_text.h"

namespace tarnex {
namespace {

constexpr int kDeleted = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;

class FolderDeleteCommand {
    Q_DECLARE_TR_FUNCTIONS(FolderDeleteCommand)
};

std::string Bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

std::string Quoted(const std::string& path) {
    return "'" + ShownPath(path) + "'";
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path, std::uint64_t& size) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

// One thing the command deletes: a folder's plan, or a single file given
// with -r, as rm -r takes files too.
struct Item {
    std::string path;
    FolderPlan plan;
    bool single_file = false;
    bool trash = false;
};

bool Confirmed(const FolderDeleteRequest& request, Console& console) {
    if (request.yes) {
        return true;
    }
    if (!console.interactive) {
        console.err << "tarnex: "
                    << Bytes(FolderDeleteCommand::tr(
                           "nothing is deleted without a terminal to confirm on; add --yes "
                           "to delete without asking"))
                    << '\n';
        return false;
    }
    console.err << Bytes(FolderDeleteCommand::tr("Delete? [y/N] ")) << std::flush;
    std::string answer;
    std::getline(console.in, answer);
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes";
}

void ShowPrompt(const std::vector<Item>& items, const TreeFindings& findings, Console& console) {
    std::size_t trash_files = 0, trash_folders = 0;
    std::uint64_t trash_bytes = 0;
    bool any_trash = false;
    for (const Item& item : items) {
        if (item.trash) {
            any_trash = true;
            trash_files += item.plan.files;
            trash_folders += item.plan.folders;
            trash_bytes += item.plan.bytes;
            continue;
        }
        console.err << FolderConfirmation(item.path, item.plan) << '\n';
    }
    if (any_trash) {
        console.err << Bytes(FolderDeleteCommand::tr("Empty the Trash securely: "))
                    << FolderTotals(trash_files, trash_folders, trash_bytes) << '\n';
    }
    const std::vector<std::string> lines = TreeFindingLines(findings);
    if (!lines.empty()) {
        console.err << '\n';
        for (const std::string& line : lines) {
            console.err << line << '\n';
        }
    }
}

// The Trash's folders, as plans; folders that do not exist are skipped.
bool PlanTrash(Console& console, std::vector<Item>& items) {
    bool refused = false;
    for (const std::string& trash :
         TrashDirectories(console.home_trash, ::getuid(), console.mount_points)) {
        for (const TrashPart& part : TrashParts(trash, console.home)) {
            Item item{part.path, PlanFolderDelete(part.path, part.options), false, true};
            if (item.plan.refusal == FolderRefusal::kUnreadable && item.plan.read_error &&
                item.plan.read_error->code() == error_code::kFileNotFound &&
                item.plan.paths.front() == part.path) {
                continue;
            }
            if (item.plan.refused()) {
                console.err << "tarnex: " << FolderRefusal(item.plan) << '\n';
                refused = true;
            } else if (item.plan.files + item.plan.folders + item.plan.others > 0) {
                items.push_back(std::move(item));
            }
        }
    }
    return !refused;
}

void ShowVerdict(const FolderDeleteRequest& request, Console& console, const std::string& path,
                 const Verification& verification, std::size_t& data_may_remain) {
    data_may_remain += verification.DataMayRemain();
    if (request.verbose || verification.DataMayRemain()) {
        console.err << ShownPath(path) << ": " << VerdictName(verification.verdict) << '\n';
    }
}

int DeleteItem(const Item& item, const FolderDeleteRequest& request, Console& console,
               std::size_t& file, std::size_t files_total, std::size_t& data_may_remain) {
    auto announce = [&](const std::string& path) {
        if (request.verbose) {
            console.err << ShownPath(path) << ": " << Bytes(FolderDeleteCommand::tr("file "))
                        << file << Bytes(FolderDeleteCommand::tr(" of ")) << files_total << '\n';
        }
    };
    if (item.single_file) {
        ++file;
        announce(item.path);
        try {
            ShowVerdict(request, console, item.path, SecureDeleteVerified(item.path),
                        data_may_remain);
            return kDeleted;
        } catch (const FileError& error) {
            console.err << "tarnex: " << Quoted(item.path) << ": " << Bytes(FailureMessage(error))
                        << ".\n"
                        << Bytes(FileStateText(error.state())) << '\n';
            return kFailed;
        }
    }
    const std::size_t first = file;
    // On a terminal a line that is rewritten in place, a few times a second.
    auto shown_at = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    const bool progress_line = console.interactive && !request.verbose;
    auto progress = [&](const FolderProgress& step) {
        if (first + step.file != file) {
            file = first + step.file;
            announce(step.current);
        }
        const auto now = std::chrono::steady_clock::now();
        if (progress_line && now - shown_at >= std::chrono::milliseconds(100)) {
            shown_at = now;
            FolderProgress whole = step;
            whole.file = file;
            whole.files_total = files_total;
            console.err << "\r\033[K" << FolderProgressLine(whole) << std::flush;
        }
    };
    FolderVerify verify;
    verify.verified = [&](const std::string& path, const Verification& verification) {
        ShowVerdict(request, console, path, verification, data_may_remain);
    };
    const FolderOutcome outcome =
        DeleteFolder(item.plan, progress, console.stop_requested, &verify);
    if (progress_line) {
        console.err << "\r\033[K" << std::flush;
    }
    file = first + outcome.files_destroyed;
    if (outcome.stopped) {
        console.err << "tarnex: " << FolderStopped(outcome, item.plan) << '\n';
        return kFailed;
    }
    if (!outcome.completed) {
        console.err << "tarnex: " << FolderFailure(outcome, item.plan) << '\n';
        return kFailed;
    }
    return kDeleted;
}

std::optional<FolderDeleteRequest> ParseFlags(const std::vector<std::string>& arguments,
                                              std::string& error, bool& saw_delete) {
    FolderDeleteRequest request;
    saw_delete = false;
    bool options_end = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (options_end || arg.empty() || arg[0] != '-' || arg == "-") {
            request.paths.push_back(arg);
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "--delete") {
            saw_delete = true;
        } else if (arg == "--recursive") {
            request.recursive = true;
        } else if (arg == "--trash") {
            request.trash = true;
        } else if (arg == "--yes") {
            request.yes = true;
        } else if (arg == "--verbose") {
            request.verbose = true;
        } else if (arg.size() > 1 && arg[1] != '-') {
            for (char flag : arg.substr(1)) {
                if (flag == 'r' || flag == 'R') {
                    request.recursive = true;
                } else if (flag == 'y') {
                    request.yes = true;
                } else if (flag == 'v') {
                    request.verbose = true;
                } else {
                    error = Bytes(FolderDeleteCommand::tr("unknown option: %1")
                                      .arg(QStringLiteral("-") + QLatin1Char(flag)));
                    return std::nullopt;
                }
            }
        } else {
            error = Bytes(
                FolderDeleteCommand::tr("unknown option: %1").arg(QString::fromLocal8Bit(arg)));
            return std::nullopt;
        }
    }
    return request;
}

}  // namespace

bool IsFolderDeleteCommandLine(const std::vector<std::string>& arguments) {
    std::string error;
    bool saw_delete = false;
    const auto request = ParseFlags(arguments, error, saw_delete);
    if (!saw_delete) {
        return false;
    }
    if (!request) {
        // Only an option of this module's own makes a usage error this
        // module's to report.
        for (const std::string& arg : arguments) {
            if (arg == "--recursive" || arg == "--trash" || arg == "-r" || arg == "-R") {
                return true;
            }
        }
        return false;
    }
    if (request->recursive || request->trash) {
        return true;
    }
    for (const std::string& path : request->paths) {
        if (IsDirectory(path)) {
            return true;
        }
    }
    return false;
}

FolderDeleteRequest ParseFolderDeleteCommandLine(const std::vector<std::string>& arguments,
                                                 std::string& error) {
    bool saw_delete = false;
    std::optional<FolderDeleteRequest> request = ParseFlags(arguments, error, saw_delete);
    if (!request) {
        return {};
    }
    if (request->paths.empty() && !request->trash) {
        error = Bytes(FolderDeleteCommand::tr("--delete needs a path, or --trash"));
    }
    return *request;
}

int RunFolderDelete(const FolderDeleteRequest& request, Console& console) {
    if (!request.recursive) {
        bool refused = false;
        for (const std::string& path : request.paths) {
            if (IsDirectory(path)) {
                console.err << "tarnex: " << Bytes(FolderDeleteCommand::tr("cannot delete "))
                            << Quoted(path)
                            << Bytes(FolderDeleteCommand::tr(
                                   ": it is a folder; add -r to delete it and everything "
                                   "in it"))
                            << '\n';
                refused = true;
            }
        }
        if (refused) {
            return kRefused;
        }
    }
    std::vector<Item> items;
    bool refused = false;
    for (const std::string& path : request.paths) {
        PlanOptions options;
        options.home = console.home;
        Item item{path, PlanFolderDelete(path, options), false, false};
        std::uint64_t size = 0;
        if (item.plan.refusal == FolderRefusal::kNotADirectory && IsRegularFile(path, size)) {
            item.single_file = true;
            item.plan = FolderPlan{};
            item.plan.nodes.push_back(TreeNode{path, NodeKind::kFile, size, 0, 0, 0, {}});
            item.plan.files = 1;
            item.plan.bytes = size;
        } else if (item.plan.refused()) {
            console.err << "tarnex: " << FolderRefusal(item.plan) << '\n';
            refused = true;
            continue;
        }
        items.push_back(std::move(item));
    }
    if (request.trash && !PlanTrash(console, items)) {
        refused = true;
    }
    if (refused) {
        console.err << Bytes(FolderDeleteCommand::tr("Nothing was deleted.")) << '\n';
        return kRefused;
    }
    if (items.empty()) {
        console.err << Bytes(FolderDeleteCommand::tr("The Trash is empty.")) << '\n';
        return kDeleted;
    }
    std::vector<const FolderPlan*> plans;
    for (const Item& item : items) {
        plans.push_back(&item.plan);
    }
    const TreeFindings findings = CheckTreeStorage(plans, CheckStorageOfFiles);
    if (const std::string refusal = TreeRefusal(findings); !refusal.empty()) {
        console.err << "tarnex: " << refusal << '\n'
                    << Bytes(FolderDeleteCommand::tr("Nothing was deleted.")) << '\n';
        return kRefused;
    }
    ShowPrompt(items, findings, console);
    const bool stopped_before = console.stop_requested && console.stop_requested();
    if (stopped_before || !Confirmed(request, console)) {
        console.err << Bytes(FolderDeleteCommand::tr("Nothing was deleted.")) << '\n';
        return console.interactive || request.yes ? kFailed : kRefused;
    }
    std::size_t files_total = 0, folders_total = 0;
    std::uint64_t bytes_total = 0;
    for (const Item& item : items) {
        files_total += item.plan.files;
        folders_total += item.plan.folders;
        bytes_total += item.plan.bytes;
    }
    std::size_t file = 0, data_may_remain = 0;
    for (const Item& item : items) {
        if (DeleteItem(item, request, console, file, files_total, data_may_remain) != kDeleted) {
            return kFailed;
        }
    }
    if (data_may_remain > 0) {
        console.err << "tarnex: "
                    << Bytes(FolderDeleteCommand::tr("old contents may remain on the disk of "))
                    << FileCount(data_may_remain)
                    << Bytes(FolderDeleteCommand::tr(
                           " (the overwrite went elsewhere or did not reach them)"))
                    << ".\n";
        return kFailed;
    }
    if (request.verbose || console.interactive) {
        console.err << Bytes(FolderDeleteCommand::tr("Deleted "))
                    << FolderTotals(files_total, folders_total, bytes_total) << ".\n";
    }
    return kDeleted;
}

bool TakeFolderChosenForDeletion(std::vector<std::string>& arguments, std::string& folder) {
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--") {
            return false;
        }
        if (arguments[i] == "--delete-folder") {
            folder = std::filesystem::absolute(arguments[i + 1]).lexically_normal().string();
            if (folder.size() > 1 && folder.back() == '/') {
                folder.pop_back();
            }
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                            arguments.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            return true;
        }
    }
    return false;
}

int RunFolderDeleteCommandLine(const std::vector<std::string>& arguments) {
    std::string error;
    const FolderDeleteRequest request = ParseFolderDeleteCommandLine(arguments, error);
    if (!error.empty()) {
        std::cerr << "tarnex: " << error << '\n';
        return kRefused;
    }
    Console console{
        std::cin,      std::cout, std::cerr, false, HomeDirectory(), HomeTrashDirectory(),
        MountPoints(), {}};
    console.interactive = ::isatty(STDIN_FILENO) && ::isatty(STDERR_FILENO);
    // Ctrl+C and a polite kill stop the run after the file under way, so no
    // file is left half overwritten; at the prompt they answer no.
    static volatile std::sig_atomic_t stop = 0;
    struct sigaction action {};
    action.sa_handler = [](int) { stop = 1; };
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    console.stop_requested = [] { return stop != 0; };
    return RunFolderDelete(request, console);
}

}  // namespace tarnex
