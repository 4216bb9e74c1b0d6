/*
 * Builds the physical parts of a puppet, one object for each row of the anatomy, with a body, a
 * collider and, unless it is the root, a joint to its parent. Components that a part already has
 * are not replaced. The rows are taken in table order, because a child's pose and joint come from
 * its parent's body. Collision groups are set last, over all the bodies. A separate pass handles
 * the colliders that are carried.
 */
#include "engine/Puppet/Private/PartBuilder.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Puppet/Private/Anatomy.h"
#include "engine/Puppet/Private/Skeleton.h"
#include "engine/Puppet/Puppet.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr float seatDepth = 0.11f;  ///< Metres that the pelvis reaches below its bone.
constexpr float skullLift = 0.85f;  ///< Radii from the head bone up to the centre of the skull.
constexpr float airDrag = 0.05f;
constexpr float spinDrag = 1.5f;
/// Parts resist turning as if their mass lay at least this many metres out. Thin limbs would otherwise make joints
/// shake.
constexpr float leastGyration = 0.12f;

constexpr PuppetPart forearms[] = {PuppetPart::LeftLowerArm, PuppetPart::RightLowerArm};

class PartBuilder {
public:
    PartBuilder(Puppet& puppet, const Skeleton& skeleton) : puppet(puppet), skeleton(skeleton) {}

    std::array<Ref<Rigidbody>, puppetPartCount> build() {
        for (int index = 0; index < puppetPartCount; ++index) {
            const PartAnatomy& anatomy = anatomyOf(static_cast<PuppetPart>(index));
            SceneObject& part = findOrCreate(boneName(anatomy.bone));
            placeInNeutralPose(part.transform(), anatomy);
            if (!part.getComponent<Rigidbody>()) addBody(part, anatomy);
            if (!part.getComponent<Collider>()) addCollider(part, anatomy);

            bodies[index] = part.getComponent<Rigidbody>();
            bodies[index]->setKinematic(true);
            steady(*bodies[index]);
            if (anatomy.parent && !part.getComponent<RagdollJoint>()) addJoint(part, anatomy);
        }
        groupColliders();
        return bodies;
    }

private:
    SceneObject& findOrCreate(std::string_view name) const {
        const Ref<Transform> authored = puppet.transform().find(name);
        SceneObject& part = authored ? authored->object() : SceneObject::create(std::string(name), puppet.transform());
        if (part.layer() == Layers::standard) part.setLayer(puppet.object().layer());
        return part;
    }

    // Valid only for an anatomy with a parent, and only once `build` has stored that parent's
    // body.
    Ref<Rigidbody> parentBody(const PartAnatomy& anatomy) const { return bodies[static_cast<int>(*anatomy.parent)]; }

    /// Joints take the pose that they are made in for the middle of their swing.
    void placeInNeutralPose(Transform& part, const PartAnatomy& anatomy) const {
        // Cancels the puppet's own scale: a skeleton of scale 2 under a puppet of world scale 4
        // needs a local scale of 0.5.
        part.setLocalScale(Vec3::one * skeleton.scale() / puppet.transform().worldScale().y);
        if (!anatomy.parent) return part.setPose(skeleton.bone(anatomy.bone).position(), Quat::identity);

        const Transform& parent = parentBody(anatomy)->transform();
        // The part sits where its bone lies in the T-pose, seen from the parent part. Turns add up
        // down the chain: a forearm has none of its own, so it follows its upper arm.
        part.setPose(parent.pointToWorld(skeleton.restOffset(anatomyOf(*anatomy.parent).bone, anatomy.bone)),
                     parent.rotation() * Quat::euler(anatomy.neutralTurn));
    }

    void addBody(SceneObject& part, const PartAnatomy& anatomy) const {
        part.addComponent<Rigidbody>([&](Rigidbody& body) {
            body.setKinematic(true);
            body.setMass(puppet.mass * anatomy.massShare);
            body.drag = airDrag;
            body.angularDrag = spinDrag;
        });
    }

    void steady(Rigidbody& body) const {
        // Inertia is mass times distance squared: at stature and scale 1, a part of 2 kg gets at
        // least 2 * 0.12 * 0.12 = 0.0288 about each axis. Larger values stay.
        const float least = body.mass() * square(leastGyration * stature * skeleton.scale());
        body.setInertia(maxPerAxis(body.inertia(), Vec3::one * least));
    }

    void addCollider(SceneObject& part, const PartAnatomy& anatomy) const {
        const float radius = anatomy.radius * stature * puppet.girth;
        switch (anatomy.form) {
            case PartAnatomy::Form::Trunk: return addTrunk(part, anatomy, radius);
            case PartAnatomy::Form::Limb: return addLimb(part, anatomy, radius);
            case PartAnatomy::Form::Skull: return addSkull(part);
        }
    }

