#pragma once

#include "framework/Health/explosionSettings.h"

namespace Velmora {

/// The explosion of a prop that blows up (a barrel, a breakable object, a destroyable one), from the settings that all
/// of them author under the same names. The caller adds where it is, how far it reaches, who set it off and how it
/// pushes, which each prop keeps under a name of its own.
template <class Prop>
explosionSettings propExplosion(const Prop& prop) {
    return {.userLayerMask = prop.userLayerMask,
            .layerToSearch = prop.layer,
            .killObjectsInRadius = prop.killObjectsInRadius,
            .explosionDamage = prop.explosionDamage,
            .applyExplosionForceToVehicles = prop.applyExplosionForceToVehicles,
            .explosionForceToVehiclesMultiplier = prop.explosionForceToVehiclesMultiplier,
            .explosionForce = prop.explosionForce,
            .checkObjectsInsideExplosionOwner = true,
            .ignoreShield = prop.ignoreShield,
            .checkForRemoteEventsOnObject = prop.useRemoteEventOnObjectsFound,
            .damageTypeID = prop.damageTypeID,
            .damageTargetOverTime = prop.damageTargetOverTime,
            .damageOverTimeDelay = prop.damageOverTimeDelay,
            .damageOverTimeDuration = prop.damageOverTimeDuration,
            .damageOverTimeAmount = prop.damageOverTimeAmount,
            .damageOverTimeRate = prop.damageOverTimeRate,
            .damageOverTimeToDeath = prop.damageOverTimeToDeath};
}

/// The same for a prop that someone owns: the barrel and the breakable object, which name their push and their
/// remote event alike. `owner` is the attacker of every hit and nothing inside it is reached.
template <class Prop>
explosionSettings ownedPropExplosion(const Prop& prop, Ref<SceneObject> owner, bool canDamageOwner) {
    explosionSettings explosion = propExplosion(prop);
    explosion.explosionPosition = prop.transform().position();
    explosion.explosionRadius = prop.damageRadius;
    explosion.explosionOwner = owner;
    explosion.canDamageProjectileOwner = canDamageOwner;
    explosion.projectile = Ref(prop.object());
    explosion.pushCharacters = prop.pushCharacters;
    explosion.forceMode = prop.explosionForceMode;
    explosion.explosionOwnerTransform = Ref(owner->transform());
    explosion.remoteEventNameToActivate = prop.remoteEventName;
    return explosion;
}

}  // namespace Velmora
