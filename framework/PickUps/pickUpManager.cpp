/*
 * Keeps a record of each registered pickup and passes its icon changes on to the registered
 * players. setPickUpIcon chooses the picture from the catalogue and hands out an ID, which players
 * use to find the icon again on removal; pausing goes by list position instead. A new pickup
 * reaches the players known at that moment, and addNewPlayer sends a new player no earlier
 * records. The last few methods edit the catalogue while a scene is being set up.
 */
#include "framework/PickUps/pickUpManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/playerPickupIconManager.h"

namespace Velmora {

using namespace engine;

namespace {

// The sizes are compared first because std::equal reads as many characters of b as a has. Taking
// unsigned char keeps bytes above 127 within the range std::tolower accepts.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

void pickUpManager::addNewPlayer(Ref<playerPickupIconManager> player) {
    // With icons off the player isn't kept, so switching them on later doesn't reach it until it
    // is added again.
    if (showIconsActive) playerPickupIconManagerList.add(player);
}

// An element found by name supplies the picture, even an empty one: the general icon serves only
// when no element matched. For the template, the element's own comes before the category's. An
// unknown category still gets a record and an ID, with neither picture nor template.
void pickUpManager::setPickUpIcon(Ref<SceneObject> target, const std::string& pickupIconGeneralName,
                                  const std::string& pickupIconName) {
    if (!showIconsActive) return;

    Shared<Texture> image;
    Ref<SceneObject> iconTemplate;
    const pickUpElementInfo* category = mainPickUpList.find(
        [&](const pickUpElementInfo& it) { return sameIgnoringCase(it.pickUpType, pickupIconGeneralName); });
    if (category) {
        const pickUpElementInfo::pickUpTypeElementInfo* element = nullptr;
        if (!pickupIconName.empty())
            element = category->pickUpTypeList.find([&](const pickUpElementInfo::pickUpTypeElementInfo& it) {
                return sameIgnoringCase(it.Name, pickupIconName);
            });
        if (element) {
            image = element->pickupIcon;
            if (element->useCustomIconPrefab)
                iconTemplate = element->customIconPrefab;
            else if (category->useCustomIconPrefab)
                iconTemplate = category->customIconPrefab;
        } else {
            if (category->useGeneralIcon) image = category->generalIcon;
            if (category->useCustomIconPrefab) iconTemplate = category->customIconPrefab;
        }
    }

    pickUpIconInfo record;
    record.ID = currentID;
    record.target = target;
    if (target) record.targetTransform = Ref(target->transform());
    pickUpIconList.add(record);
    for (const Ref<playerPickupIconManager>& player : List<Ref<playerPickupIconManager>>(playerPickupIconManagerList))
        if (player) player->setPickUpIcon(target, image, currentID, iconTemplate);
    // Raised after the last player has been told, so the record and all the players' icons share
    // one ID.
    currentID++;
}

void pickUpManager::removeTarget(Ref<SceneObject> target) {
    if (!showIconsActive) return;
    // A record may have an empty target; testing that first keeps an empty argument from matching
    // it.
    const int index =
        pickUpIconList.indexWhere([&](const pickUpIconInfo& it) { return it.target && it.target == target; });
    if (index >= 0) removeAtTarget(pickUpIconList[index].ID, index);
}

// Players look up their icon by ID while the registry uses the index, so both arguments must
// belong to the same record. An index out of range still has the icons removed.
void pickUpManager::removeAtTarget(int objectID, int objectIndex) {
    for (const Ref<playerPickupIconManager>& player : List<Ref<playerPickupIconManager>>(playerPickupIconManagerList))
        if (player) player->removeAtTargetByID(objectID);
    if (pickUpIconList.hasIndex(objectIndex)) pickUpIconList.removeAt(objectIndex);
}

// Drops the record alone; no player is told to remove an icon.
void pickUpManager::removeElementFromPickupListCalledByPlayer(int objectID) {
    const int index = pickUpIconList.indexWhere([&](const pickUpIconInfo& it) { return it.ID == objectID; });
    if (index >= 0) pickUpIconList.removeAt(index);
}

void pickUpManager::setPauseState(bool state, Ref<SceneObject> iconObject) {
    if (!showIconsActive) return;
    // A player's icons stand in the same order as the records, as long as it made every one.
    for (int i = 0; i < pickUpIconList.count(); i++) {
        // The search goes on after a match, so a second record of the same object is paused too.
        // The record's position goes to the players: a match in second place sends 1.
        if (pickUpIconList[i].target != iconObject) continue;
        pickUpIconList[i].paused = state;
        for (const Ref<playerPickupIconManager>& player :
             List<Ref<playerPickupIconManager>>(playerPickupIconManagerList))
            if (player) player->setPauseState(state, i);
    }
}

// Scene set-up

void pickUpManager::setNamesConfigured(int categoryIndex) {
    if (!mainPickUpList.hasIndex(categoryIndex)) return;
    // An element without a template keeps the name it has.
    for (pickUpElementInfo::pickUpTypeElementInfo& element : mainPickUpList[categoryIndex].pickUpTypeList)
        if (element.pickUpObject) element.Name = element.pickUpObject->name();
    udpateComponent();
}

void pickUpManager::addNewPickup() {
    pickUpElementInfo category;
    category.pickUpType = "New Pickup Type";
    mainPickUpList.add(category);
    udpateComponent();
}

void pickUpManager::addNewPickupToList(int categoryIndex) {
    if (!mainPickUpList.hasIndex(categoryIndex)) return;
    pickUpElementInfo::pickUpTypeElementInfo element;
    element.Name = "New Pickup";
    mainPickUpList[categoryIndex].pickUpTypeList.add(element);
    udpateComponent();
}

void pickUpManager::udpateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

}  // namespace Velmora