    void addSkull(SceneObject& part) const {
        if (puppet.headSize != Vec3::zero) {
            part.addComponent<BoxCollider>([&](BoxCollider& skull) {
                skull.setCenter(puppet.headCenter);
                skull.setSize(puppet.headSize);
            });
            return;
        }
        part.addComponent<SphereCollider>([&](SphereCollider& skull) {
            // A radius of 0.1 puts the centre 0.085 above the bone, so the sphere reaches 0.015
            // below it.
            skull.setCenter(Vec3::up * puppet.headRadius * skullLift);
            skull.setRadius(puppet.headRadius);
        });
    }

    /// A box, on which a body comes to rest where a capsule would roll on.
    void addTrunk(SceneObject& part, const PartAnatomy& anatomy, float halfDepth) const {
        const float top = skeleton.restOffset(anatomy.bone, anatomy.tip).y;
        // Only the hips lack a parent: their box goes on below the bone, while the chest's begins
        // at it.
        const float bottom = anatomy.parent ? 0 : -seatDepth * stature;
        const float halfWidth = std::abs(skeleton.restOffset(HumanBone::Chest, HumanBone::RightUpperArm).x);
        part.addComponent<BoxCollider>([&](BoxCollider& box) {
            box.setCenter(Vec3::up * (top + bottom) / 2);
            // As wide as 85% of the shoulders, yet never narrower than deep. Shoulders 0.2 out and
            // a half depth of 0.11 give a box 0.34 wide and 0.22 deep.
            box.setSize({2 * std::max(0.85f * halfWidth, halfDepth), top - bottom, 2 * halfDepth});
        });
    }

    void addLimb(SceneObject& part, const PartAnatomy& anatomy, float radius) const {
        const Vec3 reach = skeleton.restOffset(anatomy.bone, anatomy.tip);
        // Starts half a radius behind the joint and ends past the tip. At stature 1, a forearm
        // 0.25 long with radius 0.055 and overhang 0.13 runs from -0.0275 to 0.38.
        const Vec3 start = -reach.normalized() * radius / 2;
        const Vec3 end = reach + reach.normalized() * anatomy.overhang * stature;
        part.addComponent<CapsuleCollider>([&](CapsuleCollider& capsule) {
            // In the T-pose the arms lie along x and the legs along y.
            capsule.setAxis(std::abs(reach.x) > std::abs(reach.y) ? CapsuleAxis::X : CapsuleAxis::Y);
            capsule.setCenter((start + end) / 2);
            capsule.setHeight(distance(start, end));
            capsule.setRadius(radius);
        });
    }

    void addJoint(SceneObject& part, const PartAnatomy& anatomy) const {
        part.addComponent<RagdollJoint>([&](RagdollJoint& joint) {
            joint.axis = anatomy.range.twistAxis;
            joint.swingAxis = anatomy.range.swingAxis;
            joint.lowTwistLimit = anatomy.range.lowTwist;
            joint.highTwistLimit = anatomy.range.highTwist;
            joint.swing1Limit = anatomy.range.swing1;
            joint.swing2Limit = anatomy.range.swing2;
            joint.setConnectedBody(parentBody(anatomy));
        });
    }

    /// Parts that touch each other shake, so only the forearms do: they would be seen to sink into the trunk.
    void groupColliders() const {
        for (int index = 0; index < puppetPartCount; ++index) {
            const auto part = static_cast<PuppetPart>(index);
            // The other parts share the puppet's object as their group; each forearm is a group of
            // its own.
            const bool isForearm = std::ranges::count(forearms, part) > 0;
            for (const Ref<Collider> collider : bodies[index]->getComponents<Collider>())
                collider->setIgnoreGroup(isForearm ? collider->object() : puppet.object());
        }
    }

    Puppet& puppet;
    // Must stay declared before `stature`, whose initializer reads it.
    const Skeleton& skeleton;
    /// The skeleton's own size beside the average, whatever its scale.
    const float stature = skeleton.restOffset(HumanBone::LeftUpperLeg, HumanBone::LeftFoot).length() / averageLegLength;
    std::array<Ref<Rigidbody>, puppetPartCount> bodies;
};

}  // namespace

std::array<Ref<Rigidbody>, puppetPartCount> buildParts(Puppet& puppet, const Skeleton& skeleton) {
    return PartBuilder(puppet, skeleton).build();
}

// The forearm bodies must be in place. Inactive objects are searched too, so that one switched on
// later is already let through.
void ignoreWhatIsCarried(Puppet& puppet) {
    for (const Ref<Transform> tree : {Ref<Transform>(puppet.transform()), puppet.character}) {
        for (const Ref<Collider> carried : tree->getComponentsInChildren<Collider>(Inactive::Include)) {
            // Below the puppet, a collider that has a group is passed over. Below the character it
            // is still paired with the forearms, and keeps its group.
            if (carried->ignoreGroup() && tree != puppet.character) continue;

            if (!carried->ignoreGroup()) carried->setIgnoreGroup(puppet.object());
            // The puppet's group does not hold the forearms, so they are exempted pair by pair.
            for (const PuppetPart forearm : forearms)
                for (const Ref<Collider> own : puppet.body(forearm)->getComponents<Collider>())
                    Physics::ignoreCollision(*own, *carried);
        }
    }
}

}  // namespace engine
