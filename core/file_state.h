// Where a failed delete left the file: each state once, with its name in
// reports, the facts the delete tells it by and its English sentence.
#pragma once

#include <string>
#include <string_view>

namespace tarnex {

// Where a failed delete left the file, from what the procedure knows.
enum class FileState {
    kUnknown,  // not a failure of the delete
    kUnchanged,
    kModeWidened,  // nothing else changed
    kNamedFirstNotOverwritten,
    kNamedLastNotOverwritten,
    kNamedLastPartlyOverwritten,
    kNamedLastOverwritten,
    kMovedNotOverwritten,  // another program took the file from the name it had
    kMovedOverwritten,
    kDestroyed,    // only the clean-up of the last name failed
    kModeChanged,  // nothing else changed; FileError's modes say how
    // A rename needed room the disk did not have, so the pass came first.
    kOwnNamePartlyOverwritten,
    kOwnNameOverwritten,
    kOwnNameEmptied,  // overwritten and cut to zero
    kNamedFirstPartlyOverwritten,
    kNamedFirstOverwritten,
    kMovedEmptied,   // overwritten and cut, under a name another program gave it
    kLostDestroyed,  // overwritten and cut, with no name left: gone once closed
};

// The name the file has, as far as the delete knows.
enum class FilePlace {
    kNone,  // no failure of the delete
    kOwnName,
    kFirstName,  // the first throwaway name
    kLastName,   // the last throwaway name, "~"
    kMoved,      // another program took it from the name the delete gave it
    kNoName,     // no name leads to it: gone once the delete closes it
    kErased,     // erased by the delete
};

// How far the overwrite of the file came, in order.
enum class Overwritten { kNothing, kPartly, kWhole, kCut };

// The permission bits of a file the delete did not change otherwise.
enum class ModeLeft {
    kAny,  // not told apart: the state says more than the mode
    kAsItWas,
    kWidened,  // the owner may read and write it now
    kChanged,  // otherwise (a set-group-ID bit the system dropped)
};

// One state: what the reports call it, the facts that make it, and the
// sentence the core words it with (translated by the front ends).
struct FileStateRow {
    FileState state;
    std::string_view name;
    FilePlace place;
    Overwritten least;  // the state covers overwrites from least to most
    Overwritten most;
    ModeLeft mode;
    std::string_view sentence;
};

// The row of a state; a value past the last state reads as kUnknown's.
const FileStateRow& RowOf(FileState state);

// The state of a file the failure left at `place`, overwritten so far.
FileState StateOf(FilePlace place, Overwritten written, ModeLeft mode = ModeLeft::kAsItWas);

// "unchanged", "named-last-partly-overwritten", ...
std::string_view FileStateName(FileState state);

// The sentence that tells the user what a failure left; empty for kUnknown.
std::string FileStateSentence(FileState state);

}  // namespace tarnex
