/*
 * Turns a melee contact into its consequences: cuts, pushes, healing, remote events, sounds,
 * bounce, particles and weapon wear. checkSurfaceFoundOnAttack takes the contact from the active
 * hit trigger, works out a hit point, applies the hit effects and settles on a surface name. That
 * name is then looked up in surfaceInfoOnMeleeAttackList for sound and effects, and the durability
 * check comes last. InitializeAudioElements has to run first for surfaces that define their sounds
 * as clips, because playback reads only the audio elements built from them. Timers and flags kept
 * between calls limit repeated sounds and cuts.
 */
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/CombatSystem/dualWieldMeleeWeaponObjectSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/healthManagement.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Weapons/Slice/sliceSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds within which the same surface is not heard twice.
constexpr float sameSurfaceSoundInterval = 0.5f;
/// Seconds between two cuts of a dual-wield attack.
constexpr float dualWieldCutInterval = 0.3f;
/// How far past the reference point the rays that place a hit reach.
constexpr float hitPointRayMargin = 0.5f;
/// How far along the normal a surface effect looks.
constexpr float particleLookDistance = 3;
/// Below this squared length a position counts as unset.
constexpr float unsetPosition = 1e-10f;

const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Builds playable elements from each surface's clips. A surface without clips keeps the elements
// it already has, and these still receive the main audio source.
void grabbedObjectMeleeAttackSystem::InitializeAudioElements() {
    for (surfaceInfoOnMeleeAttack& surface : surfaceInfoOnMeleeAttackList) {
        if (!surface.soundsList.empty()) {
            // Clearing first makes the method repeatable: a second call rebuilds the list instead
            // of doubling it.
            surface.soundsAudioElements.clear();
            for (const Shared<AudioClip>& clip : surface.soundsList) {
                Audio::AudioElement element;
                element.clip = clip;
                surface.soundsAudioElements.add(std::move(element));
            }
        }
        if (mainAudioSource)
            for (Audio::AudioElement& element : surface.soundsAudioElements) element.audioSource = mainAudioSource;
    }
}

