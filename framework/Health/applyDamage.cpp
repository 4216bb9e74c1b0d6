#include "framework/Health/applyDamage.h"

#include "engine/Scene/Scene.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "framework/Health/healthManagement.h"

namespace Velmora {

using namespace engine;

Ref<healthManagement> applyDamage::getHealthManagement(Ref<SceneObject> objectToCheck) {
    if (!objectToCheck) return nullptr;
    return objectToCheck->getComponent<healthManagement>();
}

bool applyDamage::checkIfWeakSpotListContainsTransform(Ref<SceneObject> object, Ref<Transform> transform) {
    const Ref<healthManagement> receiver = getHealthManagement(object);
    return receiver && receiver->checkIfWeakSpotListContainsTransformWithHealthManagement(transform);
}

void applyDamage::checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget, Ref<Transform> placeToShoot) {
    if (!deadTarget) return;
    if (const Ref<playerCharactersManager> players = findComponent<playerCharactersManager>())
        players->checkIfPlayerIsLookingAtDeadTarget(deadTarget, placeToShoot);
}

}  // namespace Velmora
