/*
 * Spreads the calls over threads that each draw the next index from one atomic counter, so no
 * share is fixed in advance.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Engine {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr std::size_t MostThreads = 8;
    // An unknown core count reads as 0, which leaves all the work to the caller.
    const std::size_t threads =
        std::min({count, MostThreads, std::size_t(std::thread::hardware_concurrency())});
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    // Declared after `next` and `takeTurns`, so that if the caller's own turn throws, running
    // helpers end before what they refer to.
    std::vector<std::future<void>> helpers;
    while (helpers.size() + 1 < threads) {
        helpers.push_back(std::async(std::launch::async | std::launch::deferred, takeTurns));
    }
    takeTurns();
    for (std::future<void>& helper : helpers) {
        helper.get();
    }
}

}  // namespace Engine
