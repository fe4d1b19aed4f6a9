#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

/// Calls `work` once for each index below `count`, on all cores, and returns when all are done. It
/// is for plain data: `work` must not touch the scene, the log or anything else of the running
/// game. If calls throw, one of their exceptions is passed on.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace Engine