// Entry point for a swing or contact. With false it gives only swing-in-air feedback. With true it
// reads the trigger's last surface, and it may return without feedback for objects that name no
// surface.
void grabbedObjectMeleeAttackSystem::checkSurfaceFoundOnAttack(bool surfaceLocated) {
    if (!checkSurfaceInfoEnabled || objectThrown) return;

    std::string surfaceName = surfaceInfoOnMeleeAttackNameForSwingOnAir;
    Vec3 attackPosition;
    Vec3 attackNormal;
    bool ignoreDurability = true;
    float extraDurabilityMultiplier = 0;
    // A one-shot request: the dual-wield side sets the flag before calling, and it is cleared here
    // so that the next call goes back to the main trigger.
    const bool useMainHitCombat = !checkingNoDamageDetectionOnDualWieldTriggerActive;
    checkingNoDamageDetectionOnDualWieldTriggerActive = false;
    if (showDebugPrint)
        Log::debug("Surface located {} using main hit combat {}", trueOrFalse(surfaceLocated),
                   trueOrFalse(useMainHitCombat));

    const Ref<hitCombat> trigger = useMainHitCombat ? currentHitCombat : dualWieldHitCombat;
    // Null stands for the main weapon from here on. The hit point and the cut setup both test
    // secondBlade to choose whose transforms to use.
    const Ref<dualWieldMeleeWeaponObjectSystem> secondBlade =
        useMainHitCombat ? nullptr : mainDualWieldMeleeWeaponObjectSystem;
    const attackInfo* attack = currentAttackInfo();

    bool located = surfaceLocated;
    if (surfaceLocated) {
        const Ref<SceneObject> touched = trigger ? trigger->lastSurfaceDetected : nullptr;
        if (trigger) {
            // The contact is consumed, so a later call cannot report the same surface again
            // without a new detection.
            trigger->lastSurfaceDetected = nullptr;
            currentLayerMaskToCheck = trigger->layerMask;
        }
        // Without a touched object the name stays that of a swing in air and durability stays
        // ignored, yet located remains true for the processing step.
        if (!touched) {
            if (showDebugPrint) {
                Log::debug("SURFACE NOT FOUND BY RAYCAST!!!!!!!!!!");
                Log::debug("SURFACE NOT FOUND BY TRIGGER!!!!!!!!!!");
            }
        } else {
            // The hit point: rays from the blade toward the point of the touched collider nearest the damage point.
            const Ref<Transform> damagePoint = secondBlade ? secondBlade->mainDamagePositionTransform
                                                           : currentMeleeWeapon->mainDamagePositionTransform;
            const List<Ref<Transform>>& rayOrigins =
                secondBlade ? secondBlade->raycastCheckTransfromList : currentMeleeWeapon->raycastCheckTransfromList;
            const Ref<Collider> touchedCollider = touched->getComponent<Collider>();
            Vec3 referencePoint;
            if (touchedCollider && damagePoint)
                referencePoint = touchedCollider->closestPointOnBounds(damagePoint->position());
            bool rayHitFound = false;
            // Origins are tried in list order and the first ray that hits wins.
            for (const Ref<Transform>& origin : rayOrigins) {
                if (!origin) continue;
                const Vec3 from = origin->position();
                const Vec3 toReference = referencePoint - from;
                // The margin lets the ray pass the reference point instead of stopping right on
                // the surface. With the point 1.2 units away, the ray is 1.7 long.
                const float length = toReference.length() + hitPointRayMargin;
                const std::optional<RayHit> hit =
                    Physics::castRay(from, toReference, length, currentLayerMaskToCheck, Triggers::UseGlobal,
                                     [&](const RayHit& candidate) {
                                         // Colliders on this component's own object are skipped,
                                         // so the wielder's body is not taken for the surface
                                         // struck.
                                         return candidate.collider && &candidate.collider->object() != &object();
                                     });
                if (hit) {
                    if (showDebugPrint)
                        Log::debug("detected {} and raycast {}", touched->name(), hit->collider->object().name());
                    attackPosition = hit->point;
                    attackNormal = hit->normal;
                    rayHitFound = true;
                    break;
                }
                if (showDebugPrint) Log::debug("detected {} no raycast found", touched->name());
                // Fallback when a ray misses: the nearest point on the collider's bounds, with a
                // direction from there toward the object's position. A hit from a later origin
                // overwrites both.
                if (referencePoint.lengthSquared() >= unsetPosition) {
                    attackPosition = referencePoint;
                    attackNormal = (touched->transform().position() - referencePoint).normalized();
                }
            }

            // Must stay ahead of the surface lookup, which can return early. A plain object
            // without surface information still gets cut and pushed this way.
            applyHitEffects(attack, secondBlade, touched);

            if (showDebugPrint) {
                if (rayHitFound)
                    Log::debug("SURFACE FOUND {}", touched->name());
                else
                    Log::debug("SURFACE NOT FOUND BY RAYCAST!!!!!!!!!!");
                Log::debug("lastSurfaceDetected {}", touched->name());
            }

            if (const Ref<meleeAttackSurfaceInfo> surface = touched->getComponent<meleeAttackSurfaceInfo>()) {
                if (surface->isSurfaceEnabled()) {
                    surfaceName = surface->surfaceName;
                    callSurfaceRemoteEvents(*surface, touched);
                    surface->checkEventOnSurfaceDetected();
                } else {
                    // A disabled surface counts as not located: the swing-in-air name is kept, so
                    // there is a swing sound but no bounce or particles. Its durability settings
                    // below still apply.
                    located = false;
                }
                ignoreDurability = !checkDurabilityOnAttackEnabled || surface->ignoreDurability;
                extraDurabilityMultiplier = surface->extraDurabilityMultiplier;
            } else {
                // A touched part may have no surface information of its own, so the character or
                // vehicle it belongs to is asked instead.
                const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(touched);
                // A plain object that belongs to nobody and names no surface gives no feedback.
                if (!owner) return;
                if (const Ref<meleeAttackSurfaceInfo> ownerSurface = owner->getComponent<meleeAttackSurfaceInfo>()) {
                    // Unlike a disabled surface on the touched object itself, a disabled one on
                    // the owner ends the call, with no sound and no wear.
                    if (!ownerSurface->isSurfaceEnabled()) return;
                    surfaceName = ownerSurface->surfaceName;
                    ownerSurface->checkEventOnSurfaceDetected();
                    ignoreDurability = !checkDurabilityOnAttackEnabled || ownerSurface->ignoreDurability;
                    extraDurabilityMultiplier = ownerSurface->extraDurabilityMultiplier;
                } else if (!surfaceInfoOnMeleeAttackNameForNotFound.empty()) {
                    surfaceName = surfaceInfoOnMeleeAttackNameForNotFound;
                    ignoreDurability = !checkDurabilityOnAttackEnabled;
                    extraDurabilityMultiplier = 1;
                }
            }
        }
    }

    // Attacks started in the air can be set to make no surface sound. Bounce and particles are
    // unaffected.
    const bool ignoreSoundOnSurface = attackActivatedOnAir && attack && attack->pauseSoundIfAttackOnAir;
    // An attack that cannot be blocked does not make the character bounce off the surface either.
    checkSurfaceFoundOnAttackToProcess(surfaceName, located, attackPosition, attackNormal, !currentAttackCanBeBlocked,
                                       ignoreSoundOnSurface);
    checkDurabilityOnAttackOnCurrentWeapon(ignoreDurability, extraDurabilityMultiplier);
}

