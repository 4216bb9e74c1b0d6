#include "framework/GameManager/playerCharactersManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerCharactersManager::updateCanvasValuesByPlayer(Ref<SceneObject>, Ref<SceneObject>, Ref<SceneObject>) {
    notBuilt();
}

void playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(bool, int) {
    notBuilt();
}

void playerCharactersManager::checkIfPlayerIsLookingAtDeadTarget(Ref<Transform>, Ref<Transform>) {
    notBuilt();
}

}  // namespace Velmora
