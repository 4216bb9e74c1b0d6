#include "framework/GameManager/playerCharactersManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

void playerCharactersManager::updateCanvasValuesByPlayer(Ref<SceneObject>, Ref<SceneObject>, Ref<SceneObject>) {
    notBuilt();
}

void playerCharactersManager::checkPlayerElementsOnScene() {
    const bool complete = !playerList.empty() && playerList.indexWhere([](const playerInfo& player) {
        return !player.playerControllerGameObject;
    }) < 0;
    if (complete) return;
    notBuilt();
}

Ref<menuPause> playerCharactersManager::getPauseManagerFromPlayerByIndex(int index) const {
    return playerList.hasIndex(index) ? playerList[index].pauseManager : nullptr;
}

void playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard, int playerID) {
    const Ref<playerCharactersManager> registry = findComponent<playerCharactersManager>();
    if (!registry) return;
    for (const playerInfo& player : registry->playerList.snapshot()) {
        if (!player.playerControllerManager || player.playerControllerManager->playerID != playerID) continue;
        if (player.playerInput) player.playerInput->checkPanelsActiveOnGamepadOrKeyboard(checkKeyboard);
        return;
    }
}

}  // namespace Velmora
