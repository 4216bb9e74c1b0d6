/*
 * Keeps one record for each character inside a trigger and switches that character's visibility to
 * AI through its playerController. Trigger events add and remove records; onUpdate first drops
 * records whose character is gone, then runs updateRecord on the rest, which decides whether each
 * one is uncovered or hidden again. The flag charactersOnHiddenList mirrors whether the list holds
 * anything and lets an empty zone skip the frame's work, so it is refreshed wherever the list
 * changes.
 */
#include "framework/AI/hideFromEnemiesSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

void hideFromEnemiesSystem::onTriggerEnter(Collider& other) {
    checkTriggerInfo(Ref(other), true);
}

void hideFromEnemiesSystem::onTriggerExit(Collider& other) {
    checkTriggerInfo(Ref(other), false);
}

// Entering and leaving

void hideFromEnemiesSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    if (!col) return;
    SceneObject& character = col->object();
    if (!layerToCharacters.contains(character.layer())) return;

    const Ref<SceneObject> characterObject = Ref(character);
    // Records are matched by object, so a second collider on the same character adds no second
    // record, and an exit without a record does nothing.
    const int index = hiddenCharacterInfoList.indexWhere(
        [&](const hiddenCharacterInfo& record) { return record.characterGameObject == characterObject; });
    if (isEnter && index < 0) addCharacter(character);
    if (!isEnter && index >= 0) removeCharacter(index);
    // Read from the list rather than from isEnter, because addCharacter may have refused the
    // object.
    charactersOnHiddenList = !hiddenCharacterInfoList.empty();
}

void hideFromEnemiesSystem::addCharacter(SceneObject& character) {
    const Ref<playerComponentsManager> hub = character.getComponent<playerComponentsManager>();
    if (!hub || !hub->getPlayerController()) return;  // Not a character.

    hiddenCharacterInfo record;
    record.name = character.name();
    record.characterGameObject = Ref(character);
    record.playerControllerManager = hub->getPlayerController();
    record.factionManager = hub->getCharacterFactionManager();
    record.playerControllerManager->setVisibleToAIState(false);
    record.hidden = true;
    record.lastTimeHidden = Time::now();
    record.canBeHidden = true;
    hiddenCharacterInfoList.add(record);

    // Must follow the add: setCharacterState finds the controller through the list, and count() -
    // 1 is the new record's index.
    setCharacterState(notVisibleCharacterStateName, hiddenCharacterInfoList.count() - 1);
    if (loseTrackOfPlayerByAIOnTriggerEnterEnabled) VLM_Utils::removeTargetFromAIEnemyList(record.characterGameObject);
}

void hideFromEnemiesSystem::removeCharacter(int index) {
    // Held in a local because the record is erased before the collider is reactivated at the end.
    // The icon change needs the index, so it comes before the erase.
    const Ref<playerController> controller = hiddenCharacterInfoList[index].playerControllerManager;
    if (controller) controller->setVisibleToAIState(true);
    setCharacterState(visibleCharacterStateName, index);
    hiddenCharacterInfoList.erase(hiddenCharacterInfoList.begin() + index);
    if (reactivatePlayerColliderOnExitTrigger && controller) controller->reactivateColliderIfPossible();
}

void hideFromEnemiesSystem::setCharacterState(const std::string& stateName, int characterIndex) {
    if (!useCharacterStateIcon || !hiddenCharacterInfoList.hasIndex(characterIndex)) return;
    if (const Ref<playerController> controller = hiddenCharacterInfoList[characterIndex].playerControllerManager)
        controller->setCharacterStateIcon(stateName);
}

// Every frame

void hideFromEnemiesSystem::onUpdate() {
    if (!charactersOnHiddenList) return;
    // Comes first because updateRecord dereferences the controller without a check.
    dropDestroyedCharacters();
    for (int index = 0; index < hiddenCharacterInfoList.count(); ++index) updateRecord(index);
}

// A destroyed character raises no exit from the trigger, so its record would stay for ever.
void hideFromEnemiesSystem::dropDestroyedCharacters() {
    hiddenCharacterInfoList.removeWhere([](const hiddenCharacterInfo& record) {
        return !record.characterGameObject || !record.playerControllerManager;
    });
    charactersOnHiddenList = !hiddenCharacterInfoList.empty();
}

bool hideFromEnemiesSystem::isDetected(const hiddenCharacterInfo& record) const {
    return record.factionManager &&
           record.factionManager->isCharacterDetectedAsEnemyByOtherFaction(record.characterGameObject);
}

// Does the bookkeeping of hiding; callers switch off the controller's visibility to AI themselves
// just before.
void hideFromEnemiesSystem::hide(hiddenCharacterInfo& record, int index) {
    record.hidden = true;
    record.lastTimeHidden = Time::now();
    setCharacterState(notVisibleCharacterStateName, index);
    if (loseTrackOfPlayerByAIOnTriggerEnterEnabled) VLM_Utils::removeTargetFromAIEnemyList(record.characterGameObject);
}

void hideFromEnemiesSystem::updateRecord(int index) {
    // A reference into the list, so nothing below may add or remove records while it is in use.
    hiddenCharacterInfo& record = hiddenCharacterInfoList[index];
    playerController& controller = *record.playerControllerManager;
    const float now = Time::now();

    // Something else of the system made the character visible: it is uncovered.
    if (controller.isCharacterVisibleToAI() && record.hidden) {
        record.hidden = false;
        // An uncovering that no enemy faction noticed leaves the old discovery time, so it does
        // not restart the delay.
        if (isDetected(record)) record.lastTimeDiscovered = now;
    }

    // With a rate of 0.5 and a last check at 10.0, the next check runs once the time passes 10.5.
    if (!record.hidden &&
        now > record.lastTimeCheckIfCharacterCanBeHiddenAgain + checkIfCharacterCanBeHiddenAgainRate) {
        if (!isDetected(record)) {
            // With a delay of 3 and a discovery at 20, this path hides the character after 23,
            // provided canBeHidden still holds.
            if (now > record.lastTimeDiscovered + timeDelayToHidenAgainIfDiscovered && record.canBeHidden) {
                controller.setVisibleToAIState(false);
                hide(record, index);
            }
        } else if (record.canBeHidden) {
            setCharacterState(visibleCharacterStateName, index);
            controller.setVisibleToAIState(true);
            // Shuts the timed path above; the branches below open it again when they hide the
            // character.
            record.canBeHidden = false;
        }
        record.lastTimeCheckIfCharacterCanBeHiddenAgain = now;
    }

    if (characterNeedToCrouch) {
        if (!controller.isCrouching()) {
            // Standing up uncovers at once. Clearing canBeHidden also keeps the timed path from
            // hiding a character who is still standing.
            if (record.hidden) {
                controller.setVisibleToAIState(true);
                record.hidden = false;
                record.lastTimeDiscovered = now;
                setCharacterState(visibleCharacterStateName, index);
                record.canBeHidden = false;
            }
        } else if (!record.hidden && !isDetected(record)) {
            controller.setVisibleToAIState(false);
            record.canBeHidden = true;
            hide(record, index);
        }
    } else {
        // Repeated every frame, so visibility switched on from elsewhere is switched off again in
        // the same update.
        controller.setVisibleToAIState(false);
        if (!record.hidden) {
            record.canBeHidden = true;
            hide(record, index);
        }
    }
    currentCharacter = record;
}

}  // namespace Velmora
