/*
 * Turns the hits that limbs report into attack events, healing and surface feedback, and builds,
 * wires, moves and removes those limbs. A report enters with a limb's index, passes through
 * checkEventOnDamage to checkSurfaceFoundOnAttack, which picks a surface name, and ends in
 * checkSurfaceFoundOnAttackToProcess, which plays the sound, bounce and particles for that name.
 * The link between a limb and its reports is its position in combatLimbList, handed out by
 * udpateHitCombatInfo, so that method has to run again whenever the list changes. It also records
 * where each limb belongs, which setOriginalParentForDamageTriggers relies on.
 */
#include "engine/Animation/Animator.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/CombatSystem/closeCombatSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/healthManagement.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float surfaceSoundInterval = 0.5f;  ///< Seconds within which one surface is heard once.
constexpr float surfaceRayReach = 0.5f;  ///< Metres that the surface ray reaches past the nearest point.
constexpr float particleLookDistance = 3;  ///< Particles look at the point this far out along the normal.
// Compared with a squared length, so a position within 0.00001 of the world origin counts as not
// set.
constexpr float unsetPosition = 1e-10f;

/// The bones of the limbs made for a new fighter, with what each becomes.
struct basicLimb {
    HumanBone bone;
    colliderPlace type;
    const char* objectName;
    bool leg;
};

constexpr basicLimb basicLimbs[] = {
    {HumanBone::LeftFoot, colliderPlace::left_leg, "Hit Combat Left Foot", true},
    {HumanBone::RightFoot, colliderPlace::right_leg, "Hit Combat Right Foot", true},
    {HumanBone::LeftHand, colliderPlace::left_arm, "Hit Combat Left Hand", false},
    {HumanBone::RightHand, colliderPlace::right_arm, "Hit Combat Right Hand", false},
};

}  // namespace

// Hit reports from the limbs.

void closeCombatSystem::setDamageDetectedOnTriggerById(int newId) {
    // Guards against an id that no longer matches the list, for example one reported after the
    // limbs were removed.
    if (!combatLimbList.hasIndex(newId)) return;
    const hitCombat& trigger = *combatLimbList[newId].hitCombatManager;
    // The indices are those stored at the blow's start, so a report after a reset still names its attack.
    checkEventOnDamage(trigger.currentCombatTypeIndex, trigger.currentAttackIndex, trigger.lastSurfaceDetected, newId);
}

// The id of -1 stands for no limb. Without a limb there is no start for the surface ray, so the
// position stays unset and no particles appear, while sound and bounce can still follow.
void closeCombatSystem::setNoDamageDetectedOnTriggerById(Ref<SceneObject> objectDetected) {
    checkSurfaceFoundOnAttack(true, objectDetected, -1);
}

void closeCombatSystem::checkEventOnDamage(int combatTypeIndex, int attackIndex, Ref<SceneObject> objectDetected,
                                           int combatLimbID) {
    // Both indices are checked before attackAt is called, since they were stored earlier and the
    // lists may have become shorter.
    if (!combatTypeInfoList.hasIndex(combatTypeIndex)) return;
    if (!combatTypeInfoList[combatTypeIndex].combatAttackInfoList.hasIndex(attackIndex)) return;
    const combatAttackInfo& attack = attackAt({combatTypeIndex, attackIndex});

    fireIf(attack.useEventOnDamage, attack.eventOnDamage);
    // The layer filter applies when checkObjectsToUseRemoteEventsOnDamage is set; otherwise an
    // object on whatever layer receives the remote events.
    if (attack.useRemoteEvent && objectDetected &&
        (!attack.checkObjectsToUseRemoteEventsOnDamage ||
         attack.layerToUseRemoteEventsOnDamage.contains(objectDetected->layer()))) {
        if (const Ref<remoteEventSystem> remote = objectDetected->getComponent<remoteEventSystem>())
            for (const std::string& name : attack.remoteEventNameList.snapshot()) remote->callRemoteEvent(name);
    }
    // Without an object the attack's own event has still fired, but there is nothing to take a
    // surface or healing from.
    if (!objectDetected) return;
    checkSurfaceFoundOnAttack(true, objectDetected, combatLimbID);

    // Looked up by index again instead of reusing the reference above, because event handlers have
    // run in between and may have changed the lists.
    const combatAttackInfo& hit = attackAt({combatTypeIndex, attackIndex});
    if (ignoreGetHealthFromDamagingObjects || !hit.getHealthFromDamagingObjects || !mainHealth) return;
    if (!combatLimbList.hasIndex(combatLimbID)) return;
    // Healing is a share of the damage this limb last dealt: 20 damage with a multiplier of 0.25
    // restores 5. A hit that dealt nothing gives 0 and is skipped below.
    const float amount =
        combatLimbList[combatLimbID].hitCombatManager->getLastDamageApplied() * hit.healthFromDamagingObjectsMultiplier;
    if (amount > 0 && !mainHealth->checkIfMaxHealthWithHealthManagement())
        mainHealth->setHealWithHealthManagement(amount);
}

