/*
 * Turns steps into sounds, prints, particles and noise. Steps come from two sources: a ray cast on
 * each update, timed by the current step state, or the trigger of a footStep on each foot. Both
 * call getSound, which identifies the ground, picks a sound layer and, on the way, leaves the
 * print, the particles and the noise. The ground lookup is cached between steps, and the current
 * step state, chosen by name, sets volume, interval and noise. onStart must run first, as it
 * builds the sound lists that getSound reads.
 */
#include "framework/FootStep/footStepManager.h"

#include <algorithm>

#include "engine/Assets/TerrainData.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/TerrainCollider.h"
#include "engine/Rendering/Terrain.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Devices/fadeObject.h"
#include "framework/Gravity/parentAssignedSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "framework/Projectiles/decalManager.h"
#include "framework/Projectiles/noiseMeshSystem.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float silentStart = 1;  ///< Game seconds at the start during which steps make nothing.
constexpr float printLift = 0.013f;  ///< Prints float this far above the ground.
/// The middle of the body stands on the ground, and a ray that starts on a surface passes through it, so a centre
/// print's ray starts this far up, as the step ray does.
constexpr float centrePrintRayLift = 0.1f;

// Gives one element per clip in the same order, so an index into one list fits the other.
List<Audio::AudioElement> elementsOf(const List<Shared<AudioClip>>& clips) {
    List<Audio::AudioElement> elements;
    for (const Shared<AudioClip>& clip : clips) {
        Audio::AudioElement element;
        element.clip = clip;
        elements.add(element);
    }
    return elements;
}

// Either component is enough, so ground with just a terrain collider is also treated as terrain.
bool hasTerrain(const SceneObject& ground) {
    return ground.getComponent<Terrain>() || ground.getComponent<TerrainCollider>();
}

}  // namespace

// Start and step states.

void footStepManager::onStart() {
    for (footStepState& state : footStepStateList) {
        if (state.customSound) state.customSoundAudioElement.clip = state.customSound;
        // An empty clip list leaves the elements already set on the state untouched.
        if (!state.poolCustomSounds.empty()) state.poolCustomSoundsAudioElements = elementsOf(state.poolCustomSounds);
    }
    for (footStepsLayer& ground : footSteps)
        if (!ground.poolSounds.empty()) ground.poolSoundsAudioElements = elementsOf(ground.poolSounds);

    if (useFootPrints || useFootParticles) {
        // Reusing an object of this name lets several managers collect their prints under one
        // parent.
        const Ref<SceneObject> parent = findObject("Foot Prints Parent");
        footPrintsParent =
            parent ? Ref(parent->transform()) : Ref(SceneObject::create("Foot Prints Parent").transform());
    }
    // With step states in use, the feet get their range from setFootStepState instead.
    if (!useFootStepStateList) setDefaultFeelVolumeRange();
    currentSurfaceName = defaultSurfaceName;
}

void footStepManager::setFootStepState(const std::string& stateName) {
    // Asking for the state already current changes nothing: its play-once mark is not reset and a
    // pending delayed switch keeps running.
    if (!useFootStepStateList || stateName == currentFootStepStateName) return;

    int found = -1;
    // The loop runs to the end because it also clears the current mark of each state. Where
    // enabled states share a name, the last one wins.
    for (int index = 0; index < footStepStateList.count(); ++index) {
        footStepState& state = footStepStateList[index];
        state.isCurrentState = false;
        if (state.stateEnabled && state.Name == stateName) found = index;
    }
    if (found < 0) {
        setDefaultFeelVolumeRange();
        return;
    }

    footStepState& state = footStepStateList[found];
    currentFootStepState = found;
    currentFootStepStateAssigned = true;
    currentFootStepStateName = state.Name;
    Vec2 range = state.feetVolumeRange;
    if (useFeetVolumeRangeClamps)
        range = {std::clamp(range.x, 0.f, feetVolumeRangeClamps.x), std::clamp(range.y, 0.f, feetVolumeRangeClamps.y)};
    if (leftFootStep) leftFootStep->setStepVolumeRange(range);
    if (rightFootStep) rightFootStep->setStepVolumeRange(range);
    state.isCurrentState = true;
    // Lets a play-once state sound again each time it is entered.
    state.soundPlayed = false;
    // A state may name its successor, which forms a timed chain. Entering a state without one
    // cancels the switch left pending by the state before.
    if (state.setNewStateAfterDelay)
        setNewFootStepStateAfterDelay(state.newStateName, state.newStateDelay);
    else
        stopSetNewFootStepStateAfterDelayCoroutine();
}

