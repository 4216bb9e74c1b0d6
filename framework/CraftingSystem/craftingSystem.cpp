/*
 * Keeps a character's unlocked blueprint names and the flag for using only those.
 */
#include "framework/CraftingSystem/craftingSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void craftingSystem::addNewBlueprintsUnlockedElement(const std::string& name) {
    // A repeated unlock leaves the list unchanged, so adding the same name twice through here
    // stores one entry.
    if (!blueprintsUnlockedList.contains(name)) blueprintsUnlockedList.add(name);
}

void craftingSystem::setBlueprintsUnlockedListValue(const List<std::string>&) {
    notBuilt();
}

void craftingSystem::setUseOnlyBlueprintsUnlockedState(bool state) {
    // Changes the flag alone; the unlocked names stay as they are.
    useOnlyBlueprintsUnlocked = state;
}

bool craftingSystem::anyObjectToCraftInTimeActive() {
    notBuilt();
    return false;
}

List<craftingSystem::craftObjectInTimeInfo> craftingSystem::getCraftObjectInTimeInfoList() {
    notBuilt();
    return {};
}

void craftingSystem::setCraftObjectInTimeInfoList(const List<craftObjectInTimeInfo>&) {
    notBuilt();
}

}  // namespace Velmora
