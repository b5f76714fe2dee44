// Names as text for people to read, with nothing that could make two names
// look alike or forge a line.
#pragma once

#include <QString>
#include <string_view>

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

}  // namespace tarnex
