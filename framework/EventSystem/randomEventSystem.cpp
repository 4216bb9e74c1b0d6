/*
 * Picks one entry, by chance or by a fixed index, and calls it if it is enabled and passes its
 * optional roll.
 */
#include "framework/EventSystem/randomEventSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr int percent = 100;
}

void randomEventSystem::callRandomEvent() {
    if (!randomEventsEnabled) return;
    const int index = useSameIndexValue ? sameIndexValueToUse : Random::range(0, randomEventInfoList.count());
    // An empty list or a fixed index outside it ends here and keeps the previous
    // currentEventIndex.
    if (!randomEventInfoList.hasIndex(index)) return;
    currentEventIndex = index;

    const randomEventInfo& entry = randomEventInfoList[index];
    if (!entry.eventEnabled) return;
    if (showDebugPrint) Log::debug("{}", entry.Name);
    // With a probability of 30, a roll of 12 goes on and a roll of 45 returns.
    if (entry.useProbabilityToActivateEvent &&
        static_cast<float>(Random::range(0, percent)) > entry.probabilityToActivateEvent)
        return;

    // Read before the call, since callbacks may change the list and invalidate the reference.
    const bool disableAfter = entry.disableEventAfterActivation;
    entry.eventToActive();
    if (disableAfter && randomEventInfoList.hasIndex(index)) randomEventInfoList[index].eventEnabled = false;
}

const randomEventSystem::randomEventInfo* randomEventSystem::currentEventInfo() const {
    return randomEventInfoList.hasIndex(currentEventIndex) ? &randomEventInfoList[currentEventIndex] : nullptr;
}

}  // namespace Velmora
