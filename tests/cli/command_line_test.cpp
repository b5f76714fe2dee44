// The command line is read before there is any application object or
// display: this binary has neither.
#include "app/terminal/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/texts/argument_text.h"

namespace tarnex {
namespace {

using Action = CommandLine::Action;
using Strings = std::vector<std::string>;

// Wrapping the first literal in std::string makes the + signs join strings instead of adding
// pointers. The trailing newline is part of the expected text, so a version print without its line
// end fails both version rows.
const std::string kVersionLine = std::string("Tarnex ") + TARNEX_VERSION + "\n";

TEST(CommandLineTest, Cases) {
    struct Case {
        const char* what;
        Strings arguments;
        Action action;
        int exit_code;
        Strings paths;
        std::string output_contains;
    };
    const Case cases[] = {
        {"nothing", {"tarnex"}, Action::kOpenWindow, 0, {}, ""},
        {"help", {"tarnex", "--help"}, Action::kPrint, 0, {}, "Usage: tarnex [options] [PATH...]"},
        {"short help", {"/usr/bin/tarnex", "-h"}, Action::kPrint, 0, {}, "-V, --version"},
        {"help wins over paths", {"tarnex", "a", "--help"}, Action::kPrint, 0, {}, "Usage:"},
        {"version", {"tarnex", "--version"}, Action::kPrint, 0, {}, kVersionLine},
        {"short version", {"tarnex", "-V"}, Action::kPrint, 0, {}, kVersionLine},
        {"-v is verbose, and only with --delete",
         {"tarnex", "-v"},
         Action::kFail,
         2,
         {},
         "--verbose goes with --delete"},
        {"unknown option",
         {"tarnex", "--shred-all"},
         Action::kFail,
         2,
         {},
         "tarnex: Unknown option 'shred-all'.\nTry 'tarnex --help'.\n"},
        {"unknown short option", {"tarnex", "-x", "a"}, Action::kFail, 2, {}, "'x'"},
        {"Qt's own options are not taken",
         {"tarnex", "-platform", "xcb"},
         Action::kFail,
         2,
         {},
         "Unknown option"},
        {"file", {"tarnex", "/tmp/notes.txt"}, Action::kOpenWindow, 0, {"/tmp/notes.txt"}, ""},
        {"directory", {"tarnex", "/tmp/"}, Action::kOpenWindow, 0, {"/tmp/"}, ""},
        {"missing path is the window's business",
         {"tarnex", "no/such"},
         Action::kOpenWindow,
         0,
         {"no/such"},
         ""},
        {"several files",
         {"tarnex", "d/a", "d/b", "e/c"},
         Action::kOpenWindow,
         0,
         {"d/a", "d/b", "e/c"},
         ""},
        {"odd bytes",
         {"tarnex", "bad\xff\xfe name", "caf\xc3\xa9", "\xed\xa0\x80"},
         Action::kOpenWindow,
         0,
         {"bad\xff\xfe name", "caf\xc3\xa9", "\xed\xa0\x80"},
         ""},
        {"names after -- are paths",
         {"tarnex", "--", "-v", "--help"},
         Action::kOpenWindow,
         0,
         {"-v", "--help"},
         ""},
        {"a lone dash is a path", {"tarnex", "-"}, Action::kOpenWindow, 0, {"-"}, ""},
        {"help lists the storage check", {"tarnex", "-h"}, Action::kPrint, 0, {}, "--check"},
        {"storage check",
         {"tarnex", "--check", "a", "bad\xff"},
         Action::kCheckStorage,
         0,
         {"a", "bad\xff"},
         ""},
        {"storage check of nothing is the check's to refuse",
         {"tarnex", "--check"},
         Action::kCheckStorage,
         0,
         {},
         ""},
        {"delete", {"tarnex", "--delete", "a", "b"}, Action::kDelete, 0, {"a", "b"}, ""},
        {"delete takes -- and names like options",
         {"tarnex", "--delete", "-y", "--", "-v", "--yes"},
         Action::kDelete,
         0,
         {"-v", "--yes"},
         ""},
        {"delete of nothing", {"tarnex", "--delete", "-y"}, Action::kFail, 2, {}, "at least one"},
        {"delete and check together",
         {"tarnex", "--delete", "--check", "a"},
         Action::kFail,
         2,
         {},
         "cannot be given with --check"},
        {"--yes without --delete", {"tarnex", "--yes", "a"}, Action::kFail, 2, {}, "--delete"},
        {"delete and free-space wipe together",
         {"tarnex", "--delete", "--wipe-free-space", "a"},
         Action::kFail,
         2,
         {},
         "--wipe-free-space"},
        {"help shows the delete's usage",
         {"tarnex", "--help"},
         Action::kPrint,
         0,
         {},
         "tarnex --delete [-y] [-v|-q] [--verify=MODE] [--report=FILE [--sign=KEY]] [--] PATH..."},
        {"a dry run of a tree",
         {"tarnex", "--delete", "-r", "--dry-run", "a"},
         Action::kDelete,
         0,
         {"a"},
         ""},
        {"a dry run writes no report",
         {"tarnex", "--delete", "--dry-run", "--report=-", "a"},
         Action::kFail,
         2,
         {},
         "--dry-run changes nothing"},
        {"quiet is not verbose",
         {"tarnex", "--delete", "-qv", "a"},
         Action::kFail,
         2,
         {},
         "--quiet cannot be given with --verbose"},
        {"resume for programs", {"tarnex", "--resume", "--json"}, Action::kResume, 0, {}, ""},
        {"a verify mode that is none of the three",
         {"tarnex", "--delete", "--verify=most", "a"},
         Action::kFail,
         2,
         {},
         "sample, full or none"},
        {"a report of no file",
         {"tarnex", "--delete", "--report=", "a"},
         Action::kFail,
         2,
         {},
         "- for"},
        {"the Trash needs no path", {"tarnex", "--delete", "--trash"}, Action::kDelete, 0, {}, ""},
        {"-r without --delete",
         {"tarnex", "-r", "a"},
         Action::kFail,
         2,
         {},
         "--recursive goes with"},
        {"the journal pass after a tree",
         {"tarnex", "--delete", "-r", "--clean-journal", "a"},
         Action::kDelete,
         0,
         {"a"},
         ""},
        {"the journal pass needs a tree",
         {"tarnex", "--delete", "--clean-journal", "a"},
         Action::kFail,
         2,
         {},
         "--clean-journal goes with --delete -r or --trash"},
        {"resume", {"tarnex", "--resume"}, Action::kResume, 0, {}, ""},
        {"resume takes no files", {"tarnex", "--resume", "a"}, Action::kFail, 2, {}, "no files"},
        {"resume is no delete",
         {"tarnex", "--resume", "--delete", "a"},
         Action::kFail,
         2,
         {},
         "no other mode"},
        {"free-space wipe",
         {"tarnex", "--wipe-free-space", "/mnt"},
         Action::kWipeFreeSpace,
         0,
         {"/mnt"},
         ""},
        {"free-space wipe of no directory",
         {"tarnex", "--wipe-free-space"},
         Action::kFail,
         2,
         {},
         "--wipe-free-space needs one directory"},
        {"free-space wipe of two directories",
         {"tarnex", "--wipe-free-space", "a", "b"},
         Action::kFail,
         2,
         {},
         "needs one directory"},
        {"free-space wipe with a check",
         {"tarnex", "--wipe-free-space", "--check", "a"},
         Action::kFail,
         2,
         {},
         "--wipe-free-space cannot be given with --check"},
        {"free-space wipe with a report",
         {"tarnex", "--wipe-free-space", "--report=out.json", "/mnt"},
         Action::kWipeFreeSpace,
         0,
         {"/mnt"},
         ""},
        {"free-space wipe with a report of no file",
         {"tarnex", "--wipe-free-space", "--report=", "/mnt"},
         Action::kFail,
         2,
         {},
         "--report needs a FILE"},
        {"help gives every mode's usage",
         {"tarnex", "--help"},
         Action::kPrint,
         0,
         {},
         "tarnex --delete-folder DIR\n       tarnex --check [--json] [--] PATH...\n"},
        {"help gives the free-space wipe's usage",
         {"tarnex", "--help"},
         Action::kPrint,
         0,
         {},
         "tarnex --wipe-free-space [-y] [--report=FILE [--sign=KEY]] [--] DIR\n"},
        {"a report without a wipe",
         {"tarnex", "--report", "r", "a"},
         Action::kFail,
         2,
         {},
         "--report needs --delete or --wipe-free-space"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.exit_code, c.exit_code);
        EXPECT_EQ(line.paths, c.paths);
        EXPECT_NE(line.output.find(c.output_contains), std::string::npos) << line.output;
        if (c.action == Action::kFail) {
            // One line of what was wrong and one of where to look, never the whole help.
            EXPECT_EQ(std::count(line.output.begin(), line.output.end(), '\n'), 2) << line.output;
            EXPECT_TRUE(line.output.ends_with("\nTry 'tarnex --help'.\n")) << line.output;
        }
        if (c.action == Action::kOpenWindow || c.action == Action::kCheckStorage ||
            c.action == Action::kDelete || c.action == Action::kWipeFreeSpace) {
            EXPECT_TRUE(line.output.empty());
        }
    }
    EXPECT_EQ(ParseCommandLine({"tarnex", "--help"}).output.find("worker"), std::string::npos);
    const CommandLine flags = ParseCommandLine({"tarnex", "--delete", "-y", "-v", "x"});
    EXPECT_TRUE(flags.yes && flags.verbose);
    EXPECT_FALSE(ParseCommandLine({"tarnex", "--delete", "x"}).yes);
    const CommandLine reported =
        ParseCommandLine({"tarnex", "--delete", "--verify=full", "--report", "-", "x"});
    EXPECT_EQ(reported.verify, VerifyMode::kFull);
    for (const char* flags : {"-ry", "-Ry", "--recursive"}) {
        const CommandLine folders = ParseCommandLine({"tarnex", "--delete", flags, "d"});
        EXPECT_TRUE(folders.recursive) << flags;
        EXPECT_FALSE(folders.trash);
        EXPECT_FALSE(folders.clean_journal);
    }
    EXPECT_TRUE(
        ParseCommandLine({"tarnex", "--delete", "--trash", "--clean-journal"}).clean_journal);
    EXPECT_EQ(reported.report, "-");
    EXPECT_EQ(ParseCommandLine({"tarnex", "--delete", "x"}).verify, VerifyMode::kSample);
}

// A missing --yes is not a parse error: the table accepts "--wipe-free-space /mnt" as it stands.
// The result merely carries the flag, false unless given.
TEST(CommandLineTest, TheFreeSpaceWipeAsksUnlessToldYes) {
    EXPECT_FALSE(ParseCommandLine({"tarnex", "--wipe-free-space", "d"}).yes);
    EXPECT_TRUE(ParseCommandLine({"tarnex", "--wipe-free-space", "--yes", "d"}).yes);
}

TEST(CommandLineTest, TheFreeSpaceWipesReportIsTheFileGivenByItsBytes) {
    // An empty report means the option was absent. It cannot also mean an empty name, because the
    // table has "--report=" fail.
    EXPECT_EQ(ParseCommandLine({"tarnex", "--wipe-free-space", "d"}).report, "");
    EXPECT_EQ(ParseCommandLine({"tarnex", "--wipe-free-space", "--report=-", "d"}).report, "-");
    // The dot ends the hex escape. A digit or a letter from a to f right after \xff would be read
    // as part of it.
    EXPECT_EQ(
        ParseCommandLine({"tarnex", "--wipe-free-space", "--report", "r\xff.json", "d"}).report,
        "r\xff.json");
}

// Only the Trash has dates to go by, and a number that is not plainly one
// is no age: a mistake must never widen what is destroyed.
TEST(CommandLineTest, TheTrashByAgeTakesAPlainNumberOfDays) {
    const CommandLine timer = ParseCommandLine(
        {"tarnex", "--delete", "--trash", "--older-than", "30", "--yes", "--scheduled"});
    EXPECT_EQ(timer.action, Action::kDelete);
    EXPECT_TRUE(timer.trash && timer.yes && timer.scheduled);
    EXPECT_EQ(timer.older_than_days, 30u);
    EXPECT_EQ(ParseCommandLine({"tarnex", "--delete", "--trash", "--older-than=0"}).older_than_days,
              0u);
    EXPECT_FALSE(ParseCommandLine({"tarnex", "--delete", "--trash"}).older_than_days);
    const struct {
        Strings arguments;
        std::string error;
    } mistakes[] = {
        {{"--delete", "-r", "d", "--older-than", "3"}, "--older-than goes with --delete --trash"},
        {{"--trash", "--older-than", "3"}, "--trash goes with --delete"},
        {{"--delete", "--trash", "--scheduled"}, "--scheduled goes with --older-than"},
        {{"--delete", "--trash", "--older-than", "3", "--scheduled", "--report=r"},
         "leave out --report"},
        {{"--delete", "--trash", "--older-than", "-3"}, "not '-3'"},
        {{"--delete", "--trash", "--older-than", "+3"}, "not '+3'"},
        {{"--delete", "--trash", "--older-than", " 3"}, "not '\\x203'"},
        {{"--delete", "--trash", "--older-than", "3d"}, "not '3d'"},
        {{"--delete", "--trash", "--older-than", "2.5"}, "not '2.5'"},
        {{"--delete", "--trash", "--older-than", ""}, "not ''"},
        {{"--delete", "--trash", "--older-than", "36501"}, "up to 36500"},
        {{"--delete", "--trash", "--older-than", "99999999999"}, "up to 36500"},
        {{"--delete", "--trash", "--older-than", "3\n2"}, "not '3\\n2'"},
    };
    for (const auto& c : mistakes) {
        SCOPED_TRACE(c.error);
        Strings arguments = c.arguments;
        arguments.insert(arguments.begin(), "tarnex");
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_EQ(line.action, Action::kFail);
        EXPECT_EQ(line.exit_code, 2);
        EXPECT_NE(line.output.find(c.error), std::string::npos) << line.output;
        EXPECT_EQ(std::count(line.output.begin(), line.output.end(), '\n'), 2) << line.output;
    }
    EXPECT_NE(
        ParseCommandLine({"tarnex", "--help"})
            .output.find("tarnex --delete --trash --older-than DAYS [-y] [-v] [--scheduled]\n"),
        std::string::npos);
}

// ArgumentText turns bytes into a QString and ArgumentBytes must undo it exactly. File names on
// Linux need not be valid UTF-8, and a name changed on the way would point to another file or to
// none.
TEST(ArgumentTextTest, EveryByteStringComesBackExactly) {
    // The rejected forms sit right at the edges of UTF-8. C0 AF carries the bits of 0x2F, a slash
    // spelled in two bytes; ED A0 80 works out to U+D800, the first surrogate; F4 90 80 80 gives
    // 0x110000, one past the last code point. Each string is built from a literal and would stop
    // at a zero byte, so such a case would need an explicit length.
    const std::string cases[] = {
        "plain",
        "caf\xc3\xa9",              // valid two-byte sequence
        "\xf0\x9f\x98\x80",         // valid four-byte sequence
        "bad\xff\xfe name",         // bytes that never begin a sequence
        "\xc3",                     // sequence cut short at the end
        "\xc3(",                    // lead byte without its continuation
        "\xc0\xaf",                 // overlong form of '/'
        "\xed\xa0\x80",             // an encoded surrogate
        "\xf4\x90\x80\x80",         // above U+10FFFF
        "\xe2\x82",                 // three-byte sequence cut short
        "mixed \xe2\x82\xac \x80",  // valid and invalid together
    };
    for (const std::string& bytes : cases) {
        // PrintToString escapes the unprintable bytes, which keeps the trace readable for input
        // that is not valid text.
        SCOPED_TRACE(::testing::PrintToString(bytes));
        EXPECT_EQ(ArgumentBytes(ArgumentText(bytes)), bytes);
    }
    // Valid text reads as itself; invalid bytes never become a shared
    // replacement character that would make two names one.
    EXPECT_EQ(ArgumentText("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_NE(ArgumentText("\xff"), ArgumentText("\xfe"));
    // QString::fromUtf8 would put U+FFFD here, and the original byte could no longer be recovered
    // from it.
    EXPECT_FALSE(ArgumentText("\xff").contains(QChar::ReplacementCharacter));
}

}  // namespace
}  // namespace tarnex
