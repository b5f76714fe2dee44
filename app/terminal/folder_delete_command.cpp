#include "app/terminal/folder_delete_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "app/delete_events.h"
#include "app/delete_list.h"
#include "app/delete_report.h"
#include "app/delete_run.h"
#include "app/desktop_notification.h"
#include "app/report_chain.h"
#include "app/report_signature.h"
#include "app/run_services.h"
#include "app/terminal/command_line.h"
#include "app/terminal/stop_signals.h"
#include "app/terminal/terminal_progress.h"
#include "app/texts/argument_text.h"
#include "app/texts/delete_texts.h"
#include "app/texts/failure_text.h"
#include "app/texts/folder_text.h"
#include "app/texts/journal_text.h"
#include "core/delete_journal.h"
#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "core/journal_pass.h"
#include "core/path.h"
#include "core/secure_delete.h"
#include "core/storage_check.h"
#include "core/trash.h"
#include "core/verification.h"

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
    PlanOptions options;  // what the worker counts the folder again with
    // A single file's look before the confirmation: the worker deletes only it.
    std::optional<FileStatus> look;
    bool holds_items = false;  // a trash directory's files/
};

// Where the items of the Trash stood when only the old ones were taken.
struct TrashAges {
    std::size_t older = 0;
    std::size_t newer = 0;
    std::size_t undated = 0;
};

std::string DayCount(unsigned days) {
    return Bytes(days == 1 ? FolderDeleteCommand::tr("1 day")
                           : FolderDeleteCommand::tr("%1 days").arg(days));
}

std::string LeftInTheTrash(const TrashAges& ages) {
    return Bytes(FolderDeleteCommand::tr("Left in the Trash: %1 (%2 newer, %3 without a readable "
                                         "date of deletion).")
                     .arg(QString::fromStdString(ItemCount(ages.newer + ages.undated)))
                     .arg(ages.newer)
                     .arg(ages.undated));
}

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

void ShowPrompt(const std::vector<Item>& items, const TreeFindings& findings,
                const FolderDeleteRequest& request, const TrashAges& ages, Console& console) {
    // Counted as the desktop lists the Trash: what the user put there, not
    // the records kept of it.
    TrashContents trash;
    bool any_trash = false;
    for (const Item& item : items) {
        if (item.trash) {
            any_trash = true;
            trash.Add(item.plan, item.holds_items);
            continue;
        }
        console.err << FolderConfirmation(item.path, item.plan) << '\n';
    }
    if (any_trash && request.older_than_days) {
        console.err << Bytes(FolderDeleteCommand::tr(
                                 "Empty the Trash securely of what is older than %1: %2")
                                 .arg(QString::fromStdString(DayCount(*request.older_than_days)),
                                      QString::fromStdString(TrashTotals(trash))))
                    << '\n';
        if (ages.newer + ages.undated > 0) {
            console.err << LeftInTheTrash(ages) << '\n';
        }
    } else if (any_trash) {
        console.err << Bytes(FolderDeleteCommand::tr("Empty the Trash securely: "))
                    << TrashTotals(trash) << '\n';
    }
    const std::vector<std::string> lines = TreeFindingLines(findings);
    if (!lines.empty()) {
        console.err << '\n';
        for (const std::string& line : lines) {
            console.err << line << '\n';
        }
    }
}

// Every path a run would delete, in the order of the count, on standard
// output, with the confirmation's totals and findings; nothing changes.
void DryRun(const std::vector<Item>& items, const TreeFindings& findings,
            const FolderDeleteRequest& request, const TrashAges& ages, Console& console) {
    if (!request.quiet) {
        ShowPrompt(items, findings, request, ages, console);
    }
    for (const Item& item : items) {
        if (item.single_file) {
            console.out << ShownPath(item.path) << '\n';
            continue;
        }
        for (std::size_t node = item.plan.keep_top ? 1 : 0; node < item.plan.nodes.size(); ++node) {
            console.out << ShownPath(item.plan.PathOf(node)) << '\n';
        }
    }
    console.out << std::flush;
}

