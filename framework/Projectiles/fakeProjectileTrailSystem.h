#pragma once

#include "framework/Framework.h"

namespace engine {
class TrailRenderer;
}  // namespace engine

namespace Velmora {

/// The visible streak of an instant shot: it leaves the projectile, travels from the muzzle to the hit point over a set
/// time, then shrinks its trail away and goes (deactivated for pooled projectiles, destroyed otherwise).
class fakeProjectileTrailSystem : public engine::Component {
public:
    bool trailEnabled = true;  ///< When off, the trail object is only deactivated.
    bool trailActive = false;  ///< A trail is under way.
    Vec3 targetPosition;  ///< End point.
    Ref<engine::TrailRenderer> mainTrail;
    float reduceTrailTimeSpeed = 4;  ///< How fast the trail's length in time shrinks once it stops.
    bool movementActive = true;  ///< Still travelling.
    bool disableInsteadOfDestroyActive = false;  ///< Deactivate and reset instead of destroying.
    float speedMultiplier = 0;  ///< Seconds from start to end.
    float maxSpawnTime = 5;  ///< Seconds a trail may last, with `destroyTrailAfterTime`.
    bool destroyTrailAfterTime = false;  ///< Enforce `maxSpawnTime`.
    float timerSpeed = 0;  ///< Travel progress, 0 to 1.
    Vec3 originalPosition;  ///< Start point.
    float lastTimeInstantiated = 0;  ///< Game time of the start.

    /// Starts a trail from where it is toward `target`.
    void instantiateFakeProjectileTrail(Vec3 target);
    /// Makes it ready for a new start.
    void resetFakeProjectileTrail();
    /// Stops travelling and starts shrinking.
    void stopTrailMovement();
    void setSpeedMultiplier(float multiplier);
    void setDestroyTrailAfterTimeState(bool state);
    void changeDestroyForSetActiveFunction(bool state);

protected:
    void onUpdate() override;

private:
    void endTrail();
};

}  // namespace Velmora
