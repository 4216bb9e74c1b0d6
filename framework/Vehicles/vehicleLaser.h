#pragma once

#include "engine/Physics/RayHit.h"
#include "framework/Devices/laser.h"

namespace Velmora {

class vehicleCameraController;
class vehicleHUDManager;

/// The beam of a vehicle's laser weapon. Place it on the weapon's object or below it: while on, it reaches along the
/// vehicle camera's aim to what it meets, damages it at its rate in the driver's name and shows sparks there.
class vehicleLaser : public laser {
public:
    float laserDamage = 0.3f;  ///< Per damage tick.
    float laserDamageRate = 0.5f;  ///< Seconds between damage ticks.
    bool ignoreShield = false;
    int damageTypeID = -1;
    LayerMask layer;  ///< What the beam ray meets.
    Ref<SceneObject> hitParticles;  ///< Shown at the hit point.
    Ref<SceneObject> hitSparks;  ///< Face along the surface hit.
    Ref<SceneObject> vehicle;  ///< Not read.
    Ref<SceneObject> vehicleCamera;  ///< Not read.
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> vehicleHUD;

    // Run-time state.
    engine::RayHit hit;  ///< The last hit.
    bool laserActive = false;
    Ref<Transform> mainCameraTransform;
    Ref<SceneObject> currentDriver;  ///< Owns the damage.
    Vec3 laserPosition;  ///< The beam's end point.
    float lastTimeDamageActive = 0;

    void changeLaserState(bool state);

    static constexpr float missDistance = 1000;  ///< Metres of a beam that meets nothing.

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void showHitEffects(bool state);
};

}  // namespace Velmora
