#include "core/shared_work.h"

#include <algorithm>
#include <atomic>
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
    // How many helpers have their own table: the caller starts its share
    // only then, since a copy made while it holds a file open would keep
    // that file open (and a lease taken on it) until the copy's thread ends.
    std::atomic<std::size_t> copied{0};
    for (std::size_t i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back([&work, &copied, descriptors] {
                if (descriptors == WorkDescriptors::kOwnTable) {
                    // Without a copy of its own the thread shares the table,
                    // only more slowly.
                    static_cast<void>(posix::UnshareDescriptorTable());
                    copied.fetch_add(1);
                    copied.notify_all();
                }
                work();
            });
        } catch (const std::system_error&) {
            break;  // the threads there are do the work
        }
    }
    if (descriptors == WorkDescriptors::kOwnTable) {
        for (std::size_t seen = copied.load(); seen < helpers.size(); seen = copied.load()) {
            copied.wait(seen);
        }
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

}  // namespace tarnex
