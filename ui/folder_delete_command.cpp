#include "ui/folder_delete_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "app/delete_events.h"
#include "app/delete_list.h"
#include "app/delete_run.h"
#include "app/stop_signals.h"
#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "core/journal_pass.h"
#include "core/secure_delete.h"
#include "core/storage_check.h"
#include "core/trash.h"
#include "core/verification.h"
#include "ui/argument_text.h"
#include "ui/command_line.h"
#include "ui/delete_report.h"
#include "ui/failure_text.h"
#include "ui/folder_text.h"
#include "ui/journal_text.h"

namespace tarnex {
namespace {

// The exit codes of the command. 0 also stands for a Trash that was empty already.
constexpr int kDeleted = 0;
// Also returned when the answer to the question was no, when the run was stopped, when the report
// is incomplete and when old contents may remain on the disk.
constexpr int kFailed = 1;
// The command turned the request down before deleting anything.
constexpr int kRefused = 2;

// Supplies tr() to the free functions here; its name is the context their translations are filed
// under.
class FolderDeleteCommand {
    Q_DECLARE_TR_FUNCTIONS(FolderDeleteCommand)
};

// Encodes as UTF-8 whatever the locale is, for the byte streams of the console.
std::string Bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

std::string Quoted(const std::string& path) {
    return "'" + ShownPath(path) + "'";
}

// Uses lstat, so a symbolic link to a folder does not count as one. A path that is missing or
// cannot be looked up gives false too, and is left for PlanFolderDelete to report.
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Does not follow links either. `size` is written just when the result is true; otherwise it keeps
// the caller's value.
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
    // For a single file this is made by hand with one node, so that totals and storage checks
    // treat it like a folder's plan.
    FolderPlan plan;
    // Decides how the item is handed to the worker and which of its events count: a single file
    // reports through kStarted and kFinished, a folder's files through kItem and kItemVerified.
    bool single_file = false;
    // Set for parts of the Trash, which ShowPrompt adds up into one line instead of naming each.
    bool trash = false;
    PlanOptions options;  // what the worker counts the folder again with
};

// Tells whether deleting may begin. --yes is looked at first and works without a terminal; without
// either of them the answer is no and the input is not read, so piped text cannot confirm a delete
// by accident.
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
    // Goes to the error stream, which leaves standard output free for a report written to "-". The
    // flush is needed because the line has no end yet.
    console.err << Bytes(FolderDeleteCommand::tr("Delete? [y/N] ")) << std::flush;
    std::string answer;
    // At the end of input `answer` stays empty, which counts as no. So does anything but the four
    // spellings below, "YES" or " y" included.
    std::getline(console.in, answer);
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes";
}

