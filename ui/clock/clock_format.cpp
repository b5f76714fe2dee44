#include "ui/clock/clock_format.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace tarnex {

namespace {

// ---------------------------------------------------------------------------
// Reading Qt's date/time format strings.

// One piece of a Qt format: a field such as "dd" or "AP", or literal text.
struct QtPiece {
    QChar field;    // null for literal text
    int count = 0;  // repetitions of the field letter
    QString text;   // literal text, quotes resolved
    // A separator is literal text that was not quoted and has no letters, so
    // "." and ". " qualify but "'h'" and "г" do not.
    bool plain = false;
};

bool IsQtField(QChar c) {
    switch (c.unicode()) {
        case 'd':
        case 'M':
        case 'y':
        case 'h':
        case 'H':
        case 'm':
        case 's':
        case 'z':
        case 't':
        case 'A':
        case 'a':
            return true;
        default:
            return false;
    }
}

bool IsPlainSeparatorChar(QChar c) {
    return !c.isLetterOrNumber() && !c.isMark() && c != u'\'';
}

void AppendLiteral(std::vector<QtPiece>& pieces, const QString& text, bool plain) {
    if (text.isEmpty()) {
        return;
    }
    if (!pieces.empty() && pieces.back().field.isNull()) {
        pieces.back().text += text;
        pieces.back().plain = pieces.back().plain && plain;
        return;
    }
    pieces.push_back({QChar(), 0, text, plain});
}

// Splits a Qt format into fields and literal runs. Adjacent literal text is
// merged, so a piece between two fields is everything that separates them.
std::vector<QtPiece> ParseQtFormat(const QString& format) {
    std::vector<QtPiece> pieces;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c == u'\'') {
            if (i + 1 < n && format[i + 1] == u'\'') {
                AppendLiteral(pieces, QStringLiteral("'"), false);
                i += 2;
                continue;
            }
            QString quoted;
            ++i;
            while (i < n) {
                if (format[i] == u'\'') {
                    if (i + 1 < n && format[i + 1] == u'\'') {
                        quoted += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                quoted += format[i++];
            }
            AppendLiteral(pieces, quoted, false);
            continue;
        }
        if (IsQtField(c)) {
            if (c == u'A' || c == u'a') {
                // "AP", "ap", "A" and "a" (and mixed-case pairs) are all one
                // am/pm field.
                const bool pair = i + 1 < n && (format[i + 1] == u'P' || format[i + 1] == u'p');
                pieces.push_back({QChar(u'A'), pair ? 2 : 1, {}, false});
                i += pair ? 2 : 1;
                continue;
            }
            qsizetype j = i;
            while (j < n && format[j] == c) {
                ++j;
            }
            pieces.push_back({c, int(j - i), {}, false});
            i = j;
            continue;
        }
        AppendLiteral(pieces, QString(c), IsPlainSeparatorChar(c));
        ++i;
    }
    return pieces;
}

bool IsDateField(QChar f) {
    return f == u'd' || f == u'M' || f == u'y';
}

bool IsClockField(QChar f) {
    return f == u'h' || f == u'H' || f == u'm' || f == u's';
}

// The first unquoted, letter-free run standing between two fields of the
// given kind: the locale's separator for that kind of field.
template <typename IsField>
std::optional<QString> FindSeparator(const std::vector<QtPiece>& pieces, IsField is_field) {
    for (size_t k = 1; k + 1 < pieces.size(); ++k) {
        const QtPiece& p = pieces[k];
        if (p.field.isNull() && p.plain && is_field(pieces[k - 1].field) &&
            is_field(pieces[k + 1].field)) {
            return p.text;
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Writing the clock's own format language.

bool IsSpecialInClockFormat(QChar c) {
    return c.isLetter() || c == u'/' || c == u':' || c == u'"' || c == u'\'';
}

// Text that the clock's formatter will copy unchanged.
QString QuoteLiteral(const QString& text) {
    bool special = false;
    for (QChar c : text) {
        special = special || IsSpecialInClockFormat(c);
    }
    if (!special) {
        return text;
    }
    if (!text.contains(u'\'')) {
        return u'\'' + text + u'\'';
    }
    if (!text.contains(u'"')) {
        return u'"' + text + u'"';
    }
    // Both quote characters: each quote goes inside the other kind.
    QString out;
    for (QChar c : text) {
        out += c == u'\'' ? QStringLiteral("\"'\"") : u'\'' + QString(c) + u'\'';
    }
    return out;
}

// Qt's short date format in the clock's language, the separator written as
// "/". Empty when the format uses something the language cannot show (month
// or day names, eras, times).
std::optional<QString> TranslateDateFormat(const std::vector<QtPiece>& pieces,
                                           const std::optional<QString>& separator) {
    QString out;
    bool any_field = false;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const QtPiece& p = pieces[k];
        if (p.field.isNull()) {
            const bool between_fields = k > 0 && k + 1 < pieces.size() &&
                                        IsDateField(pieces[k - 1].field) &&
                                        IsDateField(pieces[k + 1].field);
            if (between_fields && separator && p.plain && p.text == *separator) {
                out += u'/';
            } else {
                out += QuoteLiteral(p.text);
            }
            continue;
        }
        if (p.field == u'd' && p.count <= 2) {
            out += p.count == 1 ? QStringLiteral("d") : QStringLiteral("dd");
        } else if (p.field == u'M' && p.count <= 2) {
            out += p.count == 1 ? QStringLiteral("m") : QStringLiteral("mm");
        } else if (p.field == u'y' && p.count == 2) {
            out += QStringLiteral("yy");
        } else if (p.field == u'y' && p.count == 4) {
            out += QStringLiteral("yyyy");
        } else {
            return std::nullopt;
        }
        any_field = true;
    }
    if (!any_field) {
        return std::nullopt;
    }
    return out;
}

const QtPiece* FirstHourField(const std::vector<QtPiece>& pieces) {
    for (const QtPiece& p : pieces) {
        if (p.field == u'h' || p.field == u'H') {
            return &p;
        }
    }
    return nullptr;
}

bool HasAmPmField(const std::vector<QtPiece>& pieces) {
    for (const QtPiece& p : pieces) {
        if (p.field == u'A') {
            return true;
        }
    }
    return false;
}

void ReadDateSettings(const QLocale& locale, RegionalSettings& s) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // The C locale's data stands for "no regional settings", not for a
    // convention the user chose.
    if (format == QLocale::c().dateFormat(QLocale::ShortFormat)) {
        return;
    }
    const std::vector<QtPiece> pieces = ParseQtFormat(format);
    const std::optional<QString> separator = FindSeparator(pieces, IsDateField);
    const std::optional<QString> translated = TranslateDateFormat(pieces, separator);
    if (!translated) {
        return;
    }
    s.short_date = *translated;
    if (separator) {
        s.date_separator = *separator;
    }
}

void ReadTimeSettings(const QLocale& locale, RegionalSettings& s) {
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
    const std::vector<QtPiece> short_pieces = ParseQtFormat(short_format);
    const std::vector<QtPiece> long_pieces = ParseQtFormat(long_format);

    std::optional<QString> separator = FindSeparator(short_pieces, IsClockField);
    if (!separator) {
        separator = FindSeparator(long_pieces, IsClockField);
    }
    if (separator) {
        s.time_separator = *separator;
    }

    const std::vector<QtPiece>* hour_source = &short_pieces;
    const QtPiece* hour = FirstHourField(short_pieces);
    if (!hour) {
        hour_source = &long_pieces;
        hour = FirstHourField(long_pieces);
    }
    if (hour) {
        s.hour_leading_zero = hour->count >= 2 ? 1 : 0;
        s.clock_24h = HasAmPmField(*hour_source) ? 0 : 1;
    }

    if (!locale.amText().isEmpty()) {
        s.am = locale.amText();
    }
    if (!locale.pmText().isEmpty()) {
        s.pm = locale.pmText();
    }
}

// ---------------------------------------------------------------------------
// The formatter.

bool StartsWithAmPm(const QString& format, qsizetype i) {
    return format.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0;
}

// Whether an AMPM token comes at or after `from`, skipping quoted text.
bool AmPmFollows(const QString& format, qsizetype from) {
    const qsizetype n = format.size();
    qsizetype i = from;
    while (i < n) {
        const QChar c = format[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = format.indexOf(c, i + 1);
            if (close < 0) {
                return false;
            }
            i = close + 1;
            continue;
        }
        if (StartsWithAmPm(format, i)) {
            return true;
        }
        ++i;
    }
    return false;
}

QString Digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

}  // namespace

RegionalSettings RegionalSettingsFromLocale(const QLocale& locale) {
    RegionalSettings s;
    ReadDateSettings(locale, s);
    ReadTimeSettings(locale, s);
    return s;
}

RegionalSettings SystemRegionalSettings() {
    return RegionalSettingsFromLocale(QLocale::system());
}

QString LongTimeFormat(const RegionalSettings& settings) {
    QString format = settings.hour_leading_zero != 0 ? QStringLiteral("hh") : QStringLiteral("h");
    format += QStringLiteral(":mm:ss");
    if (settings.clock_24h == 0) {
        format += QStringLiteral(" AMPM");
    }
    return format;
}

QString FormatDateTime(const QString& format, const QDateTime& when,
                       const RegionalSettings& settings) {
    const QDate date = when.date();
    const QTime time = when.time();
    QString out;
    // The last token letter seen, lower case: decides whether "m" is a month
    // or the minutes. Separators and quoted text do not change it.
    QChar last_token;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c == u'"' || c == u'\'') {
            qsizetype close = format.indexOf(c, i + 1);
            if (close < 0) {
                close = n;
            }
            out += format.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (c == u'/') {
            out += settings.date_separator;
            ++i;
            continue;
        }
        if (c == u':') {
            out += settings.time_separator;
            ++i;
            continue;
        }
        if (c.isLetter() && StartsWithAmPm(format, i)) {
            out += time.hour() < 12 ? settings.am : settings.pm;
            last_token = u'a';
            i += 4;
            continue;
        }
        const QChar letter = c.toLower();
        if (c.unicode() > 0x7f || !c.isLetter()) {
            out += c;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && format[j].toLower() == letter) {
            ++j;
        }
        const int count = int(j - i);
        switch (letter.unicode()) {
            case 'd':
                out += Digits(date.day(), count >= 2 ? 2 : 1);
                break;
            case 'm':
                if (last_token == u'h') {
                    out += Digits(time.minute(), count >= 2 ? 2 : 1);
                } else {
                    out += Digits(date.month(), count >= 2 ? 2 : 1);
                }
                break;
            case 'y':
                if (count <= 2) {
                    out += Digits(std::abs(date.year()) % 100, 2);
                } else {
                    out += Digits(date.year(), 4);
                }
                break;
            case 'h': {
                int hour = time.hour();
                if (AmPmFollows(format, j)) {
                    hour %= 12;
                    if (hour == 0) {
                        hour = 12;
                    }
                }
                out += Digits(hour, count >= 2 ? 2 : 1);
                break;
            }
            case 's':
                out += Digits(time.second(), count >= 2 ? 2 : 1);
                break;
            default:
                out += format.mid(i, count);
                break;
        }
        last_token = letter;
        i = j;
    }
    return out;
}

QString ShortDateText(const QDateTime& when, const RegionalSettings& settings) {
    return FormatDateTime(settings.short_date, when, settings);
}

QString LongTimeText(const QDateTime& when, const RegionalSettings& settings) {
    return FormatDateTime(LongTimeFormat(settings), when, settings);
}

}  // namespace tarnex
