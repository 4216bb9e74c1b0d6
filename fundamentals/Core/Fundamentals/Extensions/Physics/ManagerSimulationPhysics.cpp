#include "fundamentals/Core/Fundamentals/Extensions/Physics/ManagerSimulationPhysics.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/RigidbodyInterpolationPhysics.h"

using namespace engine;

namespace Fundamentals {

Ref<ManagerSimulationPhysics> ManagerSimulationPhysics::Instance;

namespace {

int managersAlive = 0;  ///< Created and not yet destroyed: while there is one, the world is stepped by hand.

const StateReset forgetManagers([] {
    ManagerSimulationPhysics::Instance = nullptr;
    managersAlive = 0;
});

}  // namespace

void ManagerSimulationPhysics::onCreate() {
    Instance = *this;
    ++managersAlive;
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
    if (--managersAlive == 0) Physics::setSimulatesAutomatically(true);
}

}  // namespace Fundamentals
