// The glyphs, icons and logo compiled into the program.
#pragma once

#include <QPixmap>
#include <QString>

namespace tarnex {

// Registers the compiled resources; they live in a static library, whose
// registration would otherwise be dropped by the linker. Safe to call often.
void InitializeResources();

// The image at `path` (":/glyphs/delete.png"), or its twice-as-large
// "@2x" sibling when a screen is scaled, so glyphs stay crisp at 1.5 and 2.
QPixmap LoadGlyph(const QString& path);

}  // namespace tarnex
