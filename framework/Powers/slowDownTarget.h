#pragma once

#include "framework/Projectiles/projectileSystem.h"

namespace Velmora {

class slowObject;

/// A projectile that slows down what it hits, when that has a slow state (`slowObject`) of its own or among its
/// character's states, and tints it meanwhile; on anything else it only makes its sound.
class slowDownTarget : public projectileSystem {
public:
    std::string characterStateAffectedName = "Character Freeze Velocity";  ///< The state asked of a character.
    float slowDownDuration = 6;  ///< Game seconds.
    float slowValue = 0.2f;  ///< The slow factor.
    bool useSlowObjectColor = true;
    Color slowObjectsColor = Color::blue;

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    static Ref<SceneObject> targetOf(engine::Collider& collider);
    static Ref<slowObject> slowStateOf(const Ref<SceneObject>& target, const std::string& stateName);
};

}  // namespace Velmora
