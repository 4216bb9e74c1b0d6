/*
 * Ties one character to the scene's shared faction system. Relation queries and changes go through
 * hasFaction, which finds or creates that system on demand, and then pass on factionIndex, the
 * number that stands for this character's faction. The name and the index therefore have to change
 * together. Alerts travel two ways: some calls go out to the faction system, others come in and
 * are sent as messages to the character's own object.
 */
#include "framework/AI/characterFactionManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

void characterFactionManager::onStart() {
    addCharacterFromFaction();
}

void characterFactionManager::getFactionManager() {
    // Both the flag and the reference are tested, so a flag left true with an empty reference
    // still leads to a new search.
    if (factionManagerAssigned && factionManager) return;
    if (!factionManager) factionManager = findComponent<factionSystem>();
    if (!factionManager) {
        VLM_Utils::instantiateMainManagerOnSceneWithType<factionSystem>(mainManagerName);
        // The scene is searched again because the creating call's result is not used here; the
        // reference comes from finding the component.
        factionManager = findComponent<factionSystem>();
    }
    // A failed search leaves the flag false, so the next call tries the whole search again.
    factionManagerAssigned = static_cast<bool>(factionManager);
}

void characterFactionManager::addCharacterFromFaction() {
    getFactionManager();
    if (!factionManagerAssigned) return;
    // Filled in before registering, so that the faction system receives a component whose
    // transform is already set.
    if (!characterTransform) characterTransform = Ref(transform());
    const int index = factionManager->getFactionIndex(factionName);
    // A name that the system does not know gives a negative index. The previous factionIndex then
    // stays, and registration still goes ahead.
    if (index >= 0) factionIndex = index;
    factionManager->addCharacterToList(Ref(*this));
}

void characterFactionManager::removeCharacterDeadFromFaction() {
    // The character's own list is emptied first, so this happens even when no faction system can
    // be found.
    clearDetectedEnemyFromFaction();
    getFactionManager();
    if (factionManagerAssigned) factionManager->removeCharacterToList(Ref(*this));
}

// True means only that a faction system is at hand; the faction name is not checked. Since it runs
// the search, even a plain query can create the system in a scene that has none.
bool characterFactionManager::hasFaction() {
    getFactionManager();
    return factionManagerAssigned;
}

// Queries

bool characterFactionManager::isCharacterFriendly(const std::string& characterFactionName) {
    return hasFaction() && factionManager->isCharacterFriendly(factionIndex, characterFactionName);
}

bool characterFactionManager::isCharacterEnemy(const std::string& characterFactionName) {
    return hasFaction() && factionManager->isCharacterEnemy(factionIndex, characterFactionName);
}

bool characterFactionManager::isCharacterNeutral(const std::string& characterFactionName) {
    return hasFaction() && factionManager->isCharacterNeutral(factionIndex, characterFactionName);
}

bool characterFactionManager::isAttackerEnemy(const std::string& characterFactionName) {
    // The two flags let each character decide how an attack from a friendly faction is treated;
    // the faction system receives them and applies them.
    return hasFaction() &&
           factionManager->isAttackerEnemy(factionIndex, characterFactionName, checkForFriendlyFactionAttackers,
                                           changeFactionRelationWithFriendlyAttackers);
}

bool characterFactionManager::checkIfCharacterBelongsToFaction(const std::string& factionToCheck,
                                                               Ref<SceneObject> character) {
    return hasFaction() && factionManager->checkIfCharacterBelongsToFaction(factionToCheck, character);
}

bool characterFactionManager::isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> characterToCheck) {
    return hasFaction() && factionManager->isCharacterDetectedAsEnemyByOtherFaction(characterToCheck);
}

// Membership

void characterFactionManager::changeCharacterToFaction(const std::string& factionToChange) {
    if (!hasFaction()) return;
    const int index = factionManager->getFactionIndex(factionToChange);
    // Leaves before either field is written, so an unknown name keeps the old name and index as a
    // matching pair.
    if (index < 0) return;
    factionName = factionToChange;
    factionIndex = index;
}

void characterFactionManager::changeCharacterToFactionAndCleanTargetListIngame(const std::string& factionToChange) {
    if (!hasFaction()) return;
    const int index = factionManager->getFactionIndex(factionToChange);
    if (index < 0) return;
    factionName = factionToChange;
    factionIndex = index;
    // Has to come after the new name is stored, because it looks the index up again from
    // factionName. It also fills characterTransform when that is unset, which the next call passes
    // on.
    addCharacterFromFaction();
    factionManager->removeEnemiesFromCharacter(factionIndex, characterTransform);
}

