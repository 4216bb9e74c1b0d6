#pragma once

#include "engine/Scene/Vocabulary.h"

namespace Velmora {

/// One hit, bundled. Nothing in the framework fills or reads it; content and scripts may.
struct damageInfo {
    Ref<SceneObject> projectile;
    Ref<SceneObject> objectToDamage;
    float damageAmount = 0;
    Vec3 direction;
    Vec3 position;
    Ref<SceneObject> projectileOwner;
    bool damageConstant = false;
    bool searchClosestWeakSpot = false;
    bool ignoreShield = false;
    bool ignoreDamageInScreen = false;
};

}  // namespace Velmora