// Applies the cut, the push and the two kinds of healing, each under its own conditions. Without
// attack info nothing happens.
void grabbedObjectMeleeAttackSystem::applyHitEffects(const attackInfo* attack,
                                                     Ref<dualWieldMeleeWeaponObjectSystem> secondBlade,
                                                     Ref<SceneObject> objectHit) {
    if (!attack) return;
    const float now = Time::now();

    // With dual wielding, cuts are limited by time: after one at 10.0 seconds, a hit at 10.2 is
    // refused and one at 10.4 may cut. A zero time means no cut yet. A single weapon cuts once
    // until cutActivatedOnAttackChecked is cleared.
    const bool cutAllowed =
        isDualWieldWeapon ? lastTimeCutActiveOnAttack == 0 || now > lastTimeCutActiveOnAttack + dualWieldCutInterval
                          : !cutActivatedOnAttackChecked;
    if (!ignoreCutModeOnMeleeWeaponAttack && attack->useCutModeOnAttack && cutAllowed && mainSliceSystem) {
        const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
        // The second blade supplies its own position, direction and plane points, but the overlap
        // box size comes from the main weapon in both cases.
        if (secondBlade)
            mainSliceSystem->setCustomCutTransformValues(weapon.cutOverlapBoxSize, secondBlade->cutPositionTransform,
                                                         secondBlade->cutDirectionTransform, secondBlade->planeDefiner1,
                                                         secondBlade->planeDefiner2, secondBlade->planeDefiner3);
        else
            mainSliceSystem->setCustomCutTransformValues(weapon.cutOverlapBoxSize, weapon.cutPositionTransform,
                                                         weapon.cutDirectionTransform, weapon.planeDefiner1,
                                                         weapon.planeDefiner2, weapon.planeDefiner3);
        // The transforms have to be set before this call, so the cut uses the blade that made the
        // contact.
        mainSliceSystem->activateCutExternally();
        cutActivatedOnAttackChecked = true;
        lastTimeCutActiveOnAttack = now;
    }

    pushObjectHit(objectHit);

    // The attack and the weapon can each grant healing, and both may apply to one hit. With 20
    // damage and multipliers of 0.1 and 0.25, that is 2 and then 5.
    if (!ignoreGetHealthFromDamagingObjectsOnWeaponInfo && attack->getHealthFromDamagingObjects)
        healFromLastDamage(attack->healthFromDamagingObjectsMultiplier);
    if (!ignoreGetHealthFromDamagingObjects && currentGrabbedWeaponInfo &&
        currentGrabbedWeaponInfo->getHealthFromDamagingObjects)
        healFromLastDamage(currentGrabbedWeaponInfo->healthFromDamagingObjectsMultiplier);
}

