/*
 * Turns a character's death or fall into either a death animation or a physics ragdoll, and later
 * brings it back to its feet. Two states drive it: playerState says whether the character is
 * alive, fallen or dead, and currentState says whether the body is animated, ragdolled or blending
 * back. die and getUp start the changes, onUpdate runs the timers and moves the character along
 * with the lying body, and onLateUpdate blends the bones from the ragdoll pose to the animation.
 * Control returns last, once enableBehaviour is set and getUpDelay has passed.
 */
#include "framework/Player/ragdollActivator.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Checkpoint/checkpointSystem.h"
#include "framework/CombatSystem/closeCombatSystem.h"
#include "framework/FootStep/footStepManager.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Health/health.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/CharacterBuilder/ragdollBuilder.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Powers/otherPowers.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Ground rays start this far above the point they test.
constexpr float rayLift = 1;
/// No ground within one unit below the character's origin.
constexpr float deathGroundRayLength = 2;
// Measured from rayLift above the hips, so the ray reaches 1.7 units below them.
constexpr float restingGroundRayLength = 2.7f;
// This ray starts one unit above the model's new root, so for an upright character it finds ground
// down to 0.7 units below that root.
constexpr float getUpGroundRayLength = 1.7f;
/// The body rests only this close to the camera rig.
constexpr float restingDistanceToRig = 1;
/// Parts farther than this from the hit are never the one that was hit.
constexpr float closestPartRange = 100;
// The body parts inherit a reduced share of the character's speed: moving at 7 units per second
// gives them 4.
constexpr float inheritedVelocityDivisor = 1.75f;
// Time by which the animator is moved on just before it is switched off, so the ragdoll takes over
// from that slightly later pose.
constexpr float deathAdvanceBeforeRagdoll = 0.1f;
// Seconds the get-up bools stay set after the rise begins, before checkReturnOfControl clears
// them.
constexpr float getUpBoolsClearDelay = 0.5f;
// Seconds a fallen player must rest after asking to get up, counted in deadMenuTimer by
// checkFallenCountdown.
constexpr float getUpRequestCountdown = 0.3f;
constexpr float cameraDropHeight = 0.3f;
// Progress per second of the camera move, which runs from 0 to 1: at 3 it takes about a third of a
// second.
constexpr float cameraMoveSpeed = 3;

}  // namespace

// Before the first frame.

void ragdollActivator::onCreate() {
    // A separately assigned source or clip takes precedence over the one already in the audio
    // element.
    if (mainAudioSource) deathSoundAudioElement.audioSource = mainAudioSource;
    if (deathSound) deathSoundAudioElement.clip = deathSound;
    if (!mainRagdollBuilder) mainRagdollBuilder = getComponentInParent<ragdollBuilder>();

    // The ids are computed once here from the configurable names, so a name changed later has no
    // effect on the bools and ints set below.
    getUpFromBellyAnimatorID = nameId(getUpFromBellyAnimatorName);
    getUpFromBackAnimatorID = nameId(getUpFromBackAnimatorName);
    deathAnimatorID = nameId(deathAnimatorName);
    actionIDAnimatorID = nameId(actionIDAnimatorName);

    if (!playerCOM && IKSystemManager) playerCOM = IKSystemManager->IKBodyCOM;
    // Lists filled in beforehand are kept; just the empty ones are collected. This has to come
    // before setKinematic, which works on the colliders and bodies in them.
    if (mainRagdollBuilder) {
        if (colliderBodyParts.empty()) setBodyColliderList();
        if (rigidbodyBodyParts.empty()) setBodyRigidbodyList();
        if (bodyParts.empty()) setBodyParts();
    }
    // The character starts animated: body parts that have a rigidbody become kinematic and their
    // colliders are switched off until a ragdoll begins.
    setKinematic(true);

    if (rootMotion) {
        if (const Ref<Transform> parent = rootMotion->parent()) skeleton = parent->object();
        if (!hipsRigidbody) hipsRigidbody = rootMotion->object().getComponent<Rigidbody>();
    }
    // The current references are the ones the rest of the code works with, while hipsRigidbody,
    // rootMotion and characterBody keep the character's own parts.
    currentHipsRigidbody = hipsRigidbody;
    currentRootMotion = rootMotion;
    currentCharacterBody = characterBody ? Ref<Transform>(characterBody->transform()) : nullptr;
    // Without any rigidbody there is nothing to simulate, and die then falls back to the death
    // animation.
    ragdollAdded = !rigidbodyBodyParts.empty();
    // die changes the tag of an AI character to "Untagged"; getUp puts this one back.
    originalTag = object().tag();
}

void ragdollActivator::onDestroy() {
    // A lying body has left the character's hierarchy, and hips pinned somewhere have left the body: they go with the
    // character all the same, instead of lying on with body parts that answer for a character that is gone.
    const Ref<Transform> model = currentCharacterBody;
    // Hips that are still inside the model are left out of hipsLeft, because they are destroyed
    // along with it.
    const Ref<Transform> hips = currentRootMotion;
    const bool modelLeft = model && !model->isWithin(transform());
    const bool hipsLeft = hips && !hips->isWithin(transform()) && !(model && hips->isWithin(model));
    if (modelLeft) destroyNow(Ref(model->object()));
    if (hipsLeft) destroyNow(Ref(hips->object()));
}

// Death.

