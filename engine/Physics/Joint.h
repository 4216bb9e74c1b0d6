#pragma once

#include <memory>
#include <optional>

#include "engine/Scene/Component.h"

namespace engine {

class Rigidbody;

namespace simulation {
struct Coupling;
class JointRows;
}  // namespace simulation

/// A spring with a damper that pulls a joint towards a target. With both at zero it is off.
struct JointDrive {
    float spring = 0;  ///< Newtons for each metre, or newton metres for each radian.
    float damper = 0;
    float maxForce = infinity;
};

/// Ties the body of its object (one is added if there is none) to another body, or to the world. Its rest pose is the
/// one that the two have when the joint is created or connected. It costs nothing while neither body is dynamic.
class Joint : public Component {
public:
    ~Joint() override;

    /// Beyond these the joint raises `onJointBreak` on its object and is destroyed.
    float breakForce = infinity;
    float breakTorque = infinity;
    /// The joint's x axis, in the object's space.
    Vec3 axis = Vec3::right;

    /// Unset ties it to the world. A joint whose connected body is destroyed or inactive holds nothing.
    Ref<Rigidbody> connectedBody() const { return partner; }
    void setConnectedBody(Ref<Rigidbody> body);
    /// Where it holds its own body, in the object's space.
    Vec3 anchor() const { return ownAnchor; }
    void setAnchor(Vec3 anchor);
    /// Where it holds the other, in that one's space. Unless set, it is where the anchor lies in the rest pose.
    Vec3 connectedAnchor() const { return givenAnchor.value_or(restAnchor); }
    void setConnectedAnchor(Vec3 anchor);
    /// Whether the two bodies collide with each other; false at first.
    bool bodiesCollide() const { return colliding; }
    void setBodiesCollide(bool collide);
    /// Makes the present pose the rest pose.
    void captureRestPose();

    /// What it took to hold the bodies in the last step.
    Vec3 currentForce() const;
    Vec3 currentTorque() const;

protected:
    Joint();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    /// Says what the joint demands of the coming step.
    virtual void constrain(simulation::JointRows& rows) const = 0;
    /// Metres by which the anchors may part before the body is simply put back.
    virtual float widestTear() const { return infinity; }
    /// The joint's axes in the object's space.
    virtual Quat frame() const;
    /// x along `axis`, y as near as it gets to `secondary`.
    Quat frameWith(Vec3 secondary) const;
    /// The joint's axes in the rest pose, as the connected body sees them.
    Quat restFrame() const;
    /// How far the body has turned from the rest pose, around the joint's axes.
    Quat turnFromRest() const;
    void wakeBodies();

private:
    friend struct simulation::Coupling;

    void captureAnchor();

    Ref<Rigidbody> partner;
    /// The last frame worked out, and what from: the physics asks for it every step.
    mutable Vec3 frameAxis;
    mutable Vec3 frameSecondary;
    mutable std::optional<Quat> lastFrame;
    Vec3 ownAnchor;
    std::optional<Vec3> givenAnchor;
    Vec3 restAnchor;
    std::optional<Quat> restRotation;  ///< Of the object, as the connected body sees it.
    bool colliding = false;
    std::unique_ptr<simulation::Coupling> coupling;
};

}  // namespace engine
