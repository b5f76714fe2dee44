#include "core/file_state.h"

#include <array>
#include <cstddef>

// Marks each sentence for the translators' tools, which read this table for
// the front ends; here a sentence is its English text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace tarnex {
namespace {

using enum FileState;
using enum Overwritten;
using P = FilePlace;
using M = ModeLeft;

// In the order of the enum, so that a state finds its row by its value.
constexpr std::array<FileStateRow, 18> kRows{{
    {kUnknown, "unknown", P::kNone, kNothing, kCut, M::kAny, ""},
    {kUnchanged, "unchanged", P::kOwnName, kNothing, kNothing, M::kAsItWas,
     QT_TRANSLATE_NOOP("FailureText", "Nothing was changed.")},
    {kModeWidened, "mode-widened", P::kOwnName, kNothing, kNothing, M::kWidened,
     QT_TRANSLATE_NOOP(
         "FailureText",
         "Nothing was changed, except that the file's owner may now read and write it.")},
    {kNamedFirstNotOverwritten, "named-first-not-overwritten", P::kFirstName, kNothing, kNothing,
     M::kAny,
     QT_TRANSLATE_NOOP("FailureText",
                       "The file is now named ~~~~~~~~.~~~ and has not been overwritten.")},
    {kNamedLastNotOverwritten, "named-last-not-overwritten", P::kLastName, kNothing, kNothing,
     M::kAny,
     QT_TRANSLATE_NOOP("FailureText", "The file is now named ~ and has not been overwritten.")},
    {kNamedLastPartlyOverwritten, "named-last-partly-overwritten", P::kLastName, kPartly, kPartly,
     M::kAny,
     QT_TRANSLATE_NOOP("FailureText", "The file is now named ~ and has been partly overwritten.")},
    // Cut to zero under a throwaway name reads as overwritten: the name
    // tells the user where to look, the cut adds nothing for them.
    {kNamedLastOverwritten, "named-last-overwritten", P::kLastName, kWhole, kCut, M::kAny,
     QT_TRANSLATE_NOOP("FailureText", "The file is now named ~ and has been overwritten.")},
    {kMovedNotOverwritten, "moved-not-overwritten", P::kMoved, kNothing, kNothing, M::kAny,
     QT_TRANSLATE_NOOP(
         "FailureText",
         "The file has not been overwritten; another program has taken it away from the name it "
         "had.")},
    {kMovedOverwritten, "moved-overwritten", P::kMoved, kPartly, kWhole, M::kAny,
     QT_TRANSLATE_NOOP(
         "FailureText",
         "The file has been overwritten; another program has taken it away from the name it had.")},
    {kDestroyed, "destroyed", P::kErased, kNothing, kCut, M::kAny,
     QT_TRANSLATE_NOOP(
         "FailureText",
         "The file's contents were destroyed and its name is gone; only the clean-up of the last "
         "temporary name failed.")},
    {kModeChanged, "mode-changed", P::kOwnName, kNothing, kNothing, M::kChanged,
     QT_TRANSLATE_NOOP("FailureText", "Nothing was changed, except the file's permissions.")},
    {kOwnNamePartlyOverwritten, "own-name-partly-overwritten", P::kOwnName, kPartly, kPartly,
     M::kAny,
     QT_TRANSLATE_NOOP("FailureText",
                       "The file still has its name and has been partly overwritten.")},
    {kOwnNameOverwritten, "own-name-overwritten", P::kOwnName, kWhole, kWhole, M::kAny,
     QT_TRANSLATE_NOOP("FailureText", "The file still has its name and has been overwritten.")},
    {kOwnNameEmptied, "own-name-emptied", P::kOwnName, kCut, kCut, M::kAny,
     QT_TRANSLATE_NOOP(
         "FailureText",
         "The file still has its name; it has been overwritten and cut to zero length.")},
    {kNamedFirstPartlyOverwritten, "named-first-partly-overwritten", P::kFirstName, kPartly,
     kPartly, M::kAny,
     QT_TRANSLATE_NOOP("FailureText",
                       "The file is now named ~~~~~~~~.~~~ and has been partly overwritten.")},
    {kNamedFirstOverwritten, "named-first-overwritten", P::kFirstName, kWhole, kCut, M::kAny,
     QT_TRANSLATE_NOOP("FailureText",
                       "The file is now named ~~~~~~~~.~~~ and has been overwritten.")},
    {kMovedEmptied, "moved-emptied", P::kMoved, kCut, kCut, M::kAny,
     QT_TRANSLATE_NOOP(
         "FailureText",
         "The file has been overwritten and cut to zero length, under a name another program gave "
         "it.")},
    {kLostDestroyed, "lost-destroyed", P::kNoName, kNothing, kCut, M::kAny,
     QT_TRANSLATE_NOOP(
         "FailureText",
         "The file's old contents were overwritten and cut to zero length, and no name is left "
         "that leads to them.")},
}};

constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].state) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InEnumOrder(), "a state finds its row by its value");

}  // namespace

const FileStateRow& RowOf(FileState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < kRows.size() ? kRows[index] : kRows[0];
}

FileState StateOf(FilePlace place, Overwritten written, ModeLeft mode) {
    for (const FileStateRow& row : kRows) {
        if (row.place == place && row.least <= written && written <= row.most &&
            (row.mode == ModeLeft::kAny || row.mode == mode)) {
            return row.state;
        }
    }
    return FileState::kUnknown;
}

std::string_view FileStateName(FileState state) {
    return RowOf(state).name;
}

std::string FileStateSentence(FileState state) {
    return std::string(RowOf(state).sentence);
}

}  // namespace tarnex
