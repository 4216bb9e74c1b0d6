/*
 * Turns wheel contacts, throttle and engine speed into what the player sees and hears: wheel model
 * positions, skid and engine loop levels, and exhaust and boost particles. The functions keep no
 * state of their own. The two sound updates read the source's current volume or pitch and move it
 * on by `dt`, so they build on the value left by the previous step.
 */
#include "framework/Vehicles/vehicleWheels.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/WheelCollider.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/vehicleKindEffects.h"

namespace Velmora::vehicleWheels {

using namespace engine;

void placeWheelModel(const WheelCollider& collider, const Ref<SceneObject>& wheelMesh, LayerMask layer, float yScale) {
    if (!wheelMesh) return;
    const Transform& frame = collider.transform();
    const Vec3 centre = frame.pointToWorld(collider.center);
    const Vec3 up = frame.up();
    const float reach = (collider.suspensionDistance + collider.radius) * yScale;
    // The hit is the tyre's contact point, so the model's centre sits one radius above it. With
    // suspension 0.2, radius 0.4 and scale 1, the ray is 0.6 long, and a hit 0.5 down puts the
    // centre 0.1 below the start.
    if (const std::optional<RayHit> hit = Physics::castRay(centre, -up, reach, layer, Triggers::Ignore))
        wheelMesh->transform().setPosition(hit->point + up * collider.radius * yScale);
    else
        wheelMesh->transform().setPosition(centre - up * collider.suspensionDistance * yScale);
}

float suspensionTravel(const WheelCollider& collider) {
    const std::optional<WheelContact>& contact = collider.contact();
    // Also keeps the division below from meeting a zero suspension distance.
    if (!contact || collider.suspensionDistance <= 0) return 1;
    const Vec3 local = collider.transform().pointToLocal(contact->point);
    // A contact at local y -0.5 with radius 0.4 and suspension 0.2 gives 0.5. The result isn't
    // clamped.
    return (-local.y - collider.radius) / collider.suspensionDistance;
}

void playWhile(ParticleSystem& particles, bool state) {
    if (state && !particles.isPlaying())
        particles.play();
    else if (!state && particles.isPlaying())
        particles.stop();
}

float updateSkidSound(AudioSource& source, const std::optional<WheelContact>& powered,
                      const std::optional<WheelContact>& steered, bool anyOnGround, float bodySpeed, float dt) {
    const float poweredSideways = powered ? std::abs(powered->sidewaysSlip) : 0;
    const float poweredForward = powered ? std::abs(powered->forwardSlip) : 0;
    const float steeredForward = steered ? std::abs(steered->forwardSlip) : 0;
    float volume = source.volume;
    // Full volume fades out in 0.1 seconds here, against one second in the gripping branch.
    if (!anyOnGround)
        volume -= 10 * dt;
    else if ((poweredSideways > 0.25f || steeredForward > 0.5f || poweredForward > 0.5f) && bodySpeed > 1)
        volume = poweredSideways + (poweredForward + steeredForward) * 0.25f;
    else
        volume -= dt;
    source.volume = clamp01(volume);
    return source.volume;
}

void updateEngineSound(AudioSource& source, float throttle, float currentRPM, float minRPM, float maxRPM, float dt) {
    source.volume = lerp(source.volume, std::clamp(throttle, 0.35f, 0.85f), 5 * dt);
    // Pitch stays at 1 up to two thirds of `minRPM` and can't pass 2. With limits 1000 and 5000,
    // 5000 RPM gives about 1.72.
    const float pitch = 1 + clamp01((currentRPM - minRPM / 1.5f) / (minRPM + maxRPM));
    source.pitch = lerp(source.pitch, pitch, 5 * dt);
}

void showExhausts(const wheeledVehicleParts& parts, bool normal, bool heavy) {
    for (const Ref<ParticleSystem>& exhaust : parts.normalExhaust)
        if (exhaust) playWhile(*exhaust, normal);
    for (const Ref<ParticleSystem>& exhaust : parts.heavyExhaust)
        if (exhaust) playWhile(*exhaust, heavy);
}

void stopExhausts(const wheeledVehicleParts& parts) {
    for (const Ref<ParticleSystem>& exhaust : parts.normalExhaust)
        if (exhaust) exhaust->stop();
    for (const Ref<ParticleSystem>& exhaust : parts.heavyExhaust)
        if (exhaust) exhaust->stop();
}

List<Ref<ParticleSystem>> findBoostingParticles(const wheeledVehicleParts& parts) {
    if (!parts.boostParticles) return {};
    // Inactive children are included, so systems that start disabled are found too.
    List<Ref<ParticleSystem>> particles =
        parts.boostParticles->getComponentsInChildren<ParticleSystem>(Inactive::Include);
    switchOffParticles(particles);
    return particles;
}

}  // namespace Velmora::vehicleWheels
