/*
 * Drives the sounds, particle systems, boost and handlebars that several kinds of vehicle share.
 * The functions keep no state of their own: sound elements live in the structs passed in, the
 * smoothed handlebar inputs in vehicleHandlebarInputs, and the boost on the vehicleController. The
 * initialize functions come before the play functions, as they give the elements their clips and
 * sources; sound requests then go through the controller's setAudioState.
 */
#include "framework/Vehicles/vehicleKindEffects.h"

#include "engine/Core/Random.h"
#include "engine/Physics/Collision.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleController.h"

namespace Velmora {

using namespace engine;

void setUpAudioElement(Audio::AudioElement& element, const Shared<AudioClip>& clip, const Ref<AudioSource>& source) {
    // A null clip or source leaves what the element already holds, so a value set on it beforehand
    // survives.
    if (clip) element.clip = clip;
    if (source) element.audioSource = source;
}

List<Audio::AudioElement> makeCrashAudioElements(const List<Shared<AudioClip>>& clips, const Ref<AudioSource>& source) {
    List<Audio::AudioElement> elements;
    for (const Shared<AudioClip>& clip : clips) {
        Audio::AudioElement element;
        element.clip = clip;
        if (source) element.audioSource = source;
        elements.add(element);
    }
    return elements;
}

void initializeEngineSounds(vehicleEngineSounds& sounds) {
    setUpAudioElement(sounds.engineStartAudioElement, sounds.engineStartClip, sounds.engineStartAudio);
    setUpAudioElement(sounds.engineAudioElement, sounds.engineClip, sounds.engineAudio);
    setUpAudioElement(sounds.engineEndAudioElement, sounds.engineEndClip, sounds.engineAudio);
    sounds.crashAudioElements = makeCrashAudioElements(sounds.crashClips, sounds.crashAudio);
}

void initializeHornSounds(vehicleHornSounds& sounds) {
    initializeEngineSounds(sounds);
    setUpAudioElement(sounds.hornAudioElement, sounds.hornClip, sounds.hornAudio);
}

void setEngineSoundsPlaying(vehicleController& vehicle, vehicleEngineSounds& sounds, bool play,
                            Audio::AudioElement* otherLoop) {
    vehicle.setAudioState(sounds.engineAudioElement, vehicleSoundDistance, 0, true, play, false);
    if (otherLoop) vehicle.setAudioState(*otherLoop, vehicleSoundDistance, 0, true, play, false);
    vehicle.setAudioState(sounds.engineStartAudioElement, vehicleSoundDistance, engineStartVolume, false, play, false);
}

void silenceEngineSounds(vehicleController& vehicle, vehicleEngineSounds& sounds, Audio::AudioElement* otherLoop) {
    vehicle.setAudioState(sounds.engineAudioElement, vehicleSoundDistance, 0, false, false, false);
    if (otherLoop) vehicle.setAudioState(*otherLoop, vehicleSoundDistance, 0, false, false, false);
    vehicle.setAudioState(sounds.engineStartAudioElement, vehicleSoundDistance, engineStartVolume, false, false, false);
}

void playEngineEndSound(vehicleController& vehicle, vehicleEngineSounds& sounds, Audio::AudioElement* otherLoop) {
    vehicle.setAudioState(sounds.engineAudioElement, vehicleSoundDistance, 0, false, false, true);
    if (otherLoop) vehicle.setAudioState(*otherLoop, vehicleSoundDistance, 0, false, false, true);
    // Comes after the loop's call because initializeEngineSounds puts both elements on
    // engineAudio; in the other order, stopping the loop could cut this sound off.
    vehicle.setAudioState(sounds.engineEndAudioElement, vehicleSoundDistance, 1, false, true, false);
}

void playHornSound(vehicleController& vehicle, vehicleHornSounds& sounds) {
    vehicle.setAudioState(sounds.hornAudioElement, vehicleSoundDistance, 1, false, true, false);
}

void playCrashSound(vehicleController& vehicle, List<Audio::AudioElement>& crashAudioElements,
                    const Collision& collision, int collisionForceLimit) {
    if (collision.object().tag() == "Player") return;
    if (crashAudioElements.empty()) return;
    // A speed exactly at the limit stays silent: with a limit of 5, 5.0 makes no sound and 5.1
    // does.
    if (collision.relativeVelocity.length() <= static_cast<float>(collisionForceLimit)) return;
    Audio::AudioElement& crash = crashAudioElements[Random::range(0, crashAudioElements.count())];
    vehicle.setAudioState(crash, vehicleSoundDistance, 1, false, true, false);
}

void startLoopingParticles(ParticleSystem& particles) {
    if (particles.isPlaying()) return;
    if (!particles.object().active()) particles.object().setActive(true);
    particles.play();
    particles.loop = true;
}

void showBoostingParticles(const List<Ref<ParticleSystem>>& boostingParticles, bool boosting) {
    // When boosting ends only looping is switched off, so a system plays out its current run
    // instead of vanishing at once; its object stays active.
    for (const Ref<ParticleSystem>& particles : boostingParticles) {
        if (!particles) continue;
        if (boosting)
            startLoopingParticles(*particles);
        else if (particles->isPlaying())
            particles->loop = false;
    }
}

void holdOrReleaseVehicleTurbo(vehicleController& vehicle, bool holdingButton, bool checkCanUseBoost) {
    const vehicleController::vehicleControllerSettingsInfo& boost = vehicle.vehicleControllerSettings;
    // Only a press can be refused; a release goes through, so a running boost can end even if
    // canUseBoost has since been cleared.
    if (holdingButton && checkCanUseBoost && !boost.canUseBoost) return;
    vehicle.usingBoost = holdingButton;
    if (vehicle.mainVehicleCameraController)
        vehicle.mainVehicleCameraController->usingBoost(holdingButton, boost.boostCameraShakeStateName,
                                                        boost.useBoostCameraShake, boost.moveCameraAwayOnBoost);
    if (holdingButton) return;
    vehicle.usingBoosting();
    vehicle.boostInput = 1;
}

namespace {

constexpr float handlebarRate = 10;
constexpr float handlebarDeadBand = 0.05f;

/// The left and right handlebar targets for the throttle and the steering: the first row of the table that fits.
std::pair<float, float> handlebarTargets(float forward, float steer) {
    const float band = handlebarDeadBand;
    // The comparisons are strict, so a throttle exactly on the band's edge is neither outside nor
    // inside and falls to the last row.
    const bool forwardOutside = forward > band || forward < -band;
    const bool steerInside = -band < steer && steer < band;
    const bool forwardInside = -band < forward && forward < band;
    if (forwardOutside && steerInside) return {forward, forward};
    // Turning under throttle, one bar follows the throttle and the other goes negative by the
    // steering: throttle 0.8 with steer 0.5 gives {0.8, -0.5}, with steer -0.5 {-0.5, 0.8}.
    if (forward > band && steer >= band) return {forward, -steer};
    if (forward > band && steer <= -band) return {steer, forward};
    // Without throttle one bar alone moves: steer 0.5 gives {0, 0.5} and -0.5 gives {0.5, 0}. Here
    // steer is compared with 0, so even 0.01 counts.
    if (forwardInside && steer > 0) return {0, steer};
    if (forwardInside && steer < 0) return {-steer, 0};
    // In reverse only the steering sets the size: throttle -0.8 with steer 0.5 gives {0, -0.5}.
    if (forward < -band && steer >= band) return {0, -steer};
    if (forward < -band && steer <= -band) return {steer, 0};
    return {0, 0};
}

void turnHandlebar(Transform& handlebar, float angle) {
    const Vec3 current = handlebar.localEulerAngles();
    handlebar.setLocalEulerAngles({angle, current.y, current.z});
}

}  // namespace

void moveVehicleHandlebars(vehicleHandlebarInputs& inputs, float horizontalAxis, float motorInput,
                           float steerAngleLimit, const Ref<Transform>& leftHandLebar,
                           const Ref<Transform>& rightHandLebar, float frameTime) {
    // At 0.02 s a frame the rate is 0.2, so each value closes a fifth of its gap.
    const float rate = handlebarRate * frameTime;
    inputs.steerInput = lerp(inputs.steerInput, horizontalAxis, rate);
    inputs.forwardInput = lerp(inputs.forwardInput, motorInput, rate);
    const auto [left, right] = handlebarTargets(inputs.forwardInput, inputs.steerInput);
    // A second smoothing, because the table jumps: at throttle 0.8 the right target drops from 0.8
    // to -0.05 as steer reaches 0.05.
    inputs.leftInput = lerp(inputs.leftInput, left, rate);
    inputs.rightInput = lerp(inputs.rightInput, right, rate);
    // The factor 2 lets a bar pass the limit: a limit of 20 with input 0.5 gives 20 degrees, with
    // input 1 it gives 40.
    if (rightHandLebar) turnHandlebar(*rightHandLebar, steerAngleLimit * inputs.rightInput * 2);
    if (leftHandLebar) turnHandlebar(*leftHandLebar, steerAngleLimit * inputs.leftInput * 2);
}

void switchOffParticles(const List<Ref<ParticleSystem>>& particles) {
    for (const Ref<ParticleSystem>& system : particles)
        if (system) system->object().setActive(false);
}

void setParticlesPlaying(const List<Ref<ParticleSystem>>& particles, bool playing) {
    // The isEmitting tests let this be called repeatedly: a system is started or stopped only when
    // its state differs. Objects put to sleep by switchOffParticles are not woken here.
    for (const Ref<ParticleSystem>& system : particles) {
        if (!system) continue;
        if (playing && !system->isEmitting())
            system->play();
        else if (!playing && system->isEmitting())
            system->stop();
    }
}

}  // namespace Velmora
