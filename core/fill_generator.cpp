#include "core/secure_delete.h"

namespace tarnex {

std::uint32_t FillGenerator::Next(std::uint32_t n) {
    // Unsigned arithmetic wraps, which is the reduction mod 2^32 the sequence relies on.
    state_ = state_ * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
}

void FillGenerator::Fill(FillBlock& block) {
    for (auto& byte : block) {
        byte = static_cast<std::uint8_t>(Next(256));
    }
}

}  // namespace tarnex
