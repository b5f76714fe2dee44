// How names and captions look on screen.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "app/display_text.h"

class QFontMetrics;

namespace tarnex {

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
