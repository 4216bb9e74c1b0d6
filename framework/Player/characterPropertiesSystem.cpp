/*
 * Switches a character's states by name, walking the list and handing the call to each enabled
 * state that matches. There is a timed form with an amount and an on/off form, and a state reacts
 * to whichever it overrides. `characeterStatesAffectedEnabled` blocks both forms but not the
 * lookups.
 */
#include "framework/Player/characterPropertiesSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/characterStateAffectedInfo.h"

namespace Velmora {

void characterPropertiesSystem::activateStateAffected(const std::string& stateName, float duration, float amount) {
    if (!characeterStatesAffectedEnabled) return;
    for (int index = 0; index < characterStateAffectedInfoList.count(); ++index) {
        const Ref<characterStateAffectedInfo> state = characterStateAffectedInfoList[index];
        // The loop goes on after a match, so two enabled states sharing a name are both activated.
        if (state->stateEnabled && state->stateAffectedName == stateName)
            state->activateStateAffected(duration, amount);
    }
}

void characterPropertiesSystem::activateStateAffected(const std::string& stateName) {
    activateOrDeactivateStateAffected(stateName, true);
}

void characterPropertiesSystem::deactivateStateAffected(const std::string& stateName) {
    activateOrDeactivateStateAffected(stateName, false);
}

// Switching off passes the same two checks as switching on, so a state must still be enabled to
// receive the false.
void characterPropertiesSystem::activateOrDeactivateStateAffected(const std::string& stateName, bool state) {
    if (!characeterStatesAffectedEnabled) return;
    for (int index = 0; index < characterStateAffectedInfoList.count(); ++index) {
        const Ref<characterStateAffectedInfo> affected = characterStateAffectedInfoList[index];
        if (affected->stateEnabled && affected->stateAffectedName == stateName) affected->activateStateAffected(state);
    }
}

Ref<characterStateAffectedInfo> characterPropertiesSystem::getCharacterStateAffectedInfoByName(
    const std::string& stateName) const {
    const int index = characterStateAffectedInfoList.indexWhere(
        [&](const Ref<characterStateAffectedInfo>& state) { return state->stateAffectedName == stateName; });
    return index < 0 ? nullptr : characterStateAffectedInfoList[index];
}

Ref<SceneObject> characterPropertiesSystem::getCharacterStateAffectedInfoGameObjectByName(
    const std::string& stateName) const {
    const Ref<characterStateAffectedInfo> state = getCharacterStateAffectedInfoByName(stateName);
    // Checked first because the object is reached through the state, which is null for an unknown
    // name.
    return state ? Ref<SceneObject>(state->object()) : nullptr;
}

}  // namespace Velmora
