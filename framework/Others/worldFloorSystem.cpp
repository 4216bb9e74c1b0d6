/*
 * Remembers a starting pose for each body and, at a fixed interval, returns those that have sunk
 * too low. Every look first drops vanished bodies, then records new ones and tests the known ones,
 * so a body is tested from its second look onward.
 */
#include "framework/Others/worldFloorSystem.h"

#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void worldFloorSystem::onStart() {
    lastCheckTime = Time::now();
    checkBodies();
}

void worldFloorSystem::onUpdate() {
    // With a rate of 0.25, a look at 10.0 is followed by one in the first frame at or after 10.25.
    if (Time::now() < lastCheckTime + checkRate) return;
    lastCheckTime = Time::now();
    checkBodies();
}

void worldFloorSystem::checkBodies() {
    // Bodies that are gone leave the list; those made since the last look are remembered where they are.
    for (int index = startPoses.count() - 1; index >= 0; --index)
        if (!startPoses[index].body) startPoses.removeAt(index);
    for (const Ref<Rigidbody>& body : findComponents<Rigidbody>()) {
        const startPose* known = startPoses.find([&](const startPose& pose) { return pose.body == body; });
        const Transform& placed = body->transform();
        if (!known) {
            startPoses.add({body, placed.position(), placed.rotation()});
            continue;
        }
        if (body->isKinematic() || placed.position().y >= minimumHeight) continue;
        if (showDebugPrint) Log::debug("{} fell below the world and is back where it started", body->object().name());
        body->transform().setPose(known->position, known->rotation);
        // Without clearing both velocities the body would carry the speed of its fall into the
        // restored pose.
        body->setVelocity({});
        body->setAngularVelocity({});
    }
}

}  // namespace Velmora
