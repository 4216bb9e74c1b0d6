/*
 * Passes save, load and set-up requests to the character's weapon manager, whose own flags decide
 * whether weapons are saved or loaded; without a manager, nothing happens.
 */
#include "framework/SaveSystem/savePlayerWeaponsInfo.h"

#include "engine/Core/Log.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void savePlayerWeaponsInfo::saveGame(int, int, const std::string&, bool) {
    if (!mainPlayerWeaponsManager || !mainPlayerWeaponsManager->saveCurrentPlayerWeaponsToSaveFile) return;
    notBuilt();
}

void savePlayerWeaponsInfo::loadGame(int, int, const std::string&, bool) {
    if (!mainPlayerWeaponsManager) return;
    // With loading switched off in the manager, the weapons are still set up with their defaults,
    // just as `initializeValuesOnComponent` would do.
    if (!mainPlayerWeaponsManager->loadWeaponAttachmentsInfoFromSaveFile) {
        initializeValues();
        return;
    }
    notBuilt();
}

void savePlayerWeaponsInfo::initializeValuesOnComponent() {
    initializeValues();
}

void savePlayerWeaponsInfo::initializeValues() {
    if (mainPlayerWeaponsManager) mainPlayerWeaponsManager->initializePlayerWeaponsValues();
}

}  // namespace Velmora
