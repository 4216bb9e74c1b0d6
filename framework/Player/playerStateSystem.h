#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// One named state of a character, such as stunned or burning. What it does is wired to its start and end events.
struct playerStateInfo {
    std::string Name;
    bool stateEnabled = true;
    bool stateActive = false;
    int statePriority = 0;  ///< A smaller number wins against a state that may not be interrupted.
    bool canBeInterruptedWhileActive = true;
    CallbackList<> eventOnStateStart;
    CallbackList<> eventOnStateEnd;
    bool useStateDuration = false;
    float stateDuration = 0;  ///< Seconds; without it the state lasts until another replaces it.
    RoutineHandle stateDurationCoroutine;
    bool useTemporalStateDuration = false;
    float temporalStateDuration = 0;  ///< Seconds, for the next activation only.
};

/// Holds a character's named states, of which at most one is active; a state may end itself after its duration,
/// and one that may not be interrupted yields only to a state of the same or a smaller priority number.
class playerStateSystem : public engine::Component {
public:
    bool playerStatesEnabled = true;
    bool activateStateOnStart = false;
    std::string stateToActivateOnStart;
    List<playerStateInfo> playerStateInfoList;
    std::string currentStateName;  ///< The state activated last, kept after its timer ended it.

    void setPlayerState(const std::string& stateName);
    /// `text` is the state's name, "_" and seconds, such as "Stunned_5": the next activation lasts that long.
    void setUseTemporalDurationOnState(const std::string& text);
    void setStateEnabledState(bool state, const std::string& stateName);
    void setStateEnabledState(const std::string& stateName);
    void setStateDisabledState(const std::string& stateName);

    // Scene setup
    void setStateEnabledStateFromEditor(const std::string& stateName);
    void setStateDisabledStateFromEditor(const std::string& stateName);
    void updateComponent();

    /// The state activated last, or none.
    const playerStateInfo* currentPlayerStateInfo() const;

protected:
    void onCreate() override;

private:
    bool checkIfStateCanChange(int index) const;
    void endOtherStates(int index);
    void startStateDuration(int index);
    Routine endStateAfter(int index, float duration);

    int currentPlayerStateIndex = -1;  ///< An index, as the list may change.
};

}  // namespace Velmora
