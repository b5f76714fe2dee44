// The glyphs, icons and logo compiled into the program.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace tarnex {

// Registers the compiled resources; they live in a static library, whose
// registration would otherwise be dropped by the linker. Safe to call often.
void InitializeResources();

// The compiled-in PNG at `path`, read as one: guessing its format would
// first load every image plugin Qt has, and the libraries behind them,
// before the window is shown, for formats the program never reads.
QImage ReadCompiledImage(const QString& path);

// The image at `path` (":/glyphs/delete.png"), or its twice-as-large
// "@2x" sibling when a screen is scaled, so glyphs stay crisp at 1.5 and 2.
QPixmap LoadGlyph(const QString& path);

}  // namespace tarnex
