#pragma once

#include <string>

#include "framework/Framework.h"
#include "framework/Weapons/bowSystem.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace Velmora {

class projectileSystem;
class spawnObject;

/// The companion of an arrow's projectile. In flight it pulls the arrow down and turns its nose along its path; on
/// impact it sticks the arrow into bones and moving things, bounces it off obstacles or turns it into a pickup, and
/// hands it to the body it is stuck in, which removes it later. The scene binds `checkObjectDetected` to the
/// projectile's impact event that passes the object hit.
class arrowProjectile : public engine::Component {
public:
    // Flight.
    bool rotateArrowWithGravity = true;  ///< The nose turns along the velocity.
    float gravityForceRotationSpeed = 5;  ///< Rate of that turn.
    float extraRotationAmount = 0;  ///< The nose aims along the velocity less world up times this.
    std::string movingObjectsTag = "moving";  ///< Arrows ride along with objects of this tag.
    bool useGravityOnArrow = true;  ///< The body's own gravity; otherwise the arrow pulls itself down.
    float gravityForceDownAmount = 5;  ///< That pull, per unit of mass.
    float adjustToSurfaceSpeed = 4;  ///< Seconds to settle into a bone.

    // Events.
    bool useEventOnArrowImpact = false;
    CallbackList<> eventOnArrowImpact;
    CallbackList<> eventToDropArrowPickupOnBounce;  ///< Makes the arrow's pickup appear.
    bool showDebugPrint = false;

    // Parts.
    Ref<projectileSystem> mainProjectileSystem;
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<spawnObject> mainSpawnObject;  ///< Its last spawned object is the dropped pickup.

    // Run-time state.
    Quat targetRotation;
    bool applyArrowForces = true;  ///< The flight forces still act.
    bool checkSurfaceTypeDetected = false;  ///< Reacts to surface types.
    List<bowSystem::arrowSurfaceTypeInfo> arrowSurfaceTypeInfoList;
    float currentArrowDownForce = 1;  ///< Scales the pull and the turn rate.

    /// The impact handler.
    void checkObjectDetected(Ref<SceneObject> objectDetected);
    void resetProjectile();
    void setNewArrowDownForce(float value);
    /// Also switches the surface reactions on.
    void setArrowSurfaceTypeInfoList(const List<bowSystem::arrowSurfaceTypeInfo>& list);
    void disableCheckSurfaceTypeDetected();
    void stopAdjustArrowToSurfaceCoroutine();

protected:
    void onEnable() override;
    void onPhysicsStep() override;

private:
    RoutineHandle settlingRoutine;
    Routine adjustArrowToSurface();
    void reactToSurface(Ref<SceneObject> objectDetected);
};

}  // namespace Velmora