void ragdollActivator::die(Vec3 damagePosition) {
    // Works in a fixed order: leave other activities, record what the ragdoll needs, pick the kind
    // of death, then start it. The state is set to dead before setKinematic can run, since that
    // method reads it to choose tags and velocities.
    if (statesManager) statesManager->disableVehicleDrivenRemotely();
    canMove = false;
    if (playerControllerManager) playerControllerManager->ragdollCurrentlyActive = true;
    eventOnEnterRagdoll();
    playerState = healthState::dead;
    // A death in the middle of getting up ends it: the return of control would hand the dead body its input back.
    if (enableBehaviour) {
        enableBehaviour = false;
        setGetUpAnimatorBools(false);
    }

    // Whether weapons were carried is read before the weapons are told of the death, so that
    // checkDrawWeaponsWhenResurrect can draw them again after getting up.
    if (weaponsManager) {
        carryinWeaponsPreviously = weaponsManager->isPlayerCarringWeapon();
        weaponsManager->setDeadState(true);
    }
    if (statesManager) statesManager->checkPlayerStates();

    // The impact point and the speed are recorded before the ragdoll starts: setKinematic uses the
    // first to find the part that was hit and the second to let the body carry on moving.
    damagePos = damagePosition;
    if (mainRigidbody) playerVelocity = mainRigidbody->velocity();

    bool noGround = false;
    // A character without ragdoll parts is switched to the animated death for good, and noGround
    // stays false so that no ragdoll is forced on it.
    if (!ragdollAdded) {
        typeOfDeath = deathType::animation;
    } else {
        noGround =
            !Physics::castRay(transform().position() + Vec3::up * rayLift, Vec3::down, deathGroundRayLength, layer);
        // A generic model whose extra ragdoll has no hips body cannot be simulated either, so it
        // is treated the same way, even in mid-air.
        const extraRagdollsInfo* extra = currentExtraRagdollsInfo();
        if (typeOfDeath == deathType::ragdoll && playerControllerManager &&
            playerControllerManager->usingGenericModelActive && extra && !extra->hipsRigidbody) {
            typeOfDeath = deathType::animation;
            noGround = false;
        }
    }
    enableOrDisableTriggersAndFootSteps(false);

    const bool firstPerson = isFirstPerson();
    // In first person the ragdoll normally stays off and the camera drops instead. A death in
    // mid-air uses the ragdoll whatever the view or the chosen type, since the body has to fall.
    if ((typeOfDeath == deathType::ragdoll && !firstPerson) || noGround) {
        enableOrDisableRagdoll(true);
    } else {
        // The body stays animated here, so the steps that setTransitionToRagdoll would take for
        // the other components are done directly.
        if (playerControllerManager) {
            playerControllerManager->changeScriptState(false);
            playerControllerManager->headTrackCanBeUsed = false;
            playerControllerManager->setPlayerDeadState(true);
            playerControllerManager->applyRootMotionAlwaysActive = true;
        }
        if (playerInput) playerInput->ignorePlayerIsDeadOnCameraAxis = false;
        if (gravityManager) gravityManager->death(true);
        if (cameraManager) cameraManager->death(true, typeOfDeath == deathType::ragdoll);
        if (powersManager) powersManager->death(true);
        if (!firstPerson) setDeathAnimatorState(true);
    }

    // An AI character loses its tag, while a player starts the countdown to eventOnDeath and has
    // its input stopped.
    if (usedByAI) {
        object().setTag("Untagged");
    } else {
        deadMenuTimer = timeToShowMenu;
        if (playerInput) playerInput->inputCurrentlyActive = false;
    }
    if (useDeathSound && (deathSoundAudioElement.clip || deathSoundAudioElement.audioSource))
        Audio::AudioPlayer::PlayOneShot(&deathSoundAudioElement, object(), 1);

    if (playerControllerManager) playerControllerManager->canRagdollMove = false;
    endSedation();
    // Start of the delay after which checkDelayedRagdoll turns an animated death into a ragdoll.
    lastTimeDeadActive = Time::now();
}

// The action ID is written just when dying; clearing the bool on the way back leaves the old ID in
// place.
void ragdollActivator::setDeathAnimatorState(bool dead) {
    if (!mainAnimator) return;
    mainAnimator->setBool(deathAnimatorID, dead);
    if (dead) mainAnimator->setInt(actionIDAnimatorID, deathAnimationID);
}

// Asking for a ragdoll during the blend back to animation starts a new one. If the body is already
// ragdolled, the call merely tags its colliders, and just for a sedated or dead character.
// Switching off has an effect only while the body is ragdolled.
void ragdollActivator::enableOrDisableRagdoll(bool state) {
    if (state) {
        if (currentState != ragdollState::ragdolled) {
            setTransitionToRagdoll();
            return;
        }
        if (!sedateActive && playerState != healthState::dead) return;
        for (const Ref<Collider>& collider : currentColliders())
            if (collider) collider->object().setTag(tagForColliders);
        return;
    }
    if (currentState == ragdollState::ragdolled) setTransitionToAnimation();
}

// With the flag down, setKinematic frees the parts without giving them a velocity, so the body
// simply sags. The transition runs entirely inside the call, which is why the flag can be raised
// again right after it.
void ragdollActivator::pushCharacterWithoutForceAfterDeath() {
    applyForceOnRagdollActive = false;
    enableOrDisableRagdoll(true);
    applyForceOnRagdollActive = true;
}

// The component has to keep running when a delayed ragdoll is expected, because that delay is
// checked in onUpdate.
void ragdollActivator::checkIfDisableRagdollActivatorComponent() {
    if (!activateRagdollAfterDeath) setEnabled(false);
}

