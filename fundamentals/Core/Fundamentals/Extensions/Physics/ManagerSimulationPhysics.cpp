#include "fundamentals/Core/Fundamentals/Extensions/Physics/ManagerSimulationPhysics.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/RigidbodyInterpolationPhysics.h"

using namespace engine;

namespace Fundamentals {

Ref<ManagerSimulationPhysics> ManagerSimulationPhysics::Instance;

namespace {

const StateReset forgetManager([] { ManagerSimulationPhysics::Instance = nullptr; });

}  // namespace

void ManagerSimulationPhysics::onCreate() {
    Instance = *this;
    Physics::setSimulatesAutomatically(false);
}

void ManagerSimulationPhysics::onPhysicsStep() {
    // By index: an interpolator may come or go while the world steps.
    for (int index = 0; index < Interpolators.count(); ++index)
        if (const Ref<RigidbodyInterpolationPhysics> interpolator = Interpolators[index])
            interpolator->RevertTransform();
    Physics::simulate(Time::physicsStep());
    for (int index = 0; index < Interpolators.count(); ++index)
        if (const Ref<RigidbodyInterpolationPhysics> interpolator = Interpolators[index])
            interpolator->UpdateTransform();
}

void ManagerSimulationPhysics::onUpdate() {
    const float lerp = Time::physicsStepFraction();
    for (int index = 0; index < Interpolators.count(); ++index)
        if (const Ref<RigidbodyInterpolationPhysics> interpolator = Interpolators[index])
            interpolator->Interpolate(lerp);
}

void ManagerSimulationPhysics::onDestroy() {
    if (Instance == *this) Instance = nullptr;
    // Left off, every later scene would stand still.
    const List<Ref<ManagerSimulationPhysics>> managers = findComponents<ManagerSimulationPhysics>(Inactive::Include);
    const bool othersRemain = std::ranges::any_of(managers, [this](const auto& other) { return other != *this; });
    if (!othersRemain) Physics::setSimulatesAutomatically(true);
}

}  // namespace Fundamentals