// Surfaces.

void closeCombatSystem::checkSurfaceFoundOnAttack(bool surfaceLocated, Ref<SceneObject> lastSurfaceDetected,
                                                  int combatLimbID) {
    if (!checkSurfaceInfoEnabled) return;
    // The name for a swing on air is also the fallback: it stays in use when the hit object or its
    // owner supplies no other name.
    std::string surfaceName = surfaceInfoOnMeleeAttackNameForSwingOnAir;
    Vec3 attackPosition;
    Vec3 attackNormal;
    // An attack that cannot be blocked does not bounce off a surface either.
    const bool ignoreBounce = !currentAttackCanBeBlocked;

    if (!surfaceLocated) {
        checkSurfaceFoundOnAttackToProcess(surfaceName, false, attackPosition, attackNormal, ignoreBounce);
        return;
    }

    if (combatLimbID >= 0 && lastSurfaceDetected && combatLimbList.hasIndex(combatLimbID)) {
        // The trigger contact gives an object but no point, so a ray from the limb towards the
        // object's nearest point finds the position and normal for the particles. With that point
        // 0.4 away the ray is 0.9 long; the extra length lets it reach the surface itself.
        const Vec3 from = combatLimbList[combatLimbID].hitCombatManager->transform().position();
        const Ref<Collider> surfaceCollider = lastSurfaceDetected->getComponent<Collider>();
        const Vec3 to =
            surfaceCollider ? surfaceCollider->closestPointOnBounds(from) : lastSurfaceDetected->transform().position();
        const std::optional<RayHit> hit =
            Physics::castRay(from, to - from, (to - from).length() + surfaceRayReach, layerMaskToDamage);
        // A hit on the fighter's own body is ignored. Position and normal then stay unset, which
        // drops the particles but not the sound or the bounce.
        if (hit && hit->collider && !hit->collider->transform().isWithin(Ref(transform()))) {
            attackPosition = hit->point;
            attackNormal = hit->normal;
            if (showDebugPrint) Log::debug("SURFACE FOUND {}", hit->collider->object().name());
        } else if (showDebugPrint) {
            Log::debug("SURFACE NOT FOUND BY RAYCAST!!!!!!!!!!");
        }
        if (showDebugPrint)
            Log::debug("detected {}{}", lastSurfaceDetected->name(),
                       hit && hit->collider ? " and raycast " + hit->collider->object().name() : " no raycast found");
    }

    if (!lastSurfaceDetected) {
        if (showDebugPrint) Log::debug("SURFACE NOT FOUND BY TRIGGER!!!!!!!!!!");
        checkSurfaceFoundOnAttackToProcess(surfaceName, true, attackPosition, attackNormal, ignoreBounce);
        return;
    }

    // The object's own surface info wins over its owner's. If it is disabled, the hit is handled
    // like a swing on air: the fallback name can still sound, but bounce and particles are left
    // out.
    if (const Ref<meleeAttackSurfaceInfo> own = lastSurfaceDetected->getComponent<meleeAttackSurfaceInfo>()) {
        surfaceLocated = own->isSurfaceEnabled();
        if (surfaceLocated) surfaceName = own->surfaceName;
    } else {
        // A thing that belongs to no character or vehicle and names no surface makes no sound.
        const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(lastSurfaceDetected);
        if (!owner) return;
        if (const Ref<meleeAttackSurfaceInfo> ownerSurface = owner->getComponent<meleeAttackSurfaceInfo>()) {
            // Unlike disabled info on the object itself, disabled info on the owner ends the hit
            // without even a sound. An owner with no info at all goes on with the fallback name
            // and counts as a located surface.
            if (!ownerSurface->isSurfaceEnabled()) return;
            surfaceName = ownerSurface->surfaceName;
        }
        surfaceLocated = true;
    }
    checkSurfaceFoundOnAttackToProcess(surfaceName, surfaceLocated, attackPosition, attackNormal, ignoreBounce);
}

