#pragma once

#include "framework/Framework.h"

namespace Velmora {

class projectileSystem;

/// A firing component without hand IK: a thrown grenade, a turret's gun.
class simpleWeaponSystem : public engine::Component {
public:
    // Built with the lightweight firing component.
    /// That object becomes the projectile of the next shot; none clears it.
    void addExternalProjectileToFire(Ref<SceneObject> projectile);
    /// Clears it when it is that object.
    void removeExternalProjectileToFire(Ref<SceneObject> projectile);
    /// The projectiles of its latest shot.
    List<Ref<projectileSystem>> lastProjectilesSystemListFired;
    void inputShootWeaponOnPressDown();
    void inputShootWeaponOnPressUp();
};

}  // namespace Velmora
