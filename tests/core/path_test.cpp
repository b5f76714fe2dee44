/*
 * Runs tables of paths through the split and join functions and compares the resulting strings
 * byte for byte. SplitPath, ParentOf and BaseName are checked on the same rows, so the three have
 * to agree with one another.
 */
#include "core/path.h"

#include <gtest/gtest.h>

namespace tarnex {
namespace {

TEST(Path, SplitsAsTheSystemResolves) {
    struct Case {
        std::string path, directory, name;
        // True only where a name comes before the slashes: "dir/a//" sets it, while "/" and "///"
        // are all root and do not.
        bool trailing_slash;
        // Differs from the name for the root alone, where the name is empty but BaseName gives
        // "/".
        std::string base_name;
    };
    const Case cases[] = {
        {"a", ".", "a", false, "a"},
        {"dir/a", "dir", "a", false, "a"},
        {"/a", "/", "a", false, "a"},
        {"//x", "/", "x", false, "x"},
        {"/etc//passwd", "/etc", "passwd", false, "passwd"},
        {"/etc/passwd/", "/etc", "passwd", true, "passwd"},
        {"dir/a//", "dir", "a", true, "a"},
        {"/", "/", "", false, "/"},
        {"///", "/", "", false, "/"},
        {"", ".", "", false, ""},
        {".", ".", ".", false, "."},
        {"..", ".", "..", false, ".."},
        {"dir/.", "dir", ".", false, "."},
        {"/..", "/", "..", false, ".."},
        {"./~", ".", "~", false, "~"},
        // Bytes that are not UTF-8 pass untouched, a lone continuation byte included.
        {"\xff\xfe/\x80name", "\xff\xfe", "\x80name", false, "\x80name"},
        {"d\xc3/\xe9\xe9/", "d\xc3", "\xe9\xe9", true, "\xe9\xe9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("path \"" + c.path + "\"");
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.directory, c.directory);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.trailing_slash, c.trailing_slash);
        EXPECT_EQ(ParentOf(c.path), c.directory);
        EXPECT_EQ(BaseName(c.path), c.base_name);
    }
}

TEST(Path, JoinsWithOneSlash) {
    struct Case {
        std::string directory, name, joined;
    };
    const Case cases[] = {
        {"/", "a", "/a"},
        {"/tmp/x", "a", "/tmp/x/a"},
        {"/tmp/x/", "a", "/tmp/x/a"},
        {"\xff", "\x80", "\xff/\x80"},
    };
    for (const Case& c : cases) {
        // A slash is added only where the directory does not end in one, so "/" and "/tmp/x/" gain
        // no second.
        EXPECT_EQ(JoinPath(c.directory, c.name), c.joined) << c.directory << " + " << c.name;
    }
}

}  // namespace
}  // namespace tarnex
