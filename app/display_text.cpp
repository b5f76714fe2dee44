/*
 * Escapes a name's bytes for display in one pass: plain ASCII is copied directly, the rest is
 * decoded as UTF-8 and given to AppendCharacter, and bytes that do not decode become \x escapes.
 */
#include "app/display_text.h"

#include "core/utf8.h"

namespace tarnex {
namespace {

// `digits` is the least width, filled with zeros: 0x1 with 2 digits gives "01".
void AppendHex(QString& out, char32_t value, int digits) {
    out += QString::number(std::uint32_t(value), 16).toUpper().rightJustified(digits, u'0');
}

// Characters that draw nothing, move the text around it or look like a plain
// space: shown, they would make two names look alike.
bool IsUnseen(char32_t c) {
    // Tested by range because the C1 controls have the category Other_Control, which the switch
    // below does not list.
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
        // The plain space is exempt, as its category is Separator_Space; DisplayText has already
        // escaped one at either end.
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
        // QString holds UTF-16, so a character beyond U+FFFF takes two units.
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(char16_t(c));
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
        // Space and backslash are left out because both may need an escape.
        if (byte > 0x20 && byte < 0x7F && byte != '\\') {
            out += QLatin1Char(char(byte));
            ++at;
            continue;
        }
        char32_t code = 0;
        const int length = DecodeUtf8(bytes, at, code);
        if (length == 0) {
            // Steps over a single byte, so decoding resumes at the very next one: the bytes 61 E9
            // 62 give "a\xE9b".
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

}  // namespace tarnex