void footStepManager::setDefaultGroundFootStepState() {
    setFootStepState(defaultGroundFootStepState);
}

void footStepManager::setNewFootStepStateAfterDelay(const std::string& newState, float delayAmount) {
    restart(delayedStateRoutine, setNewStateAfterDelay(newState, delayAmount));
}

void footStepManager::stopSetNewFootStepStateAfterDelayCoroutine() {
    delayedStateRoutine.stop();
    // A stopped routine never reaches its own reset of this flag.
    delayToNewStateActive = false;
}

// The name is taken by value, since the routine outlives the call and a reference to the caller's
// string could dangle during the wait.
Routine footStepManager::setNewStateAfterDelay(std::string newState, float delayAmount) {
    delayToNewStateActive = true;
    co_await seconds(delayAmount);
    // The switch itself may start the next delay; this one is over first.
    delayToNewStateActive = false;
    setFootStepState(newState);
}

// Feet.

void footStepManager::changeFootStespType(bool state) {
    // Ray-cast steps do not use the foot objects, so for that type they are switched off and
    // usingAnimator stays false, which is what lets raycastStep make steps.
    if (typeOfFootStep == footStepType::raycast) state = false;
    for (const Ref<SceneObject>& foot : {leftFoot, rightFoot})
        if (foot && foot->active() != state) foot->setActive(state);
    usingAnimator = state;
}

// Acts on the trigger colliders and leaves footStepEnabled as it is; the next function does the
// reverse.
void footStepManager::enableOrDisableFootSteps(bool state) {
    if (leftFootCollider) leftFootCollider->setEnabled(state);
    if (rightFootCollider) rightFootCollider->setEnabled(state);
}

void footStepManager::enableOrDisableFootStepsComponents(bool state) {
    if (leftFootStep) leftFootStep->footStepEnabled = state;
    if (rightFootStep) rightFootStep->footStepEnabled = state;
}

void footStepManager::enableOrDisableFootStepsWithDelay(bool state, float delayAmount) {
    // A foot that is inactive in the hierarchy is skipped and keeps its present state.
    for (const Ref<footStep>& foot : {leftFootStep, rightFootStep})
        if (foot && foot->object().isActiveInHierarchy()) foot->setFooStepStateWithDelay(state, delayAmount);
}

void footStepManager::setWallRunningState(bool wallRunningActiveValue, bool wallRunningOnRightSideValue) {
    wallRunningActive = wallRunningActiveValue;
    wallRunningOnRightSide = wallRunningOnRightSideValue;
}

void footStepManager::setRightFootStep(Ref<SceneObject> foot) {
    rightFoot = foot;
}

void footStepManager::setLeftFootStep(Ref<SceneObject> foot) {
    leftFoot = foot;
}

// The limits double as the default range, whether or not useFeetVolumeRangeClamps is on.
void footStepManager::setDefaultFeelVolumeRange() {
    if (leftFootStep) leftFootStep->setStepVolumeRange(feetVolumeRangeClamps);
    if (rightFootStep) rightFootStep->setStepVolumeRange(feetVolumeRangeClamps);
}

// Ray-cast steps.

void footStepManager::onUpdate() {
    // Old prints are still removed while steps are off or paused.
    if (stepsEnabled && !footStepPaused) raycastStep();
    checkFootPrintsRemoval();
}