void ragdollActivator::setTransitionToRagdoll() {
    // The model leaves the character's hierarchy, so that moving the character after the hips in
    // followRagdoll does not drag the body along with it.
    const Ref<Transform> model = currentCharacterBody;
    const Ref<Transform> hips = currentRootMotion;
    if (model) {
        model->setParent(nullptr);
        // Keeping just y and w of the quaternion drops pitch and roll and leaves the heading, so
        // the model stands upright when physics takes over.
        const Quat turned = model->rotation();
        model->setRotation(Quat(0, turned.y, 0, turned.w).normalized());
    }
    if (hips) {
        hips->setParent(nullptr);
        if (skeleton) hips->setParent(skeleton->transform());
    }
    // The bodies are freed while currentState still holds its old value, then the animator is
    // stopped so that it no longer poses bones that physics now moves.
    setKinematic(false);
    if (mainAnimator) {
        mainAnimator->advance(deathAdvanceBeforeRagdoll);
        mainAnimator->setEnabled(false);
    }
    currentState = ragdollState::ragdolled;
    // Remembered apart from typeOfDeath, because an animated death can also end in a ragdoll;
    // checkReturnOfControl needs to know that it did.
    previouslyRagdolled = true;

    if (playerControllerManager) {
        playerControllerManager->changeScriptState(false);
        playerControllerManager->headTrackCanBeUsed = false;
        playerControllerManager->setPlayerDeadState(true);
        playerControllerManager->activateOrDeactivateStrafeMode(false);
    }
    if (playerInput) playerInput->ignorePlayerIsDeadOnCameraAxis = false;
    if (gravityManager) gravityManager->death(true);
    if (cameraManager) cameraManager->death(true, true);
    if (powersManager) powersManager->death(true);

    // The main collider would otherwise stand in the way of the body parts; reactiveMainCollider
    // switches it back on when the character rises.
    if (mainCollider) mainCollider->setEnabled(false);
    if (healthManager) healthManager->setSliderVisibleState(false);
    lastTimeRagdolled = Time::now();
}

// The physics of the body parts.

void ragdollActivator::setKinematic(bool kinematic) {
    // Switches the body between animation (kinematic) and physics. Colliders and rigidbodies are
    // matched by index, so both lists must keep the same order, with an empty body entry where a
    // collider has none.
    List<Ref<Collider>>& colliders = currentColliders();
    List<Ref<Rigidbody>>& bodies = currentRigidbodies();
    // Finds the body part nearest to the impact, which later receives the full push. With parts
    // 0.2 and 0.6 units away the first is chosen; if none lies within closestPartRange,
    // closestPart stays null.
    if (!kinematic) {
        closestPart = nullptr;
        float nearest = closestPartRange;
        for (const Ref<Rigidbody>& body : bodies) {
            if (!body) continue;
            const float away = distance(body->transform().position(), damagePos);
            if (away < nearest) {
                nearest = away;
                closestPart = body;
            }
        }
    }
    const bool zeroGravity = playerControllerManager && playerControllerManager->zeroGravityModeOn;
    if (zeroGravity) {
        const Vec3 backward = -transform().forward();
        // In zero gravity a missing direction, or one within 0.1 degrees of straight backward, is
        // replaced by the camera's forward.
        if (damageDirection == Vec3::zero || angle(damageDirection, backward) < 0.1f) damageDirection = cameraForward();
    }
    if (!kinematic) {
        // The push falls back in steps: the damage direction times the force, then the character's
        // own reduced velocity if that is zero, then the camera's forward if a component is not a
        // number, so that no such value reaches the physics.
        damageVelocity = damageDirection * extraForceOnRagdoll;
        if (damageVelocity == Vec3::zero) damageVelocity = playerVelocity / inheritedVelocityDivisor;
        if (std::isnan(damageVelocity.x) || std::isnan(damageVelocity.y) || std::isnan(damageVelocity.z))
            damageVelocity = cameraForward();
    }
    const int ignoreRaycast = Layers::ignoreRaycast;
    const int standard = Layers::standard;

    for (int i = 0; i < colliders.count(); ++i) {
        const Ref<Collider> collider = colliders[i];
        const Ref<Rigidbody> body = i < bodies.count() ? bodies[i] : nullptr;
        // Parts with a body have their collider on just while simulated. A collider without a body
        // is not toggled; it is told to ignore the main collider instead.
        if (body) {
            body->setKinematic(kinematic);
            if (collider) collider->setEnabled(!kinematic);
            // Zero gravity wins over both overrides, and turning gravity off wins over turning it
            // on. If none of them applies, the body keeps its own setting.
            if (zeroGravity && !kinematic) {
                body->setUseGravity(false);
                if (gravityManager) gravityManager->addObjectToCurrentZeroGravityRoomSystem(body->object());
            } else if (overrideNotUseGraviytOnRagdollActive) {
                body->setUseGravity(false);
            } else if (overrideUseGraviytOnRagdollActive) {
                body->setUseGravity(true);
            }
            if (collider) {
                // A player's parts move to the ignore-raycast layer while simulated, unless
                // forceRegularLayerState is set. AI parts change tags instead, except while merely
                // fallen, when the tags they had are kept.
                if (!usedByAI) {
                    collider->object().setLayer(kinematic || forceRegularLayerState ? standard : ignoreRaycast);
                } else if (playerState != healthState::fallen) {
                    collider->object().setTag(kinematic ? "Untagged" : tagForColliders);
                }
            }
            // Later assignments replace earlier ones. A fallen body first gets the inherited
            // velocity in every part, then the part that was hit gets damageVelocity instead. With
            // pushAllBodyParts each part gets half the force: direction (0, 0, 1) and force 10
            // give a velocity of 5 along z.
            if (!kinematic && applyForceOnRagdollActive) {
                if (playerState == healthState::fallen) body->setVelocity(playerVelocity / inheritedVelocityDivisor);
                if (pushAllBodyParts)
                    body->setVelocity(damageDirection * extraForceOnRagdoll * 0.5f);
                else if (body == closestPart)
                    body->setVelocity(damageVelocity);
                else if (playerState == healthState::dead)
                    body->setVelocity(playerVelocity / inheritedVelocityDivisor);
            }
        } else if (collider && mainCollider) {
            Physics::ignoreCollision(*collider, *mainCollider);
        }
    }
    // Both flags serve a single switch, in either direction, so they have to be set right before
    // the transition they are meant for.
    pushAllBodyParts = false;
    forceRegularLayerState = false;
}

