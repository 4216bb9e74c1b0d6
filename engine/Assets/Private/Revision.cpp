/*
 * Counts up atomically from 1, so concurrent callers get different numbers.
 */
#include "engine/Assets/Private/Revision.h"

#include <atomic>

namespace engine {

std::uint32_t nextRevision() {
    static std::atomic<std::uint32_t> latest = 0;
    return ++latest;
}

}  // namespace engine