void closeCombatSystem::checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName, bool surfaceLocated,
                                                           Vec3 attackPosition, Vec3 attackNormal,
                                                           bool ignoreBounceEvent) {
    const int index = surfaceInfoOnMeleeAttackList.indexWhere(
        [&](const surfaceInfoOnMeleeAttack& surface) { return surface.surfaceName == surfaceName; });
    // A name with no entry in the list gives no sound, bounce or particles.
    if (index < 0) return;
    surfaceInfoOnMeleeAttack& surface = surfaceInfoOnMeleeAttackList[index];

    // A surface without sounds is silent, but its bounce and particles still apply.
    const int soundCount = surface.soundsAudioElements.count();
    if (soundCount > 0) {
        int soundIndex = 0;
        if (surface.useSoundsListOnOrder) {
            // The index moves on before it is used and wraps at the end: in a list of three, a
            // stored 0 plays 1, then 2, then 0. It also moves on when the interval below keeps the
            // sound from playing.
            surface.currentSoundIndex = surface.currentSoundIndex + 1 >= soundCount ? 0 : surface.currentSoundIndex + 1;
            soundIndex = surface.currentSoundIndex;
        } else {
            soundIndex = Random::range(0, soundCount);
        }
        const float now = Time::now();
        // The limit holds for repeats of the surface heard last, whichever limb hit it. If entry 2
        // sounds at 10.0, another hit on it at 10.3 is silent and one at 10.6 is heard, while
        // entry 3 would be heard at 10.3 at once.
        if (lastSurfaceDetecetedIndex == -1 || lastSurfaceDetecetedIndex != index ||
            now > lastTimeSurfaceAudioPlayed + surfaceSoundInterval) {
            Audio::AudioPlayer::PlayOneShot(&surface.soundsAudioElements[soundIndex], Ref(object()), 1);
            lastTimeSurfaceAudioPlayed = now;
            lastSurfaceDetecetedIndex = index;
        }
    }

    // A swing on air ends here, with a sound at most.
    if (!surfaceLocated) return;
    if (!ignoreBounceEvent && surface.surfaceActivatesBounceOnCharacter) {
        surface.eventOnBounceCharacter();
        // The entry is fetched by index again because the bounce event may have changed the list;
        // the same holds for the particles below.
        if (surfaceInfoOnMeleeAttackList[index].stopAttackOnBounce) stopAllAttacks();
    }
    const surfaceInfoOnMeleeAttack& shown = surfaceInfoOnMeleeAttackList[index];
    if (shown.useParticlesOnSurface && shown.particlesOnSurface && attackPosition.lengthSquared() >= unsetPosition)
        instantiate(shown.particlesOnSurface, attackPosition, Quat::lookRotation(attackNormal * particleLookDistance));
}

void closeCombatSystem::InitializeAudioElements() {
    for (surfaceInfoOnMeleeAttack& surface : surfaceInfoOnMeleeAttackList) {
        if (surface.soundsList.empty()) continue;
        // Emptied first so that a second call does not add the clips twice. Surfaces without clips
        // were skipped above and keep the elements they have.
        surface.soundsAudioElements.clear();
        for (const Shared<AudioClip>& clip : surface.soundsList) {
            Audio::AudioElement element;
            element.clip = clip;
            if (mainAudioSource) element.audioSource = mainAudioSource;
            surface.soundsAudioElements.add(std::move(element));
        }
    }
}

// Switching the limbs.

void closeCombatSystem::enableOrDisableCloseCombatTriggers(bool value) {
    for (const combatLimbInfo& limb : combatLimbList) limb.hitCombatManager->setMainColliderEnabledState(value);
}

// Switches the colliders stored in the limb records directly, while the method above goes through
// each hitCombat.
void closeCombatSystem::enableOrDisableTriggers(bool value) {
    for (const combatLimbInfo& limb : combatLimbList)
        if (limb.trigger) limb.trigger->setEnabled(value);
}

// Gathers all damage triggers at the origin of one other transform. The stored parent also tells
// setOriginalParentForDamageTriggers that there is something to undo.
void closeCombatSystem::setNewParentForDamageTriggers(Ref<Transform> newParent) {
    newDamageTriggerParent = newParent;
    if (!newParent) return;
    for (const combatLimbInfo& limb : combatLimbList) {
        Transform& trigger = limb.hitCombatManager->transform();
        trigger.setParent(newParent);
        trigger.setLocalPosition(Vec3::zero);
        // Under another body it needs a body of its own to raise contacts as a part of it.
        trigger.object().getOrAddComponent<Rigidbody>().setKinematic(true);
    }
}

