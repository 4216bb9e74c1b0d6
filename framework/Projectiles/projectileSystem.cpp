/*
 * Takes a projectile through launch, removal and reuse. On reuse, checkToResetProjectile has to
 * come before setProjectileInfo, since the reset replaces the record; initializeProjectile or
 * rayCastShoot then starts the shot. destroyProjectile either destroys the object or resets it and
 * parks it for the pool. The shot's settings live in currentProjectileInfo, which the setters
 * change in place, while the values authored on the template are kept aside so that each reuse
 * starts from them.
 */
#include "framework/Projectiles/projectileSystem.h"

#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Reflection/Type.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/healthManagement.h"
#include "framework/Map/mapObjectInformation.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "framework/Projectiles/audioClipBip.h"
#include "framework/Projectiles/fakeProjectileTrailSystem.h"
#include "framework/Projectiles/projectileImpactSystem.h"

namespace Velmora {

using namespace engine;

namespace {
/// Where a projectile given back to the pool passes through while it is reset, and where it then waits to be reused.
const Vec3 poolResetPoint = Vec3::up * -1000;
const Vec3 poolParkingPoint = Vec3::up * 3000;
}  // namespace

void projectileSystem::onCreate() {
    // The reset clears the record; one that the template was authored with (a turret's, or `useCustomValues`) comes
    // back as a fresh copy instead, and so does the authored turn rate.
    if (currentProjectileInfo) authoredProjectileInfo = makeShared<projectileInfo>(*currentProjectileInfo);
    authoredRotationSpeed = rotationSpeed;
}

// Parts.

Ref<Rigidbody> projectileSystem::body() {
    // Looked up on first need and then kept, as in the other part getters below. A missing part is
    // searched for again on each call, and callers must expect an empty reference.
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    return mainRigidbody;
}

Ref<Collider> projectileSystem::ownCollider() {
    if (!mainCollider) mainCollider = getComponent<Collider>();
    // The object's own collider wins; a child's, even an inactive one, is the fallback.
    if (!mainCollider) mainCollider = getComponentInChildren<Collider>(Inactive::Include);
    return mainCollider;
}

Ref<TrailRenderer> projectileSystem::trail() {
    if (!mainTrailRenderer) mainTrailRenderer = getComponent<TrailRenderer>();
    return mainTrailRenderer;
}

Ref<mapObjectInformation> projectileSystem::mapIcon() {
    if (!mainMapObjectInformation) mainMapObjectInformation = getComponent<mapObjectInformation>();
    return mainMapObjectInformation;
}

Ref<fakeProjectileTrailSystem> projectileSystem::fakeTrail() {
    if (!fakeProjectileTrail)
        fakeProjectileTrail = getComponentInChildren<fakeProjectileTrailSystem>(Inactive::Include);
    return fakeProjectileTrail;
}

// Goes by the order of the children: the first is the main mesh, the second the secondary one.
// Reordering a template's children changes which is which, unless the references are already set.
void projectileSystem::cacheMeshes() {
    const int children = transform().childCount();
    if (!bulletMesh && children > 0) bulletMesh = Ref(transform().child(0).object());
    if (!secondaryBulletMesh && children > 1) secondaryBulletMesh = Ref(transform().child(1).object());
    if (!secondaryBulletMeshCollider && secondaryBulletMesh)
        secondaryBulletMeshCollider = secondaryBulletMesh->getComponentInChildren<MeshCollider>(Inactive::Include);
}

void projectileSystem::getProjectileComponents(bool calledFromEditor) {
    // In the editor the component is only updated; no parts are looked up.
    if (calledFromEditor) {
        VLM_Utils::updateComponent(Ref<Component>(this));
        return;
    }
    body();
    ownCollider();
    trail();
    cacheMeshes();
    mapIcon();
    if (!audioClipBipManager) audioClipBipManager = getComponentInChildren<audioClipBip>(Inactive::Include);
    if (!mainProjectileImpactSystem)
        mainProjectileImpactSystem = getComponentInChildren<projectileImpactSystem>(Inactive::Include);
    fakeTrail();
}

// Reuse.

void projectileSystem::checkToResetProjectile() {
    // A projectile that did not come back from the pool has nothing to reset except its captured
    // state.
    if (!projectileRemovedPreviously) {
        projectileCaptured = false;
        return;
    }
    resetProjectile();
    projectileRemovedPreviously = false;
    // destroyProjectile removed the map icon, so a reused projectile needs a new one.
    if (mapIcon()) mapIcon()->createMapIconInfo();
}

// Brings the projectile back to its state before launch. It runs both when a pooled projectile is
// put away and when it is taken out again, so it must bear being run twice in a row.
void projectileSystem::resetProjectile() {
    if (bulletMesh && disableProjectileMeshOnImpact && !bulletMesh->active()) bulletMesh->setActive(true);
    if (secondaryBulletMesh && secondaryBulletMesh->active()) secondaryBulletMesh->setActive(false);

    projectileInitialized = false;
    // Always a new copy, because the setters write into the record. If the authored one were
    // shared, a damage of 10 doubled for one shot would start the next at 20 and become 40.
    currentProjectileInfo = authoredProjectileInfo ? makeShared<projectileInfo>(*authoredProjectileInfo) : nullptr;
    objectToDamage = nullptr;
    explosionActivated = false;
    projectileCaptured = false;
    impactParticlesCreated = false;
    hit = {};
    projectileUsed = false;
    projectilePaused = false;
    mainHealthManagement = nullptr;
    projectileAttachedToSurface = false;
    currentNumberOfImpacts = 0;
    objectsDetectedList.clear();
    collidersDetectedList.clear();
    orbitingTargetTime = 0;
    loop = 0;
    collisionDetectionChecked = false;
    pauseCheckTriggerActive = false;
    projectileRemovedPreviously = false;
    currentTargetTransform = nullptr;
    rotationSpeed = authoredRotationSpeed;
    previousPosition = Vec3::zero;

    // A hit still waiting from the last shot would otherwise strike during the next one.
    delayedHitRoutine.stop();

    // A projectile stuck to something must leave it, or it would go on moving with that object.
    if (transform().parent()) transform().setParent(nullptr);
    if (trail()) trail()->clear();
}

// Does nothing for a plain projectile; plasmaCutterProjectile overrides it to choose its shatter
// mode.
void projectileSystem::setProjectileSpecialActionActiveState(bool /*state*/) {}

void projectileSystem::setProjectileLocalRotation(Vec3 eulerAngles) {
    projectileLocalRotation = eulerAngles;
}

void projectileSystem::setProjectileInfo(Shared<projectileInfo> info) {
    // With custom values the authored record stays in force, and lastTimeFired is not updated
    // either.
    if (useCustomValues) return;
    currentProjectileInfo = std::move(info);
    lastTimeFired = Time::now();
}

// Launch.

void projectileSystem::initializeProjectile() {
    // Launches once per use; resetProjectile and destroyProjectile open the way for the next
    // launch.
    if (projectileInitialized) return;
    projectileInitialized = true;
    body();

    const Shared<projectileInfo> info = currentProjectileInfo;
    if (transform().childCount() > 0) {
        cacheMeshes();
        if (bulletMesh && info && info->setProjectileMeshRotationToFireRotation)
            bulletMesh->transform().setLocalEulerAngles(projectileLocalRotation);
    }
    if (trail()) trail()->setEnabled(true);
    // Without a record only the meshes and the trail are prepared; the body gets no speed.
    if (!info) return;

    if (mainRigidbody) {
        // Three cases: a launched shot gets gravity only, its speed being left to the firing
        // component; an instant shot gets neither; any other flies along its forward axis at
        // projectileSpeed.
        if (info->launchProjectile) {
            mainRigidbody->setUseGravity(true);
        } else if (!info->useRayCastShoot) {
            if (info->useGravityOnLaunch) mainRigidbody->setUseGravity(true);
            mainRigidbody->setVelocity(transform().forward() * info->projectileSpeed);
        }
    }

    if (info->projectileParticles)
        instantiate(info->projectileParticles, transform().position(), transform().rotation(), Ref(transform()));

    if (info->projectileWithAbility && !abilityFunctionNameAtStart.empty())
        object().sendMessage(abilityFunctionNameAtStart);

    if (info->useRaycastCheckingOnRigidbody) {
        previousPosition = Vec3::zero;
        const Vec3 extents = ownCollider() ? mainCollider->bounds().extents : Vec3::zero;
        // The collider's smallest half size: extents of 0.05, 0.05 and 0.2 give 0.05, with a
        // square of 0.0025. Without a collider both are 0.
        minimumExtent = std::min({extents.x, extents.y, extents.z});
        sqrMinimumExtent = minimumExtent * minimumExtent;
    }
}

void projectileSystem::rayCastShoot(Ref<Collider> surface, Vec3 hitPoint, Vec3 direction) {
    // Kept before the jump to the hit point, since instantShotDelay measures the distance between
    // the two.
    rayCastShootStartPosition = transform().position();
    transform().setPosition(hitPoint);
    ownCollider();

    const Shared<projectileInfo> info = currentProjectileInfo;
    if (!info) return;
    // Must be set before initializeProjectile, which would otherwise give the body flight speed.
    info->useRayCastShoot = true;
    initializeProjectile();
    transform().setRotation(Quat::lookRotation(direction));

    if (!info->useRaycastShootDelay) {
        checkSurface(surface);
        return;
    }
    // The projectile already sits at the hit point while it waits, so its mesh is hidden and
    // trigger checks are paused until the delay is over.
    if (bulletMesh && disableProjectileMeshOnImpact) bulletMesh->setActive(false);
    pauseCheckTriggerActive = true;
    restart(delayedHitRoutine, delayedRayCastHit(surface));
}

// Needs a record and, for a delay by distance, a delayWithDistanceSpeed above 0. A hit 60 metres
// away at 300 metres a second waits 0.2 seconds, or 0.15 if that is the cap. A cap of 0 means no
// cap.
float projectileSystem::instantShotDelay() const {
    const projectileInfo& info = *currentProjectileInfo;
    if (!info.getDelayWithDistance) return info.raycastShootDelay;
    const float delay = distance(transform().position(), rayCastShootStartPosition) / info.delayWithDistanceSpeed;
    return info.maxDelayWithDistance > 0 ? std::clamp(delay, 0.0f, info.maxDelayWithDistance) : delay;
}

Routine projectileSystem::delayedRayCastHit(Ref<Collider> surface) {
    // Holds the record for the whole routine, so it stays readable after the hit even if a reset
    // has replaced currentProjectileInfo by then.
    const Shared<projectileInfo> info = currentProjectileInfo;
    const float delay = instantShotDelay();
    if (info->useFakeProjectileTrails && fakeTrail()) fakeProjectileTrail->setSpeedMultiplier(delay);

    co_await seconds(delay);

    // Lifted before the hit is handled, so that checkSurface does not run under the pause.
    pauseCheckTriggerActive = false;
    checkSurface(surface);
    if (info->useFakeProjectileTrails && fakeTrail()) fakeProjectileTrail->stopTrailMovement();
}

void projectileSystem::creatFakeProjectileTrail(Vec3 point) {
    if (!fakeTrail()) return;
    // The trail is cleared and moved to the projectile before it is sent toward the point, so it
    // starts from here and not from where it last ended.
    fakeProjectileTrail->resetFakeProjectileTrail();
    fakeProjectileTrail->transform().setPosition(transform().position());
    fakeProjectileTrail->instantiateFakeProjectileTrail(point);
    // A pooled projectile will need its trail again, so the trail is switched off at its end
    // instead of destroyed.
    if (currentProjectileInfo && currentProjectileInfo->projectilesPoolEnabled)
        fakeProjectileTrail->changeDestroyForSetActiveFunction(true);
}

void projectileSystem::setFakeProjectileTrailSpeedMultiplier(float multiplier) {
    if (fakeTrail()) fakeProjectileTrail->setSpeedMultiplier(multiplier);
}

void projectileSystem::setDestroyTrailAfterTimeState(bool state) {
    if (fakeTrail()) fakeProjectileTrail->setDestroyTrailAfterTimeState(state);
}

// Removal.

void projectileSystem::destroyProjectile() {
    if (mapIcon()) mainMapObjectInformation->removeMapObject();
    projectileInitialized = false;

    // Asked before the reset, which replaces the record that holds the answer. A projectile
    // without a record is destroyed.
    if (!currentProjectileInfo || !currentProjectileInfo->projectilesPoolEnabled) {
        destroy(Ref(object()));
        return;
    }
    VLM_PoolingSystem::Despawn(Ref(object()));
    transform().setPosition(poolResetPoint);
    resetProjectile();
    // An impact may have left the body kinematic, as the plasma cutter does; the next shot has to
    // be able to move.
    if (body()) mainRigidbody->setKinematic(false);
    transform().setPosition(poolParkingPoint);
    // Set after resetProjectile, which clears it. It tells checkToResetProjectile that this
    // projectile has been used before.
    projectileRemovedPreviously = true;
}

// Events, setters and parts.

void projectileSystem::checkRemoteEventOnProjectile(const std::string& eventName) {
    if (const Ref<remoteEventSystem> events = getComponent<remoteEventSystem>()) events->callRemoteEvent(eventName);
}

void projectileSystem::checkRemoteEventsOnProjectile(const List<std::string>& eventNames) {
    const Ref<remoteEventSystem> events = getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& eventName : eventNames) events->callRemoteEvent(eventName);
}

