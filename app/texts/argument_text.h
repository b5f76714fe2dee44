// Command-line arguments as text without losing a byte. Names on Linux are
// bytes, and Qt's decoding turns every byte that is not valid UTF-8 into the
// same replacement character; here each such byte becomes a lone surrogate
// of its own (U+DC80 to U+DCFF), which no valid text contains, so the exact
// bytes come back from the text.
#pragma once

#include <QString>
#include <string>

namespace tarnex {

QString ArgumentText(const std::string& bytes);
// The exact inverse of ArgumentText.
std::string ArgumentBytes(const QString& text);

}  // namespace tarnex
