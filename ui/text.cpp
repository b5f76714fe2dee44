#include "ui/text.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <vector>

#include "ui/utf8.h"

namespace tarnex {
namespace {

void AppendHex(QString& out, char32_t value, int digits) {
    out += QString::number(std::uint32_t(value), 16).toUpper().rightJustified(digits, u'0');
}

// Characters that draw nothing, move the text around it or look like a plain
// space: shown, they would make two names look alike.
bool IsUnseen(char32_t c) {
    if ((c >= 0x80 && c <= 0x9F) || c == 0xFEFF) {
        return true;
    }
    switch (QChar::category(c)) {
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Separator_Space:
            return true;
        default:
            return false;
    }
}

void AppendCharacter(QString& out, char32_t c) {
    switch (c) {
        case U'\\':
            out += QLatin1String("\\\\");
            return;
        case U'\n':
            out += QLatin1String("\\n");
            return;
        case U'\t':
            out += QLatin1String("\\t");
            return;
        case U'\r':
            out += QLatin1String("\\r");
            return;
        default:
            break;
    }
    if (c < 0x20 || c == 0x7F) {
        out += QLatin1String("\\x");
        AppendHex(out, c, 2);
    } else if (c != U' ' && IsUnseen(c)) {
        if (c <= 0xFFFF) {
            out += QLatin1String("\\u");
            AppendHex(out, c, 4);
        } else {
            out += QLatin1String("\\U");
            AppendHex(out, c, 8);
        }
    } else if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(char16_t(c));
    }
}

// Width of a line as drawn: spaces at its end take no room.
int LineWidth(const QFontMetrics& metrics, const QString& text, qsizetype from, qsizetype to) {
    while (to > from && text[to - 1] == u' ') {
        --to;
    }
    return metrics.horizontalAdvance(text.mid(from, to - from));
}

void WrapParagraph(const QString& text, const QFontMetrics& metrics, int width,
                   QStringList& lines) {
    // Lines only break between whole characters as the user sees them.
    std::vector<qsizetype> bounds{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        bounds.push_back(at);
    }
    const std::size_t last = bounds.size() - 1;
    const qsizetype n = text.size();
    std::size_t i = 0;
    while (true) {
        const qsizetype start = bounds[i];
        if (i == last && i > 0) {
            return;
        }
        if (i == last || LineWidth(metrics, text, start, n) <= width) {
            lines.push_back(text.mid(start));
            return;
        }
        // The most that fits, and at least one character.
        std::size_t lo = i + 1;
        std::size_t hi = last;
        while (lo < hi) {
            const std::size_t mid = (lo + hi + 1) / 2;
            if (LineWidth(metrics, text, start, bounds[mid]) <= width) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        const std::size_t fits = lo;
        const auto last_break_after = [&](QChar c, std::size_t above) {
            for (std::size_t k = fits; k > above; --k) {
                if (text[bounds[k] - 1] == c) {
                    return k;
                }
            }
            return std::size_t(0);
        };
        std::size_t cut = fits;
        const std::size_t space = last_break_after(u' ', i);
        const qsizetype word_start = space ? bounds[space] : start;
        qsizetype word_end = text.indexOf(u' ', word_start);
        if (word_end < 0) {
            word_end = n;
        }
        if (space && LineWidth(metrics, text, word_start, word_end) <= width) {
            cut = space;
        } else if (const std::size_t slash = last_break_after(u'/', space ? space : i)) {
            cut = slash;
        }
        lines.push_back(text.mid(start, bounds[cut] - start));
        i = cut;
    }
}

}  // namespace

QString DisplayText(std::string_view bytes) {
    QString out;
    out.reserve(qsizetype(bytes.size()));
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Most names are plain ASCII letters, digits and punctuation.
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte > 0x20 && byte < 0x7F && byte != '\\') {
            out += QLatin1Char(char(byte));
            ++at;
            continue;
        }
        char32_t code = 0;
        const int length = DecodeUtf8(bytes, at, code);
        if (length == 0) {
            out += QLatin1String("\\x");
            AppendHex(out, static_cast<unsigned char>(bytes[at]), 2);
            ++at;
            continue;
        }
        // A space at either end of a name would be invisible.
        if (code == U' ' && (at == 0 || at + 1 == bytes.size())) {
            out += QLatin1String("\\x20");
        } else {
            AppendCharacter(out, code);
        }
        at += std::size_t(length);
    }
    return out;
}

QString WrapText(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        WrapParagraph(paragraph, metrics, width, lines);
    }
    return lines.join(u'\n');
}

}  // namespace tarnex