// Each frame.

void ragdollActivator::onUpdate() {
    // The order matters: a ragdoll started by the delay is followed in the same frame, and a body
    // that begins to get up has already left the ragdolled state before followRagdoll looks at it.
    checkDeadPlayerResting();
    checkDelayedRagdoll();
    checkFallenCountdown();
    followRagdoll();
    checkReturnOfControl();
}

void ragdollActivator::checkDeadPlayerResting() {
    // Just the dead player has a death menu to wait for and a camera to drop.
    if (usedByAI || playerState != healthState::dead) return;
    const Ref<Transform> hips = currentRootMotion;
    const Ref<Rigidbody> hipsBody = currentHipsRigidbody;
    bool resting = false;
    if (hips) {
        const Vec3 hipsPosition = hips->position();
        // The body rests when there is ground below the hips, they are slow, and the camera rig
        // has caught up with them. Missing hips count as not resting, while hips without a
        // rigidbody count as slow.
        const bool grounded =
            Physics::castRay(hipsPosition + Vec3::up * rayLift, Vec3::down, restingGroundRayLength, layer).has_value();
        const bool slow = !hipsBody || hipsBody->velocity().length() < maxVelocityToGetUp;
        const bool nearRig = distance(rigPosition(), hipsPosition) < restingDistanceToRig;
        resting = grounded && slow && nearRig;
    }
    // Happens once per death, guarded by dropCamera. The local position is saved before the move,
    // because moveCamera detaches the camera from its pivot and later needs that position to
    // return.
    if (resting && !dropCamera && isFirstPerson() && mainCameraTransform) {
        originalFirtPersonPivotPosition = mainCameraTransform->localPosition();
        dropOrPickCamera(true);
        dropCamera = true;
    }
    // A respawn at a checkpoint does not wait for the body to settle.
    if (checkpointManagerStateEnabled && findCheckpointSystem() &&
        checkpointManager->isDeathLoadCheckpointRespawnActivee())
        resting = true;
    if (ignoreIfRagdollOnGroundToShowDeathMenu) resting = true;

    // While checkPlayerOnGroundToGetUp is set, the countdown pauses for a moving body instead of
    // starting over. Once the timer has run out it is no longer above zero, so the event is raised
    // once.
    if (deadMenuTimer > 0 && (resting || !checkPlayerOnGroundToGetUp)) {
        deadMenuTimer -= Time::delta();
        // A countdown that lands on exactly zero has ended too.
        if (deadMenuTimer <= 0) eventOnDeath();
    }
}

void ragdollActivator::checkDelayedRagdoll() {
    if (!activateRagdollAfterDeath || playerState != healthState::dead || currentState == ragdollState::ragdolled)
        return;
    // Up to this moment the death animation plays; then the body is released without a push, since
    // the blow was long ago.
    if (Time::now() <= lastTimeDeadActive + delayToActivateRagdollAfterDeath) return;
    applyForceOnRagdollActive = false;
    enableOrDisableRagdoll(true);
    applyForceOnRagdollActive = true;
    if (usedByAI) setEnabled(false);
}

void ragdollActivator::checkFallenCountdown() {
    if (playerState != healthState::fallen) return;
    // A sedated character does not count down to getting up. It wakes when its time is over,
    // unless it is to stay down until it is damaged.
    if (sedateActive) {
        if (!sedateUntilReceiveDamageState && Time::now() > lastTimeSedated + currentSedateDuration) stopSedateState();
        return;
    }
    const Ref<Rigidbody> hipsBody = currentHipsRigidbody;
    const bool resting =
        !hipsBody || (hipsBody->velocity().length() < maxVelocityToGetUp &&
                      distance(hipsBody->transform().position(), rigPosition()) <= restingDistanceToRig);
    // Time counts only while the body rests and getting up is not paused; a body that is moved
    // again keeps what is left of its countdown.
    if (!resting || checkGetUpPaused) return;
    // A custom time takes the place of the regular countdown for one rise, then clears its own
    // flag.
    if (usedCustomGetUpTimeActive) {
        customGetUpTime -= Time::delta();
        if (customGetUpTime <= 0) {
            usedCustomGetUpTimeActive = false;
            getUp();
        }
        return;
    }
    deadMenuTimer -= Time::delta();
    if (deadMenuTimer <= 0) getUp();
}

void ragdollActivator::followRagdoll() {
    if (currentState != ragdollState::ragdolled || !currentRootMotion) return;
    // The character's own transform is kept on the hips, so whatever relies on its position, such
    // as the camera, stays with the body.
    transform().setPosition(currentRootMotion->position());
    const Ref<Rigidbody> hipsBody = currentHipsRigidbody;
    if (!hipsBody) return;
    // Lets the player shove the lying body in camera space: pushing the stick forward adds force
    // along the camera's forward, scaled by the set amount.
    if (canMoveCharacterOnRagdollState && playerInput) {
        playerInput->ignorePlayerIsDeadOnCameraAxis = true;
        const Vec2 axes = playerInput->getRealMovementAxisInputAnyType();
        const Vec3 push = (cameraForward() * axes.y + cameraRight() * axes.x) * moveCharacterOnRagdollStateForceAmount;
        hipsBody->addForce(push, moveCharacterOnRagdollStateForceMode);
    }
    const Vec3 velocity = hipsBody->velocity();
    // Limits the falling speed alone: with a maximum of 10, a vertical speed of -14 becomes -10,
    // while sideways and upward motion are untouched.
    if (velocity.y <= -maxRagdollVelocity) hipsBody->setVelocity(velocity.withY(-maxRagdollVelocity));
}