// Relations

void characterFactionManager::changeFactionRelation(const std::string& otherFactionName, relationType relation) {
    if (hasFaction()) factionManager->changeFactionRelation(factionIndex, otherFactionName, relation);
}

void characterFactionManager::changeRelationAndForgetNewFriends(const std::string& otherFactionName,
                                                                relationType relation) {
    if (!hasFaction()) return;
    // The relation is changed first, so that the clean-up after it runs with the new relation in
    // place. The clean-up is called for enemy and neutral relations too, not only for friends.
    factionManager->changeFactionRelation(factionIndex, otherFactionName, relation);
    factionManager->removeEnemiesFromNewFriendFaction(factionIndex);
}

void characterFactionManager::setFriendRelationWithFactionByName(const std::string& otherFactionName) {
    changeRelationAndForgetNewFriends(otherFactionName, relationType::friend_);
}

void characterFactionManager::setEnemyRelationWithFactionByName(const std::string& otherFactionName) {
    changeRelationAndForgetNewFriends(otherFactionName, relationType::enemy);
}

void characterFactionManager::setNeutralRelationWithFactionByName(const std::string& otherFactionName) {
    changeRelationAndForgetNewFriends(otherFactionName, relationType::neutral);
}

// Detected enemies

void characterFactionManager::addDetectedEnemyFromFaction(Ref<SceneObject> enemy) {
    // Keeps one entry per enemy, so a single removal is enough to forget it. For example, adding
    // the same enemy twice leaves a list of one.
    if (!currentDetectedEnemyList.contains(enemy)) currentDetectedEnemyList.add(enemy);
}

void characterFactionManager::removeDetectedEnemyFromFaction(Ref<SceneObject> enemy) {
    currentDetectedEnemyList.remove(enemy);
}

void characterFactionManager::clearDetectedEnemyFromFaction() {
    currentDetectedEnemyList.clear();
}

// Messages to the own AI

void characterFactionManager::sendSignalToRemoveCharacterAsTargetOnSameFaction(Ref<SceneObject> target) {
    // Falls back to the own transform without storing it, so messages work before registration has
    // filled characterTransform.
    const Ref<Transform> receiver = characterTransform ? characterTransform : Ref(transform());
    receiver->object().sendMessage("sendSignalToRemoveCharacterAsTarget", target);
}

void characterFactionManager::checkCharactersAround() {
    const Ref<Transform> receiver = characterTransform ? characterTransform : Ref(transform());
    receiver->object().sendMessage("checkCharactersAroundAI");
}

void characterFactionManager::alertFaction(Ref<SceneObject> target) {
    const Ref<Transform> receiver = characterTransform ? characterTransform : Ref(transform());
    receiver->object().sendMessage("enemyAlert", target);
}

void characterFactionManager::alertFactionOnSpotted(float alertCloseFactionRadius, Ref<SceneObject> target,
                                                    Vec3 alertPosition) {
    // Goes out to the faction system with the own index, unlike alertFaction, which delivers an
    // alert to this character.
    if (hasFaction())
        factionManager->alertFactionOnSpotted(factionIndex, alertCloseFactionRadius, target, alertPosition);
}

void characterFactionManager::removeCharacterAsTargetOnSameFaction(Ref<SceneObject> characterGameObject) {
    if (hasFaction()) factionManager->removeCharacterAsTargetOnSameFaction(characterGameObject, factionIndex);
}

// Scene set-up

void characterFactionManager::getFactionList() {
    getFactionManager();
    if (!factionManagerAssigned) return;
    // The names are refreshed before they are read, so the copy taken next reflects the factions
    // as they are now.
    factionManager->updateFactionListNames();
    factionStringList = factionManager->getFactionStringList();
    updateComponent();
}

void characterFactionManager::getFactionListFromEditor() {
    getFactionList();
}

void characterFactionManager::changeCharacterToFactionFromEditor(const std::string& factionToChange) {
    // The list is refreshed whether or not the change was accepted, so after an unknown name the
    // current choices still appear.
    changeCharacterToFaction(factionToChange);
    getFactionList();
}

void characterFactionManager::updateComponent() {
    VLM_Utils::updateDirtyScene("Update Character Faction", Ref(object()));
}

}  // namespace Velmora
