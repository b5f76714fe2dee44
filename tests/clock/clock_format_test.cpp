/*
 * Checks the clock's date and time texts in two steps: settings are taken from defaults, a given
 * locale or the system locale, then a fixed moment is formatted with them. Comparing finished
 * texts covers both the reading of the locale and the formatting. The system locale comes from
 * environment variables, so those cases run in child processes that set their own.
 */
#include "ui/clock/clock_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace tarnex {
namespace {

QDateTime At(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

TEST(ClockFormat, DefaultsGiveTheDocumentedExample) {
    const RegionalSettings defaults;
    const QDateTime when = At(1997, 12, 21, 15, 7, 9);
    // The year is cut to two digits and the hour has no leading zero, while minutes and seconds
    // keep theirs: 15:07:09 becomes 3:07:09 pm.
    EXPECT_EQ(ShortDateText(when, defaults), "12/21/97");
    EXPECT_EQ(LongTimeText(when, defaults), "3:07:09 pm");
}

TEST(ClockFormat, TimeOnATwelveAndATwentyFourHourClock) {
    const RegionalSettings twelve;
    RegionalSettings padded_twelve;
    padded_twelve.hour_leading_zero = true;
    RegionalSettings dotted_24h;
    dotted_24h.hour_leading_zero = true;
    dotted_24h.clock_24h = true;
    dotted_24h.time_separator = ".";
    struct Case {
        // Held by reference, so the settings above must outlive the table.
        const RegionalSettings& settings;
        QTime time;
        const char* expected;
    };
    // Covers the turns of the twelve-hour clock: hour 0 is shown as 12 am, 12 stays 12 but pm, and
    // 23 becomes 11 pm. On the 24-hour clock the suffix goes away and hour 0 is shown as 00.
    const Case cases[] = {
        {twelve, QTime(0, 5, 3), "12:05:03 am"},         {twelve, QTime(11, 59, 0), "11:59:00 am"},
        {twelve, QTime(12, 0, 0), "12:00:00 pm"},        {twelve, QTime(23, 59, 59), "11:59:59 pm"},
        {padded_twelve, QTime(13, 0, 0), "01:00:00 pm"}, {dotted_24h, QTime(7, 5, 3), "07.05.03"},
        {dotted_24h, QTime(0, 0, 0), "00.00.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(LongTimeText(QDateTime(QDate(2024, 3, 5), c.time), c.settings), c.expected);
    }
}

// Expected texts checked against each locale's own conventions as Qt's
// CLDR data gives them.
TEST(ClockFormat, LocaleTable) {
    const QDateTime afternoon = At(1997, 12, 21, 15, 7, 9);
    // Single-digit month, day and hour show whether a locale pads them, which the afternoon moment
    // cannot show for the date. For fi_FI the date is 5.3.2024 and the hour a bare 0, yet the
    // minutes are still 05.
    const QDateTime after_midnight = At(2024, 3, 5, 0, 5, 3);
    struct Case {
        QLocale locale;
        QDateTime when;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {QLocale::c(), afternoon, "12/21/97", "3:07:09 pm"},
        {QLocale("en_US"), afternoon, "12/21/97", "3:07:09 PM"},
        {QLocale("en_US"), after_midnight, "3/5/24", "12:05:03 AM"},
        {QLocale("en_GB"), afternoon, "21/12/1997", "15:07:09"},
        {QLocale("en_GB"), after_midnight, "05/03/2024", "00:05:03"},
        {QLocale("de_DE"), afternoon, "21.12.97", "15:07:09"},
        {QLocale("fr_FR"), after_midnight, "05/03/2024", "00:05:03"},
        // Dots between the time fields too, and no leading zeros.
        {QLocale("fi_FI"), after_midnight, "5.3.2024", "0.05.03"},
        {QLocale("da_DK"), afternoon, "21.12.1997", "15.07.09"},
        // The time separator comes from the short format: the long one spells
        // out the units.
        {QLocale("ja_JP"), afternoon, "1997/12/21", "15:07:09"},
        {QLocale("sv_SE"), after_midnight, "2024-03-05", "00:05:03"},
        // A two-character separator and a trailing full stop.
        {QLocale("ko_KR"), afternoon, "97. 12. 21.", "3:07:09 오후"},
        // Quoted text after the year.
        {QLocale("bg_BG"), after_midnight, "5.03.24 г.", "0:05:03"},
        // Only quoted letters between the time fields: ":" stays.
        {QLocale("fr_CA"), afternoon, "1997-12-21", "15:07:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const RegionalSettings s = RegionalSettingsFromLocale(c.locale);
        // The expected texts hold Korean and Cyrillic letters as UTF-8 bytes, hence the explicit
        // decoding.
        EXPECT_EQ(ShortDateText(c.when, s), QString::fromUtf8(c.date));
        EXPECT_EQ(LongTimeText(c.when, s), QString::fromUtf8(c.time));
    }
}

TEST(ClockFormat, TheCLocaleGivesTheDefaults) {
    // Compares the settings themselves, so a difference that the sample texts would not show can
    // still fail here.
    EXPECT_EQ(RegionalSettingsFromLocale(QLocale::c()), RegionalSettings{});
}

// The system locale is read once per process, so each environment runs in a
// fresh child.
void ExpectSystemSettings(const char* lang, const char* lc_time, const char* lc_all,
                          const char* date, const char* time) {
    // This style starts the test program afresh for the child instead of only forking, so a system
    // locale already read by the parent is not carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (const char* name : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES", "LANG"}) {
                // Clears what the tester's own session set. This has to happen before the first
                // use of the system locale, since later changes would not be seen.
                unsetenv(name);
            }
            if (lang) {
                // A null argument leaves its variable unset, which is not the same as setting it
                // to "C".
                setenv("LANG", lang, 1);
            }
            if (lc_time) {
                setenv("LC_TIME", lc_time, 1);
            }
            if (lc_all) {
                setenv("LC_ALL", lc_all, 1);
            }
            const RegionalSettings s = SystemRegionalSettings();
            const QDateTime when = At(1997, 12, 21, 15, 7, 9);
            const QString got = ShortDateText(when, s) + u'|' + LongTimeText(when, s);
            const QString want = QString::fromUtf8(date) + u'|' + QString::fromUtf8(time);
            if (got != want) {
                // The parent sees only the child's exit code and its standard error, so the text
                // is printed there to appear in the failure message.
                std::fprintf(stderr, "got %s\n", qPrintable(got));
                std::exit(1);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ClockFormat, SystemLocaleUsesItsTimeCategory) {
    // The first two calls swap the same pair of locales: LC_TIME wins over LANG each time. In the
    // third, LC_ALL wins over LANG, and "POSIX" gives the same texts as "C". In the last, LANG
    // alone decides.
    ExpectSystemSettings("C", "de_DE.UTF-8", nullptr, "21.12.97", "15:07:09");
    ExpectSystemSettings("de_DE.UTF-8", "C", nullptr, "12/21/97", "3:07:09 pm");
    ExpectSystemSettings("fi_FI.UTF-8", nullptr, "POSIX", "12/21/97", "3:07:09 pm");
    ExpectSystemSettings("en_GB.UTF-8", nullptr, nullptr, "21/12/1997", "15:07:09");
}

}  // namespace
}  // namespace tarnex
