#pragma once

#include "engine/Physics/Joint.h"
#include "engine/Physics/Private/Link.h"

namespace engine::simulation {

/// One end of a joint, in the world.
struct JointEnd {
    Vec3 anchor;
    Quat frame;
    Vec3 centerOfMass;
};

/// Degrees that a rotation twists around x, whatever its swing.
float twistOf(Quat rotation);

/// What a joint describes itself with. Axes are those of the joint, 0 to 2; positions and angles (in degrees) are those
/// of its own end as the connected end sees them. The angle around axis 0 is the twist, the other two are the swing.
class JointRows {
public:
    JointRows(Link& link, const JointEnd& own, const JointEnd& connected, Quat frame, Quat restFrame, float ownMass,
              float seconds);

    void lockPosition();
    /// Equal limits lock the axis.
    void limitPosition(int axis, float low, float high);
    void limitAngle(int axis, float low, float high);
    /// Keeps the swing within an oval cone.
    void limitSwing(float aroundY, float aroundZ);
    /// Pulls the anchors back to between these distances.
    void springDistance(const JointDrive& drive, float least, float most);

    void drivePosition(int axis, const JointDrive& drive, float target);
    void driveTwist(const JointDrive& drive, float target);
    void driveRotation(const JointDrive& drive, Quat target);
    /// Turns at `speed` degrees a second as far as `maxTorque` allows.
    void motor(int axis, float speed, float maxTorque);

    float ownMass() const { return mass; }
    /// The joint's axes in its object's space, and in the rest pose as the connected body sees them.
    Quat frame() const { return localFrame; }
    Quat restFrame() const { return localRestFrame; }
    /// Something was left out because it was not finite.
    bool hasRefusals() const { return refused; }
    /// It has a motor running, so its bodies must not sleep.
    bool isRestless() const { return restless; }

private:
    Row linearRow(int slot, Vec3 direction) const;
    Row angularRow(int slot, Vec3 axis) const;
    void limit(Row row, float value, float low, float high, float lookAhead);
    void drive(Row row, const JointDrive& drive, float error);
    float speedToClose(float gap) const;
    void add(const Row& row) { refused = !link.add(row) || refused; }

    Link& link;
    JointEnd own;
    JointEnd connected;
    Quat localFrame;
    Quat localRestFrame;
    float mass;
    float seconds;
    Affine axes;  ///< Of the connected end.
    Affine turnAxes;  ///< Halfway through the swing: around these the three angles change.
    Vec3 angles;  ///< Radians.
    bool refused = false;
    bool restless = false;
};

inline bool isOn(const JointDrive& drive) {
    return drive.spring != 0 || drive.damper != 0;
}

}  // namespace engine::simulation
