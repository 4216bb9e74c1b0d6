/*
 * Keeps a table of functions for each frame phase, filled by the constructors of `FrameStage`
 * objects and run by rising order.
 */
#include "engine/Scene/FrameStage.h"

#include <map>

#include "engine/Core/Guard.h"

namespace engine {
namespace {

std::multimap<int, void (*)()>& stagesOf(FramePhase phase) {
    // Made on first use, so a static stage in another source file can register whichever file is
    // initialised first.
    static std::multimap<int, void (*)()> stages[static_cast<int>(FramePhase::Finish) + 1];
    return stages[static_cast<int>(phase)];
}

}  // namespace

FrameStage::FrameStage(FramePhase phase, void (*run)(), int order) {
    stagesOf(phase).emplace(order, run);
}

void FrameStage::runAll(FramePhase phase) {
    for (const auto& [order, run] : stagesOf(phase)) guarded(nullptr, "A stage of the frame", run);
}

}  // namespace engine