void grabbedObjectMeleeAttackSystem::healFromLastDamage(float multiplier) {
    // Life steal follows damage: a blow on a wall, which hurts nothing, heals nothing.
    if (!surfaceCheckAfterDamage || !currentHitCombat || !mainHealth) return;
    const float amount = currentHitCombat->getLastDamageApplied() * multiplier;
    // Zero or negative amounts are dropped, and a character already at full health is not healed.
    if (amount > 0 && !mainHealth->checkIfMaxHealthWithHealthManagement())
        mainHealth->setHealWithHealthManagement(amount);
}

// Sends a push vector to the object under the message name set on the attack. An empty name turns
// the push off.
void grabbedObjectMeleeAttackSystem::pushObjectHit(Ref<SceneObject> objectHit) {
    const attackInfo* attack = currentAttackInfo();
    if (!attack || !objectHit || !attack->pushCharactersOnDamage || attack->messageNameToSend.empty()) return;
    if (attack->useProbabilityToPushCharacters) {
        const int draw = Random::range(1, 100);
        // The draw is scaled to hundredths and compared with the probability. At 0.25 a draw of 25
        // still pushes and 26 does not. A probability of 1 always pushes, and 0 never does because
        // the lowest draw gives 0.01.
        if (attack->probability < float(draw) / 100) return;
    }
    if (attack->useIgnoreTagsToPush && attack->tagsToIgnorePush.contains(objectHit->tag())) return;

    const Transform& character = transform();
    const Ref<Transform> damagePoint = currentMeleeWeapon->mainDamagePositionTransform;
    // The push follows the weapon's damage point, or the character's forward when the attack asks
    // for it or the weapon has no such point.
    const Vec3 forward =
        attack->ignoreMeleeWeaponAttackDirection || !damagePoint ? character.forward() : damagePoint->forward();
    Vec3 push = forward * attack->pushForceAmount;
    if (attack->useExtraPushDirection) {
        // The extra direction is given in the character's own axes and converted to world space
        // here.
        const Vec3 extra = character.right() * attack->extraPushDirection.x +
                           character.up() * attack->extraPushDirection.y +
                           character.forward() * attack->extraPushDirection.z;
        // The extra force scales the whole sum, not just the added part. A forward push of 5 with
        // an extra of 2 upward and a force of 2 becomes 10 forward and 4 up, and a force of 0
        // cancels the push.
        push = (push + extra) * attack->extraPushForce;
    }
    objectHit->sendMessage(attack->messageNameToSend, push);
}