void footStepManager::raycastStep() {
    const Transform& body = transform();
    // Set before the early return below, because placeFootPrint casts along this direction for
    // animator-driven steps too. It points at the wall during a wall run and at the body's feet
    // otherwise.
    raycastDirection = wallRunningActive ? (wallRunningOnRightSide ? body.right() : -body.right()) : -body.up();

    if (usingAnimator || currentFootStepState < 0 || !currentFootStepStateAssigned) return;
    footStepState& state = footStepStateList[currentFootStepState];
    const bool onGround = playerManager && playerManager->isPlayerOnGround();
    const bool moving =
        playerManager && playerManager->isPlayerMoving(0) && !playerManager->isObstacleToAvoidMovementFound();
    // A step is due while the character moves on a surface, or in the air if the state ignores the
    // ground. A play-once state is also due without movement until it has been played.
    const bool due = ((onGround || wallRunningActive || state.ignoreOnGround) && moving) ||
                     (state.playSoundOnce && !state.soundPlayed);
    if (!due) return;

    // The ray starts 0.1 above the body's position and is 0.5 long, so on flat ground it finds a
    // surface down to 0.4 below that position.
    const std::optional<RayHit> hit =
        Physics::castRay(body.position() + body.up() * 0.1f, raycastDirection, 0.5f, layer);
    // Without this check the hit is not used, and the surface from an earlier step stays current.
    if (state.checkPlayerOnGround) {
        if (!hit) return;
        currentSurface = Ref(hit->collider->object());
    }

    const float speed = playerManager ? playerManager->getAnimSpeedMultiplier() : 1;
    // A faster animation shortens the interval: 0.4 seconds at speed 2 becomes 0.2. At speed 0 a
    // positive interval turns infinite, so no step passes.
    if (Time::now() < lastFootstepTime + state.stepInterval / speed) return;

    Audio::AudioElement* sound = nullptr;
    if (state.playCustomSound) {
        if (state.useCustomSoundList) {
            if (!state.poolCustomSoundsAudioElements.empty())
                sound =
                    &state.poolCustomSoundsAudioElements[Random::range(0, state.poolCustomSoundsAudioElements.count())];
        } else {
            sound = &state.customSoundAudioElement;
        }
    } else if (currentSurface) {
        // This call also leaves the print, particles and noise, so it must come after the interval
        // test.
        sound = getSound(body.position(), currentSurface, footType::center);
        if (sound) lastSound = sound;
    } else {
        // With no surface known, the last ground sound is repeated. The pointer leads into a
        // layer's element list, so those lists must not be rebuilt while it is kept.
        sound = lastSound;
    }

    if (sound) {
        if (soundsEnabled) {
            currentVolumeValue = Random::range(state.feetVolumeRange.x, state.feetVolumeRange.y);
            // std::clamp needs the x limit to be no greater than the y limit.
            if (useFeetVolumeRangeClamps)
                currentVolumeValue = std::clamp(currentVolumeValue, feetVolumeRangeClamps.x, feetVolumeRangeClamps.y);
            if (cameraAudioSource) sound->audioSource = cameraAudioSource;
            Audio::AudioPlayer::PlayOneShot(sound, Ref(object()), currentVolumeValue);
        }
        // The timer also advances with sounds switched off, so marks and noise keep the rhythm of
        // the steps.
        lastFootstepTime = Time::now();
    }
    // Set even when no sound was found, so the state does not try again on the next update.
    if (state.playSoundOnce) state.soundPlayed = true;
}

// Picking the sound.

