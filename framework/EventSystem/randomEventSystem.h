#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Fires one of its entries, chosen at random, each with an optional chance.
class randomEventSystem : public engine::Component {
public:
    struct randomEventInfo {
        std::string Name;
        bool eventEnabled = true;
        bool disableEventAfterActivation = false;
        bool useProbabilityToActivateEvent = false;
        /// Percent: the entry fires when a draw from 0 to 99 is at most this.
        float probabilityToActivateEvent = 0;
        CallbackList<> eventToActive;
    };

    bool randomEventsEnabled = true;
    bool useSameIndexValue = false;  ///< Always the entry `sameIndexValueToUse`, for testing a scene.
    int sameIndexValueToUse = 0;
    bool showDebugPrint = false;
    List<randomEventInfo> randomEventInfoList;

    void callRandomEvent();

    /// The entry chosen last, or null.
    const randomEventInfo* currentEventInfo() const;

private:
    int currentEventIndex = -1;
};

}  // namespace Velmora
