// How names and captions look on screen.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace tarnex {

// The text form of a name kept as bytes; bytes that are not valid in the
// locale's encoding show as replacement characters.
inline QString DisplayText(std::string_view bytes) {
    return QString::fromLocal8Bit(bytes.data(), qsizetype(bytes.size()));
}

// Arial, which fontconfig resolves to Liberation Sans with the same metrics.
inline QFont ArialFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace tarnex
