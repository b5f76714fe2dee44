// Work that a few threads share, each taking the next block of it: for the
// looks at many files, which spend their time waiting for the system.
#pragma once

#include <cstddef>
#include <functional>

namespace tarnex {

// How many threads share `items`, one for every `per_thread` of them: at
// least one, at most the processors and `most`.
std::size_t ThreadsFor(std::size_t items, std::size_t per_thread, std::size_t most = 8);

// Runs `work` on this thread and on `threads - 1` more, and returns once all
// have ended. A thread the system will not give leaves its share to the
// others, so `work` must take its blocks until none is left.
void ShareWork(std::size_t threads, const std::function<void()>& work);

}  // namespace tarnex