// Raises events on two sides: the surface's weapon events on the held object, and the surface's
// own events on the object hit.
void grabbedObjectMeleeAttackSystem::callSurfaceRemoteEvents(meleeAttackSurfaceInfo& surface,
                                                             Ref<SceneObject> objectHit) {
    if (surface.useRemoteEventOnWeapon && currentGrabbedObjectTransform) {
        if (const Ref<remoteEventSystem> weaponEvents =
                currentGrabbedObjectTransform->object().getComponent<remoteEventSystem>()) {
            if (showDebugPrint) Log::debug("remote event on weapon detected");
            // The names are held in a local list, so a handler that edits the surface's list does
            // not disturb this loop.
            const List<std::string> names = surface.remoteEventOnWeaponNameList;
            for (const std::string& name : names) weaponEvents->callRemoteEvent(name);
        }
    }
    if (currentMeleeWeapon->useRemoteEventOnSurfacesDetected && surface.useRemoteEvent) {
        if (const Ref<remoteEventSystem> objectEvents = objectHit->getComponent<remoteEventSystem>()) {
            if (showDebugPrint) Log::debug("remote event on object detected");
            const List<std::string> names = surface.remoteEventNameList;
            for (const std::string& name : names) {
                // The surface proposes event names and the weapon filters them, so only names
                // known to both are called on the object.
                if (currentMeleeWeapon->isRemoteEventIncluded(name)) objectEvents->callRemoteEvent(name);
            }
        }
    }
}

// Looks up the surface by name and plays its feedback. The first entry with the name wins, so
// later duplicates are unused, and an unknown name gives no sound, bounce or particles.
void grabbedObjectMeleeAttackSystem::checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName,
                                                                        bool surfaceLocated, Vec3 attackPosition,
                                                                        Vec3 attackNormal, bool ignoreBounceEvent,
                                                                        bool ignoreSoundOnSurface) {
    if (showDebugPrint) Log::debug("surface name {}", surfaceName);
    int recordIndex = -1;
    for (int index = 0; index < int(surfaceInfoOnMeleeAttackList.size()); index++) {
        if (surfaceInfoOnMeleeAttackList[index].surfaceName == surfaceName) {
            recordIndex = index;
            break;
        }
    }
    if (recordIndex < 0) return;
    surfaceInfoOnMeleeAttack& surface = surfaceInfoOnMeleeAttackList[recordIndex];

    const int soundCount = int(surface.soundsAudioElements.size());
    int soundIndex = 0;
    if (surface.useSoundsListOnOrder) {
        // The index advances before use, so three sounds starting from index 0 play as 1, 2, 0. It
        // also advances when the sound is then held back.
        surface.currentSoundIndex++;
        if (surface.currentSoundIndex >= soundCount) surface.currentSoundIndex = 0;
        soundIndex = surface.currentSoundIndex;
    } else {
        // An empty list gives index 0, which the soundIndex < soundCount test below rejects, so no
        // element is read.
        soundIndex = soundCount > 0 ? Random::range(0, soundCount) : 0;
    }

    const float now = Time::now();
    // A different surface is heard at once, while the same one must wait. After a sound at 4.0
    // seconds, a repeat at 4.3 stays silent and one at 4.6 plays. An index of -1 means nothing has
    // been recorded yet.
    const bool heardAnew = lastSurfaceDetecetedIndex == -1 || lastSurfaceDetecetedIndex != recordIndex ||
                           now > lastTimeSurfaceAudioPlayed + sameSurfaceSoundInterval;
    if (!meleeAttackSoundPaused && heardAnew) {
        if (!ignoreSoundOnSurface && soundIndex < soundCount)
            Audio::AudioPlayer::PlayOneShot(&surface.soundsAudioElements[soundIndex], Ref(object()), 1);
        // The time and index are recorded even if the sound was suppressed for this hit, so a
        // muted contact also starts the waiting interval.
        lastTimeSurfaceAudioPlayed = now;
        lastSurfaceDetecetedIndex = recordIndex;
    }

    // A swing in air ends here, after its sound: bounce and particles need a located surface.
    if (!surfaceLocated) return;
    if (!ignoreBounceEvent && surface.surfaceActivatesBounceOnCharacter) surface.eventOnBounceCharacter();
    // The length test keeps effects from appearing at the world origin when no hit point was
    // found.
    if (surface.useParticlesOnSurface && surface.particlesOnSurface &&
        attackPosition.lengthSquared() >= unsetPosition) {
        const Ref<SceneObject> particles = instantiate(surface.particlesOnSurface, Vec3(), Quat());
        // The position is set before lookAt, because the facing is worked out from where the
        // object stands.
        particles->transform().setPosition(attackPosition);
        particles->transform().lookAt(attackPosition + attackNormal * particleLookDistance);
    }
}

