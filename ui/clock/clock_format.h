// The date and time the main window's clock shows, in the user's conventions
// as far as a numeric date and an hour:minutes:seconds time can follow them.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tarnex {

// How the clock writes the date and the time. The defaults, used where the
// locale says nothing better, give "12/21/97" and "3:07:09 pm".
struct RegionalSettings {
    // A QDateTime date format made only of d, dd, M, MM, yy or yyyy and
    // literal text, so that the date always fits the clock's field.
    QString date_format = "M/d/yy";
    QString time_separator = ":";
    bool hour_leading_zero = false;
    bool clock_24h = false;
    QString am = "am";
    QString pm = "pm";

    friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

// Reads the conventions off the locale object's own answers (its short date
// and time formats and am/pm texts), so that a system locale whose LC_TIME
// differs from its name is honoured. A part that only repeats the C locale's
// data, or that names months or days in words, keeps its default.
RegionalSettings RegionalSettingsFromLocale(const QLocale& locale);

// The desktop's conventions: those of QLocale::system() as it answers now.
RegionalSettings SystemRegionalSettings();

// Digits are always ASCII, whatever the locale writes them with.
QString ShortDateText(const QDateTime& when, const RegionalSettings& settings);
QString LongTimeText(const QDateTime& when, const RegionalSettings& settings);

}  // namespace tarnex