// With an age: which items of a trash directory go, each one kept for want
// of a date named with its reason. False when the directory cannot be read.
bool SelectTrash(const std::string& trash, unsigned days, Console& console,
                 std::vector<TrashPart>& parts, TrashAges& ages) {
    const TrashSelection selection =
        SelectTrashOlderThan(trash, std::time(nullptr), days, UserRunServices().files());
    if (selection.read_error) {
        console.err << "tarnex: " << Quoted(selection.read_path) << ": "
                    << Bytes(FailureMessage(*selection.read_error)) << '\n';
        return false;
    }
    ages.older += selection.older;
    ages.newer += selection.newer;
    ages.undated += selection.undated;
    for (const TrashItem& item : selection.items) {
        const std::string path = item.in_files
                                     ? JoinPath(JoinPath(trash, "files"), item.name)
                                     : JoinPath(JoinPath(trash, "info"), item.name + ".trashinfo");
        if (item.age == TrashAge::kNoInfo) {
            console.err << Bytes(FolderDeleteCommand::tr("Kept %1: it has no readable information "
                                                         "file (.trashinfo).")
                                     .arg(QString::fromStdString(Quoted(path))))
                        << '\n';
        } else if (item.age == TrashAge::kBadDate) {
            console.err << Bytes(FolderDeleteCommand::tr("Kept %1: its information file "
                                                         "(.trashinfo) has no readable date of "
                                                         "deletion.")
                                     .arg(QString::fromStdString(Quoted(path))))
                        << '\n';
        }
    }
    parts = TrashParts(trash, console.home, selection);
    return true;
}

