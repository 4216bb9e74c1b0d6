#pragma once

#include <string>

#include "engine/Physics/RayHit.h"
#include "framework/Framework.h"
#include "framework/Projectiles/projectileInfo.h"

namespace engine {
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace Velmora {

class audioClipBip;
class fakeProjectileTrailSystem;
class healthManagement;
class mapObjectInformation;
class projectileImpactSystem;

/// Every framework projectile: bullet, rocket, grenade, arrow, spear, mine. A firing component takes one from the pool
/// (or copies its template), calls `checkToResetProjectile`, aims it, hands it a fresh `projectileInfo` and then
/// either launches it (`initializeProjectile`) or resolves it at the hit point (`rayCastShoot`). A flying shot finds
/// its hit by trigger contact and by a swept ray; every hit runs through `checkSurface`. After its last impact, or
/// when its time runs out, it destroys itself or goes back to the pool, parked far above the world.
class projectileSystem : public engine::Component {
public:
    // Settings.
    bool setContinuousSpeculativeIngame = false;  ///< The body switches to that detection mode, once per life.
    std::string abilityFunctionNameAtStart;  ///< Sent to this object at launch when the shot has an ability.
    std::string abilityFunctionName;  ///< Sent to this object with the collider at each hit of such a shot.
    bool useCustomValues = false;  ///< Keeps its own authored record and ignores `setProjectileInfo`.
    Shared<projectileInfo> currentProjectileInfo;  ///< The current shot's record.
    std::string armorSurfaceLayer = "Armor Surface";  ///< Name of the layer of armour surfaces.
    bool disableProjectileMeshOnImpact = true;

    // Events.
    bool useLayerMaskImpact = false;  ///< The impact event fires only for objects on `layerMaskImpact`.
    LayerMask layerMaskImpact;
    bool useEventOnImpact = false;
    CallbackList<> eventOnImpact;
    bool sendObjectDetectedOnImpactEvent = false;
    CallbackList<Ref<SceneObject>> objectDetectedOnImpactEvent;  ///< With the object hit.
    bool useEventOnExplosion = false;
    CallbackList<> evenOnExplosion;  ///< Content spells it so.
    bool useEventOnAdhereToSurface = false;
    CallbackList<Ref<SceneObject>> eventOnAdhereToSurface;  ///< With the object it sticks in.
    bool useEventOnProjectileFiredExternally = false;
    CallbackList<> eventOnProjectileFiredExternally;

    // Homing.
    float rotationSpeed = 10;  ///< Turn rate toward the target; doubles while the shot circles it.
    float targetPositionOffset = 0.1f;  ///< Metres above the target's origin, along its up axis, that it aims at.

    // Parts, each found on first use unless set.
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<engine::Collider> mainCollider;  ///< Its own, else the first in its children.
    Ref<engine::TrailRenderer> mainTrailRenderer;
    Ref<SceneObject> bulletMesh;  ///< The first child.
    Ref<SceneObject> secondaryBulletMesh;  ///< The second child: the mesh shown once stuck.
    Ref<engine::Collider> secondaryBulletMeshCollider;  ///< A mesh collider below the second child.
    Ref<mapObjectInformation> mainMapObjectInformation;
    Ref<audioClipBip> audioClipBipManager;
    Ref<projectileImpactSystem> mainProjectileImpactSystem;
    Ref<fakeProjectileTrailSystem> fakeProjectileTrail;

    // Firing side, in the order a firing component uses it.
    /// Right after taking the projectile: resets one that came back from the pool.
    void checkToResetProjectile();
    /// Subclasses extend it, calling this first.
    virtual void resetProjectile();
    /// Nothing in the base.
    virtual void setProjectileSpecialActionActiveState(bool state);
    void setProjectileLocalRotation(Vec3 eulerAngles);
    /// Ignored with `useCustomValues`.
    void setProjectileInfo(Shared<projectileInfo> info);
    /// The target takes effect after the record's `waitTimeToSearchTarget`; the last of several calls wins.
    void setEnemy(Ref<SceneObject> enemy);
    Routine missileWaiting(Ref<SceneObject> enemy);
    /// Launches a flying shot; once per life.
    void initializeProjectile();
    /// An instant shot: placed at the hit point, resolved at once or after the record's delay.
    void rayCastShoot(Ref<engine::Collider> surface, Vec3 hitPoint, Vec3 direction);
    void creatFakeProjectileTrail(Vec3 point);
    void setFakeProjectileTrailSpeedMultiplier(float multiplier);
    void setDestroyTrailAfterTimeState(bool state);
    /// Destroys the projectile now, or returns it to the pool.
    void destroyProjectile();

    // Other callers.
    /// Sends a captured projectile back, at 15 m/s.
    void returnBullet(Vec3 direction, Ref<SceneObject> owner, bool ignoreProjectileOwner);
    void checkRemoteEventOnProjectile(const std::string& eventName);
    void checkRemoteEventsOnProjectile(const List<std::string>& eventNames);
    void checkEventOnProjectileFiredExternally();
    void setProjectileOnwer(Ref<SceneObject> owner);  ///< Content spells it so.
    void setTargetToDamageLayer(LayerMask layer);
    void setUseCustomIgnoreTags(bool state, const List<std::string>& tags);
    void setNewProjectileDamage(float damage);
    void setProjectileDamageMultiplier(float multiplier);
    void setUseGravityState(bool state);
    bool isProjectileUsed() const;
    void setProjectileUsedState(bool state);
    Ref<engine::Rigidbody> getProjectileRigibody();  ///< Content spells it so.
    /// Keeps the world pose.
    void setProjectileParent(Ref<Transform> parent);
    void setKinematicState(bool state);
    void enableOrDisableSecondaryMeshCollider(bool state);
    /// On: dynamic, falling, with its secondary mesh collider; off: kinematic, still, without it.
    void enableOrDisableProjectileCollider(bool state);
    /// Marks it stuck, and remembers the damage receiver of what it sticks in.
    void checkProjectilesParent();
    /// Fills every part reference; from the scene tool it only saves.
    void getProjectileComponents(bool calledFromEditor);
    void checkCollisionDetectionMode();

    // Impact.
    /// The hit gate; special projectiles call it first in their own handler.
    bool canActivateEffect(Ref<engine::Collider> collider);
    /// The impact pipeline that every hit runs through.
    void checkSurface(Ref<engine::Collider> collider);
    /// Stops the projectile after an impact; it goes when the timer ends.
    void disableBullet(float time);
    /// Sticks into the surface in front of it.
    void attachProjectileToSurface();
    /// Once per life.
    void creatImpactParticles();
    /// Now, or after the record's explosion delay.
    void checkExplodeProjectile();
    /// Plays the sound through the projectile's impact sound object, which outlives it.
    void createImpactSound(Audio::AudioElement& sound);

    // Run-time state.
    Ref<SceneObject> objectToDamage;  ///< Of the last hit.
    engine::RayHit hit;  ///< The last ray hit.
    bool projectileUsed = false;  ///< The last impact happened.
    bool projectilePaused = false;  ///< Held by an armour or a special behaviour.
    bool projectileInitialized = false;
    bool projectileCaptured = false;  ///< Taken by an armour surface.
    bool projectileAttachedToSurface = false;
    bool projectileRemovedPreviously = false;  ///< Came back from the pool.
    bool pauseCheckTriggerActive = false;  ///< Trigger contacts are ignored during a delayed instant hit.
    bool explosionActivated = false;
    bool impactParticlesCreated = false;
    bool collisionDetectionChecked = false;
    Vec3 projectileLocalRotation;  ///< Euler angles given by the firing component.

protected:
    void onCreate() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;

    // Impact steps, for special projectiles too.
    void explodeProjectile();
    void projectileExplosion();
    void setProjectileScorch();
    /// Counts down the record's removal timer; true when it removed or exploded the shot.
    bool runNoImpactTimer();

    // Steering.
    Ref<Transform> currentTargetTransform;
    Vec3 targetPosition;
    Vec3 currentTargetPosition;
    Vec3 currentTargetDirection;
    Quat currentRotation;
    float currentRotationSpeed = 0;
    float currentAngleWithTarget = 0;  ///< Degrees.
    float currentDistanceToTarget = 0;
    float orbitingTargetTime = 0;  ///< Seconds spent circling the target, never reset by leaving the band.
    Vec3 currentProjectilePosition;
    Vec3 velocityDirection;  ///< The last velocity that was not zero.

    // Stuck and break-through bookkeeping.
    Ref<healthManagement> mainHealthManagement;  ///< Of the object it is stuck in.
    int currentNumberOfImpacts = 0;
    List<Ref<SceneObject>> objectsDetectedList;  ///< One per character, vehicle or object damaged.
    List<Ref<engine::Collider>> collidersDetectedList;  ///< Every collider hit.

    // Swept ray.
    Vec3 previousPosition;
    Vec3 movementThisStep;
    float movementSqrMagnitude = 0;
    float movementMagnitude = 0;
    float minimumExtent = 0;
    float sqrMinimumExtent = 0;
    float lastTimeRaycastCheckingActive = 0;

    Vec3 rayCastShootStartPosition;  ///< Where an instant shot started.
    int loop = 0;  ///< Impact passes this life.
    float lastTimeFired = -1;
    RoutineHandle delayedHitRoutine;
    RoutineHandle explosionRoutine;

    // What the template was authored with, restored on reuse.
    Shared<projectileInfo> authoredProjectileInfo;
    float authoredRotationSpeed = 10;

private:
    // The parts, found on first use.
    Ref<engine::Rigidbody> body();
    Ref<engine::Collider> ownCollider();
    Ref<engine::TrailRenderer> trail();
    Ref<mapObjectInformation> mapIcon();
    Ref<fakeProjectileTrailSystem> fakeTrail();

    void steerTowardTarget();
    void findTargetAfterCapture();
    void releaseFromDeadParent();
    Routine delayedRayCastHit(Ref<engine::Collider> surface);
    Routine explodeAfterDelay();
    float instantShotDelay() const;

    bool captureByArmor(Ref<engine::Collider> collider);
    bool countImpact(Ref<engine::Collider> collider);
    void stopOnUsedImpact(Ref<engine::Rigidbody> hitBody);
    void damageObjectHit();
    void pushObjectHit();
    void continueBreakThrough();
    void fireImpactEvent();
    void sliceObjectHit(Ref<engine::Collider> collider);
    void cacheMeshes();
};

}  // namespace Velmora