void ragdollActivator::checkReturnOfControl() {
    if (currentState != ragdollState::animated || !enableBehaviour) return;
    const float now = Time::now();
    // The bools have had time to start the get-up animation by now; clearing them keeps it from
    // being triggered again.
    if (now > lastTimeStateEnabled + getUpBoolsClearDelay && !pauseAnimatorStatesToGetUp) setGetUpAnimatorBools(false);
    if (now <= lastTimeStateEnabled + getUpDelay) return;

    // Taken whenever the body was ragdolled, even if the death began as an animation. The camera
    // is not released here because setPlayerToRegularState has already done so at the end of the
    // blend.
    if (typeOfDeath == deathType::ragdoll || previouslyRagdolled) {
        if (gravityManager) gravityManager->death(false);
        if (powersManager) powersManager->death(false);
        if (playerControllerManager) {
            playerControllerManager->changeScriptState(true);
            playerControllerManager->headTrackCanBeUsed = true;
            playerControllerManager->setPlayerDeadState(false);
            playerControllerManager->applyRootMotionAlwaysActive = false;
            playerControllerManager->canRagdollMove = true;
            playerControllerManager->ragdollCurrentlyActive = false;
        }
        if (playerInput) playerInput->ignorePlayerIsDeadOnCameraAxis = false;
        enableBehaviour = false;
        canMove = true;
        eventOnExitRagdoll();
        if (healthManager && !(playerControllerManager && playerControllerManager->characterControlOverrideActive))
            healthManager->setSliderVisibleState(true);
        // In first person the weapons are drawn by moveCamera instead, once the camera is back on
        // its pivot.
        if (!isFirstPerson()) checkDrawWeaponsWhenResurrect();
        previouslyRagdolled = false;
    } else {
        // A purely animated death in third person: the components come back together with the
        // camera, and movement is granted right after.
        enableComponentsFromGettingUp(false);
        enableBehaviour = false;
        canMove = true;
        if (playerControllerManager) {
            playerControllerManager->canRagdollMove = true;
            playerControllerManager->ragdollCurrentlyActive = false;
        }
    }
    if (!usedByAI && playerInput) playerInput->inputCurrentlyActive = true;
    reactiveMainCollider();
}

void ragdollActivator::setGetUpAnimatorBools(bool state) {
    if (!mainAnimator) return;
    mainAnimator->setBool(getUpFromBellyAnimatorID, state);
    mainAnimator->setBool(getUpFromBackAnimatorID, state);
}

// Getting up.

void ragdollActivator::getUp() {
    // Ends death or a fall and picks the way up: blending out of a ragdoll, playing a get-up
    // animation, or, in first person with an animated body, standing at once. Health is restored
    // before playerState changes, because the test depends on the old state.
    if (playerState == healthState::dead && healthManager) healthManager->resurrect();
    if (usedByAI) object().setTag(originalTag);
    playerState = healthState::alive;
    onGround = false;
    if (mainCollider) mainCollider->setTrigger(false);
    enableOrDisableTriggersAndFootSteps(true);

    const bool firstPerson = isFirstPerson();
    // Hips that were pinned to another object go back under the skeleton and are freed first, so
    // that the transition starts from a complete body.
    if (ragdollExternalParent) {
        if (currentRootMotion && skeleton) currentRootMotion->setParent(skeleton->transform());
        if (currentHipsRigidbody && currentHipsRigidbody->isKinematic()) currentHipsRigidbody->setKinematic(false);
        ragdollExternalParent = nullptr;
    }

    if (typeOfDeath == deathType::animation) {
        // An animated death that has since become a ragdoll has to blend back like any other
        // ragdoll; the death bool is cleared so that the animator does not return to lying dead.
        if (currentState != ragdollState::animated) {
            setDeathAnimatorState(false);
            enableOrDisableRagdoll(false);
        } else if (firstPerson) {
            enableComponentsFromGettingUp(true);
        } else {
            if (mainAnimator) {
                mainAnimator->setBool(deathAnimatorID, false);
                mainAnimator->setBool(
                    useGetUpFromBellyAfterDeathActive ? getUpFromBellyAnimatorID : getUpFromBackAnimatorID, true);
            }
            // Hands over to checkReturnOfControl, which gives control back getUpDelay after this
            // moment.
            enableBehaviour = true;
            lastTimeStateEnabled = Time::now();
        }
    } else if (!firstPerson || currentState != ragdollState::animated) {
        enableOrDisableRagdoll(false);
    } else {
        enableComponentsFromGettingUp(true);
    }

    // A direction left from this death would push the next ragdoll the same way; with zero,
    // setKinematic uses the inherited velocity.
    damageDirection = Vec3::zero;
    resetLastTimeMoved();
    if (weaponsManager) weaponsManager->setDeadState(false);
    if (firstPerson && playerInput) playerInput->inputCurrentlyActive = true;
}

