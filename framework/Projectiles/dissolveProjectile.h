#pragma once

#include "framework/Projectiles/projectileSystem.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Velmora {

class dissolveObject;

/// A shot that dissolves the physical object, character or vehicle it hits instead of damaging it, and goes once the
/// dissolve has run its course. Its record has `projectileWithAbility` set and `abilityFunctionName` names
/// `checkObjectDetected`.
class dissolveProjectile : public projectileSystem {
public:
    // Settings.
    LayerMask layer;  ///< Layers whose objects are dissolved.
    Shared<engine::Material> shaderToApply;  ///< Handed to the target's dissolve.
    Shared<engine::Texture> dissolveTexture;
    Color dissolveColor;
    float dissolveColorAlpha = 0;
    float timeToDestroyObject = 0.9f;  ///< Seconds; the shot also goes once the fade passes this.
    float dissolveSpeed = 1;

    // Run-time state.
    bool objectToDissolveFound = false;
    float currentFadeValue = 1;  ///< Read from the target's dissolve each frame.
    Ref<Velmora::dissolveObject> currentDissolveObject;
    Ref<SceneObject> objectToDissolve;

    /// The hit handler.
    void checkObjectDetected(Ref<engine::Collider> collider);
    /// Runs the hit handler with that object's collider.
    void dissolveObject(Ref<SceneObject> objectToCheck);
    void destroyObject();
    void resetProjectile() override;

protected:
    void onUpdate() override;
};

}  // namespace Velmora
