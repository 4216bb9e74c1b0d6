#pragma once

#include <functional>

/// The one pool of worker threads. Work must not touch scene objects or the log.
namespace engine::Workers {

/// Runs `work` on some worker. It must not throw.
void submit(std::function<void()> work);
/// Calls `work` for every index below `count`, on the workers and on this thread, and returns when all are done.
void forEach(int count, const std::function<void(int)>& work);

}  // namespace engine::Workers
