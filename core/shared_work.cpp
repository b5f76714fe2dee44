#include "core/shared_work.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

#include "core/posix_calls.h"

namespace tarnex {

std::size_t ThreadsFor(std::size_t items, std::size_t per_thread, std::size_t most) {
    const std::size_t processors = std::max(1U, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min({items / per_thread, processors, most}));
}

void ShareWork(std::size_t threads, const std::function<void()>& work,
               WorkDescriptors descriptors) {
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back([&work, descriptors] {
                if (descriptors == WorkDescriptors::kOwnTable) {
                    // Without a copy of its own the thread shares the table,
                    // only more slowly.
                    static_cast<void>(posix::UnshareDescriptorTable());
                }
                work();
            });
        } catch (const std::system_error&) {
            break;  // the threads there are do the work
        }
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

}  // namespace tarnex
