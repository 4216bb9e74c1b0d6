/*
 * Relays the static events for building, selling and discovering to this component's own callback
 * lists, dropping the object and ids they carry, so listeners learn only that something happened,
 * not what.
 */
#include "game/ConstructObjects/ConstructFeedback.h"

#include "engine/Scene/Scene.h"
#include "game/ConstructObjects/ConstructControl.h"
#include "game/ConstructObjects/GravityGun.h"

using namespace engine;

namespace Quillmark {

void ConstructFeedback::onStart() {
    ConstructControl::OnCreateObjectStaticEvent.subscribe(this, [this](Ref<SceneObject>, int, int) { onBuilt(); });
    ConstructControl::OnDestroyObjectStaticEvent.subscribe(this, [this](Ref<SceneObject>) { onSold(); });
    GravityGun::OnOpenCreatePrefabStaticEvent.subscribe(this, [this](Ref<SceneObject>, int, int) { onDiscovered(); });
}

}  // namespace Quillmark
