/*
 * Turns a hit into a sound, a decal and particles, chosen by an index into a list of impact
 * entries. checkIfHasDecalImpact finds the index for an object; setImpactDecal looks up the entry,
 * casts a ray for the exact surface point and leaves posing and parenting to helpers. These
 * operations read a program-wide copy of the settings that onCreate fills, so a manager must have
 * started first, and the one started last sets the rules. placeProjectileInSurface applies similar
 * parent rules to the projectile itself.
 */
#include "framework/Projectiles/decalManager.h"

#include "engine/Assets/TerrainData.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/TerrainCollider.h"
#include "engine/Rendering/Terrain.h"
#include "engine/Scene/Scene.h"
#include "framework/Devices/fadeObject.h"
#include "framework/Gravity/parentAssignedSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/healthManagement.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "framework/Projectiles/decalTypeInformation.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"

namespace Velmora {

using namespace engine;

namespace {

/// Marks and particles sit this far off the surface, so they do not flicker into it.
constexpr float surfaceOffset = 0.03f;
/// Decal rays start this far behind the projectile.
constexpr float decalRayBackOffset = 0.4f;
/// Capacity of the pools of decals and particles.
constexpr int effectPoolSize = 30;

/// What the last manager to start copied for the static operations, for the whole program.
struct SharedDecalState {
    Ref<Transform> decalParent;
    bool fadeDecals = false;
    float fadeSpeed = 0;
    List<decalManager::impactInfo> impactList;
    bool disableFullDecallSystem = false;
    bool decalsPlacedOnSurfacesEnabled = false;
    bool particlesPlacedOnSurfaceEnabled = false;
    bool soundsPlacedOnSurfaceEnabled = false;
};

// Before a manager has filled it, impactList is empty, so setImpactDecal returns false for every
// index.
SharedDecalState shared;
const StateReset reset([] { shared = {}; });

void initializeAudioElements(List<decalManager::impactInfo>& entries) {
    for (decalManager::impactInfo& entry : entries)
        if (entry.impactSound) entry.impactAudioElement.clip = entry.impactSound;
}

bool isTerrain(const SceneObject& object) {
    return object.getComponent<Terrain>() || object.getComponent<TerrainCollider>();
}

Shared<TerrainData> terrainDataOf(const SceneObject& object) {
    // A Terrain without data falls through to the collider, so either component can supply the
    // data.
    if (const Ref<Terrain> terrain = object.getComponent<Terrain>(); terrain && terrain->data) return terrain->data;
    if (const Ref<TerrainCollider> collider = object.getComponent<TerrainCollider>()) return collider->data();
    return nullptr;
}

/// The vehicle's aim point when the object is a part of a vehicle.
Ref<Transform> vehiclePartPlaceToShoot(Ref<SceneObject> object) {
    // The component test limits the aim point to vehicle parts; null tells the callers to try
    // their next choice.
    if (!object->getComponent<vehicleDamageReceiver>()) return nullptr;
    return applyDamage::getPlaceToShoot(object);
}

template <class T>
const T& drawFrom(const List<T>& list) {
    // The list must hold at least one element. setImpactDecal makes sure of that through
    // decalWanted and particlesWanted before it draws.
    return list[Random::range(0, list.count())];
}

}  // namespace

void decalManager::onCreate() {
    // The clips go in before the list is copied to the shared state below, so that the copy has
    // them too.
    initializeAudioElements(impactListInfo);
    initializeAudioElements(shared.impactList);

    // A second manager keeps the parent that is already there.
    if (!shared.decalParent) shared.decalParent = Ref(SceneObject::create("Decal Parent").transform());

    shared.fadeDecals = fadeDecals;
    shared.fadeSpeed = fadeSpeed;
    shared.impactList = impactListInfo;
    shared.disableFullDecallSystem = disableFullDecallSystem;
    shared.decalsPlacedOnSurfacesEnabled = decalsPlacedOnSurfacesEnabled;
    shared.particlesPlacedOnSurfaceEnabled = particlesPlacedOnSurfaceEnabled;
    shared.soundsPlacedOnSurfaceEnabled = soundsPlacedOnSurfaceEnabled;
}

void decalManager::InitializeAudioElements() {
    initializeAudioElements(impactListInfo);
}

Ref<Transform> decalManager::decalParent() {
    return shared.decalParent;
}

// The first source that applies decides: health, then decalTypeInformation, then terrain. An
// object with both of the first two uses the index from its health, and an inactive
// decalTypeInformation gives noSurface even on a terrain.
int decalManager::checkIfHasDecalImpact(Ref<SceneObject> objectToCheck) {
    if (!objectToCheck) return noSurface;
    if (const Ref<healthManagement> receiver = applyDamage::getHealthManagement(objectToCheck))
        return receiver->getDecalImpactIndexWithHealthManagement();
    if (const Ref<decalTypeInformation> surface = objectToCheck->getComponent<decalTypeInformation>())
        return surface->decalSurfaceActive ? surface->impactDecalIndex : noSurface;
    return isTerrain(*objectToCheck) ? terrainSurface : noSurface;
}

// The result tells whether an enabled entry was found, not whether something was placed: it is
// true even when the ray misses or the entry has neither decal nor particles. It is false when the
// whole system is off, the index is out of range or the entry is disabled.
bool decalManager::setImpactDecal(int impactIndex, Ref<Transform> projectile, Ref<SceneObject> objectToDamage,
                                  float projectileRayDistance, LayerMask projectileLayer, bool useSorch,
                                  bool projectilesPoolEnabled) {
    if (shared.disableFullDecallSystem) return false;

    const Vec3 position = projectile->position();
    const Vec3 direction = projectile->forward();

    // Terrain has no entry of its own, so the texture under the hit picks one. If the texture is 2
    // and entry 4 is the first enabled terrain entry with that index, impactIndex becomes 4;
    // without a match it stays as it was and goes on to the range check.
    if (impactIndex == terrainSurface && objectToDamage) {
        const int texture = GetMainTexture(position, objectToDamage);
        for (int index = 0; index < shared.impactList.count(); ++index) {
            const impactInfo& entry = shared.impactList[index];
            if (entry.checkTerrain && entry.decalEnabled && entry.terrainTextureIndex == texture) {
                impactIndex = index;
                break;
            }
        }
    }
    if (impactIndex < 0 || impactIndex >= shared.impactList.count()) return false;
    impactInfo& entry = shared.impactList[impactIndex];
    if (!entry.decalEnabled) return false;

    // The sound needs no surface point, so it comes before the ray and is not lost when the ray
    // misses.
    if (shared.soundsPlacedOnSurfaceEnabled && entry.impactSound) {
        if (const Ref<projectileSystem> shot = projectile->getComponent<projectileSystem>())
            shot->createImpactSound(entry.impactAudioElement);
    }

    // The random flag selects one source and the other is ignored: with useRandomScorch set and an
    // empty list, no decal is made even if scorch is set.
    const bool decalWanted = useSorch && (entry.useRandomScorch ? !entry.randomScorchList.empty() : bool(entry.scorch));
    const bool particlesWanted =
        entry.useRandomImpactParticles ? !entry.randomImpactParticlesList.empty() : bool(entry.impactParticles);
    if (!decalWanted && !particlesWanted) return true;

    const auto castDecalRay = [&] {
        // Starting behind the projectile lets the ray meet a surface that the tip has already
        // reached or entered. The offset counts toward the length: a distance of 1 reaches 0.6
        // ahead of the projectile.
        return Physics::castRay(position - direction * decalRayBackOffset, direction, projectileRayDistance,
                                projectileLayer);
    };

    std::optional<RayHit> surfaceHit;
    if (decalWanted) {
        surfaceHit = castDecalRay();
        if (surfaceHit && shared.decalsPlacedOnSurfacesEnabled) {
            const Ref<SceneObject> scorch = entry.useRandomScorch ? drawFrom(entry.randomScorchList) : entry.scorch;
            setScorchFromList(projectile->rotation(), scorch, *surfaceHit, objectToDamage, entry.scorchScale,
                              entry.fadeScorch, entry.timeToFade, projectilesPoolEnabled);
        }
    }

    if (particlesWanted && shared.particlesPlacedOnSurfaceEnabled) {
        // The decal branch has already cast the same ray, so it is cast here only when no decal
        // was wanted.
        if (!decalWanted) surfaceHit = castDecalRay();
        if (surfaceHit) {
            const Ref<SceneObject> particles =
                entry.useRandomImpactParticles ? drawFrom(entry.randomImpactParticlesList) : entry.impactParticles;
            // The particles' forward follows the surface normal, so they spray away from the
            // surface.
            const Quat rotation = Quat::lookRotation(surfaceHit->normal, cross(direction, surfaceHit->normal));
            const Ref<SceneObject> spawned = spawnEffect(
                particles, surfaceHit->point + surfaceHit->normal * surfaceOffset, rotation, projectilesPoolEnabled);
            if (spawned) spawned->transform().setParent(particlesParent(objectToDamage));
        }
    }
    return true;
}

// Chooses what the particles move with. Health is asked first, so a character's body part that
// also has a rigidbody leads to the aim point and not to the part itself; whatever fits no case
// goes under the shared parent.
Ref<Transform> decalManager::particlesParent(Ref<SceneObject> objectDetected) {
    if (!objectDetected) return shared.decalParent;
    if (applyDamage::getHealthManagement(objectDetected)) return applyDamage::getPlaceToShoot(objectDetected);
    if (objectDetected->getComponent<Rigidbody>()) return Ref(objectDetected->transform());
    if (const Ref<Transform> vehicleAim = vehiclePartPlaceToShoot(objectDetected)) return vehicleAim;
    return shared.decalParent;
}

Ref<SceneObject> decalManager::spawnEffect(Ref<SceneObject> templateObject, Vec3 position, Quat rotation,
                                           bool projectilesPoolEnabled) {
    if (!templateObject) return nullptr;
    if (projectilesPoolEnabled) return VLM_PoolingSystem::Spawn(templateObject, position, rotation, effectPoolSize);
    return instantiate(templateObject, position, rotation);
}

void decalManager::placeDecal(Ref<SceneObject> decal, Quat rotation, const RayHit& hit) {
    Transform& place = decal->transform();
    // The incoming rotation is set first because the last line reads right() from it. With right
    // (1, 0, 0) on a floor with normal (0, 1, 0), the new forward is (0, 0, 1) and up is the
    // normal, so the decal lies flat.
    place.setRotation(rotation);
    place.setPosition(hit.point + hit.normal * surfaceOffset);
    place.setRotation(Quat::lookRotation(cross(place.right(), hit.normal), hit.normal));
}

void decalManager::setScorch(Quat rotation, Ref<SceneObject> scorch, const RayHit& hit, Ref<SceneObject> objectDetected,
                             bool projectilesPoolEnabled) {
    // Body parts of characters get no decal from this operation; setScorchFromList has no such
    // test.
    if (objectDetected && objectDetected->getComponent<characterDamageReceiver>()) return;

    // The origin is only a starting pose, which placeDecal replaces at once.
    const Ref<SceneObject> decal = spawnEffect(scorch, Vec3::zero, Quat::identity, projectilesPoolEnabled);
    if (!decal) return;
    placeDecal(decal, rotation, hit);
    setScorchParent(hit.transform(), decal, hit.point);
    // Fading here follows the shared manager settings, while setScorchFromList takes them from its
    // arguments.
    if (shared.fadeDecals) {
        if (const Ref<fadeObject> fade = decal->getComponent<fadeObject>()) fade->activeVanish(shared.fadeSpeed);
    }
}

void decalManager::setScorchFromList(Quat rotation, Ref<SceneObject> scorch, const RayHit& hit,
                                     Ref<SceneObject> objectDetected, float scorchScale, bool fadeScorch,
                                     float timeToFade, bool projectilesPoolEnabled) {
    const Ref<SceneObject> decal = spawnEffect(scorch, Vec3::zero, Quat::identity, projectilesPoolEnabled);
    if (!decal) return;
    placeDecal(decal, rotation, hit);
    // The parent is set before the scale, because a local scale counts relative to the parent. A
    // template scale of 0.5 with a scorchScale of 2 gives 1 at each placement.
    setScorchParent(hit.transform(), decal, hit.point);
    // From the template's scale, not the copy's: a pooled decal would grow at every placement.
    decal->transform().setLocalScale(scorch->transform().localScale() * scorchScale);
    if (fadeScorch) {
        if (const Ref<fadeObject> fade = decal->getComponent<fadeObject>()) fade->activeVanish(timeToFade);
    }
    (void)objectDetected;
}

// Chooses the parent from the object that the ray met, so that the mark moves along with it. The
// order of the tests matters: health comes before the rigidbody, and the object's own request
// through parentScorchOnThisObject comes before the vehicle and the assigned parent. An object
// that fits none leaves the mark under the shared parent.
void decalManager::setScorchParent(Ref<Transform> hitTransform, Ref<SceneObject> decal, Vec3 /*impactPosition*/) {
    Ref<Transform> parent = shared.decalParent;
    if (hitTransform) {
        const Ref<SceneObject> hitObject = Ref(hitTransform->object());
        const Ref<decalTypeInformation> surface = hitObject->getComponent<decalTypeInformation>();
        const Ref<parentAssignedSystem> assigned = hitObject->getComponent<parentAssignedSystem>();
        if (applyDamage::getHealthManagement(hitObject))
            parent = applyDamage::getPlaceToShoot(hitObject);
        else if (hitObject->getComponent<Rigidbody>())
            parent = hitTransform;
        else if (surface && surface->parentScorchOnThisObject)
            parent = hitTransform;
        else if (const Ref<Transform> vehicleAim = vehiclePartPlaceToShoot(hitObject))
            parent = vehicleAim;
        else if (assigned)
            parent = assigned->getAssignedParentTransform();
    }
    decal->transform().setParent(parent);
}

// Poses the projectile on the surface unless told not to, then gives it a parent in either case.
// The result is true on each path, so it does not tell which parent was chosen.
bool decalManager::placeProjectileInSurface(Quat rotation, Ref<Transform> projectile, const RayHit& hit,
                                            Ref<SceneObject> objectToDamage, bool attachToLimbs,
                                            bool ignoreSetProjectilePositionOnImpact) {
    if (!ignoreSetProjectilePositionOnImpact) {
        // Needed before the final rotation, which reads forward() from it. That last step makes
        // the surface normal the projectile's up and turns its forward into the plane of the
        // surface.
        projectile->setRotation(rotation);
        projectile->setPosition(hit.point + hit.normal * surfaceOffset);
        projectile->setRotation(Quat::lookRotation(cross(projectile->forward(), hit.normal), hit.normal));
    }

    const Ref<Transform> hitTransform = hit.transform();
    // The ray's own transform wins over objectToDamage, which serves only when the hit has none.
    const Ref<SceneObject> hitObject = hitTransform ? Ref(hitTransform->object()) : objectToDamage;
    if (!hitObject) {
        projectile->setParent(shared.decalParent);
        return true;
    }

    if (hitObject->getComponent<Rigidbody>()) {
        const Ref<SceneObject> character = applyDamage::getCharacter(hitObject);
        // When the hit object belongs to a character, the ragdoll is looked for on that character;
        // otherwise on the hit object itself.
        const Ref<ragdollActivator> ragdoll =
            character ? character->getComponent<ragdollActivator>() : hitObject->getComponent<ragdollActivator>();
        if (attachToLimbs && ragdoll) {
            Ref<Transform> nearest;
            float nearestDistance = infinity;
            for (const Ref<Transform>& bone : ragdoll->getBodyPartsTransformList()) {
                if (!bone) continue;
                // Measured from the projectile's position after the placement above, so the pose
                // has to be settled first.
                const float boneDistance = distance(bone->position(), projectile->position());
                // Bones at 0.4, 0.1 and 0.3 give the second one; of two equally near bones the
                // earlier in the list is kept.
                if (boneDistance < nearestDistance) {
                    nearestDistance = boneDistance;
                    nearest = bone;
                }
            }
            // With no usable bone in the list, the projectile keeps the parent it had.
            if (nearest) projectile->setParent(nearest);
        } else if (const Ref<characterDamageReceiver> bodyPart = hitObject->getComponent<characterDamageReceiver>();
                   bodyPart && bodyPart->character) {
            projectile->setParent(Ref(bodyPart->character->transform()));
        } else {
            projectile->setParent(Ref(hitObject->transform()));
        }
        return true;
    }

    // Without a rigidbody the object counts as part of something larger or as fixed scenery, so
    // the vehicle's aim point is tried first, then an assigned parent, then the shared one.
    if (const Ref<Transform> vehicleAim = vehiclePartPlaceToShoot(hitObject))
        projectile->setParent(vehicleAim);
    else if (const Ref<parentAssignedSystem> assigned = hitObject->getComponent<parentAssignedSystem>())
        projectile->setParent(assigned->getAssignedParentTransform());
    else
        projectile->setParent(shared.decalParent);
    return true;
}

void decalManager::setImpactSoundParent(Ref<Transform> impactSound) {
    impactSound->setParent(shared.decalParent);
}

// Returns 0 when there is no terrain data, which setImpactDecal then treats like a real texture 0.
int decalManager::GetMainTexture(Vec3 position, Ref<SceneObject> terrain) {
    const Shared<TerrainData> data = terrain ? terrainDataOf(*terrain) : nullptr;
    if (!data) return 0;
    // The terrain is centred on its object.
    const Vec3 local = position - terrain->transform().position();
    // Only the horizontal offset counts: a terrain at (100, 0, 50) hit at (110, 3, 45) is asked
    // about (10, -5). A negative answer becomes 0, so callers get a valid lower bound.
    return std::max(data->dominantLayerOfCell({local.x, local.z}), 0);
}

bool decalManager::surfaceUseNoise(int surfaceIndex) {
    // Reads this manager's own list and not the shared copy, so the answer depends on which
    // manager is asked. An index outside the list means no noise.
    if (surfaceIndex < 0 || surfaceIndex >= impactListInfo.count()) return false;
    return impactListInfo[surfaceIndex].useNoise;
}

}  // namespace Velmora