void projectileSystem::checkEventOnProjectileFiredExternally() {
    if (useEventOnProjectileFiredExternally) eventOnProjectileFiredExternally();
}

// Like the other record setters below, this changes the current shot only and does nothing without
// a record. It has to follow setProjectileInfo, or the new record replaces the change.
void projectileSystem::setProjectileOnwer(Ref<SceneObject> owner) {
    if (currentProjectileInfo) currentProjectileInfo->owner = owner;
}

void projectileSystem::setTargetToDamageLayer(LayerMask layer) {
    if (currentProjectileInfo) currentProjectileInfo->targetToDamageLayer = layer;
}

void projectileSystem::setUseCustomIgnoreTags(bool state, const List<std::string>& tags) {
    if (!currentProjectileInfo) return;
    currentProjectileInfo->useCustomIgnoreTags = state;
    currentProjectileInfo->customTagsToIgnoreList = tags;
}

void projectileSystem::setNewProjectileDamage(float damage) {
    if (currentProjectileInfo) currentProjectileInfo->projectileDamage = damage;
}

void projectileSystem::setProjectileDamageMultiplier(float multiplier) {
    // Multiplies what is there, so calls add up: a damage of 10 with multipliers 2 and 1.5 becomes
    // 30.
    if (currentProjectileInfo) currentProjectileInfo->projectileDamage *= multiplier;
}

