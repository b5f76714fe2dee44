#include "app/terminal/tree_journal_pass.h"

#include <sys/stat.h>

#include <QString>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <utility>

#include "app/delete_report.h"
#include "app/terminal/terminal_output.h"
#include "app/texts/failure_text.h"
#include "app/texts/folder_text.h"
#include "app/texts/journal_text.h"
#include "core/journal_pass.h"

namespace tarnex {

namespace {

// The deleted entries' names by the directory that held each item, one
// directory for each file system: what its journal may keep. In memory only.
std::map<dev_t, std::pair<std::string, std::vector<std::string>>> NamesByFileSystem(
    const std::vector<PlannedEntry>& entries) {
    std::map<dev_t, std::pair<std::string, std::vector<std::string>>> names;
    for (const PlannedEntry& item : entries) {
        std::string parent = std::filesystem::path(item.path).parent_path().string();
        if (parent.empty()) {
            parent.assign(1, '.');  // GCC 12 warns wrongly on a literal here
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

}  // namespace

// Goes round the journal of each file system the entries were on; looks for
// their names in it afterwards where it can be read back.
bool PassTreeJournals(const std::vector<PlannedEntry>& entries, Console& console,
                      ChainedReport* report) {
    bool whole = true;
    for (auto& [device, place] : NamesByFileSystem(entries)) {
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
            whole = false;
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
                whole = false;
            }
        }
        if (JournalPassFellShort(outcome)) {
            whole = false;
        }
    }
    return whole;
}

// What the pass after the tree will do, and for how long, from a short
// trial through each journal.
void ShowTreeJournalPrompt(const std::vector<PlannedEntry>& entries, Console& console) {
    for (const auto& [device, place] : NamesByFileSystem(entries)) {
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
void OfferTreeJournalPass(const std::vector<PlannedEntry>& entries, Console& console) {
    for (const auto& [device, place] : NamesByFileSystem(entries)) {
        try {
            if (SurveyJournal(place.first).reach == JournalReach::kInternal) {
                console.err << Bytes(JournalOfferText(place.first)) << '\n';
                return;
            }
        } catch (const FileError&) {
        }
    }
}

}  // namespace tarnex
