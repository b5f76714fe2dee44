// Work that a few threads share, each taking the next block of it: for the
// looks at many files, which spend their time waiting for the system.
#pragma once

#include <cstddef>
#include <functional>

namespace tarnex {

// How many threads share `items`, one for every `per_thread` of them: at
// least one, at most the processors and `most`.
std::size_t ThreadsFor(std::size_t items, std::size_t per_thread, std::size_t most = 8);

// Which descriptor table the threads that share work open their files in.
enum class WorkDescriptors {
    // The process's one table, in which a descriptor one thread opens may
    // be kept and used by the others.
    kShared,
    // Each added thread a copy of its own (the caller keeps the process's):
    // every open and close of a thread then takes a lock no other thread
    // waits at, which for a million files is a fifth of the time. For work
    // whose descriptors never outlive it; those open when the threads start
    // stay open in the copies until the threads end, and the caller waits
    // for every copy before it opens any file of its share.
    kOwnTable,
};

// Runs `work` on this thread and on `threads - 1` more, and returns once all
// have ended. A thread the system will not give leaves its share to the
// others, so `work` must take its blocks until none is left.
void ShareWork(std::size_t threads, const std::function<void()>& work,
               WorkDescriptors descriptors = WorkDescriptors::kShared);

}  // namespace tarnex
