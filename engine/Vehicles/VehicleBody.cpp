#include "engine/Vehicles/VehicleBody.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleInput.h"
#include "engine/Vehicles/VehicleWheel.h"

namespace engine {
namespace {

constexpr float earthGravity = 9.81f;
/// Below this many metres a second the brake pedal reverses.
constexpr float standstill = 1;
constexpr float centerOfMassAboveAxles = 0.1f;
constexpr float wheelMassShare = 0.04f;
/// The rear holds on a little longer, so that too fast a bend ends in a wide line and not in a spin.
constexpr float rearGripBonus = 1.15f;
constexpr float corneringSlip = 0.09f;
/// The part of its grip that the motor and the foot brake may ask of a tyre.
constexpr float tractionControl = 0.9f;
constexpr VehicleControls parked{.handBrake = 1};

float radiusOf(const VehicleWheel& wheel) {
    return wheel.radius * std::abs(wheel.transform().worldScale().y);
}

}  // namespace

void VehicleBody::onStart() {
    body = object().getOrAddComponent<Rigidbody>();
    body->interpolate = true;
    input = getComponent<VehicleInput>();
    ownWheels = getComponentsInChildren<VehicleWheel>();
    if (ownWheels.empty()) throw Error("a vehicle needs a VehicleWheel below it");

    measureWheels();
    body->setCenterOfMass(wheelsMiddle + Vec3::up * centerOfMassAboveAxles);
    for (const Ref<VehicleWheel> wheel : ownWheels) tuneWheel(*wheel);
}

void VehicleBody::onPhysicsStep() {
    ownWheels.removeWhere([](Ref<VehicleWheel> wheel) { return !wheel; });
    if (ownWheels.empty() || !body || body->isKinematic()) return;

    const VehicleControls controls = hasDriver() ? input->setter->controls() : parked;
    for (const Ref<VehicleWheel> wheel : ownWheels) tuneWheel(*wheel);
    steer(controls.steer);
    workPedals(controls);
    shiftGears();
    if (!hasDriver()) return;

    straightenSlide(controls.handBrake);
    keepLevel();
    slideOffWhenBeached(controls);
    rightWhenOverturned();
}

void VehicleBody::onUpdate() {
    if (whileDriven) whileDriven->setActive(hasDriver());
}

float VehicleBody::speed() const {
    return body ? dot(body->velocity(), transform().forward()) : 0;
}

bool VehicleBody::hasDriver() const {
    return input && input->hasDriver();
}

int VehicleBody::groundedWheelCount() const {
    return static_cast<int>(
        std::ranges::count_if(ownWheels, [](Ref<VehicleWheel> wheel) { return wheel && wheel->isGrounded(); }));
}

Vec3 VehicleBody::placeOf(const VehicleWheel& wheel) const {
    return transform().directionToLocal(wheel.transform().position() - transform().position());
}

void VehicleBody::measureWheels() {
    Bounds all{placeOf(*ownWheels[0]), {}};
    wheelsMiddle = {};
    for (const Ref<VehicleWheel> wheel : ownWheels) {
        all.include(placeOf(*wheel));
        wheelsMiddle += placeOf(*wheel) / static_cast<float>(ownWheels.count());
    }
    wheelBase = std::max(all.size().z, 0.5f);
}

bool VehicleBody::isFront(const VehicleWheel& wheel) const {
    return placeOf(wheel).z > wheelsMiddle.z + 0.01f;
}

bool VehicleBody::isDriven(const VehicleWheel& wheel) const {
    return drivetrain.driven == DrivenWheels::All || isFront(wheel) == (drivetrain.driven == DrivenWheels::Front);
}

void VehicleBody::tuneWheel(VehicleWheel& wheel) const {
    const float carried = body->mass() / static_cast<float>(ownWheels.count());
    const float pace = 2 * pi * suspension.frequency;
    wheel.spring = carried * square(pace);
    wheel.damper = 2 * suspension.damping * carried * pace;
    wheel.suspensionDistance = suspension.travel;
    wheel.center =
        Vec3::up * (suspension.travel * wheel.restExtension / std::max(wheel.transform().worldScale().y, 0.01f));
    wheel.forceHeight = (radiusOf(wheel) + centerOfMassAboveAxles) * (1 - clamp01(suspension.lean));
    wheel.mass = carried * wheelMassShare;
    wheel.rollingDrag = 0;
    wheel.forwardGrip = {.stiffness = grip};
    wheel.sidewaysGrip = {
        .peakSlip = corneringSlip, .slideGrip = 0.85f, .stiffness = isFront(wheel) ? grip : grip * rearGripBonus};
}

void VehicleBody::steer(float wanted) {
    steering = moveTowards(steering, wanted, Time::delta() / steerTime);
    float tightestCurvature = grip * earthGravity / std::max(square(speed()), 1.0f);
    if (turnRate > 0)
        tightestCurvature =
            std::min(tightestCurvature, turnRate * degreesToRadians / std::max(std::abs(speed()), 1.0f));
    const float usefulAngle = (std::atan(wheelBase * tightestCurvature) + corneringSlip / 4) * radiansToDegrees;
    for (const Ref<VehicleWheel> wheel : ownWheels)
        wheel->steerAngle = isFront(*wheel) ? steering * std::min(steerAngle, usefulAngle) : 0;
}

void VehicleBody::workPedals(const VehicleControls& controls) {
    const float pedals = controls.accelerate - controls.brake;
    const bool opposesMotion = pedals * speed() < 0 && std::abs(speed()) > standstill;
    drive = opposesMotion ? 0 : pedals;
    float deceleration = opposesMotion ? std::abs(pedals) * brakeDeceleration : 0;
    if (pedals == 0) deceleration = std::max(drivetrain.coastDeceleration, controls.brake * brakeDeceleration);

    const auto wheelCount = static_cast<float>(ownWheels.count());
    const bool onOneEnd = standsOnOneEnd();
    const auto drivenCount =
        static_cast<float>(std::ranges::count_if(ownWheels, [&](Ref<VehicleWheel> wheel) { return isDriven(*wheel); }));
    for (const Ref<VehicleWheel> wheel : ownWheels) {
        const float radius = radiusOf(*wheel);
        const float traction = wheel->isGrounded() ? wheel->contact()->load * grip * tractionControl : infinity;
        // The wheels still on the ground of a car on one end would only shove it further up what it leans on.
        const float push = isDriven(*wheel) && !onOneEnd ? motorForce(*wheel) / drivenCount : 0;
        wheel->motorTorque = clamp(push, -traction, traction) * radius;
        wheel->brakeTorque = std::min(body->mass() * deceleration / wheelCount, traction) * radius;
        if (!isFront(*wheel) && controls.handBrake > 0) pullHandBrake(*wheel, controls.handBrake);
    }
}

/// Goes by the speed of the tyre, so that a wheel in the air does not race.
float VehicleBody::motorForce(const VehicleWheel& wheel) const {
    const float tyreSpeed = wheel.rpm() / 60 * 2 * pi * radiusOf(wheel);
    const float limit = drive > 0 ? drivetrain.topSpeed : -drivetrain.reverseSpeed;
    return drive * body->mass() * drivetrain.acceleration * (1 - square(clamp01(tyreSpeed / limit)));
}

void VehicleBody::pullHandBrake(VehicleWheel& wheel, float amount) const {
    constexpr float fullDriftSpeed = 8;
    wheel.brakeTorque += amount * body->mass() * earthGravity * radiusOf(wheel);
    wheel.motorTorque *= 1 - amount;
    if (hasDriver())
        wheel.sidewaysGrip.stiffness *=
            lerp(1, handBrakeGrip, amount * clamp01(body->velocity().length() / fullDriftSpeed));
}

void VehicleBody::shiftGears() {
    constexpr float revsPerSecond = 3;
    constexpr float revsUnderLoad = 0.15f;
    const auto gearCount = static_cast<float>(std::max(drivetrain.gears, 1));
    const float inGears = clamp01(speed() / drivetrain.topSpeed) * gearCount;
    const bool reversing = drive < 0 || speed() < -standstill;
    currentGear = reversing ? -1 : clampInt(ceilToInt(inGears), 1, toInt(gearCount));

    float wanted = reversing ? -speed() / drivetrain.reverseSpeed : inGears / static_cast<float>(currentGear);
    if (groundedWheelCount() == 0) wanted = throttle();
    motorRevs = moveTowards(motorRevs, clamp01(wanted) * (1 - revsUnderLoad) + throttle() * revsUnderLoad,
                            revsPerSecond * Time::delta());
}

/// Damps the turning that makes a slide worse, and turns the nose towards where the car is going.
void VehicleBody::straightenSlide(float handBrake) {
    constexpr float harmlessSlide = 8 * degreesToRadians;
    constexpr float slowestSlide = 4;
    constexpr float helpUnderHandBrake = 0.3f;
    const Vec3 velocity = transform().directionToLocal(body->velocity());
    if (groundedWheelCount() < 2 || velocity.z < slowestSlide) return;

    const float slide = std::atan2(velocity.x, velocity.z);
    const float excess = slide - clamp(slide, -harmlessSlide, harmlessSlide);
    const float yawSpeed = dot(body->angularVelocity(), transform().up());
    const float worsening = excess * yawSpeed < 0 ? yawSpeed : 0;
    const float help = stability * lerp(1, helpUnderHandBrake, handBrake);
    body->addTorque(transform().up() * (help * (3 * excess - worsening)), ForceMode::Acceleration);
}

/// True while the car stands on its front or rear wheels alone, tilted well over: its tail or nose up against a post
/// or a pillar that it ran into. No car stands like that by itself on ground where it can drive.
bool VehicleBody::standsOnOneEnd() const {
    constexpr float steepestOnOneEnd = 0.9f;  // The cosine of the most tilt, 25 degrees, that a car keeps on one end.
    const auto standsOn = [&](bool frontEnd) {
        return std::ranges::all_of(
            ownWheels, [&](Ref<VehicleWheel> wheel) { return !wheel->isGrounded() || isFront(*wheel) == frontEnd; });
    };
    return groundedWheelCount() > 0 && transform().up().y < steepestOnOneEnd && (standsOn(true) || standsOn(false));
}

/// Levels a car in the air, and brings down one that stands on one end.
void VehicleBody::keepLevel() {
    constexpr float pull = 5;
    constexpr float damping = 2.5f;
    if ((groundedWheelCount() > 0 && !standsOnOneEnd()) || transform().up().y < 0.3f) return;
    body->addTorque(cross(transform().up(), Vec3::up) * pull - body->angularVelocity().withY(0) * damping,
                    ForceMode::Acceleration);
}

/// A car that has come down on its belly on a bench, a planter or a bollard, its wheels hanging free, slides off it
/// under the pedals as if they still had grip, rather than sit there for good.
void VehicleBody::slideOffWhenBeached(const VehicleControls& controls) {
    constexpr float settleTime = 0.5f;  // Seconds slow with no wheel down, so that the top of a jump does not count.
    constexpr float crawl = 3;  // Metres a second: slower than this, a car with no wheel down is still beached.
    constexpr float push = 8;  // Metres a second squared: more than the friction of a belly on anything holds back.
    const float pedals = controls.accelerate - controls.brake;
    const bool beached = groundedWheelCount() == 0 && transform().up().y > 0.4f && body->velocity().length() < crawl;
    beachedTime = beached ? beachedTime + Time::delta() : 0;
    if (beachedTime < settleTime || pedals == 0) return;
    body->addForce(transform().forward().withY(0).normalized() * (pedals * push), ForceMode::Acceleration);
}

/// A car that lies on its side or its roof rolls back onto its wheels after `rightingDelay`. So does one that has come
/// to rest tilted well over on the wheels of one side, propped against a wall or a stack of containers: it can neither
/// fall back nor drive off.
void VehicleBody::rightWhenOverturned() {
    constexpr float rollSpeed = 3;  // Radians a second.
    constexpr float liftSpeed = 1.2f;
    constexpr float longestRoll = 2;
    constexpr float upright = 0.9f;  // The cosine of the most tilt, 25 degrees, that a car keeps on its own wheels.
    constexpr float onItsSide = 0.4f;
    constexpr float atRest = 2;  // Metres a second.
    const Vec3 up = transform().up();
    const bool isRolling = overturnedTime > rightingDelay;
    const bool isPropped = up.y < upright && groundedWheelCount() < std::ssize(ownWheels);
    const bool isOverturned =
        isRolling ? up.y < upright : (up.y < onItsSide || isPropped) && body->velocity().length() < atRest;
    overturnedTime = isOverturned && rightingDelay > 0 && overturnedTime < rightingDelay + longestRoll
                         ? overturnedTime + Time::delta()
                         : 0;
    if (overturnedTime <= rightingDelay) return;

    const Vec3 axis = up.y < -0.8f ? transform().forward() * sign(dot(cross(up, Vec3::up), transform().forward()))
                                   : cross(up, Vec3::up).normalized();
    body->setAngularVelocity(axis * rollSpeed);
    body->setVelocity(Vec3::up * liftSpeed);
}

}  // namespace engine
