// The names a delete gives the file on its way out, in their order: the
// delete renames to them, and the storage check refuses a file whose
// directory already holds one that is not the file's own.
#pragma once

namespace tarnex {

inline constexpr const char* kFirstName = "~~~~~~~~.~~~";
inline constexpr const char* kLastName = "~";
inline constexpr const char* kThrowawayNames[] = {kFirstName, kLastName};

}  // namespace tarnex
