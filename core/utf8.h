// UTF-8 as names use it: bytes that may or may not be valid text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnex {

// The length of the valid UTF-8 sequence at `at` and its code point, or 0
// when the byte there does not start one (overlong forms, surrogates and
// values past U+10FFFF are not valid).
int DecodeUtf8(std::string_view bytes, std::size_t at, char32_t& code);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace tarnex
