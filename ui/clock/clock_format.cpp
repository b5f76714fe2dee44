#include "ui/clock/clock_format.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tarnex {
namespace {

// One field of a Qt date or time format ("dd", "MM", "AP"), or the literal
// text between two fields.
struct Piece {
    QChar field;    // null for literal text
    int count = 0;  // how often the field's letter repeats
    QString text;   // literal text as written; only read where `plain`
    // Not quoted and without letters or digits, like ":" or ". ", so that it
    // can be the locale's separator.
    bool plain = false;
};

bool IsField(QChar c) {
    return QStringView(u"dMyhHmsztAa").contains(c);
}

bool IsClockField(QChar c) {
    return QStringView(u"hHms").contains(c);
}

// Splits a Qt format into fields and literal runs; adjacent literal text is
// one piece, so a piece between two fields is all that separates them.
std::vector<Piece> ParseFormat(const QString& format) {
    std::vector<Piece> pieces;
    const auto add_literal = [&pieces](const QString& text, bool plain) {
        if (pieces.empty() || !pieces.back().field.isNull()) {
            pieces.push_back({});
            pieces.back().plain = true;
        }
        pieces.back().text += text;
        pieces.back().plain = pieces.back().plain && plain;
    };
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = format[i];
        qsizetype end = i + 1;
        if (c == u'\'') {
            // Quoted text is never a field nor a separator; an unclosed quote
            // runs to the end.
            const qsizetype close = format.indexOf(u'\'', end);
            end = close < 0 ? n : close + 1;
            add_literal({}, false);
        } else if (c == u'A' || c == u'a') {
            // "AP", "ap", "A" and "a" all show am or pm.
            end += end < n && (format[end] == u'P' || format[end] == u'p') ? 1 : 0;
            pieces.push_back({u'A', int(end - i), {}, false});
        } else if (IsField(c)) {
            while (end < n && format[end] == c) {
                ++end;
            }
            pieces.push_back({c, int(end - i), {}, false});
        } else {
            add_literal(c, !c.isLetterOrNumber() && !c.isMark());
        }
        i = end;
    }
    return pieces;
}

// A date the clock's field can hold: only numeric days, months and years.
bool IsNumericDate(const std::vector<Piece>& pieces) {
    bool any_field = false;
    for (const Piece& p : pieces) {
        if (p.field.isNull()) {
            continue;
        }
        const bool numeric = p.field == u'd' || p.field == u'M'
                                 ? p.count <= 2
                                 : p.field == u'y' && (p.count == 2 || p.count == 4);
        if (!numeric) {
            return false;
        }
        any_field = true;
    }
    return any_field;
}

// The first plain literal that stands between two fields of the clock.
std::optional<QString> TimeSeparator(const std::vector<Piece>& pieces) {
    for (size_t k = 1; k + 1 < pieces.size(); ++k) {
        if (pieces[k].plain && IsClockField(pieces[k - 1].field) &&
            IsClockField(pieces[k + 1].field)) {
            return pieces[k].text;
        }
    }
    return std::nullopt;
}

void ReadDate(const QLocale& locale, RegionalSettings& s) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // The C locale's data stands for "no regional settings", not for a
    // convention the user chose.
    if (format != QLocale::c().dateFormat(QLocale::ShortFormat) &&
        IsNumericDate(ParseFormat(format))) {
        s.date_format = format;
    }
}

void ReadTime(const QLocale& locale, RegionalSettings& s) {
    const QLocale c = QLocale::c();
    const QString short_format = locale.timeFormat(QLocale::ShortFormat);
    const QString long_format = locale.timeFormat(QLocale::LongFormat);
    if (short_format == c.timeFormat(QLocale::ShortFormat) &&
        long_format == c.timeFormat(QLocale::LongFormat) && locale.amText() == c.amText() &&
        locale.pmText() == c.pmText()) {
        return;
    }
    // The short format is the closest to the clock's hour:minutes:seconds; the
    // long one often spells the units out ("H時mm分ss秒") and is only the
    // fallback.
    const std::vector<Piece> formats[] = {ParseFormat(short_format), ParseFormat(long_format)};
    for (const std::vector<Piece>& pieces : formats) {
        if (const std::optional<QString> separator = TimeSeparator(pieces)) {
            s.time_separator = *separator;
            break;
        }
    }
    for (const std::vector<Piece>& pieces : formats) {
        const auto hour = std::find_if(pieces.begin(), pieces.end(), [](const Piece& p) {
            return p.field == u'h' || p.field == u'H';
        });
        if (hour != pieces.end()) {
            s.hour_leading_zero = hour->count >= 2;
            s.clock_24h = std::none_of(pieces.begin(), pieces.end(),
                                       [](const Piece& p) { return p.field == u'A'; });
            break;
        }
    }
    if (!locale.amText().isEmpty()) {
        s.am = locale.amText();
    }
    if (!locale.pmText().isEmpty()) {
        s.pm = locale.pmText();
    }
}

QString Digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

}  // namespace

RegionalSettings RegionalSettingsFromLocale(const QLocale& locale) {
    RegionalSettings s;
    ReadDate(locale, s);
    ReadTime(locale, s);
    return s;
}

RegionalSettings SystemRegionalSettings() {
    return RegionalSettingsFromLocale(QLocale::system());
}

QString ShortDateText(const QDateTime& when, const RegionalSettings& settings) {
    // The C locale writes the fields with ASCII digits.
    return QLocale::c().toString(when.date(), settings.date_format);
}

QString LongTimeText(const QDateTime& when, const RegionalSettings& settings) {
    const QTime time = when.time();
    const int hour = settings.clock_24h ? time.hour() : (time.hour() + 11) % 12 + 1;
    QString text = Digits(hour, settings.hour_leading_zero ? 2 : 1) + settings.time_separator +
                   Digits(time.minute(), 2) + settings.time_separator + Digits(time.second(), 2);
    if (!settings.clock_24h) {
        text += u' ' + (time.hour() < 12 ? settings.am : settings.pm);
    }
    return text;
}

}  // namespace tarnex