// The Trash's folders, as plans; folders that do not exist are skipped.
bool PlanTrash(const FolderDeleteRequest& request, Console& console, std::vector<Item>& items,
               TrashAges& ages) {
    bool refused = false;
    for (const std::string& path : LeftOutSharedTrashes(::getuid(), console.mount_points)) {
        console.err << LeftOutTrashLine(path) << '\n';
    }
    for (const std::string& trash :
         TrashDirectories(console.home_trash, ::getuid(), console.mount_points)) {
        std::vector<TrashPart> parts;
        if (!request.older_than_days) {
            parts = TrashParts(trash, console.home);
        } else if (!SelectTrash(trash, *request.older_than_days, console, parts, ages)) {
            refused = true;
            continue;
        }
        for (const TrashPart& part : parts) {
            Item item{part.path,
                      PlanFolderDelete(part.path, part.options, UserRunServices().files()),
                      false,
                      true,
                      part.options,
                      std::nullopt,
                      part.holds_items};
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

// What the run has told, kept for the lines after it.
struct RunState {
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    std::vector<std::optional<DeleteEvent>> finished;
    std::optional<StopReason> stopped;
    std::size_t data_may_remain = 0;
    bool report_failed = false;
};

void WriteReport(ChainedReport* report, const std::string& line, RunState& state) {
    if (report != nullptr) {
        report->Write(line);
        state.report_failed = state.report_failed || report->failed();
    }
}

// The record of a folder's file, which the worker tells once it is gone.
DeleteRecord RecordOfItem(const DeleteEvent& verified) {
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    DeleteRecord record;
    record.path = verified.item_path;
    record.size = verified.entry_bytes;
    if (verified.facts.storage) {
        record.storage = *verified.facts.storage;
    }
    if (verified.facts.verification) {
        record.verification = *verified.facts.verification;
    }
    record.findings = verified.facts.findings;
    record.started = system_clock::time_point(milliseconds(verified.facts.started_ms));
    record.ended = system_clock::time_point(milliseconds(verified.facts.ended_ms));
    record.deleted = true;
    record.steps = StepsDone(true, DeleteStep::kNone, record.verification);
    return record;
}

// Every item through the worker, as one run: the window's end or the
// terminal's does not cut a folder short in the middle of a file.
int DeleteItems(const std::vector<Item>& items, const FolderDeleteRequest& request,
                Console& console, std::size_t files_total, ChainedReport* report,
                std::size_t& data_may_remain, std::size_t& destroyed) {
    std::vector<DeleteJob> jobs;
    std::vector<std::size_t> first_file;  // how many files come before each item
    std::size_t files = 0;
    for (const Item& item : items) {
        first_file.push_back(files);
        files += item.plan.files;
        if (item.single_file) {
            jobs.push_back({item.path, std::nullopt, item.look, nullptr});
        } else {
            jobs.push_back({item.path, JobOfPlan(item.plan, item.options), std::nullopt, nullptr});
        }
    }
    RunState state;
    state.finished.resize(items.size());
    ProgressLine progress(console.interactive && !request.verbose && !request.quiet);
    std::uint64_t bytes_total = 0;
    for (const Item& item : items) {
        bytes_total += item.plan.bytes;
    }
    std::size_t file = 0;
    const EventSink sink = [&](const DeleteEvent& event) {
        const std::lock_guard lock(state.mutex);
        const auto verdict = [&](const std::string& path, const Verification& verification) {
            state.data_may_remain += verification.DataMayRemain();
            if (request.verbose || verification.DataMayRemain()) {
                console.err << Bytes(progress.Clear()) << ShownPath(path) << ": "
                            << VerdictName(verification.verdict);
                if (const QString sampled = SampledText(verification); !sampled.isEmpty()) {
                    console.err << ' ' << Bytes(sampled);
                }
                console.err << '\n';
            }
        };
        switch (event.kind) {
            case DeleteEvent::Kind::kStarted:
                if (event.entry < items.size() && items[event.entry].single_file) {
                    file = first_file[event.entry] + 1;
                    if (request.verbose) {
                        console.err << ShownPath(items[event.entry].path) << ": "
                                    << Bytes(FolderDeleteCommand::tr("file ")) << file
                                    << Bytes(FolderDeleteCommand::tr(" of ")) << files_total
                                    << '\n';
                    }
                }
                break;
            case DeleteEvent::Kind::kItem:
                if (event.entry < items.size()) {
                    file = first_file[event.entry] + event.item;
                    if (request.verbose) {
                        console.err << ShownPath(event.item_path) << ": "
                                    << Bytes(FolderDeleteCommand::tr("file ")) << file
                                    << Bytes(FolderDeleteCommand::tr(" of ")) << files_total
                                    << '\n';
                    }
                }
                break;
            case DeleteEvent::Kind::kProgress:
                if (event.entry < items.size()) {
                    console.err << Bytes(progress.Update(file, files_total, event.run_bytes,
                                                         bytes_total))
                                << std::flush;
                }
                break;
            case DeleteEvent::Kind::kItemVerified:
                if (event.facts.verification) {
                    verdict(event.item_path, *event.facts.verification);
                }
                if (report != nullptr) {
                    WriteReport(report, DeleteReportLine(RecordOfItem(event)), state);
                }
                break;
            case DeleteEvent::Kind::kFinished:
                if (event.entry >= items.size()) {
                    break;
                }
                state.finished[event.entry] = event;
                if (items[event.entry].single_file) {
                    if (event.outcome == EntryOutcome::kDeleted && event.facts.verification) {
                        verdict(items[event.entry].path, *event.facts.verification);
                    }
                    if (report != nullptr) {
                        WriteReport(
                            report,
                            DeleteReportLine(RecordOf(items[event.entry].path,
                                                      items[event.entry].plan.bytes, event)),
                            state);
                    }
                } else if (report != nullptr && event.outcome != EntryOutcome::kDeleted) {
                    // The failed entry of a folder, or the folder itself
                    // when nothing of it was reached.
                    const FolderPlan& plan = items[event.entry].plan;
                    const bool file_failed = event.facts.folder &&
                                             !event.facts.folder->failed_path.empty() &&
                                             event.facts.folder->failed_kind == NodeKind::kFile;
                    const std::string path =
                        file_failed ? event.facts.folder->failed_path : items[event.entry].path;
                    std::uint64_t size = 0;
                    for (std::size_t node = 0; file_failed && node < plan.nodes.size(); ++node) {
                        if (plan.nodes[node].kind == NodeKind::kFile && plan.PathOf(node) == path) {
                            size = plan.nodes[node].size;
                        }
                    }
                    if (!event.facts.folder || !event.facts.folder->stopped) {
                        WriteReport(report, DeleteReportLine(RecordOf(path, size, event)), state);
                    }
                }
                break;
            case DeleteEvent::Kind::kStopped:
                state.stopped = event.reason;
                break;
            case DeleteEvent::Kind::kEnded:
                state.ended = true;
                state.changed.notify_all();
                break;
            case DeleteEvent::Kind::kPhase:
                break;
        }
    };
    std::unique_ptr<DeleteRun> run;
    try {
        WorkerOptions options;
        options.program = console.worker_program;
        options.verify = request.verify;
        options.record_storage = report != nullptr;
        run = DeleteRun::InWorker(jobs, sink, options);
    } catch (const std::exception& error) {
        console.err << "tarnex: " << error.what() << '\n';
        return kFailed;
    }
    {
        std::unique_lock lock(state.mutex);
        bool stopping = false;
        while (!state.ended) {
            state.changed.wait_for(lock, std::chrono::milliseconds(100));
            if (!stopping && console.stop_requested && console.stop_requested()) {
                stopping = true;
                run->StopAfterFile();
            }
        }
    }
    run->Wait();
    data_may_remain = state.data_may_remain;
    destroyed = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::optional<DeleteEvent>& end = state.finished[i];
        if (end && end->facts.folder) {
            destroyed += end->facts.folder->files_destroyed + end->facts.folder->folders_removed +
                         end->facts.folder->others_removed;
        } else if (end && end->outcome == EntryOutcome::kDeleted) {
            ++destroyed;
        }
    }
    console.err << Bytes(progress.Clear()) << std::flush;
    // The journal's pass after the tree adds its line before the closing one.
    if (report != nullptr && !request.clean_journal) {
        report->Close();
        state.report_failed = state.report_failed || report->failed();
    }
    if (state.report_failed) {
        console.err << "tarnex: "
                    << Bytes(FolderDeleteCommand::tr("the report could not be written completely"))
                    << '\n';
    } else if (report != nullptr && !request.sign_key.empty()) {
        if (const QString problem = SignReport(request.report, request.sign_key);
            !problem.isEmpty()) {
            console.err << "tarnex: " << Bytes(problem) << '\n';
            state.report_failed = true;
        }
    }
    // The items before the one a run ended in, destroyed whole, and those
    // after it not reached: the tally of a failure or a stop is over the run.
    OtherFolders before;
    const auto others_of = [&](std::size_t i) {
        OtherFolders others = before;
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            others.files += items[j].plan.files;
            others.folders += items[j].plan.folders;
        }
        return others;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::optional<DeleteEvent>& end = state.finished[i];
        if (end && end->outcome == EntryOutcome::kDeleted) {
            before.files += items[i].plan.files;
            before.folders += items[i].plan.folders;
            before.files_destroyed +=
                end->facts.folder ? end->facts.folder->files_destroyed : items[i].plan.files;
            before.folders_removed +=
                end->facts.folder ? end->facts.folder->folders_removed : items[i].plan.folders;
        }
        if (!end) {
            if (state.stopped) {
                console.err << "tarnex: "
                            << Bytes(FolderDeleteCommand::tr("stopped; not started: "))
                            << Quoted(items[i].path) << '\n';
                return kFailed;
            }
            continue;
        }
        if (end->outcome == EntryOutcome::kDeleted) {
            continue;
        }
        const FileError failure = FailureOf(*end);
        if (items[i].single_file || !end->facts.folder) {
            console.err << "tarnex: " << Quoted(items[i].path) << ": "
                        << Bytes(FailureMessage(failure)) << ".\n"
                        << Bytes(FileStateText(failure.state())) << '\n';
            return kFailed;
        }
        FolderOutcome outcome = *end->facts.folder;
        if (end->operation == "recount") {
            console.err << "tarnex: " << Quoted(items[i].path)
                        << Bytes(FolderDeleteCommand::tr(
                               ": the folder changed after it was counted; nothing of it "
                               "was deleted"))
                        << '\n';
            return kFailed;
        }
        if (outcome.stopped) {
            console.err << "tarnex: " << FolderStopped(outcome, items[i].plan, others_of(i))
                        << '\n';
            return kFailed;
        }
        outcome.failure = failure;
        console.err << "tarnex: " << FolderFailure(outcome, items[i].plan, others_of(i)) << '\n';
        return kFailed;
    }
    return state.report_failed ? kFailed : kDeleted;
}

constexpr std::time_t kReportsKept = 90 * 24 * 60 * 60;

// A scheduled run's start in UTC, ISO 8601 basic format: the reports sort as
// the runs happened, whatever the zone.
std::string ReportName(std::time_t start) {
    std::tm utc{};
    ::gmtime_r(&start, &utc);
    char name[32];
    std::strftime(name, sizeof name, "%Y%m%dT%H%M%SZ", &utc);
    return name;
}

// The start a report's name gives; none for a name no scheduled run gives.
std::optional<std::time_t> ReportStart(const std::string& name) {
    std::tm utc{};
    const char* end = ::strptime(name.c_str(), "%Y%m%dT%H%M%SZ", &utc);
    if (end == nullptr || name.size() != 16 + std::strlen(end) ||
        !std::string_view(end).ends_with(".jsonl")) {
        return std::nullopt;
    }
    return ::timegm(&utc);
}

// Reports name the files destroyed, so an old one is destroyed as they were.
// Only names of this form and regular files: whatever else the user keeps
// there stays.
void RemoveOldReports(const std::string& directory, std::time_t now, Console& console) {
    std::error_code error;
    std::vector<std::string> old;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::optional<std::time_t> start = ReportStart(entry.path().filename().string());
        std::error_code kind_error;
        if (start && now - *start > kReportsKept && entry.is_regular_file(kind_error) &&
            !entry.is_symlink(kind_error)) {
            old.push_back(entry.path().string());
        }
    }
    for (const std::string& path : old) {
        try {
            SecureDelete(UserRunServices(), path);
        } catch (const FileError& failure) {
            console.err << "tarnex: " << Quoted(path) << ": " << Bytes(FailureMessage(failure))
                        << '\n';
        }
    }
}

