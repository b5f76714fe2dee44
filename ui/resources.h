// The glyphs, icons and logo compiled into the program.
#pragma once

namespace tarnex {

// Registers the compiled resources; they live in a static library, whose
// registration would otherwise be dropped by the linker. Safe to call often.
void InitializeResources();

}  // namespace tarnex
