/*
 * Works out tyre grip, and ties a wheel's simulated state to its component: enabling registers
 * fresh state with the simulation, disabling takes it out again, and the getters read from it.
 */
#include "engine/Physics/WheelCollider.h"

#include "engine/Physics/Private/Simulation.h"
#include "engine/Physics/Private/Wheel.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace simulation;

float TyreGrip::at(float slip) const {
    // Slip counts by size, not by sign. With the defaults, a slip of 0.55 lies halfway from peak
    // to slide, so the grip is 0.875.
    return std::max(0.0f, stiffness * lerp(peakGrip, slideGrip, inverseLerp(peakSlip, slideSlip, std::abs(slip))));
}

// The getters dereference the state, so it must exist before the first enable.
WheelCollider::WheelCollider() : state(std::make_unique<Wheel>(*this)) {}

WheelCollider::~WheelCollider() = default;

void WheelCollider::onEnable() {
    state = std::make_unique<Wheel>(*this);
    state->extension = restExtension;
    Simulation::get().add(*state);
}

void WheelCollider::onDisable() {
    Simulation::get().remove(*state);
    state->contact.reset();
    if (const Ref<Rigidbody> vehicle = body()) vehicle->wakeUp();
}

Ref<Rigidbody> WheelCollider::body() const {
    return getComponentInParent<Rigidbody>();
}

const std::optional<WheelContact>& WheelCollider::contact() const {
    return state->contact;
}

float WheelCollider::rpm() const {
    return state->spin * 60 / (2 * pi);
}

float WheelCollider::extension() const {
    return state->extension;
}

Vec3 WheelCollider::wheelPosition() const {
    return transform().pointToWorld(center) - transform().up() * (state->extension * suspensionDistance);
}

Quat WheelCollider::wheelRotation() const {
    return transform().rotation() * Quat::euler(state->rolled, steerAngle, 0);
}

}  // namespace engine