Audio::AudioElement* footStepManager::getSound(Vec3 pos, Ref<SceneObject> ground, footType footSide) {
    if (playerManager && playerManager->isDead) return nullptr;
    // Once the silent start has passed, this stays true and the clock is no longer consulted. A
    // step at 0.5 seconds returns null; one at 1.2 opens the way for later steps.
    if (!footStepsCanBePlayed) {
        if (Time::now() <= silentStart) return nullptr;
        footStepsCanBePlayed = true;
    }

    soundFound = false;
    footStepIndex = -1;
    poolSoundIndex = -1;

    currentObjectBelowPlayer = ground;
    // Components are looked up only when the ground object changes. A surface name that changes on
    // the same object is therefore not noticed until another object has been stepped on.
    if (ground != previousObjectBelowPlayer) {
        previousObjectBelowPlayer = ground;
        terrainDetected = ground && hasTerrain(*ground);
        if (terrainDetected) {
            currentTerrain = ground;
            currentTerrainPosition = ground->transform().position();
            const Ref<Terrain> terrain = ground->getComponent<Terrain>();
            // The data of the Terrain component is preferred; the collider's serves when there is
            // none.
            terrainData = terrain && terrain->data                  ? terrain->data
                          : ground->getComponent<TerrainCollider>() ? ground->getComponent<TerrainCollider>()->data()
                                                                    : nullptr;
        } else {
            currentFootStepSurfaceSystem = ground ? ground->getComponent<footStepSurfaceSystem>() : nullptr;
            currentSurfaceName =
                currentFootStepSurfaceSystem ? currentFootStepSurfaceSystem->getSurfaceName() : defaultSurfaceName;
        }
    }

    // On terrain the layer is chosen by the texture under the step, elsewhere by the surface name;
    // -1 is just a filler there.
    const int surfaceIndex = terrainDetected ? GetMainTexture(pos) : -1;
    // There is no early exit, so the last matching layer decides. Each match moves its own pool
    // index, including those a later one overrides.
    for (int index = 0; index < footSteps.count(); ++index) {
        footStepsLayer& groundLayer = footSteps[index];
        const bool picks = terrainDetected ? groundLayer.checkTerrain && groundLayer.terrainTextureIndex == surfaceIndex
                                           : groundLayer.checkSurfaceSystem && groundLayer.Name == currentSurfaceName;
        if (!picks) continue;
        const int sounds = groundLayer.poolSoundsAudioElements.count();
        if (groundLayer.randomPool) {
            // An empty pool gives -1, which the range check at the end turns into no sound.
            groundLayer.poolIndex = sounds > 0 ? Random::range(0, sounds) : -1;
        } else {
            // Plays the pool in order and wraps: with 3 sounds, index 2 moves to 3 and then back
            // to 0. An empty pool gives 0, which the final check also rejects.
            groundLayer.poolIndex = groundLayer.poolIndex + 1;
            if (groundLayer.poolIndex >= sounds) groundLayer.poolIndex = 0;
        }
        soundFound = true;
        footStepIndex = index;
        poolSoundIndex = groundLayer.poolIndex;
    }
    if (!soundFound) return nullptr;

    // Uses the side as passed in and the layer just chosen, so this must follow the search above.
    placeFootPrint(footSide, footStepIndex);
    createParticles(footSide, footStepIndex);
    setNoiseOnStep(pos);
    // A ground without sounds still marks and makes noise; it plays nothing.
    List<Audio::AudioElement>& elements = footSteps[footStepIndex].poolSoundsAudioElements;
    return poolSoundIndex >= 0 && poolSoundIndex < elements.count() ? &elements[poolSoundIndex] : nullptr;
}

// Reads currentTerrain, which getSound must have set for this ground beforehand.
int footStepManager::GetMainTexture(Vec3 pos) {
    return decalManager::GetMainTexture(pos, currentTerrain);
}

// Prints and particles.

Ref<Transform> footStepManager::surfaceParentOf(Ref<SceneObject> surface) {
    if (!surface) return nullptr;
    const Ref<parentAssignedSystem> assigned = surface->getComponent<parentAssignedSystem>();
    const Ref<SceneObject> parent = assigned ? assigned->getAssignedParent() : nullptr;
    return parent ? Ref(parent->transform()) : nullptr;
}

