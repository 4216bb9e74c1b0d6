#pragma once

#include "engine/Physics/PhysicsMaterial.h"
#include "game/Game.h"

namespace Brackwater {

/// The marks that bullets leave, by the material of the surface. No projectile reads it: each has its own effect.
class BulletDecals : public engine::Asset {
public:
    struct DecalProperty {
        std::string name;
        Shared<engine::PhysicsMaterial> surfacePhysicMaterial;
        List<Ref<SceneObject>> decalPrefabs;
    };

    float destroyTime = 7.5f;  ///< Seconds.
    List<DecalProperty> decalProperties;
};

}  // namespace Brackwater
