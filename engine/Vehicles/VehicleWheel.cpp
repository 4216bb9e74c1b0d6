/*
 * Keeps the drawn wheel on the physical one: the start stores the visual's authored turn and
 * offset in the wheel's own frame, and each late update applies them to the wheel's current pose.
 */
#include "engine/Vehicles/VehicleWheel.h"

#include "engine/Scene/Scene.h"

namespace engine {

void VehicleWheel::onStart() {
    if (!visual && transform().childCount() > 0) visual = transform().child(0);
    if (!visual) return;

    visualTurn = transform().rotation().inverse() * visual->rotation();
    visualOffset = transform().directionToLocal(visual->position() - transform().position());
}

void VehicleWheel::onLateUpdate() {
    if (!visual) return;
    const Quat rotation = wheelRotation();
    visual->setPose(wheelPosition() + rotation * visualOffset, rotation * visualTurn);
}

}  // namespace engine