void footStepManager::placeFootPrint(footType footSide, int layerIndex) {
    if (!useFootPrints) return;
    const Transform& body = transform();

    Vec3 origin;
    bool rightSide = footSide == footType::right;
    if (footSide == footType::center) {
        // Centre steps have no foot of their own, so sides alternate, starting on the right if the
        // flag is true. The flag flips before the ray is cast, so a step that leaves no print
        // still changes side.
        const bool wasLeft = usingCenterSideToLeft;
        usingCenterSideToLeft = !usingCenterSideToLeft;
        rightSide = wasLeft;
        origin = body.position() + body.up() * centrePrintRayLift +
                 body.right() * (rightSide ? distanceBetweenPrintsInFisrtPerson : -distanceBetweenPrintsInFisrtPerson);
    } else {
        const Ref<SceneObject> foot = rightSide ? rightFoot : leftFoot;
        origin = foot ? foot->transform().position() : body.position();
    }

    const std::optional<RayHit> hit = Physics::castRay(origin, raycastDirection, 5, layer);
    const float lift = footSide == footType::center ? centrePrintRayLift : 0;
    // The extra height of a centre ray is taken off first: a hit at 0.12 counts as 0.02 from the
    // ground, so the same limit fits both kinds of step.
    if (!hit || hit->distance - lift >= maxFootPrintDistance) return;

    Ref<SceneObject> print = rightSide ? rightFootPrint : leftFootPrint;
    const footStepsLayer& ground = footSteps[layerIndex];
    // A ground with prints of its own replaces the general one even when its print is unset; then
    // no print is made.
    if (useFootPrintsFromStates && ground.useFootPrints)
        print = rightSide ? ground.rightFootPrint : ground.leftFootPrint;

    const Ref<SceneObject> surface = Ref(hit->collider->object());
    Ref<Transform> parent;
    // Each foot remembers its last surface and that surface's parent, so the component lookup runs
    // only when the foot lands on a different object.
    if (rightSide) {
        if (surface != currentRightFootSurface) {
            currentRightFootSurface = surface;
            currentRightFootSurfaceParent = surfaceParentOf(surface);
        }
        parent = currentRightFootSurfaceParent;
    } else {
        if (surface != currentLeftFootSurface) {
            currentLeftFootSurface = surface;
            currentLeftFootSurfaceParent = surfaceParentOf(surface);
        }
        parent = currentLeftFootSurfaceParent;
    }

    if (!print) return;
    const Ref<SceneObject> foot = rightSide ? rightFoot : leftFoot;
    const Quat rotation = foot ? foot->transform().rotation() : body.rotation();
    createFootPrint(print, hit->point + body.up() * printLift, rotation, hit->normal, parent);
}

void footStepManager::createFootPrint(Ref<SceneObject> print, Vec3 position, Quat rotation, Vec3 normal,
                                      Ref<Transform> parent) {
    const Ref<SceneObject> made = usePoolingSystemEnabled ? VLM_PoolingSystem::Spawn(print, position, rotation)
                                                          : instantiate(print, position, rotation);
    Transform& placed = made->transform();
    // Under the surface's assigned parent, the print follows that parent when it moves.
    placed.setParent(parent ? parent : footPrintsParent);
    // Lays the print flat on the ground while keeping its heading. With right (1, 0, 0) and normal
    // (0, 1, 0), the cross product gives forward (0, 0, 1); on a slope, forward tilts with the
    // normal.
    placed.setRotation(Quat::lookRotation(cross(placed.right(), normal), normal));

    footPrintsNotEmpty = true;
    if (vanishFootPrints)
        if (const Ref<fadeObject> fade = made->getComponent<fadeObject>()) fade->activeVanish(vanishSpeed);

    // Pooled prints belong to the pool, which hands them out again; only prints of our own are kept and removed.
    if (usePoolingSystemEnabled) return;
    footPrints.add(made);
    // Prints are added one at a time, so removing one is enough to return to the limit. With a
    // limit of 10, the eleventh print removes the first.
    if (useFootPrintMaxAmount && footPrintMaxAmount >= 1 && footPrints.count() > footPrintMaxAmount) {
        const Ref<SceneObject> oldest = footPrints[0];
        footPrints.removeAt(0);
        if (oldest) destroy(oldest);
    }
}

// One timer serves the whole batch and new prints do not reset it. With a limit of 10 seconds, a
// print made at 9 goes just after 10 together with the older ones.
void footStepManager::checkFootPrintsRemoval() {
    if (!useFootPrints || !removeFootPrintsInTime || usePoolingSystemEnabled || !footPrintsNotEmpty) return;
    destroyFootPrintsTimer += Time::delta();
    if (destroyFootPrintsTimer <= timeToRemoveFootPrints) return;
    // Entries may already be empty, so each is tested before it is destroyed.
    for (const Ref<SceneObject>& print : footPrints)
        if (print) destroy(print);
    footPrints.clear();
    footPrintsNotEmpty = false;
    destroyFootPrintsTimer = 0;
}

