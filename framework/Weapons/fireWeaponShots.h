#pragma once

#include <optional>

#include "engine/Physics/RayHit.h"
#include "framework/Framework.h"

namespace engine {
class Light;
}

namespace Velmora {

class projectileSystem;

/// What every fire weapon does alike with a shot, whatever component fires it: the rays that look past the shooter,
/// taking shots and effects from the pool, the spread, the muzzle light and resolving a shot along a ray.
namespace fireWeaponShots {

/// How far past the shooter's own collider a ray that met it is cast again, in metres.
inline constexpr float pastShooterOffset = 0.2f;

/// The nearest hit of a ray that is not the shooter: a ray whose first hit is the shooter's collider is cast once
/// more from just beyond that hit, and its answer counts. With `solidFirstHit`, a first hit on a trigger is none.
std::optional<engine::RayHit> castPastShooter(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                              Ref<engine::Collider> shooter, bool solidFirstHit = false);

/// A copy of the template at that pose, from its pool (made with `poolCapacity` on first use) or made anew.
Ref<SceneObject> spawn(Ref<SceneObject> prefab, Vec3 position, Quat rotation, bool pooled, int poolCapacity);
/// Back to its pool, or destroyed.
void remove(Ref<SceneObject> object, bool pooled);

/// Degrees on each axis, each drawn from [-amount, amount]; zero for an amount of 0 or less.
Vec3 randomSpread(float amount);

/// Switches the light on, and off again after `duration` seconds.
Routine flashLight(Ref<engine::Light> light, float duration);

/// Where a shot resolved along a ray goes, and what it draws on the way.
struct rayShot {
    Vec3 origin;
    Vec3 direction;
    float length = 0;
    LayerMask layers;
    Ref<engine::Collider> shooter;
    bool useFakeTrails = false;
};

/// Hits what the ray meets at once; a shot that meets only the shooter flies instead; one that meets nothing flies,
/// draws its trail 50 metres ahead, and is taken away at once.
void resolveRayShot(projectileSystem& projectile, const rayShot& shot);

}  // namespace fireWeaponShots

}  // namespace Velmora
