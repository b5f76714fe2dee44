#include "ui/text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <random>
#include <set>

namespace tarnex {
namespace {

TEST(DisplayTextTest, EscapesWhatWouldHideOrFakeABytes) {
    const std::pair<std::string, const char*> cases[] = {
        {"report.txt", "report.txt"},
        {"caf\xc3\xa9.txt", "caf\xc3\xa9.txt"},  // valid UTF-8 as it stands
        {"caf\xe9.txt", "caf\\xE9.txt"},         // Latin-1, not UTF-8
        {"caf\xe8.txt", "caf\\xE8.txt"},
        {"report\nfinal", "report\\nfinal"},
        {"a\tb\rc", "a\\tb\\rc"},
        {"bell\x01\x1f\x7f", "bell\\x01\\x1F\\x7F"},
        {"back\\slash", "back\\\\slash"},
        {"\\xE9", "\\\\xE9"},                          // four characters, not a byte
        {"\xc0\xaf", "\\xC0\\xAF"},                    // overlong "/"
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xe2\x82", "\\xE2\\x82"},                    // cut short
        {"\xf0\x9f\x98\x80.png", "\xf0\x9f\x98\x80.png"},
        {"\xc2\x85", "\\u0085"},                            // a C1 control
        {"evil\xe2\x80\xaetxt.exe", "evil\\u202Etxt.exe"},  // right-to-left override
        {"zero\xe2\x80\x8bwidth", "zero\\u200Bwidth"},
        {"no\xc2\xa0"
         "break",
         "no\\u00A0break"},
        {"line\xe2\x80\xa8sep", "line\\u2028sep"},
        {"tag\xf3\xa0\x80\x81", "tag\\U000E0001"},
        {" lead and trail ", "\\x20lead and trail\\x20"},
        {"", ""},
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(DisplayText(bytes), QString::fromUtf8(shown)) << bytes;
    }
}

TEST(DisplayTextTest, TwoDifferentNamesNeverLookTheSame) {
    std::set<std::string> names;
    // Every name of up to two bytes.
    names.insert("");
    for (int a = 0; a < 256; ++a) {
        names.insert(std::string(1, char(a)));
        for (int b = 0; b < 256; ++b) {
            names.insert(std::string{char(a), char(b)});
        }
    }
    // Every name of up to five pieces from a set chosen to collide: escapes
    // spelled out, the bytes they stand for, parts of multi-byte sequences.
    const std::vector<std::string> pieces = {"\\",   "x",        "E9",  "\xe9",         "\xc3",
                                             "\xa9", "\xc3\xa9", "u",   "\xe2\x80\xae", " ",
                                             "\n",   "n",        "\x7f"};
    std::vector<std::string> level = {""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> next;
        for (const std::string& stem : level) {
            for (const std::string& piece : pieces) {
                next.push_back(stem + piece);
            }
        }
        names.insert(next.begin(), next.end());
        level = std::move(next);
    }
    std::mt19937 random(13);
    for (int i = 0; i < 20000; ++i) {
        std::string name(random() % 12, '\0');
        for (char& c : name) {
            c = char(random());
        }
        names.insert(name);
    }
    std::map<QString, std::string> shown;
    for (const std::string& name : names) {
        const auto [it, added] = shown.emplace(DisplayText(name), name);
        EXPECT_TRUE(added) << "two names show as " << it->first.toStdString();
        if (!added) {
            break;
        }
    }
}

// Widths are given as the text that just fits, so the table does not
// depend on the font's exact metrics.
TEST(WrapTextTest, BreaksAtSpacesAndInsideWordsThatDoNotFit) {
    const QFontMetrics metrics(ArialFont(13, false));
    struct Case {
        QString text;
        QString fits;  // the widest line allowed
        QStringList lines;
    };
    const Case cases[] = {
        {"Delete.. /tmp/a.txt", "Delete.. /tmp/a.txt", {"Delete.. /tmp/a.txt"}},
        // A word that fits a line of its own moves there.
        {"No files are selected ", "No files are", {"No files are ", "selected "}},
        // A path longer than a line breaks after the last "/" that fits.
        {"Delete.. /home/user/documents/report.txt",
         "Delete.. /home/user/",
         {"Delete.. /home/user/", "documents/", "report.txt"}},
        // Without a "/", after the last character that fits.
        {"mmmmmmmmmm", "mmmm", {"mmmm", "mmmm", "mm"}},
        {"first\nsecond", "first second", {"first", "second"}},
        // Even a line narrower than a character holds one.
        {"wm", "", {"w", "m"}},
    };
    for (const Case& c : cases) {
        const int width = metrics.horizontalAdvance(c.fits);
        EXPECT_EQ(WrapText(c.text, metrics, width), c.lines.join('\n')) << c.text.toStdString();
    }
}

TEST(WrapTextTest, LongPathsAreShownWholeWithinTheWidth) {
    const QFontMetrics metrics(ArialFont(13, false));
    const QString path = "/home/someone/" + QString(60, 'x') + "/" + QString("deep/").repeated(30) +
                         "caf\u00e9 " + QString(200, 'y') + ".txt";
    for (const int width : {40, 150, 512, 960}) {
        const QString wrapped = WrapText("Delete.. " + path, metrics, width);
        QString joined;
        for (const QString& line : wrapped.split('\n')) {
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), width) << line.toStdString();
            joined += line;
        }
        EXPECT_EQ(joined, "Delete.. " + path) << width;
    }
}

}  // namespace
}  // namespace tarnex
