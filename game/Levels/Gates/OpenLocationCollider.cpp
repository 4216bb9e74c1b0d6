/*
 * Swaps a gate's closed objects for its open ones and destroys the gate's own object, both when
 * the player opens it and at start when the player's record already holds its location name.
 */
#include "game/Levels/Gates/OpenLocationCollider.h"

#include "engine/Scene/Scene.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"

using namespace engine;

namespace Quillmark {

void OpenLocationCollider::onStart() {
    playerSystem = WorldSystem::currentPlayerSystem();
    // Without a player system the gate stays shut.
    if (playerSystem && playerSystem->PlayerData().IsOpenLocation(setting->openLocationColliderData.NameLocation))
        OnDestroyObj();
}

bool OpenLocationCollider::IsLevelUp() const {
    return playerSystem && playerSystem->PlayerData().availableLevel > 0;
}

void OpenLocationCollider::OnDestroyObj() {
    Activate();
    destroy(object());
}

void OpenLocationCollider::Activate() {
    for (const Ref<SceneObject> shown : onObjects) shown->setActive(true);
    for (const Ref<SceneObject> hidden : offObjects) hidden->setActive(false);
}

}  // namespace Quillmark