// Gives the other components their living state back. In first person it also completes the rise,
// with the camera lifted and movement allowed; otherwise the caller, checkReturnOfControl, does
// the remaining steps.
void ragdollActivator::enableComponentsFromGettingUp(bool firstPerson) {
    if (playerControllerManager) playerControllerManager->setEnabled(true);
    if (gravityManager) gravityManager->death(false);
    if (cameraManager) cameraManager->death(false, typeOfDeath == deathType::ragdoll);
    if (powersManager) powersManager->death(false);
    if (firstPerson && dropCamera) {
        dropOrPickCamera(false);
        dropCamera = false;
    }
    if (playerControllerManager) {
        playerControllerManager->changeScriptState(true);
        playerControllerManager->headTrackCanBeUsed = true;
        playerControllerManager->setPlayerDeadState(false);
        playerControllerManager->applyRootMotionAlwaysActive = false;
    }
    if (playerInput) playerInput->ignorePlayerIsDeadOnCameraAxis = false;
    if (!firstPerson) return;
    reactiveMainCollider();
    canMove = true;
    if (playerControllerManager) {
        playerControllerManager->canRagdollMove = true;
        playerControllerManager->ragdollCurrentlyActive = false;
    }
}

void ragdollActivator::setTransitionToAnimation() {
    // Physics is stopped before the pose is stored and the animator is enabled after it, so what
    // is stored is the pose in which the ragdoll came to rest.
    setKinematic(true);
    for (bodyPart& part : currentBodyParts()) {
        if (!part.transform) continue;
        part.storedRotation = part.transform->rotation();
        part.storedPosition = part.transform->position();
    }
    ragdollingEndTime = Time::now();
    if (mainAnimator) mainAnimator->setEnabled(true);
    setPlayerRotationOnGetUp();
    currentState = ragdollState::blendToAnim;

    // Feet, head and hips of the lying body are recorded so that placeModelOnGetUp can lay the
    // animated body in the same place and direction.
    if (leftFootTransform && rightFootTransform)
        ragdolledFeetPosition = (leftFootTransform->position() + rightFootTransform->position()) * 0.5f;
    if (headTransform) ragdolledHeadPosition = headTransform->position();
    if (currentRootMotion) ragdolledHipPosition = currentRootMotion->position();

    if (pauseAnimatorStatesToGetUp || !mainAnimator) return;
    bool fromBelly = false;
    if (const Ref<Transform> chest = VLM_Utils::getMountPointTransformByName("Chest", transform())) {
        const Vec3 normal = playerControllerManager ? playerControllerManager->getCurrentNormal() : Vec3::up;
        // The chest's up axis is compared with the ground normal: at 135 degrees the belly
        // animation is chosen, at 45 degrees the one from the back.
        fromBelly = angle(chest->up(), normal) > 90;
    } else if (currentRootMotion) {
        fromBelly = currentRootMotion->up().y > 0;
    }
    mainAnimator->setBool(fromBelly ? getUpFromBellyAnimatorID : getUpFromBackAnimatorID, true);
}

void ragdollActivator::onLateUpdate() {
    if (currentState != ragdollState::blendToAnim) return;
    // During the short transition the animator is still moving into its get-up pose, so the model
    // is placed anew each frame. After that it stays put and the bones alone are blended.
    if (Time::now() <= ragdollingEndTime + animationToGetUpTransitionTime) placeModelOnGetUp();
    blendBodyPartsToAnimation();
}

void ragdollActivator::placeModelOnGetUp() {
    const Ref<Transform> model = currentCharacterBody;
    if (!model || !currentRootMotion) return;
    // Shifts the model so that the animated hips land where the ragdoll's hips were: ragdoll hips
    // at x 5, animated hips at 3 and the model at 2 move the model to 4.
    const Vec3 offset = ragdolledHipPosition - currentRootMotion->position();
    Vec3 newRoot = model->position() + offset;

    // Settle the root on the highest ground below the ragdoll that is not the character itself, and never lower it.
    float height = newRoot.y;
    for (const RayHit& hit : Physics::castRayAll(newRoot + transform().up(), Vec3::down, getUpGroundRayLength, layer)) {
        const Ref<Transform> hitTransform = hit.transform();
        // The model's own colliders lie in the ray's path and would otherwise count as ground,
        // lifting the body onto itself.
        if (hitTransform && hitTransform->isWithin(model)) continue;
        if (hit.collider && hit.collider->transform().isWithin(model)) continue;
        // With the root at height 0, ground at 0.4 raises it to 0.4, while ground at -0.3 leaves
        // it at 0.
        height = std::max(height, hit.point.y);
    }
    newRoot.y = height;
    model->setPosition(newRoot);

    const extraRagdollsInfo* extra = currentExtraRagdollsInfo();
    if (!extra || extra->rotationYOffset == 0) {
        if (headTransform && leftFootTransform && rightFootTransform) {
            // Flattens a direction to the horizontal plane; one that is almost vertical gives zero
            // instead of a normalized rounding error.
            const auto flat = [](Vec3 direction) {
                direction.y = 0;
                return direction.length() <= 0.00001f ? Vec3::zero : direction.normalized();
            };
            const Vec3 feet = (leftFootTransform->position() + rightFootTransform->position()) * 0.5f;
            const Vec3 animatedDirection = flat(headTransform->position() - feet);
            const Vec3 ragdolledDirection = flat(ragdolledHeadPosition - ragdolledFeetPosition);
            // Turns the model so that its line from feet to head points the way the ragdoll was
            // lying, which keeps the body from swinging round when the animation takes over.
            model->setRotation(model->rotation() * Quat::fromTo(animatedDirection, ragdolledDirection));
        }
    } else {
        // A body turned against the character only has its forward levelled; its heading stays.
        const Vec3 forward = model->forward().normalized();
        model->setRotation(Quat::fromTo(forward, forward.withY(0).normalized()) * model->rotation());
    }
    // The character takes over the model's heading; the model is still outside its hierarchy and
    // does not turn with it.
    setPlayerRotationOnGetUp();
}