// Lists what is about to be deleted and what was found about its storage; the question itself is
// asked by Confirmed. It is also called with --yes, so the list is printed there too.
void ShowPrompt(const std::vector<Item>& items, const TreeFindings& findings, Console& console) {
    std::size_t trash_files = 0, trash_folders = 0;
    std::uint64_t trash_bytes = 0;
    bool any_trash = false;
    for (const Item& item : items) {
        if (item.trash) {
            // Kept apart from the sums because a Trash that holds nothing but entries counted in
            // `others` leaves all three at zero and must still be announced.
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
    // Planning goes on after a refusal, so that every refused part is named in one go. A single
    // one makes the result false, and the caller then deletes nothing at all.
    bool refused = false;
    for (const std::string& trash :
         TrashDirectories(console.home_trash, ::getuid(), console.mount_points)) {
        for (const TrashPart& part : TrashParts(trash, console.home)) {
            Item item{part.path, PlanFolderDelete(part.path, part.options), false, true,
                      part.options};
            // A part that is not there shows up as unreadable with "file not found" for its own
            // path. The comparison with part.path matters: the same error for something deeper
            // inside means that the count is incomplete, and stays a refusal.
            if (item.plan.refusal == FolderRefusal::kUnreadable && item.plan.read_error &&
                item.plan.read_error->code() == error_code::kFileNotFound &&
                item.plan.paths.front() == part.path) {
                continue;
            }
            if (item.plan.refused()) {
                console.err << "tarnex: " << FolderRefusal(item.plan) << '\n';
                refused = true;
            } else if (item.plan.files + item.plan.folders + item.plan.others > 0) {
                // A part with nothing in it adds no item. When that holds for all parts and no
                // paths were given, RunFolderDelete finds the list empty and says so.
                items.push_back(std::move(item));
            }
        }
    }
    return !refused;
}

// What the run has told, kept for the lines after it.
struct RunState {
    // Guards the fields below while the run is going on. The sink holds it for the whole of each
    // event, which also keeps its console output and report lines from mixing.
    std::mutex mutex;
    std::condition_variable changed;
    // Set by kEnded; the waiting loop in DeleteItems goes by this and not by the wake-up alone.
    bool ended = false;
    // One place per item, at the index that events carry as `entry`. A place still empty after the
    // run belongs to an item that did not finish.
    std::vector<std::optional<DeleteEvent>> finished;
    std::optional<StopReason> stopped;
    // A number of files, not of bytes.
    std::size_t data_may_remain = 0;
    // Once set it stays set, and turns an otherwise successful run into kFailed.
    bool report_failed = false;
};

// Must be called with state.mutex held, as it may set report_failed. Each line is flushed at once,
// so the lines written so far reach the file even if the program ends early. A failed write does
// not stop the deleting; it is remembered and told after the run.
void WriteReport(std::FILE* report, const std::string& line, RunState& state) {
    if (report != nullptr && (std::fwrite(line.data(), 1, line.size(), report) != line.size() ||
                              std::fflush(report) != 0)) {
        state.report_failed = true;
    }
}

// The record of a folder's file, which the worker tells once it is gone.
DeleteRecord RecordOfItem(const DeleteEvent& verified) {
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    DeleteRecord record;
    record.path = verified.item_path;
    record.size = verified.entry_bytes;
    // Storage and verification are optional in the event; where one is missing the record keeps
    // its default.
    if (verified.facts.storage) {
        record.storage = *verified.facts.storage;
    }
    if (verified.facts.verification) {
        record.verification = *verified.facts.verification;
    }
    record.findings = verified.facts.findings;
    // The event carries its times as milliseconds since the epoch of the system clock, not as time
    // points.
    record.started = system_clock::time_point(milliseconds(verified.facts.started_ms));
    record.ended = system_clock::time_point(milliseconds(verified.facts.ended_ms));
    record.deleted = true;
    // No step failed, so kNone is passed, and the steps follow from the deletion and the
    // verification.
    record.steps = StepsDone(true, DeleteStep::kNone, record.verification);
    return record;
}

// Every item through the worker, as one run: the window's end or the
// terminal's does not cut a folder short in the middle of a file.
int DeleteItems(const std::vector<Item>& items, const FolderDeleteRequest& request,
                Console& console, std::size_t files_total, std::FILE* report,
                std::size_t& data_may_remain) {
    // Filled in the same order as `items`, so the `entry` of an event is an index into both.
    std::vector<DeleteJob> jobs;
    std::vector<std::size_t> first_file;  // how many files come before each item
    std::size_t files = 0;
    for (const Item& item : items) {
        // Items of 3, 1 and 5 files give 0, 3 and 4. The single file in the middle is then shown
        // as file 3 + 1 = 4 of 9, and an event with item 2 of the last folder as 4 + 2 = 6.
        first_file.push_back(files);
        files += item.plan.files;
        if (item.single_file) {
            jobs.push_back({item.path, std::nullopt});
        } else {
            jobs.push_back({item.path, JobOfPlan(item.plan, item.options)});
        }
    }
    RunState state;
    // Sized before the run starts, because the sink assigns by index and does not grow it.
    state.finished.resize(items.size());
    // Verbose output has a line for each file already, and a line that is redrawn in place would
    // get mixed up with it.
    const bool progress_line = console.interactive && !request.verbose;
    // One second in the past, so that the first progress event passes the 100 ms test and is drawn
    // at once.
    auto shown_at = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    std::size_t file = 0;
    // Receives every event of the run. It refers to locals of this function, which therefore has
    // to outlast the run; the wait for `ended` and the call of Wait() below see to that.
    const EventSink sink = [&](const DeleteEvent& event) {
        const std::lock_guard lock(state.mutex);
        const auto verdict = [&](const std::string& path, const Verification& verification) {
            // DataMayRemain() adds 1 for each file in doubt. Such a file is named even without
            // --verbose, as the user may have to act on it.
            state.data_may_remain += verification.DataMayRemain();
            if (request.verbose || verification.DataMayRemain()) {
                if (progress_line) {
                    // Goes back to the start of the line and clears it, so the verdict does not
                    // end up behind a half-covered progress text. The next progress event draws
                    // the line again.
                    console.err << "\r\033[K";
                }
                console.err << ShownPath(path) << ": " << VerdictName(verification.verdict) << '\n';
            }
        };
        switch (event.kind) {
            case DeleteEvent::Kind::kStarted:
                // A folder's start is passed over: its files announce themselves through kItem,
                // and counting the start as well would number them wrongly.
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
                if (progress_line && event.entry < items.size()) {
                    const auto now = std::chrono::steady_clock::now();
                    // Redraws at most ten times a second, however quickly the events arrive.
                    if (now - shown_at >= std::chrono::milliseconds(100)) {
                        shown_at = now;
                        FolderProgress whole;
                        whole.file = file;
                        whole.files_total = files_total;
                        // These bytes are counted over the whole run, which is why the total below
                        // adds up all items and not just the current one.
                        whole.bytes_done = event.run_bytes;
                        for (const Item& item : items) {
                            whole.bytes_total += item.plan.bytes;
                        }
                        console.err << "\r\033[K" << FolderProgressLine(whole) << std::flush;
                    }
                }
                break;
            case DeleteEvent::Kind::kItemVerified:
                // The verdict needs a verification, but the report line does not: a file without
                // one is still recorded below.
                if (event.facts.verification) {
                    verdict(event.item_path, *event.facts.verification);
                }
                if (report != nullptr) {
                    WriteReport(report, DeleteReportLine(RecordOfItem(event)), state);
                }
                break;
            case DeleteEvent::Kind::kFinished:
                // An entry outside the list is ignored, as storing it would write past the end of
                // `finished`.
                if (event.entry >= items.size()) {
                    break;
                }
                // Stored as a copy, since it is read again after the run to choose the message and
                // the exit code.
                state.finished[event.entry] = event;
                if (items[event.entry].single_file) {
                    // A failed single file gets no verdict line here, but it does get its record
                    // in the report, which lists successes and failures alike.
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
                    // The failed path is used just when it belongs to a file. For a failure at a
                    // folder or another kind of node the record names the whole item, with a size
                    // of 0.
                    const bool file_failed = event.facts.folder &&
                                             !event.facts.folder->failed_path.empty() &&
                                             event.facts.folder->failed_kind == NodeKind::kFile;
                    const std::string path =
                        file_failed ? event.facts.folder->failed_path : items[event.entry].path;
                    std::uint64_t size = 0;
                    // The event does not give the failed file's size, so it is looked up in the
                    // plan by path. The loop does not run for other failures, and a path that is
                    // not in the plan leaves the size at 0.
                    for (std::size_t node = 0; file_failed && node < plan.nodes.size(); ++node) {
                        if (plan.nodes[node].kind == NodeKind::kFile && plan.PathOf(node) == path) {
                            size = plan.nodes[node].size;
                        }
                    }
                    // A stop that was asked for is no failure of an entry and gets no record. An
                    // event without folder facts is still recorded.
                    if (!event.facts.folder || !event.facts.folder->stopped) {
                        WriteReport(report, DeleteReportLine(RecordOf(path, size, event)), state);
                    }
                }
                break;
            case DeleteEvent::Kind::kStopped:
                state.stopped = event.reason;
                break;
            case DeleteEvent::Kind::kEnded:
                // Changed under the mutex before the notification, so the waiting thread cannot
                // miss it between its test and its wait.
                state.ended = true;
                state.changed.notify_all();
                break;
            case DeleteEvent::Kind::kPhase:
                break;
        }
    };
    // Declared outside the try block because the waiting loop and Wait() below still need it.
    std::unique_ptr<DeleteRun> run;
    try {
        WorkerOptions options;
        options.program = console.worker_program;
        options.verify = request.verify;
        // The storage facts are used for the report records, so they are asked for only when there
        // is a report.
        options.record_storage = report != nullptr;
        // If this throws, no end event can be counted on, so the function returns without entering
        // the waiting loop.
        run = DeleteRun::InWorker(jobs, sink, options);
    } catch (const std::exception& error) {
        console.err << "tarnex: " << error.what() << '\n';
        return kFailed;
    }
    {
        std::unique_lock lock(state.mutex);
        bool stopping = false;
        while (!state.ended) {
            // Waiting releases the mutex, which lets the sink work. The timeout is there for the
            // stop request: a signal handler may not notify a condition variable, so its flag is
            // polled every 100 ms.
            state.changed.wait_for(lock, std::chrono::milliseconds(100));
            if (!stopping && console.stop_requested && console.stop_requested()) {
                stopping = true;
                // Asked once, guarded by `stopping`, and the loop then goes on until the run
                // reports its end. The mutex is held during this call, so it must not wait for the
                // sink.
                run->StopAfterFile();
            }
        }
    }
    // Outside the block above, so that the mutex is free and a sink call still under way can
    // return.
    run->Wait();
    // Handed out before the failures are looked at, so the caller has the count whatever code is
    // returned.
    data_may_remain = state.data_may_remain;
    if (progress_line) {
        console.err << "\r\033[K" << std::flush;
    }
    if (state.report_failed) {
        console.err << "tarnex: "
                    << Bytes(FolderDeleteCommand::tr("the report could not be written completely"))
                    << '\n';
    }
    // Goes through the items in the order given and reports the first one that was not deleted;
    // its message ends the command with kFailed.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::optional<DeleteEvent>& end = state.finished[i];
        if (!end) {
            // No finish event and a stopped run mean that the item was not reached. Without a stop
            // the item is passed over.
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
        // Without folder facts there is no progress within a folder to describe, so the plain
        // message and the state of the file are shown. The full stop is added here because the
        // message comes without one.
        if (items[i].single_file || !end->facts.folder) {
            console.err << "tarnex: " << Quoted(items[i].path) << ": "
                        << Bytes(FailureMessage(failure)) << ".\n"
                        << Bytes(FileStateText(failure.state())) << '\n';
            return kFailed;
        }
        FolderOutcome outcome = *end->facts.folder;
        // The worker counts a folder again before deleting from it, and a difference from the plan
        // ends it under this operation name. It is tested before the other outcomes because their
        // messages would describe a folder that was partly deleted.
        if (end->operation == "recount") {
            console.err << "tarnex: " << Quoted(items[i].path)
                        << Bytes(FolderDeleteCommand::tr(
                               ": the folder changed after it was counted; nothing of it "
                               "was deleted"))
                        << '\n';
            return kFailed;
        }
        // Stopped on request part of the way through: the text tells how far the folder got
        // instead of naming a failure, but the exit code is still kFailed.
        if (outcome.stopped) {
            console.err << "tarnex: " << FolderStopped(outcome, items[i].plan) << '\n';
            return kFailed;
        }
        // The failure comes from the event and is put into the copy of the folder facts, so that
        // FolderFailure has the cause and the progress together.
        outcome.failure = failure;
        console.err << "tarnex: " << FolderFailure(outcome, items[i].plan) << '\n';
        return kFailed;
    }
    // Every item that reported an end was deleted; an incomplete report still makes the command
    // fail.
    return state.report_failed ? kFailed : kDeleted;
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
int CleanJournals(const std::vector<Item>& items, Console& console, std::FILE* report) {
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
        if (report != nullptr) {
            const std::string line = JournalPassReportLine(directory, outcome, started,
                                                           std::chrono::system_clock::now());
            if (std::fwrite(line.data(), 1, line.size(), report) != line.size() ||
                std::fflush(report) != 0) {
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

// Decides whether a delete is handled here. A folder named without -r counts too, so that
// RunFolderDelete can refuse it with a hint about -r. The answer depends on the file system at the
// moment of the call, since the paths are looked up.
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
    request.verify = command_line.verify;
    request.report = command_line.report;
    return request;
}

// On anything but a delete it returns an empty request and sets `error`, to the parser's own
// output if it has any. On success `error` is left alone, so the caller should pass in an empty
// string to tell the two apart.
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
    std::vector<Item> items;
    bool refused = false;
    for (const std::string& path : request.paths) {
        PlanOptions options;
        options.home = console.home;
        Item item{path, PlanFolderDelete(path, options), false, false, options};
        std::uint64_t size = 0;
        if (item.plan.refusal == FolderRefusal::kNotADirectory && IsRegularFile(path, size)) {
            item.single_file = true;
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
    // Opened before the question, so that a report that cannot be written
    // stops the command while nothing has changed.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> report(nullptr, &std::fclose);
    if (request.report == "-") {
        report = {::fdopen(::dup(STDOUT_FILENO), "w"), &std::fclose};
    } else if (!request.report.empty()) {
        report = {std::fopen(request.report.c_str(), "we"), &std::fclose};
    }
    if (!request.report.empty() && !report) {
        console.err << "tarnex: " << Bytes(FolderDeleteCommand::tr("cannot write the report "))
                    << Quoted(request.report) << ": " << std::strerror(errno) << '\n'
                    << Bytes(FolderDeleteCommand::tr("Nothing was deleted.")) << '\n';
        return kRefused;
    }
    ShowPrompt(items, findings, console);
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
    std::size_t data_may_remain = 0;
    const int code =
        DeleteItems(items, request, console, files_total, report.get(), data_may_remain);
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
    if (request.verbose || console.interactive) {
        console.err << Bytes(FolderDeleteCommand::tr("Deleted "))
                    << FolderTotals(files_total, folders_total, bytes_total) << ".\n";
    }
    if (request.clean_journal) {
        return CleanJournals(items, console, report.get());
    }
    if (request.verbose || console.interactive) {
        OfferJournalPass(items, console);
    }
    return kDeleted;
}

// Takes "--delete-folder" and its value out of the arguments. The search starts at 1, behind the
// program's name, and stops before the last argument, since an option there has no value to take.
// "--" ends it, as what follows is paths even if it looks like an option.
bool TakeFolderChosenForDeletion(std::vector<std::string>& arguments, std::string& folder) {
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--") {
            return false;
        }
        if (arguments[i] == "--delete-folder") {
            // Made absolute so that it still names the same folder after a change of directory. In
            // /srv, "a/../b/" becomes "/srv/b/" and below "/srv/b"; the size test keeps "/" from
            // becoming empty. Links are not resolved, as this works on the text alone.
            folder = std::filesystem::absolute(arguments[i + 1]).lexically_normal().string();
            if (folder.size() > 1 && folder.back() == '/') {
                folder.pop_back();
            }
            // Both arguments go, so the parser that gets the rest sees neither the option nor a
            // stray path.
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
        std::cin,      std::cout, std::cerr, false, HomeDirectory(), HomeTrashDirectory(),
        MountPoints(), {},        {}};
    console.interactive = ::isatty(STDIN_FILENO) && ::isatty(STDERR_FILENO);
    // Ctrl+C, a polite kill and a hang-up stop the run after the file under
    // way, so no file is left half overwritten; at the prompt they answer no.
    const StopSignals stops(StopSignals::Calls::kCutShort);
    console.stop_requested = [&stops] { return stops.Signalled(); };
    return RunFolderDelete(request, console);
}

}  // namespace tarnex
