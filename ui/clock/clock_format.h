#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tarnex {

// The clock's date and time conventions, named after the keys the clock was
// first configured with. Each default is what the clock uses when the desktop
// gives nothing better.
struct RegionalSettings {
    QString short_date = "m/d/yy";  // sShortDate
    QString date_separator = "/";   // sDate
    QString time_separator = ":";   // sTime
    int hour_leading_zero = 0;      // iTLZero
    int clock_24h = 0;              // iTime
    QString am = "am";              // s1159
    QString pm = "pm";              // s2359

    friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

// Reads the conventions off the locale object's own answers (its formats and
// am/pm texts), so a system locale whose LC_TIME differs from its name is
// honoured. A part that only repeats the C locale's data, or cannot be
// expressed in the clock's format language, keeps its defaults.
RegionalSettings RegionalSettingsFromLocale(const QLocale& locale);

// The desktop's conventions: those of QLocale::system() as it answers now.
RegionalSettings SystemRegionalSettings();

// "h" or "hh", then ":mm:ss", then " AMPM" on a 12-hour clock.
QString LongTimeFormat(const RegionalSettings& settings);

// Formats `when` with the clock's own format language:
//   d dd        day, at least one / exactly two digits
//   m mm        month; minutes when the previous token was an hour
//   yy yyyy     year, last two digits / four digits
//   h hh        hour; on a 12-hour clock when AMPM comes later in the format
//   s ss        seconds
//   AMPM        the am or pm text
//   / :         the date / time separator
//   "x" 'x'     literal text
// Token letters are matched without regard to case; everything else is
// copied as it stands.
QString FormatDateTime(const QString& format, const QDateTime& when,
                       const RegionalSettings& settings);

QString ShortDateText(const QDateTime& when, const RegionalSettings& settings);
QString LongTimeText(const QDateTime& when, const RegionalSettings& settings);

}  // namespace tarnex