void projectileSystem::setUseGravityState(bool state) {
    if (body()) mainRigidbody->setUseGravity(state);
}

bool projectileSystem::isProjectileUsed() const {
    return projectileUsed;
}

void projectileSystem::setProjectileUsedState(bool state) {
    projectileUsed = state;
}

Ref<Rigidbody> projectileSystem::getProjectileRigibody() {
    return body();
}

void projectileSystem::setProjectileParent(Ref<Transform> parent) {
    transform().setParent(parent);
}

void projectileSystem::setKinematicState(bool state) {
    if (body()) mainRigidbody->setKinematic(state);
}

void projectileSystem::enableOrDisableSecondaryMeshCollider(bool state) {
    if (secondaryBulletMeshCollider) secondaryBulletMeshCollider->setEnabled(state);
}

// Works through the body and the secondary mesh collider; the main collider is not touched.
// Switching on lets the body move and fall, switching off freezes it.
void projectileSystem::enableOrDisableProjectileCollider(bool state) {
    checkCollisionDetectionMode();
    if (body()) {
        mainRigidbody->setKinematic(!state);
        mainRigidbody->setUseGravity(state);
    }
    if (secondaryBulletMesh) enableOrDisableSecondaryMeshCollider(state);
}

// A projectile under a parent counts as stuck to it and takes over the parent's health component,
// if there is one. Without a parent nothing changes.
void projectileSystem::checkProjectilesParent() {
    const Ref<Transform> parent = transform().parent();
    if (!parent) return;
    projectileAttachedToSurface = true;
    mainHealthManagement = applyDamage::getHealthManagement(Ref(parent->object()));
}

void projectileSystem::checkCollisionDetectionMode() {
    // Done at most once per use; resetProjectile allows it again.
    if (!setContinuousSpeculativeIngame || collisionDetectionChecked) return;

    // By the physics engine's names for its modes; one that it does not offer is left alone.
    if (body()) {
        const reflection::Type* modes = reflection::Type::find(typeid(CollisionDetection));
        if (modes && modes->enumerators.size() > 3) {
            for (const reflection::Enumerator& mode : modes->enumerators) {
                if (mode.name != "ContinuousSpeculative" || mode.value == 0) continue;
                mainRigidbody->collisionDetection = static_cast<CollisionDetection>(mode.value);
            }
        }
    }
    // Set even when no body or no matching mode was found, so the search is not repeated on later
    // calls.
    collisionDetectionChecked = true;
}

}  // namespace Velmora