// A new file for this run's report, never one that was there: a second run
// in the same second gets a name of its own. On failure `error` is errno.
std::FILE* OpenScheduledReport(const std::string& directory, std::time_t start, std::string& path,
                               int& error) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(directory).parent_path(), ignored);
    error = 0;
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        error = errno;
        path = directory;
        return nullptr;
    }
    for (int n = 0; n < 100; ++n) {
        path = JoinPath(directory,
                        ReportName(start) + (n == 0 ? "" : "-" + std::to_string(n)) + ".jsonl");
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            std::FILE* file = ::fdopen(fd, "w");
            if (file == nullptr) {
                error = errno;
                ::close(fd);
            }
            return file;
        }
        if (errno != EEXIST) {
            error = errno;
            return nullptr;
        }
    }
    error = EEXIST;
    return nullptr;
}

// The deleted entries' names by the directory that held each item, one
// directory for each file system: what its journal may keep. In memory only.
std::map<dev_t, std::pair<std::string, std::vector<std::string>>> NamesByFileSystem(
    const std::vector<Item>& items) {
    std::map<dev_t, std::pair<std::string, std::vector<std::string>>> names;
    for (const Item& item : items) {
        std::string parent = std::filesystem::path(item.path).parent_path().string();
        if (parent.empty()) {
            parent = ".";
        }
        struct stat st {};
        if (::stat(parent.c_str(), &st) != 0) {
            continue;
        }
        auto& entry = names[st.st_dev];
        if (entry.first.empty()) {
            entry.first = parent;
        }
        for (std::size_t node = 0; node < item.plan.nodes.size(); ++node) {
            const std::string& name = item.plan.nodes[node].name;
            entry.second.push_back(node == 0 ? std::filesystem::path(name).filename().string()
                                             : name);
        }
    }
    return names;
}