void ragdollActivator::blendBodyPartsToAnimation() {
    // The blend stays at 1 through the transition and then falls to 0. With a transition of 0.1
    // seconds and a blend time of 0.5, at 0.35 seconds held is 0.25 and the blend is 0.5, halfway
    // between ragdoll and animation.
    const float held = Time::now() - ragdollingEndTime - animationToGetUpTransitionTime;
    const float blend = clamp01(1 - held / ragdollToAnimationBlendTime);
    for (const bodyPart& part : currentBodyParts()) {
        if (!part.transform || part.transform == currentCharacterBody) continue;
        // The hips alone are blended in position; the other parts follow through their rotations,
        // so the distances between the bones are kept. The model itself is skipped, as
        // placeModelOnGetUp handles it.
        if (part.transform == currentRootMotion)
            part.transform->setPosition(lerp(part.transform->position(), part.storedPosition, blend));
        part.transform->setRotation(slerp(part.transform->rotation(), part.storedRotation, blend));
    }
    // At zero the bones hold the pure animation, and the model can be joined to the character
    // again.
    if (blend > 0) return;
    setPlayerRotationOnGetUp();
    setPlayerToRegularState();
    currentState = ragdollState::animated;
}

void ragdollActivator::setPlayerRotationOnGetUp() {
    const Ref<Transform> model = currentCharacterBody;
    if (!model) return;
    if (const extraRagdollsInfo* extra = currentExtraRagdollsInfo()) {
        // An extra ragdoll may face away from the character, so its offset is added: a model
        // heading of 30 degrees with an offset of 180 turns the character to 210.
        transform().setEulerAngles({0, model->eulerAngles().y + extra->rotationYOffset, 0});
        return;
    }
    const Quat turned = model->rotation();
    transform().setRotation(Quat(0, turned.y, 0, turned.w).normalized());
}

void ragdollActivator::setPlayerToRegularState() {
    if (const Ref<Transform> model = currentCharacterBody) {
        // The character moves to the model before the model is attached again; the other way
        // round, the move would carry the body along.
        transform().setPosition(model->position());
        if (playerCOM) model->setParent(playerCOM);
    }
    reactiveMainCollider();
    // Starts the wait in checkReturnOfControl, which gives control back once getUpDelay has passed
    // since lastTimeStateEnabled.
    enableBehaviour = true;
    if (cameraManager) cameraManager->death(false, typeOfDeath == deathType::ragdoll);
    lastTimeStateEnabled = Time::now();
}

void ragdollActivator::quickGetUp() {
    // Stands the character up at once, without blend or animation, and repeats the steps that
    // getUp and checkReturnOfControl would spread over time.
    if (playerState == healthState::dead && healthManager) healthManager->resurrect();
    setPlayerRotationOnGetUp();
    setPlayerToRegularState();
    onGround = false;
    currentState = ragdollState::animated;
    playerState = healthState::alive;
    enableOrDisableTriggersAndFootSteps(true);
    if (playerControllerManager) playerControllerManager->setEnabled(true);
    if (gravityManager) gravityManager->death(false);
    if (cameraManager) cameraManager->death(false, typeOfDeath == deathType::ragdoll);
    if (powersManager) powersManager->death(false);
    if (isFirstPerson() && dropCamera && mainCameraTransform && cameraManager) {
        // A camera move still under way would go on writing its position, so it is stopped before
        // the camera is put back on its pivot in one step.
        cameraMovement.stop();
        mainCameraTransform->setParent(cameraManager->pivotCameraTransform);
        mainCameraTransform->setLocalPose(originalFirtPersonPivotPosition, Quat::identity);
        dropCamera = false;
    }
    setKinematic(true);
    if (mainAnimator) {
        mainAnimator->setEnabled(true);
        // An animated death left the animator lying dead; standing up at once ends it.
        mainAnimator->setBool(deathAnimatorID, false);
    }
    // The hips may still be where physics left them, so they are put back at the origin of their
    // parent.
    if (currentRootMotion) currentRootMotion->setLocalPosition(Vec3::zero);
    if (playerControllerManager) {
        playerControllerManager->changeScriptState(true);
        playerControllerManager->headTrackCanBeUsed = true;
        playerControllerManager->setPlayerDeadState(false);
        playerControllerManager->applyRootMotionAlwaysActive = false;
    }
    canMove = true;
    damageDirection = Vec3::zero;
    resetLastTimeMoved();
    if (weaponsManager) weaponsManager->setDeadState(false);
    // Forgetting the carried weapons means that the later return of control does not draw them.
    carryinWeaponsPreviously = false;
    if (playerControllerManager) {
        playerControllerManager->canRagdollMove = true;
        playerControllerManager->ragdollCurrentlyActive = false;
    }
    if (playerInput) playerInput->ignorePlayerIsDeadOnCameraAxis = false;
}

void ragdollActivator::checkLastCheckpoint() {
    setcheckToGetUpState();
}

void ragdollActivator::setcheckToGetUpState() {
    // An AI character rises immediately. A player first gives the checkpoint system a chance to
    // handle the rise; if it does, nothing more happens here.
    if (usedByAI) {
        getUp();
        return;
    }
    if (checkpointManagerStateEnabled && findCheckpointSystem() && checkpointManager->checkpointSystemEnabled &&
        checkpointManager->checkCheckpointStateOnCharacterGetUp(
            *this, playerControllerManager ? Ref<SceneObject>(playerControllerManager->object()) : nullptr))
        return;
    // Turns the dead player into a fallen one, and checkFallenCountdown then calls getUp after a
    // short rest. Health is restored here because getUp does so only for a character that is still
    // dead.
    playerState = healthState::fallen;
    deadMenuTimer = getUpRequestCountdown;
    if (healthManager) healthManager->resurrect();
}

