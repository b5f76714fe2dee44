// The report's lines, read by a real JSON parser: every key is there and
// the exact bytes of hostile names come back from path_base64.
#include "app/delete_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tarnex {
namespace {

namespace fs = std::filesystem;

// Runs python3 on `script` with `input` on its standard input; its output.
std::string RunPython(const std::string& script, const std::string& input, int& status) {
    // mkstemp writes the name it chose over the X's, so from here on templ names the file that
    // exists and not the pattern.
    char templ[] = "/tmp/tarnex-report-XXXXXX";
    const int fd = ::mkstemp(templ);
    // This is an EXPECT because the ASSERT macros return without a value and would not compile in
    // a function that returns a string.
    EXPECT_GE(fd, 0);
    ::close(fd);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes it,
    // so python3 finds the whole input. Binary mode keeps the bytes as they are.
    std::ofstream(templ, std::ios::binary) << input;
    // The shell gets the script between single quotes, so a script must not hold a single quote
    // itself; the checkers use double quotes only. Their backslashes pass through the shell
    // untouched, and Python reads "\n" as a newline.
    const std::string command = "python3 -c '" + script + "' < " + templ;
    std::string output;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // A read may fill only part of the buffer, so just the n bytes received are appended. Zero
        // ends the loop, at the end of the output or on an error.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        // pclose waits for the command and gives its wait status, which is 0 only if python3 ran
        // to its end; a failed assert in a script makes it nonzero. If popen failed, status keeps
        // the caller's -1 and the caller's check fails.
        status = ::pclose(pipe);
    }
    fs::remove(templ);
    return output;
}

// Checks the keys of each line and prints its path's bytes in hex.
const char kDeleteChecker[] = R"(
import base64, json, sys
for line in sys.stdin:
    r = json.loads(line)
    assert set(r) == {"path", "path_base64", "size", "device", "filesystem", "findings",
                      "steps", "verification", "version", "started", "ended", "outcome"}, r
    assert set(r["device"]) >= {"model", "serial", "rotational"}, r
    assert set(r["filesystem"]) >= {"type", "mount"}, r
    assert set(r["verification"]) >= {"method", "verdict", "mode", "bytes_checked",
                                      "bytes_total", "bytes_not_overwritten"}, r
    assert r["verification"]["mode"] == "full", r
    assert r["verification"]["bytes_total"] == 5 << 40, r
    assert r["verification"]["verdict"] in ("verified-on-device", "read-back", "moved",
                                            "not-overwritten", "unverifiable"), r
    assert r["outcome"]["status"] in ("deleted", "failed"), r
    if r["outcome"]["status"] == "failed":
        assert {"error", "state", "step"} <= set(r["outcome"]), r
        assert r["outcome"]["state"] == "named-last-overwritten", r
    for key in ("started", "ended"):
        assert r[key].endswith("Z") and r[key][10] == "T", r
    assert "\n" not in r["path"]
    print(base64.b64decode(r["path_base64"]).hex())
)";

// Gives two lower-case digits a byte, as Python's bytes.hex() does, so both sides compare as text.
// The loop variable must be unsigned: where char is signed, 0x80 would print as ffffff80 and be
// cut to "ff".
std::string Hex(const std::string& bytes) {
    std::string text;
    char two[3];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02x", c);
        text += two;
    }
    return text;
}

// Shared by the three tests that parse lines. The empty name has an empty path_base64, for which
// the scripts print an empty line, matching Hex("") and its newline. "ab" leaves two bytes over
// and needs one "=", "abcd" leaves one and needs two.
const std::vector<std::string> kHostileNames = {
    "/tmp/plain.txt",
    "/tmp/new\nline\"quoted\"\\back",
    "/tmp/\xff\xfe not UTF-8",
    "/tmp/\xe2\x80\xaetxt.exe",  // a right-to-left override
    "/tmp/\x1b[31mred",
    "",
    "ab",  // base64 with padding of one and two
    "abcd",
};

TEST(DeleteReport, LinesParseWithEveryKeyAndNamesRoundTrip) {
    std::string input;
    std::string expected;
    bool deleted = false;
    for (const std::string& name : kHostileNames) {
        DeleteRecord record;
        record.path = name;
        record.size = 5;
        record.storage.device.model = "Disk \"1\"\n";
        record.storage.filesystem = {"ext4", "/mnt/a b", "/dev/sda1"};
        record.findings = {FindingKind::kSolidState, FindingKind::kJournal};
        record.verification.verdict = Verdict::kMoved;
        record.verification.reason = VerifyReason::kSharedExtent;
        record.verification.mode = VerifyMode::kFull;
        record.verification.bytes_total = 5ull << 40;
        record.deleted = deleted = !deleted;
        record.error = "Access denied";
        record.state = FileState::kNamedLastOverwritten;
        record.step = DeleteStep::kTruncate;
        record.steps = StepsDone(record.deleted, DeleteStep::kTruncate, record.verification);
        record.started = std::chrono::system_clock::now();
        record.ended = record.started;
        const std::string line = DeleteReportLine(record);
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
        input += line;
        expected += Hex(name) + "\n";
    }
    int status = -1;
    EXPECT_EQ(RunPython(kDeleteChecker, input, status), expected) << input;
    EXPECT_EQ(status, 0) << input;
}