// Wears the weapon by the combined multiplier and fires the empty-durability events when the
// weapon's check returns true.
void grabbedObjectMeleeAttackSystem::checkDurabilityOnAttackOnCurrentWeapon(bool ignoreDurability,
                                                                            float extraDurabilityMultiplier) {
    if (!checkDurabilityOnAttackEnabled || ignoreDurability || !currentMeleeWeapon) return;
    float multiplier = generalAttackDurabilityMultiplier;
    // Zero means no extra factor, not zero wear. With a general multiplier of 2, an extra of 1.5
    // gives 3, while an extra of 0 leaves 2.
    if (extraDurabilityMultiplier != 0) multiplier *= extraDurabilityMultiplier;
    if (!currentMeleeWeapon->checkDurabilityOnAttack(multiplier)) return;
    // The character's general event fires before the one belonging to the current weapon's info,
    // and each has its own switch.
    if (useEventOnDurabilityEmptyOnMeleeWeapon) eventOnDurabilityEmptyOnMeleeWeapon();
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useEventOnEmptyDurability)
        currentGrabbedWeaponInfo->eventOnEmptyDurability();
}

// While paused, the last sound's time and surface are not updated either, so the repeat check
// resumes from the values before the pause.
void grabbedObjectMeleeAttackSystem::setMeleeAttackSoundPausedState(bool state) {
    meleeAttackSoundPaused = state;
}

void grabbedObjectMeleeAttackSystem::setIgnoreCutModeOnMeleeWeaponAttackState(bool state) {
    ignoreCutModeOnMeleeWeaponAttack = state;
}

void grabbedObjectMeleeAttackSystem::setCheckDurabilityOnAttackEnabledState(bool state) {
    checkDurabilityOnAttackEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setGeneralAttackDurabilityMultiplier(float value) {
    generalAttackDurabilityMultiplier = value;
}

// Setup hooks: a played game has no editor to mark changes in, so each only sets its value.

void grabbedObjectMeleeAttackSystem::setCheckDurabilityOnAttackEnabledStateFromEditor(bool state) {
    checkDurabilityOnAttackEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setCheckDurabilityOnBlockEnabledStateFromEditor(bool state) {
    checkDurabilityOnBlockEnabled = state;
}

void grabbedObjectMeleeAttackSystem::setGeneralAttackDurabilityMultiplierFromEditor(float value) {
    generalAttackDurabilityMultiplier = value;
}

void grabbedObjectMeleeAttackSystem::setGeneralBlockDurabilityMultiplierFromEditor(float value) {
    generalBlockDurabilityMultiplier = value;
}

void grabbedObjectMeleeAttackSystem::setUseMatchTargetSystemOnAttackStateFromEditor(bool state) {
    useMatchTargetSystemOnAttack = state;
}

void grabbedObjectMeleeAttackSystem::setIgnoreCutModeOnMeleeWeaponAttackStateFromEditor(bool state) {
    ignoreCutModeOnMeleeWeaponAttack = state;
}

// Replaces any earlier list with this object's own tag and turns the custom list on. The tag is
// read now, so call this again after changing it.
void grabbedObjectMeleeAttackSystem::setCustomIgnoreTagsForCharacterFromEditor() {
    customTagsToIgnoreList.clear();
    customTagsToIgnoreList.add(object().tag());
    useCustomIgnoreTags = true;
}

// None of the setup hooks above calls this, so several settings can be changed first and followed
// by a single call.
void grabbedObjectMeleeAttackSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(*this));
    VLM_Utils::updateDirtyScene("Update Melee System", Ref(object()));
}

}  // namespace Velmora
