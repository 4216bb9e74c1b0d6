/*
 * Adds a spawned character to the registry found in the scene, on start or on request.
 */
#include "framework/Player/AddPlayerSpawned.h"

#include "engine/Scene/Scene.h"
#include "framework/GameManager/playerCharactersManager.h"

namespace Velmora::Player {

using namespace engine;

void AddPlayerSpawned::onStart() {
    _playerCharactersManager = findComponent<playerCharactersManager>();
    AddNewPlayerSpawned();
}

void AddPlayerSpawned::AddNewPlayerSpawned(Ref<SceneObject> player) {
    // A call can come before onStart has run, so the registry is looked up here as well.
    if (!_playerCharactersManager) _playerCharactersManager = findComponent<playerCharactersManager>();
    _playerCharactersManager->addNewPlayerSpawned(player ? player : Ref(object()));
}

}  // namespace Velmora::Player
