#include "framework/Vehicles/vehicleWheels.h"

#include "engine/Physics/Physics.h"
#include "engine/Physics/WheelCollider.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"

namespace Velmora::vehicleWheels {

using namespace engine;

void placeWheelModel(const WheelCollider& collider, const Ref<SceneObject>& wheelMesh, LayerMask layer, float yScale) {
    if (!wheelMesh) return;
    const Transform& frame = collider.transform();
    const Vec3 centre = frame.pointToWorld(collider.center);
    const Vec3 up = frame.up();
    const float reach = (collider.suspensionDistance + collider.radius) * yScale;
    if (const std::optional<RayHit> hit = Physics::castRay(centre, -up, reach, layer, Triggers::Ignore))
        wheelMesh->transform().setPosition(hit->point + up * collider.radius * yScale);
    else
        wheelMesh->transform().setPosition(centre - up * collider.suspensionDistance * yScale);
}

float suspensionTravel(const WheelCollider& collider) {
    const std::optional<WheelContact>& contact = collider.contact();
    if (!contact || collider.suspensionDistance <= 0) return 1;
    const Vec3 local = collider.transform().pointToLocal(contact->point);
    return (-local.y - collider.radius) / collider.suspensionDistance;
}

void playWhile(ParticleSystem& particles, bool state) {
    if (state && !particles.isPlaying())
        particles.play();
    else if (!state && particles.isPlaying())
        particles.stop();
}

}  // namespace Velmora::vehicleWheels