// Goes round the journal of each file system the items were on; looks for
// their names in it afterwards where it can be read back.
int CleanJournals(const std::vector<Item>& items, Console& console, ChainedReport* report) {
    int code = kDeleted;
    for (auto& [device, place] : NamesByFileSystem(items)) {
        auto& [directory, names] = place;
        std::atomic<bool> stop{false};
        JournalPassOptions options;
        options.names = std::move(names);
        options.stop = &stop;
        options.progress = [&](std::uint64_t done, std::uint64_t total, double rate) {
            if (console.stop_requested && console.stop_requested()) {
                stop = true;
            }
            if (console.interactive) {
                console.err << "\r\033[K" << Bytes(JournalProgressText(done, total, rate))
                            << std::flush;
            }
        };
        const auto started = std::chrono::system_clock::now();
        JournalPassOutcome outcome;
        try {
            outcome = PassJournal(directory, options);
        } catch (const FileError& error) {
            if (console.interactive) {
                console.err << "\r\033[K";
            }
            console.err << "tarnex: " << Quoted(directory) << ": " << Bytes(FailureMessage(error))
                        << " (" << error.operation() << ").\n";
            code = kFailed;
            continue;
        }
        if (console.interactive) {
            console.err << "\r\033[K" << std::flush;
        }
        for (const QString& line : JournalOutcomeLines(outcome)) {
            console.err << Bytes(line) << '\n';
        }
        if (report != nullptr && report->wanted()) {
            report->Write(JournalPassReportLine(directory, outcome, started,
                                                std::chrono::system_clock::now()));
            if (report->failed()) {
                code = kFailed;
            }
        }
        if (JournalPassFellShort(outcome)) {
            code = kFailed;
        }
    }
    return code;
}

