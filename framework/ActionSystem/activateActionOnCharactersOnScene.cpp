/*
 * Applies one named entry of the list to the characters of the scene. The entry is found by name,
 * then each playerActionSystem in the scene goes through the entry's ignore lists and distance
 * limit, and whoever is left gets the custom action, the remote events or both. A disabled
 * component or an empty list does nothing.
 */
#include "framework/ActionSystem/activateActionOnCharactersOnScene.h"

#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

void activateActionOnCharactersOnScene::activateActionOnCharacters(const std::string& actionName) {
    if (!activateActionEnabled || characterActionInfoList.empty()) return;
    // The last entry of the name wins. A name that no entry has does nothing, rather than playing the entry chosen
    // before it.
    int found = -1;
    for (int index = 0; index < characterActionInfoList.count(); ++index)
        if (characterActionInfoList[index].Name == actionName) found = index;
    if (found < 0) return;
    currentCharacterActionInfoIndex = found;
    // A copy, so that an action or event that edits characterActionInfoList during the loop cannot
    // move or change the entry being applied.
    const characterActionInfo entry = characterActionInfoList[currentCharacterActionInfoIndex];

    for (const Ref<playerActionSystem>& player : findComponents<playerActionSystem>()) {
        const Ref<SceneObject> character = player->object();
        if (entry.ignoreCharacters) {
            if (!entry.characterObjectToIgnoreList.empty() && entry.characterObjectToIgnoreList.contains(character))
                continue;
            if (entry.tagsToIgnore.contains(character->tag())) continue;
        }
        // With no playerTransform the limit is dropped and the character is still reached. For a
        // maxDistance of 10, a character at exactly 10 is reached and one at 10.5 is skipped.
        if (entry.useMaxDistance && playerTransform &&
            distance(character->transform().position(), playerTransform->position()) > entry.maxDistance)
            continue;
        if (entry.activateAction) player->activateCustomAction(entry.Name);
        if (entry.useRemoteEvents) {
            const Ref<playerComponentsManager> hub = character->getComponent<playerComponentsManager>();
            const Ref<remoteEventSystem> events = hub ? hub->getRemoteEventSystem() : nullptr;
            if (events)
                for (const std::string& eventName : entry.remoteEventNameList) events->callRemoteEvent(eventName);
        }
    }
}

}  // namespace Velmora
