/*
 * Switches a character between named states. A request goes through setPlayerState, which drops it
 * if the system or the state is disabled or another active state holds out; otherwise it ends the
 * other states, raises the start event and sets the timer. In that order the end events run before
 * the new start event. The timer routine carries the state's index and looks the entry up when the
 * wait is over.
 */
#include "framework/Player/playerStateSystem.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

void playerStateSystem::onCreate() {
    if (playerStatesEnabled && activateStateOnStart) setPlayerState(stateToActivateOnStart);
}

const playerStateInfo* playerStateSystem::currentPlayerStateInfo() const {
    if (currentPlayerStateIndex < 0 || currentPlayerStateIndex >= playerStateInfoList.count()) return nullptr;
    return &playerStateInfoList[currentPlayerStateIndex];
}

void playerStateSystem::setPlayerState(const std::string& stateName) {
    if (!playerStatesEnabled) return;
    const int index = indexOfName(playerStateInfoList, stateName);
    if (index < 0) return;
    if (!playerStateInfoList[index].stateEnabled) {
        Log::debug("State {} not enabled", stateName);
        return;
    }
    // Asked before anything is changed, so a refused request leaves the active state and its timer
    // as they were.
    if (!checkIfStateCanChange(index)) return;

    endOtherStates(index);

    playerStateInfo& state = playerStateInfoList[index];
    currentPlayerStateIndex = index;
    currentStateName = state.Name;
    state.stateActive = true;
    state.eventOnStateStart();
    // Started after the event, so a temporal duration that a listener sets there already applies
    // to this activation.
    startStateDuration(index);
}

bool playerStateSystem::checkIfStateCanChange(int index) const {
    const int requestedPriority = playerStateInfoList[index].statePriority;
    for (int other = 0; other < playerStateInfoList.count(); ++other) {
        const playerStateInfo& state = playerStateInfoList[other];
        if (other == index || !state.stateEnabled || !state.stateActive || state.canBeInterruptedWhileActive) continue;
        // With an active state of priority 1 that may not be interrupted, a request of priority 3
        // is refused (1 < 3), while one of 1 or 0 passes.
        if (state.statePriority < requestedPriority) {
            Log::debug("State {} can't be interrupted or has a higher priority", state.Name);
            return false;
        }
    }
    return true;
}

void playerStateSystem::endOtherStates(int index) {
    for (int other = 0; other < playerStateInfoList.count(); ++other) {
        playerStateInfo& state = playerStateInfoList[other];
        if (other == index || !state.stateEnabled) continue;
        if (state.stateActive) {
            state.eventOnStateEnd();
            // A stopped timer no longer reaches its last line, so the temporal flag is cleared
            // here; a state that is not active keeps its flag for its next activation.
            if (state.stateDurationCoroutine.isRunning()) {
                state.stateDurationCoroutine.stop();
                state.useTemporalStateDuration = false;
            }
        }
        state.stateActive = false;
    }
}

void playerStateSystem::startStateDuration(int index) {
    playerStateInfo& state = playerStateInfoList[index];
    // Activating the active state again gets here without endOtherStates touching it, so its old
    // timer has to go first or it would end the new activation early.
    state.stateDurationCoroutine.stop();
    if (state.useTemporalStateDuration)
        restart(state.stateDurationCoroutine, endStateAfter(index, state.temporalStateDuration));
    else if (state.useStateDuration)
        restart(state.stateDurationCoroutine, endStateAfter(index, state.stateDuration));
}

Routine playerStateSystem::endStateAfter(int index, float duration) {
    co_await seconds(duration);
    // Taken after the wait, because the list may change during it and an earlier reference could
    // dangle.
    playerStateInfo& state = playerStateInfoList[index];
    state.stateActive = false;
    state.eventOnStateEnd();
    state.useTemporalStateDuration = false;
}

void playerStateSystem::setUseTemporalDurationOnState(const std::string& text) {
    const std::size_t separator = text.find('_');
    if (separator == std::string::npos) return;
    // In "Stunned_5" the first underscore is at 7, so "Stunned" is the name and "5" the seconds.
    // Text that does not parse, or an unknown name, changes nothing.
    const std::optional<float> duration = parseFloat(std::string_view(text).substr(separator + 1));
    if (!duration) return;
    const int index = indexOfName(playerStateInfoList, std::string_view(text).substr(0, separator));
    if (index < 0) return;
    playerStateInfoList[index].useTemporalStateDuration = true;
    playerStateInfoList[index].temporalStateDuration = *duration;
}

void playerStateSystem::setStateEnabledState(bool state, const std::string& stateName) {
    const int index = indexOfName(playerStateInfoList, stateName);
    if (index >= 0) playerStateInfoList[index].stateEnabled = state;
}

void playerStateSystem::setStateEnabledState(const std::string& stateName) {
    setStateEnabledState(true, stateName);
}

void playerStateSystem::setStateDisabledState(const std::string& stateName) {
    setStateEnabledState(false, stateName);
}

void playerStateSystem::setStateEnabledStateFromEditor(const std::string& stateName) {
    setStateEnabledState(stateName);
    updateComponent();
}

void playerStateSystem::setStateDisabledStateFromEditor(const std::string& stateName) {
    setStateDisabledState(stateName);
    updateComponent();
}

void playerStateSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

}  // namespace Velmora