// What the pass after the tree will do, and for how long, from a short
// trial through each journal.
void ShowJournalPrompt(const std::vector<Item>& items, Console& console) {
    for (const auto& [device, place] : NamesByFileSystem(items)) {
        try {
            const JournalSurvey survey = SurveyJournal(place.first);
            const std::chrono::nanoseconds estimate = survey.reach == JournalReach::kInternal
                                                          ? EstimateJournalPass(place.first)
                                                          : std::chrono::nanoseconds(0);
            console.err << Bytes(JournalConfirmationLine(survey, estimate)) << '\n';
        } catch (const FileError&) {
        }
    }
}

// Where the names of what went may stay: the journal of the first item's file system.
void OfferJournalPass(const std::vector<Item>& items, Console& console) {
    for (const auto& [device, place] : NamesByFileSystem(items)) {
        try {
            if (SurveyJournal(place.first).reach == JournalReach::kInternal) {
                console.err << Bytes(JournalOfferText(place.first)) << '\n';
                return;
            }
        } catch (const FileError&) {
        }
    }
}

}  // namespace

bool IsFolderDeleteCommandLine(const CommandLine& command_line) {
    if (command_line.action != CommandLine::Action::kDelete) {
        return false;
    }
    if (command_line.recursive || command_line.trash) {
        return true;
    }
    for (const std::string& path : command_line.paths) {
        if (IsDirectory(path)) {
            return true;
        }
    }
    return false;
}

bool IsFolderDeleteCommandLine(const std::vector<std::string>& arguments) {
    return IsFolderDeleteCommandLine(ParseCommandLine(arguments));
}

FolderDeleteRequest FolderDeleteRequestOf(const CommandLine& command_line) {
    FolderDeleteRequest request;
    request.paths = command_line.paths;
    request.recursive = command_line.recursive;
    request.trash = command_line.trash;
    request.clean_journal = command_line.clean_journal;
    request.yes = command_line.yes;
    request.verbose = command_line.verbose;
    request.quiet = command_line.quiet;
    request.dry_run = command_line.dry_run;
    request.verify = command_line.verify;
    request.report = command_line.report;
    request.sign_key = command_line.sign_key;
    request.older_than_days = command_line.older_than_days;
    request.scheduled = command_line.scheduled;
    return request;
}

