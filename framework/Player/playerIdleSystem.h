#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// One idle variation: its event shows it (an animator parameter, a pose) for `duration` seconds.
struct idleInfo {
    std::string Name;
    bool currentState = false;  ///< The variation is showing.
    float duration = 0;  ///< Seconds.
    CallbackList<> eventToSetIdle;
};

/// Cycles a standing character through its idle variations, in order or at random, and pauses the cycle while
/// the player gives movement input; when the input stops, the cycle starts again from the first variation.
class playerIdleSystem : public engine::Component {
public:
    bool idleEnabledAtStart = true;
    bool idleActive = false;  ///< The cycle is on, also while input pauses it.
    int currentIdleInfoIndex = 0;
    bool playRandomIdle = false;
    List<idleInfo> idleInfoList;
    CallbackList<> eventOnStartIdle;
    CallbackList<> eventOnStopIdle;
    Ref<playerController> mainPlayerController;

    void activateIdle();
    void deactivateIdle();
    /// An index past the last entry becomes 0.
    void setIdleIndex(int index);

    bool isIdleStoppedAutomatically() const { return idleStoppedAutomatically; }
    /// The variation playing now, or none.
    const idleInfo* currentIdleInfo() const {
        return currentIdleInfoPlaying >= 0 && currentIdleInfoPlaying < idleInfoList.count()
                   ? &idleInfoList[currentIdleInfoPlaying]
                   : nullptr;
    }

protected:
    void onStart() override;

private:
    void playIdle();
    void stopIdle();
    int nextIdleIndex() const;
    Routine playCurrentIdle();
    Routine watchInput();

    int currentIdleInfoPlaying = -1;  ///< Index of `currentIdleInfo`; an index, as the list may change.
    bool idleStoppedAutomatically = false;
    RoutineHandle idleRoutine;
    RoutineHandle inputWatcher;
};

}  // namespace Velmora
