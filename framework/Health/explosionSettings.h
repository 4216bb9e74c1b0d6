#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
enum class ForceMode;
}  // namespace engine

namespace Velmora {

/// One explosion or implosion, as C++ code hands it to `applyDamage::setExplosion`: name only what differs from a prop
/// that blows up, which pushes characters and vehicles (these at a fifth of the force) and has no damage type.
struct explosionSettings {
    Vec3 explosionPosition;
    float explosionRadius = 0;
    bool userLayerMask = false;  ///< Only the layers of `layerToSearch` are reached; otherwise all of them.
    LayerMask layerToSearch;
    Ref<SceneObject> explosionOwner;  ///< Who set it off: the attacker of every hit.
    bool canDamageProjectileOwner =
        false;  ///< The collider on the owner object itself is hit too. Its body parts always are.
    Ref<SceneObject> projectile;  ///< The grenade, shot or prop: through it, a character is hurt once however many
                                  ///< parts are in range.
    bool killObjectsInRadius = false;  ///< Kills instead of hurting.
    bool isExplosive = true;  ///< Pushes bodies away from the centre.
    bool isImplosive = false;  ///< Pulls bodies towards the centre, scaled by the projectile's local scale.
    float explosionDamage = 0;
    bool pushCharacters = true;  ///< Characters that allow it are thrown as ragdolls.
    bool applyExplosionForceToVehicles =
        true;  ///< Pushes through whatever body a hit moves, vehicles included; otherwise only free bodies.
    float explosionForceToVehiclesMultiplier = 0.2f;  ///< Part of the force that reaches a vehicle.
    float explosionForce = 0;  ///< Scaled by the mass of each body.
    engine::ForceMode forceMode{};  ///< A plain force unless set.
    bool checkObjectsInsideExplosionOwner = false;  ///< Nothing within `explosionOwnerTransform` is reached.
    Ref<Transform> explosionOwnerTransform;
    bool ignoreShield = false;
    bool checkForRemoteEventsOnObject =
        false;  ///< Fires `remoteEventNameToActivate` on each object reached that has remote events.
    std::string remoteEventNameToActivate;
    int damageTypeID = -1;  ///< The damage type, for resistances; -1 for none.
    bool damageTargetOverTime = false;  ///< Each object reached also takes damage over time, with the values below.
    float damageOverTimeDelay = 0;  ///< Seconds before the first tick.
    float damageOverTimeDuration = 0;  ///< Seconds.
    float damageOverTimeAmount = 0;  ///< Each tick.
    float damageOverTimeRate = 0;  ///< Seconds between ticks.
    bool damageOverTimeToDeath = false;  ///< Ticks on past the duration until the object dies.
};

}  // namespace Velmora