FolderDeleteRequest ParseFolderDeleteCommandLine(const std::vector<std::string>& arguments,
                                                 std::string& error) {
    const CommandLine command_line = ParseCommandLine(arguments);
    if (command_line.action != CommandLine::Action::kDelete) {
        error = command_line.output.empty() ? std::string("not a delete") : command_line.output;
        return {};
    }
    return FolderDeleteRequestOf(command_line);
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
    // A scheduled run leaves its report whatever it finds, so each run of
    // the timer can be looked up.
    // Closed with its closing line however the command ends: a report of a
    // run that deleted nothing says so, whole.
    std::unique_ptr<ChainedReport> report;
    const ReportRun run{request.trash ? "trash" : "folder",
                        std::string(VerifyModeName(request.verify))};
    std::string report_path;
    if (request.scheduled) {
        const std::time_t start = std::time(nullptr);
        RemoveOldReports(console.reports_directory, start, console);
        int error = 0;
        std::FILE* file = OpenScheduledReport(console.reports_directory, start, report_path, error);
        if (file != nullptr) {
            report = std::make_unique<ChainedReport>(file, true, run);
        }
        if (!report) {
            console.err << "tarnex: " << Bytes(FolderDeleteCommand::tr("cannot write the report "))
                        << Quoted(report_path) << ": " << std::strerror(error) << '\n'
                        << Bytes(FolderDeleteCommand::tr("Nothing was deleted.")) << '\n';
            return kRefused;
        }
    }
    std::vector<Item> items;
    TrashAges ages;
    bool refused = false;
    for (const std::string& path : request.paths) {
        PlanOptions options;
        options.home = console.home;
        Item item{path,    PlanFolderDelete(path, options, UserRunServices().files()),
                  false,   false,
                  options, std::nullopt};
        std::uint64_t size = 0;
        if (item.plan.refusal == FolderRefusal::kNotADirectory && IsRegularFile(path, size)) {
            item.single_file = true;
            item.look = LookedAtFiles(UserRunServices().files(), {path}, 0).front().confirmed;
            item.plan = FolderPlan{};
            item.plan.nodes.push_back(TreeNode{path, NodeKind::kFile, size, 0, 0, 0, 0, {}});
            item.plan.files = 1;
            item.plan.bytes = size;
        } else if (item.plan.refused()) {
            console.err << "tarnex: " << FolderRefusal(item.plan) << '\n';
            refused = true;
            continue;
        }
        items.push_back(std::move(item));
    }
    if (request.trash && !PlanTrash(request, console, items, ages)) {
        refused = true;
    }
    if (refused) {
        console.err << Bytes(FolderDeleteCommand::tr("Nothing was deleted.")) << '\n';
        return kRefused;
    }
    if (items.empty() && request.older_than_days && ages.newer + ages.undated > 0) {
        if (request.quiet) {
            return kDeleted;
        }
        console.err << Bytes(FolderDeleteCommand::tr("Nothing in the Trash is older than %1.")
                                 .arg(QString::fromStdString(DayCount(*request.older_than_days))))
                    << '\n'
                    << LeftInTheTrash(ages) << '\n';
        return kDeleted;
    }
    if (items.empty()) {
        if (request.quiet) {
            return kDeleted;
        }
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
    if (request.dry_run) {
        DryRun(items, findings, request, ages, console);
        return kDeleted;
    }
    // Opened before the question, so that a report that cannot be written
    // stops the command while nothing has changed.
    if (!request.sign_key.empty()) {
        if (const QString problem = KeyProblem(request.sign_key); !problem.isEmpty()) {
            console.err << "tarnex: " << Bytes(problem) << '\n'
                        << Bytes(FolderDeleteCommand::tr("Nothing was deleted.")) << '\n';
            return kRefused;
        }
    }
    std::FILE* report_stream = nullptr;
    if (request.report == "-") {
        // Its own descriptor, closed on exec: the worker is started after it.
        report_stream = ::fdopen(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0), "w");
    } else if (!request.report.empty()) {
        report_stream = std::fopen(request.report.c_str(), "we");
    }
    if (!request.report.empty() && report_stream == nullptr) {
        const int error = errno;
        console.err << "tarnex: " << Bytes(FolderDeleteCommand::tr("cannot write the report "))
                    << Quoted(request.report) << ": " << std::strerror(error) << '\n'
                    << Bytes(FolderDeleteCommand::tr("Nothing was deleted.")) << '\n';
        return kRefused;
    }
    if (report_stream != nullptr) {
        report = std::make_unique<ChainedReport>(report_stream, true, run);
    }
    ShowPrompt(items, findings, request, ages, console);
    if (request.clean_journal && !request.yes && console.interactive) {
        ShowJournalPrompt(items, console);
    }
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
    std::size_t data_may_remain = 0, destroyed = 0;
    const int code =
        DeleteItems(items, request, console, files_total, report.get(), data_may_remain, destroyed);
    if (request.scheduled && destroyed > 0 && console.notify) {
        const QString days = QString::fromStdString(DayCount(*request.older_than_days));
        console.notify(Bytes(
            code == kDeleted && data_may_remain == 0
                ? FolderDeleteCommand::tr(
                      "The Trash was emptied securely of what was older than %1: %2.")
                      .arg(days, QString::fromStdString(
                                     FolderTotals(files_total, folders_total, bytes_total)))
                : FolderDeleteCommand::tr("Emptying the Trash of what was older than %1 did not "
                                          "end well; the report is %2.")
                      .arg(days, QString::fromStdString(Quoted(report_path)))));
    }
    if (code != kDeleted) {
        return code;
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
    if (request.older_than_days && !request.quiet &&
        (request.verbose || console.interactive || request.scheduled)) {
        console.err << Bytes(FolderDeleteCommand::tr("Deleted %1 older than %2: %3.")
                                 .arg(QString::fromStdString(ItemCount(ages.older)),
                                      QString::fromStdString(DayCount(*request.older_than_days)),
                                      QString::fromStdString(
                                          FolderTotals(files_total, folders_total, bytes_total))))
                    << '\n';
        if (ages.newer + ages.undated > 0) {
            console.err << LeftInTheTrash(ages) << '\n';
        }
    } else if ((request.verbose || console.interactive) && !request.quiet) {
        console.err << Bytes(FolderDeleteCommand::tr("Deleted "))
                    << FolderTotals(files_total, folders_total, bytes_total) << ".\n";
    }
    if (request.clean_journal) {
        int cleaned = CleanJournals(items, console, report.get());
        if (report != nullptr) {
            report->Close();
            if (report->failed()) {
                console.err << "tarnex: "
                            << Bytes(FolderDeleteCommand::tr(
                                   "the report could not be written completely"))
                            << '\n';
                cleaned = kFailed;
            }
        }
        return cleaned;
    }
    if ((request.verbose || console.interactive) && !request.quiet) {
        OfferJournalPass(items, console);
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

int RunFolderDeleteCommandLine(const CommandLine& command_line) {
    const FolderDeleteRequest request = FolderDeleteRequestOf(command_line);
    if (request.paths.empty() && !request.trash) {
        std::cerr << "tarnex: "
                  << Bytes(FolderDeleteCommand::tr("--delete needs a path, or --trash")) << '\n';
        return kRefused;
    }
    Console console{
        std::cin, std::cout, std::cerr, false, HomeDirectory(), HomeTrashDirectory(), MountPoints(),
        {},       {},        {},        {}};
    if (request.scheduled) {
        const std::filesystem::path state = UserRunServices().journal().directory();
        if (state.empty()) {
            std::cerr << "tarnex: "
                      << Bytes(FolderDeleteCommand::tr(
                             "no folder for the report: neither XDG_STATE_HOME nor HOME is set"))
                      << '\n';
            return kRefused;
        }
        console.reports_directory = (state / "reports").string();
        console.notify = [](const std::string& text) {
            NotifyDesktopAndWait(QString::fromStdString(text));
        };
    }
    console.interactive = ::isatty(STDIN_FILENO) && ::isatty(STDERR_FILENO);
    // Ctrl+C, a polite kill and a hang-up stop the run after the file under
    // way, so no file is left half overwritten; at the prompt they answer no.
    const StopSignals stops(StopSignals::Calls::kCutShort);
    console.stop_requested = [&stops] { return stops.Signalled(); };
    return RunFolderDelete(request, console);
}

}  // namespace tarnex
