#pragma once

#include "engine/Core/Asset.h"
#include "game/Game.h"

namespace Brackwater {

/// What the destructible objects of one kind have in common.
class ObjectHealthSetting : public engine::Asset {
public:
    float armorLifeTime = 0.35f;  ///< The part of a projectile's damage that counts.
    float timeWaitOnDead = 0.4f;  ///< Seconds from the last hit point to the replacement.
    Ref<SceneObject> deadPrefab;  ///< The template of the wreck.

    float ArmorLifeTime() const { return armorLifeTime; }
    float TimeWaitOnDead() const { return timeWaitOnDead; }
    Ref<SceneObject> DadPrefab() const { return deadPrefab; }
};

}  // namespace Brackwater