TEST(DeleteReport, CheckLinesParseWithTheirKeys) {
    std::string input;
    for (const std::string& name : kHostileNames)
        input += CheckReportLine(name, {}, {Finding(FindingKind::kCopyOnWrite)});
    // The key set is compared for equality, so a key added to the check line fails here until it
    // is listed.
    const char kChecker[] = R"(
import base64, json, sys
for line in sys.stdin:
    r = json.loads(line)
    assert set(r) == {"path", "path_base64", "device", "filesystem", "findings"}, r
    assert r["findings"] == ["copy-on-write"], r
    print(base64.b64decode(r["path_base64"]).hex())
)";
    std::string expected;
    for (const std::string& name : kHostileNames)
        expected += Hex(name) + "\n";
    int status = -1;
    EXPECT_EQ(RunPython(kChecker, input, status), expected) << input;
    EXPECT_EQ(status, 0);
}

TEST(DeleteReport, FreeSpaceLinesParseWithEveryKeyAndTheOutcomesFigures) {
    const FreeSpaceWipeStatus statuses[] = {
        FreeSpaceWipeStatus::kDone, FreeSpaceWipeStatus::kStopped, FreeSpaceWipeStatus::kRefused,
        FreeSpaceWipeStatus::kDeclined, FreeSpaceWipeStatus::kFailed};
    std::string input;
    std::string expected;
    for (std::size_t i = 0; i < kHostileNames.size(); ++i) {
        FreeSpaceReport report;
        report.directory = kHostileNames[i];
        report.storage.filesystem = {"ext4", "/mnt/a b", "/dev/sda1"};
        report.outcome.before.free_bytes = 5'000'000'000;
        report.outcome.before.out_of_reach = {FindingKind::kSolidState};
        report.outcome.before.journal = true;
        report.outcome.bytes_overwritten = 4'700'000'000;
        report.outcome.free_after = 5'000'000'000;
        report.outcome.free_when_full = 300'000'000;
        report.outcome.reserved_not_reached = 250'000'000;
        report.outcome.time_full = std::chrono::milliseconds(1500);
        report.status = statuses[i % std::size(statuses)];
        if (report.status == FreeSpaceWipeStatus::kFailed)
            report.error = "Disk \"full\"\n";
        report.journal_pass.reset();
        if (report.status == FreeSpaceWipeStatus::kDone) {
            JournalPassOutcome pass;
            pass.survey.reach = JournalReach::kInternal;
            pass.survey.size_bytes = 33554432;
            pass.method = JournalMethod::kDataWrites;
            pass.bytes_written = 34000000;
            pass.read_back = true;
            pass.bytes_read = 33554432;
            pass.names_sought = 52;
            report.journal_pass = pass;
        }
        input += FreeSpaceReportLine(report);
        expected += Hex(kHostileNames[i]) + "\n";
    }
    const char kChecker[] = R"(
import base64, json, sys
for line in sys.stdin:
    r = json.loads(line)
    assert set(r) == {"path", "path_base64", "device", "filesystem", "findings", "journal",
                      "free_before", "bytes_overwritten", "free_after", "free_when_full",
                      "reserved_not_reached", "seconds_full", "journal_pass", "version",
                      "started", "ended", "outcome"}, r
    journal = r["journal_pass"]
    assert (journal is None) == (r["outcome"]["status"] != "done"), r
    assert journal is None or (journal["status"], journal["method"], journal["size"],
                               journal["bytes_read"], journal["names_found"]) == (
        "overwritten", "data", 33554432, 33554432, 0), r
    assert r["filesystem"] == {"type": "ext4", "mount": "/mnt/a b"}, r
    assert r["findings"] == ["solid-state"] and r["journal"] is True, r
    assert (r["free_before"], r["bytes_overwritten"], r["free_after"]) == (
        5000000000, 4700000000, 5000000000), r
    assert (r["free_when_full"], r["reserved_not_reached"], r["seconds_full"]) == (
        300000000, 250000000, 1.5), r
    status = r["outcome"]["status"]
    assert status in ("done", "stopped", "refused", "declined", "failed"), r
    assert ("error" in r["outcome"]) == (status == "failed"), r
    print(base64.b64decode(r["path_base64"]).hex())
)";
    int status = -1;
    EXPECT_EQ(RunPython(kChecker, input, status), expected) << input;
    EXPECT_EQ(status, 0) << input;
}

TEST(DeleteReport, StepsFollowHowTheDeleteEnded) {
    Verification verified;
    verified.reason = VerifyReason::kNone;
    // Passed where the delete ended before verification, so "verify" must not be listed.
    const Verification not_reached;
    using Steps = std::vector<std::string>;
    EXPECT_EQ(
        StepsDone(true, DeleteStep::kNone, verified),
        (Steps{"look", "open", "rename", "overwrite", "verify", "truncate", "erase", "clean-up"}));
    // The step that failed is not listed itself, so a failure at either of these first two steps
    // leaves an empty list.
    EXPECT_EQ(StepsDone(false, DeleteStep::kOpenDirectory, not_reached), Steps{});
    EXPECT_EQ(StepsDone(false, DeleteStep::kLook, not_reached), Steps{});
    EXPECT_EQ(StepsDone(false, DeleteStep::kOverwrite, not_reached),
              (Steps{"look", "open", "rename"}));
    // Verification comes between the overwrite and the truncation, so a failed truncation still
    // lists "verify".
    EXPECT_EQ(StepsDone(false, DeleteStep::kTruncate, verified),
              (Steps{"look", "open", "rename", "overwrite", "verify"}));
}

TEST(DeleteReport, TimesAreUtc) {
    // The count is 20810 whole days, 36840 seconds and 123 milliseconds; 36840 seconds is
    // 10:14:00, and the milliseconds become the fraction. The result must not shift with the
    // machine's time zone.
    EXPECT_EQ(IsoTime(std::chrono::system_clock::time_point(
                  std::chrono::milliseconds(1'798'020'840'123))),
              "2026-12-23T10:14:00.123Z");
}

}  // namespace
}  // namespace tarnex
