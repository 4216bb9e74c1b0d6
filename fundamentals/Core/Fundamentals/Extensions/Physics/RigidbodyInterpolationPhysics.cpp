/*
 * Keeps the last two physics poses and blends between them for display. The manager calls
 * RevertTransform before it steps the world, UpdateTransform after it, and Interpolate in each
 * frame.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Physics/RigidbodyInterpolationPhysics.h"

#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/ManagerSimulationPhysics.h"

using namespace engine;

namespace Fundamentals {

void RigidbodyInterpolationPhysics::ResetTransform() {
    previousLocalPosition = currentLocalPosition = transform().localPosition();
    previousLocalRotation = currentLocalRotation = transform().localRotation();
}

void RigidbodyInterpolationPhysics::RevertTransform() {
    // Without this, the step would start from the blended pose that was last shown.
    if (InterpolatePosition) transform().setLocalPosition(currentLocalPosition);
    if (InterpolateRotation) transform().setLocalRotation(currentLocalRotation);
}

void RigidbodyInterpolationPhysics::UpdateTransform() {
    previousLocalPosition = currentLocalPosition;
    previousLocalRotation = currentLocalRotation;
    currentLocalPosition = transform().localPosition();
    currentLocalRotation = transform().localRotation();
}

void RigidbodyInterpolationPhysics::Interpolate(float lerp) {
    // With x at 1 and then 2, a lerp of 0.25 shows 1.25.
    if (InterpolatePosition)
        transform().setLocalPosition(engine::lerp(previousLocalPosition, currentLocalPosition, lerp));
    if (InterpolateRotation) transform().setLocalRotation(slerp(previousLocalRotation, currentLocalRotation, lerp));
}

void RigidbodyInterpolationPhysics::onStart() {
    // Comes before joining, so the manager never blends from unset poses.
    ResetTransform();
    manager = ManagerSimulationPhysics::Instance;
    if (manager) manager->Interpolators.add(*this);
}

void RigidbodyInterpolationPhysics::onParentChanged() {
    UpdateTransform();
}

void RigidbodyInterpolationPhysics::onDestroy() {
    // Leaves the manager it joined, which needn't be the present Instance.
    if (manager) manager->Interpolators.remove(*this);
}

}  // namespace Fundamentals
