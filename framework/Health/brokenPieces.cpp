#include "framework/Health/brokenPieces.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void brokenPieces::makeTransparent(MeshRenderer& renderer, List<Shared<Material>>& stored) {
    // A piece that is only tinted draws with the plain material and lists none: it is given its own too, or it
    // would stay opaque and count as clear at once.
    for (const Shared<Material>& own : renderer.ownMaterials()) {
        own->blend = Blend::Alpha;
        stored.push_back(own);
    }
}

bool brokenPieces::fade(const List<Shared<Material>>& stored, float amount) {
    bool allClear = true;
    for (const Shared<Material>& material : stored) {
        material->color.a -= amount;
        if (material->color.a > 0) allClear = false;
    }
    return allClear;
}

Routine brokenPieces::removeWhenFaded(SceneObject& prop, float& timeToRemove, const bool& fadePieces,
                                      const bool& removeEnabled, const List<Shared<Material>>& stored) {
    for (;;) {
        co_await afterPhysicsStep();
        if (timeToRemove > 0) {
            timeToRemove -= Time::physicsStep();
            continue;
        }
        if (fadePieces) {
            if (fade(stored, Time::physicsStep() / fadeTime)) {
                destroy(Ref(prop));
                co_return;
            }
        } else {
            if (removeEnabled) destroy(Ref(prop));
            co_return;
        }
    }
}

}  // namespace Velmora
