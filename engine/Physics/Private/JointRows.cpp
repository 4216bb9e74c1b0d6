#include "engine/Physics/Private/JointRows.h"

#include "engine/Physics/Private/QuatLanes.h"
#include "engine/Physics/Private/Shape.h"

namespace engine::simulation {
namespace {

// The first slot of each kind of row. A limit takes two for each axis, the others one.
constexpr int positionLimitSlots = 0;
constexpr int angleLimitSlots = 6;
constexpr int positionDriveSlots = 12;
constexpr int angleDriveSlots = 15;
constexpr int motorSlots = 18;
constexpr int coneSlot = 21;
constexpr int distanceSlot = 22;

/// The part of an error that is mended in one step, and the fastest that this may go.
constexpr float correction = 0.3f;
constexpr float fastestCorrection = 8;
/// Radians from a limit at which it starts to be watched.
constexpr float angleLookAhead = 0.6f;
/// A cone narrower than this many degrees is crossed in one step, and holds better as two separate limits.
constexpr float narrowestCone = 15;

Vec3 column(const Affine& axes, int axis) {
    return axis == 0 ? axes.x : axis == 1 ? axes.y : axes.z;
}

/// The axis, as long as the angle in radians, the short way round.
Vec3 rotationVector(Quat rotation) {
    const Vec3 axis = Vec3{rotation.x, rotation.y, rotation.z} * sign(rotation.w);
    return unit(axis) * (2 * std::atan2(axis.length(), std::abs(rotation.w)));
}

}  // namespace

float twistOf(Quat rotation) {
    return 2 * std::atan2(rotation.x * sign(rotation.w), std::abs(rotation.w)) * radiansToDegrees;
}

JointRows::JointRows(Link& link, const JointEnd& own, const JointEnd& connected, Quat frame, Quat restFrame,
                     float ownMass, float seconds)
    : link(link),
      own(own),
      connected(connected),
      localFrame(frame),
      localRestFrame(restFrame),
      mass(ownMass),
      seconds(seconds),
      axes(Affine::from({}, connected.frame)) {
    link.rows.clear();
    const Quat turn = lanes::product(connected.frame.inverse(), own.frame);
    const Quat swing = lanes::product(turn, lanes::normalized(Quat(turn.x, 0, 0, turn.w)).inverse());
    angles = rotationVector(swing).withX(twistOf(turn) * degreesToRadians);
    turnAxes = Affine::from({}, lanes::product(connected.frame, lanes::lerp(Quat(), swing, 0.5f)));
}

Row JointRows::linearRow(int slot, Vec3 direction) const {
    return {slot, direction, cross(own.anchor - own.centerOfMass, direction),
            cross(own.anchor - connected.centerOfMass, direction)};
}

Row JointRows::angularRow(int slot, Vec3 axis) const {
    return {slot, {}, axis, axis};
}

/// A gap may close within the step; an overshoot is mended bit by bit.
float JointRows::speedToClose(float gap) const {
    return gap > 0 ? gap / seconds : std::max(gap * correction / seconds, -fastestCorrection);
}

void JointRows::limit(Row row, float value, float low, float high, float lookAhead) {
    if (low >= high) {
        row.speed = clamp((low - value) * correction / seconds, -fastestCorrection, fastestCorrection);
        return add(row);
    }
    if (value - low < lookAhead) {
        Row lower = row;
        lower.speed = -speedToClose(value - low);
        lower.leastImpulse = 0;
        add(lower);
    }
    if (high - value < lookAhead) {
        ++row.slot;
        row.speed = speedToClose(high - value);
        row.mostImpulse = 0;
        add(row);
    }
}

void JointRows::lockPosition() {
    // Each side is held at its own anchor. Measured at one point, as the other rows are, a limb that has been torn
    // out would swing its parent round on a lever as long as the tear, and be flung further out.
    const lanes::Lanes ownLever = lanes::load(own.anchor) - lanes::load(own.centerOfMass);
    const lanes::Lanes connectedLever = lanes::load(connected.anchor) - lanes::load(connected.centerOfMass);
    const lanes::Lanes apart = lanes::load(own.anchor) - lanes::load(connected.anchor);
    for (int axis = 0; axis < 3; ++axis) {
        const lanes::Lanes direction = lanes::load(column(axes, axis));
        Row row{positionLimitSlots + 2 * axis, lanes::toVec3(direction),
                lanes::toVec3(lanes::cross(ownLever, direction)),
                lanes::toVec3(lanes::cross(connectedLever, direction))};
        // As `limit` locks an axis whose limits are both 0.
        row.speed =
            clamp((0 - lanes::dot(apart, direction)) * correction / seconds, -fastestCorrection, fastestCorrection);
        add(row);
    }
}

void JointRows::limitPosition(int axis, float low, float high) {
    const Vec3 direction = column(axes, axis);
    limit(linearRow(positionLimitSlots + 2 * axis, direction), dot(own.anchor - connected.anchor, direction), low, high,
          infinity);
}

void JointRows::limitAngle(int axis, float low, float high) {
    // Measured from the middle of the range, so that an overshoot past half a turn is pushed back the way it came.
    const float middle = (low + high) / 2;
    const float angle = middle + deltaAngle(middle, angles[axis] * radiansToDegrees);
    limit(angularRow(angleLimitSlots + 2 * axis, column(turnAxes, axis)), angle * degreesToRadians,
          low * degreesToRadians, high * degreesToRadians, angleLookAhead);
}

void JointRows::limitSwing(float aroundY, float aroundZ) {
    if (std::min(aroundY, aroundZ) < narrowestCone) {
        limitAngle(1, -aroundY, aroundY);
        limitAngle(2, -aroundZ, aroundZ);
        return;
    }
    const Vec3 swing = angles.withX(0);
    const Vec3 perLimit = Vec3{0, 1 / aroundY, 1 / aroundZ} * radiansToDegrees;
    const float used = (swing * perLimit).length();
    if (used < 0.1f) return;

    const Vec3 outwards = unit(swing * perLimit * perLimit);
    Row row = angularRow(coneSlot, turnAxes.vector(outwards));
    row.speed = speedToClose(dot(swing / used - swing, outwards));
    row.mostImpulse = 0;
    add(row);
}

void JointRows::springDistance(const JointDrive& spring, float least, float most) {
    const Vec3 apart = own.anchor - connected.anchor;
    const float length = apart.length();
    const float error = length - clamp(length, least, std::max(least, most));
    if (error == 0) return;

    drive(linearRow(distanceSlot, unit(apart)), spring, error);
}

void JointRows::drive(Row row, const JointDrive& settings, float error) {
    if (!isOn(settings)) return;
    row.makeSpring(error, std::abs(settings.spring), std::abs(settings.damper), seconds);
    row.limitImpulse(settings.maxForce * seconds);
    add(row);
}

void JointRows::drivePosition(int axis, const JointDrive& settings, float target) {
    const Vec3 direction = column(axes, axis);
    drive(linearRow(positionDriveSlots + axis, direction), settings,
          dot(own.anchor - connected.anchor, direction) - target);
}

void JointRows::driveTwist(const JointDrive& settings, float target) {
    drive(angularRow(angleDriveSlots, turnAxes.x), settings,
          deltaAngle(target, angles.x * radiansToDegrees) * degreesToRadians);
}

void JointRows::driveRotation(const JointDrive& settings, Quat target) {
    if (!isOn(settings)) return;
    const Vec3 error = rotationVector(lanes::product(own.frame, lanes::product(connected.frame, target).inverse()));
    for (int axis = 0; axis < 3; ++axis)
        drive(angularRow(angleDriveSlots + axis, column(axes, axis)), settings, dot(error, column(axes, axis)));
}

void JointRows::motor(int axis, float speed, float maxTorque) {
    if (maxTorque <= 0) return;
    Row row = angularRow(motorSlots + axis, column(turnAxes, axis));
    row.speed = speed * degreesToRadians;
    row.limitImpulse(maxTorque * seconds);
    add(row);
    restless = restless || speed != 0;
}

}  // namespace engine::simulation