void closeCombatSystem::setOriginalParentForDamageTriggers() {
    // With no parent stored the triggers are taken to be in their own places, and nothing is
    // touched.
    if (!newDamageTriggerParent) return;
    for (const combatLimbInfo& limb : combatLimbList) {
        if (!limb.originalParent) continue;
        hitCombat& trigger = *limb.hitCombatManager;
        trigger.transform().setParent(limb.originalParent);
        trigger.transform().setLocalPosition(limb.originalLocalPosition);
        trigger.setNewSphereColliderTriggerRadius(limb.originalTriggerRadius);
        // The body is needed while the trigger hangs under the other parent, so it goes once the
        // trigger is back on its limb.
        if (const Ref<Rigidbody> body = trigger.getComponent<Rigidbody>()) destroyNow(body);
    }
    newDamageTriggerParent = nullptr;
}

// Setting up the limbs.

void closeCombatSystem::assignBasicCombatTriggers() {
    if (!hitCombatPrefab) {
        Log::info("Assign the hit combat prefab to create the combat limbs");
        return;
    }
    const Ref<Animator> bodyAnimator = transform().childCount() > 0
                                           ? transform().child(0).getComponentInChildren<Animator>(Inactive::Include)
                                           : nullptr;
    if (!bodyAnimator) {
        Log::info("Animator not found in character, make sure it has one assigned");
    } else {
        combatLimbList.clear();
        for (const basicLimb& made : basicLimbs) {
            const Ref<Transform> bone = bodyAnimator->bone(made.bone);
            // A skeleton may lack some of these bones; the list then holds fewer than four limbs
            // instead of empty entries.
            if (!bone) continue;
            const Ref<SceneObject> limb = instantiate(hitCombatPrefab, bone->position(), bone->rotation(), bone);
            limb->transform().setLocalPose(Vec3::zero, Quat::identity);
            // A new limb starts with its collider off, so it detects nothing until something
            // switches it on.
            if (const Ref<Collider> collider = limb->getComponent<Collider>()) collider->setEnabled(false);
            const float damage = made.leg ? defaultLegHitDamage : defaultArmHitDamage;
            addCombatPlace(bone->object().name(), damage, limb, made.type);
            if (const Ref<hitCombat> trigger = limb->getComponent<hitCombat>()) trigger->hitDamage = damage;
            limb->setName(made.objectName);
        }
    }
    animator = getComponentInChildren<Animator>(Inactive::Include);
    // Runs last because ids and original places come from the finished list. It also runs when no
    // animator was found, which refreshes the limbs already listed.
    udpateHitCombatInfo();
}

void closeCombatSystem::addCombatPlace(std::string limbName, float hitDamage, Ref<SceneObject> limb,
                                       colliderPlace limbType) {
    combatLimbInfo record;
    record.name = std::move(limbName);
    record.hitDamage = hitDamage;
    record.limb = limb;
    record.limbType = limbType;
    record.hitCombatManager = limb ? limb->getComponent<hitCombat>() : nullptr;
    record.trigger = limb ? limb->getComponent<Collider>() : nullptr;
    combatLimbList.add(std::move(record));
}

void closeCombatSystem::udpateHitCombatInfo() {
    for (int index = 0; index < combatLimbList.count(); ++index) {
        combatLimbInfo& limb = combatLimbList[index];
        // Each limb in the list must have a hitCombat by now, as it is used here without a check.
        hitCombat& trigger = *limb.hitCombatManager;
        trigger.getOwner(Ref(object()));
        trigger.layerMask = layerMaskToDamage;
        trigger.hitDamage = limb.hitDamage;
        trigger.addForceMultiplier = addForceMultiplier;
        // The id is the limb's position in the list: the third limb gets 2, and
        // setDamageDetectedOnTriggerById uses that 2 to find it again.
        trigger.triggerId = index;
        trigger.setNewSphereColliderTriggerRadius(limb.originalTriggerRadius);
        // Call this while the triggers sit on their own limbs. During a stay under another parent,
        // that parent would be recorded as the original and the way back would be lost.
        limb.originalParent = trigger.transform().parent();
        limb.originalLocalPosition = trigger.transform().localPosition();
        if (useCustomIgnoreTags)
            trigger.setCustomTagsToIgnore(customTagsToIgnoreList);
        else
            trigger.setCustomTagsToIgnore();
    }
    if (showDebugPrint) Log::debug("Info in hit triggers for combat updated");
}

void closeCombatSystem::removeLimbParts() {
    // Listed limbs go first because a trigger moved outside the character would not be found by
    // the search through its children below.
    for (const combatLimbInfo& limb : combatLimbList)
        if (limb.limb) destroyNow(limb.limb);
    combatLimbList.clear();
    for (const Ref<hitCombat>& trigger : getComponentsInChildren<hitCombat>(Inactive::Include))
        if (trigger) destroyNow(Ref(trigger->object()));
}

}  // namespace Velmora
