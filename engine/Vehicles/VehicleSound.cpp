/*
 * Turns the state of a `VehicleBody` into sound: a motor loop, a skid loop and single crash
 * sounds, each on an audio source of its own. Start-up finds the vehicle and makes the sources
 * unless they exist; each update then sets pitch and volume from revs, throttle and wheel slip.
 * Collisions play crash clips apart from that, limited by time and impact.
 */
#include "engine/Vehicles/VehicleSound.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collision.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "engine/Vehicles/VehicleWheel.h"

namespace engine {
namespace {

constexpr float secondsBetweenCrashes = 0.25f;
constexpr float idleLoudness = 0.55f;

// Safe to repeat every frame: `play` is called only on a source that is not playing, so a running
// loop does not start over.
void keepLooping(AudioSource& source, const Shared<AudioClip>& clip, bool heard) {
    source.clip = clip;
    source.loop = true;
    if (heard && clip && !source.isPlaying()) source.play();
    if (!heard && source.isPlaying()) source.stop();
}

}  // namespace

void VehicleSound::onStart() {
    vehicle = getComponent<VehicleBody>();
    // On an object of their own, where those who look for the vehicle's audio source do not find them first.
    // A copy of a running vehicle brings them along.
    if (motorSource) return;
    SceneObject& speakers = SceneObject::create("Sounds", transform());
    for (Ref<AudioSource>* source : {&motorSource, &skidSource, &crashSource})
        *source = speakers.addComponent<AudioSource>();
}

void VehicleSound::onUpdate() {
    // With no time passing, as in a pause, both loops stop.
    const bool running = Time::delta() > 0;
    keepLooping(*motorSource, motor, running && vehicle->hasDriver());
    motorSource->pitch = lerp(idlePitch, topPitch, vehicle->revs());
    motorSource->volume = motorVolume * lerp(idleLoudness, 1, std::max(vehicle->throttle(), vehicle->revs()));

    skidSource->volume = moveTowards(skidSource->volume, skidVolume * skidding(), 4 * Time::delta());
    // Volume decides below whether the loop runs, so a silent source must not keep a leftover one.
    if (!skidSource->isPlaying() && skidding() == 0) skidSource->volume = 0;
    keepLooping(*skidSource, skid, running && skidSource->volume > 0);
}

void VehicleSound::onDisable() {
    for (const Ref<AudioSource> source : {motorSource, skidSource})
        if (source) source->stop();
}

float VehicleSound::skidding() const {
    constexpr float quietSlip = 0.15f, loudSlip = 0.6f, loudSpeed = 8;
    float slip = 0;
    for (const Ref<VehicleWheel> wheel : vehicle->wheels())
        if (wheel && wheel->isGrounded())
            slip =
                std::max({slip, std::abs(wheel->contact()->sidewaysSlip), std::abs(wheel->contact()->forwardSlip) / 2});
    // Slip and speed multiply: slip 0.375 at 4.5 metres a second gives 0.5 * 0.5 = 0.25.
    return inverseLerp(quietSlip, loudSlip, slip) * inverseLerp(1, loudSpeed, std::abs(vehicle->speed()));
}

void VehicleSound::onCollisionEnter(const Collision& collision) {
    if (!vehicle || vehicle->crashSounds.empty() || Time::now() < nextCrashTime) return;
    // Only the speed along the contact normal counts, so scraping along a wall stays quiet.
    const float impact = std::abs(dot(collision.relativeVelocity, collision.contacts[0].normal));
    if (impact < crashSpeed) return;

    nextCrashTime = Time::now() + secondsBetweenCrashes;
    // Clips take turns; an impact just at `crashSpeed` plays at a quarter, four times that at full
    // volume.
    crashSource->playOneShot(vehicle->crashSounds[crashCount++ % vehicle->crashSounds.count()],
                             clamp01(impact / (4 * crashSpeed)));
}

}  // namespace engine