bool ragdollActivator::findCheckpointSystem() {
    // The scene is searched once at most, even if nothing is found, since checkDeadPlayerResting
    // may ask every frame. An assigned checkpointManager is kept.
    if (!checkpointSearched) {
        checkpointSearched = true;
        if (!checkpointManager) checkpointManager = findComponent<checkpointSystem>();
    }
    return bool(checkpointManager);
}

// The first-person camera on the ground.

void ragdollActivator::dropOrPickCamera(bool drop) {
    restart(cameraMovement, moveCamera(drop));
}

Routine ragdollActivator::moveCamera(bool drop) {
    // Moves the first-person camera to the ground or back to its pivot over several frames. The
    // drop works in world space because the camera is detached; the return works in the pivot's
    // local space, so it stays right while the character moves.
    if (!mainCameraTransform) co_return;
    const Ref<Transform> camera = mainCameraTransform;
    Vec3 start, target;
    if (drop) {
        camera->setParent(nullptr);
        start = camera->position();
        // Without ground below, the camera stays where it is rather than flying to the origin.
        target = start;
        if (const auto hit = Physics::castRay(start, Vec3::down, infinity, layer))
            target = hit->point + transform().up() * cameraDropHeight;
    } else {
        if (cameraManager) camera->setParent(cameraManager->pivotCameraTransform);
        target = originalFirtPersonPivotPosition;
        start = camera->localPosition();
    }
    float t = 0;
    while (t < 1) {
        t += Time::delta() * cameraMoveSpeed;
        if (drop) {
            camera->setPosition(lerp(start, target, t));
        } else {
            camera->setLocalPosition(lerp(start, target, t));
            camera->setLocalRotation(slerp(camera->localRotation(), Quat::identity, t));
        }
        // Leaves right after the last step instead of waiting one more frame.
        if (t >= 1) break;
        co_await nextFrame();
    }
    // Weapons are drawn once the view is back at eye level.
    if (!drop) checkDrawWeaponsWhenResurrect();
}

void ragdollActivator::checkDrawWeaponsWhenResurrect() {
    // The flag is cleared only when the weapons are really drawn; if none are available, the
    // request stays for the next call.
    if (!carryinWeaponsPreviously || !weaponsManager) return;
    if (weaponsManager->drawWeaponWhenResurrect && weaponsManager->checkIfWeaponsAvailable()) {
        weaponsManager->setWeaponsModeActive(true);
        carryinWeaponsPreviously = false;
    }
}

// Shared steps.

void ragdollActivator::reactiveMainCollider() {
    if (!mainCollider) return;
    // Ends with the collider enabled whatever its state was before, which also undoes the
    // switching off in setTransitionToRagdoll.
    mainCollider->setEnabled(false);
    mainCollider->setEnabled(true);
}

void ragdollActivator::resetLastTimeMoved() {
    if (playerControllerManager) playerControllerManager->setLastTimeMoved();
    if (cameraManager) cameraManager->setLastTimeMoved();
    if (powersManager) powersManager->setLastTimeFired();
    if (weaponsManager) weaponsManager->setLastTimeFired();
}

void ragdollActivator::enableOrDisableTriggersAndFootSteps(bool state) {
    if (combatManager) combatManager->enableOrDisableTriggers(state);
    if (stepsManager) stepsManager->enableOrDisableFootSteps(state);
}

bool ragdollActivator::isFirstPerson() {
    // Without a camera manager the character counts as third person, as for one without a camera
    // of its own.
    return cameraManager && cameraManager->isFirstPersonActive();
}

Vec3 ragdollActivator::rigPosition() const {
    // Without a camera the character's own position stands in; followRagdoll keeps that on the
    // hips, so the closeness tests still work.
    return cameraManager ? cameraManager->transform().position() : transform().position();
}

Vec3 ragdollActivator::cameraForward() const {
    // Falls back to the character's own axis when there is no camera, so the push directions
    // remain defined.
    return mainCameraTransform ? mainCameraTransform->forward() : transform().forward();
}

Vec3 ragdollActivator::cameraRight() const {
    return mainCameraTransform ? mainCameraTransform->right() : transform().right();
}

ragdollActivator::extraRagdollsInfo* ragdollActivator::currentExtraRagdollsInfo() {
    // Returns null when the character uses its own ragdoll or the index lies outside the list, and
    // the callers then take the regular parts. The choice must not change between fall and rise,
    // or setKinematic would switch back other parts than those it released.
    if (!usingExtraRagdollActive || currentExtraRagdollActiveIndex < 0 ||
        currentExtraRagdollActiveIndex >= extraRagdollsInfoList.count())
        return nullptr;
    return &extraRagdollsInfoList[currentExtraRagdollActiveIndex];
}

List<Ref<Collider>>& ragdollActivator::currentColliders() {
    // Returned by reference, so the caller works on the stored list itself and not on a copy.
    extraRagdollsInfo* extra = currentExtraRagdollsInfo();
    return extra ? extra->colliderBodyParts : colliderBodyParts;
}

List<Ref<Rigidbody>>& ragdollActivator::currentRigidbodies() {
    extraRagdollsInfo* extra = currentExtraRagdollsInfo();
    return extra ? extra->rigidbodyBodyParts : rigidbodyBodyParts;
}

List<ragdollActivator::bodyPart>& ragdollActivator::currentBodyParts() {
    extraRagdollsInfo* extra = currentExtraRagdollsInfo();
    return extra ? extra->bodyParts : bodyParts;
}

}  // namespace Velmora