void footStepManager::createParticles(footType footSide, int layerIndex) {
    if (!useFootParticles) return;
    // A centre step takes the right foot's position, or the body's if that foot is unset.
    const Ref<SceneObject> foot = footSide == footType::left ? leftFoot : rightFoot;
    const Vec3 position = foot ? foot->transform().position() : transform().position();
    Ref<SceneObject> particles = footParticles;
    const footStepsLayer& ground = footSteps[layerIndex];
    // As with prints, a ground that uses its own particles but has none set makes nothing.
    if (useFootParticlesFromStates && ground.useFootParticles) particles = ground.footParticles;
    if (!particles) return;
    const Quat rotation = transform().rotation();
    const Ref<SceneObject> made = usePoolingSystemEnabled ? VLM_PoolingSystem::Spawn(particles, position, rotation)
                                                          : instantiate(particles, position, rotation);
    made->transform().setParent(footPrintsParent);
}

// Noise.

void footStepManager::setNoiseOnStep(Vec3 footPosition) {
    // Noise belongs to the current step state, so without one a step is silent to others.
    if (!useFootStepStateList || currentFootStepState < 0 || !currentFootStepStateAssigned) return;
    const footStepState& state = footStepStateList[currentFootStepState];
    if (!state.stateEnabled || !state.useNoise) return;
    // The detection signal and the visible mesh are separate: a state may use either, both or
    // neither.
    if (state.useNoiseDetection)
        applyDamage::sendNoiseSignal(state.noiseRadius, footPosition, noiseDetectionLayer, state.noiseDecibels,
                                     state.forceNoiseDetection, showNoiseDetectionGizmo, state.noiseID);
    if (!state.useNoiseMesh || !useNoiseMesh) return;
    if (!noiseMeshManagerFound) {
        VLM_Utils::instantiateMainManagerOnSceneWithType<noiseMeshSystem>(mainNoiseMeshManagerName);
        noiseMeshManager = findComponent<noiseMeshSystem>();
        // Stays false when no manager turned up, so the next step that needs a noise mesh searches
        // again.
        noiseMeshManagerFound = bool(noiseMeshManager);
    }
    // The mesh is placed one unit above the step along the world's up axis, not the body's.
    if (noiseMeshManager)
        noiseMeshManager->addNoiseMesh(state.noiseRadius, footPosition + Vec3::up, state.noiseExpandSpeed);
}

// One foot.

void footStep::onTriggerEnter(Collider& other) {
    // A disabled foot returns before the timer is touched, so its first contact after being
    // enabled is not held back by contacts it ignored.
    if (!footStepEnabled) return;
    if (playerControllerManager) running = playerControllerManager->running;
    if (!mainFootStepManager || !mainFootStepManager->stepsEnabled || !layer.contains(other.object().layer())) return;
    const float wait = running ? waitTimeBetwennRunSteps : waitTimeBetweenWalkSteps;
    // Filters out repeated contacts of one step. With a wait of 0.3, a step at 2.0 blocks further
    // contacts up to and including 2.3.
    if (Time::now() <= lastTimeStep + wait) return;

    lastTimeStep = Time::now();
    touching = true;
    currentSurface = Ref(other.object());
    // Called before soundsEnabled is tested, so prints, particles and noise appear even with
    // sounds off.
    soundEffect = mainFootStepManager->getSound(transform().position(), currentSurface, footSide);
    if (soundEffect && audioSource) soundEffect->audioSource = audioSource;
    if (mainFootStepManager->soundsEnabled && soundEffect) playSound(soundEffect);
}

void footStep::playSound(Audio::AudioElement* clip) {
    Audio::AudioPlayer::PlayOneShot(clip, Ref(object()), Random::range(volumeRange.x, volumeRange.y));
}

void footStep::setOriginalStepVolume() {
    if (mainFootStepManager) volumeRange = mainFootStepManager->feetVolumeRangeClamps;
}

void footStep::setFooStepStateWithDelay(bool state, float delayAmount) {
    // There is one handle per foot, so a newer delayed switch takes the place of a pending one.
    restart(delayedStateRoutine, setStateWithDelay(state, delayAmount));
}

Routine footStep::setStateWithDelay(bool state, float delayAmount) {
    co_await seconds(delayAmount);
    footStepEnabled = state;
}

}  // namespace Velmora
