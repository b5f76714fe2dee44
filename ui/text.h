// How names and captions look on screen.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

class QFontMetrics;

namespace tarnex {

// The text form of a name kept as bytes, made so that two different names
// never look the same: the user confirms what is shown, so it must name one
// file only. Valid UTF-8 is shown as it stands, except:
//   a backslash                      \\  (so no name can fake an escape)
//   a byte that is not valid UTF-8   \xE9
//   newline, tab, carriage return    \n \t \r
//   other C0 controls and DEL        \x01 ... \x1F, \x7F
//   a space at the start or the end  \x20
//   C1 controls, line and paragraph  \u0085, \u2028, \u202E ... (four hex
//   separators, format characters    digits, or \U and eight beyond U+FFFF)
//   such as bidi overrides and
//   zero-width spaces
// The hex digits are upper case. Each escape reads back to one byte or one
// character, so the text can be turned back into the bytes exactly.
QString DisplayText(std::string_view bytes);

// `text` broken into lines no wider than `width` pixels in `metrics`, the
// lines joined with '\n'; a '\n' already in the text starts a new line.
// Lines break at spaces where a word fits on a line of its own; a word that
// does not (a long path has few spaces) is broken after its last '/' that
// fits, or else after the last character that fits, so nothing runs past the
// width. Removing the added line breaks gives back `text`.
QString WrapText(const QString& text, const QFontMetrics& metrics, int width);

// Arial, which fontconfig resolves to Liberation Sans with the same metrics.
inline QFont ArialFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace tarnex
