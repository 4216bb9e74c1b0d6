#include "engine/Puppet/Private/Ragdoll.h"

#include "engine/Physics/Physics.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Puppet/Private/Anatomy.h"
#include "engine/Puppet/Private/PartBuilder.h"
#include "engine/Puppet/Puppet.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr float longestStride = 1.5f;  ///< Metres in a frame; farther is a jump to another place.
constexpr float fastestTarget = 8;  ///< Metres a second.
constexpr float hardestPush = 10;  ///< Metres a second that one part takes for itself.
constexpr float pinRate = 15;  ///< The part of its error that a pin would undo in a second.
constexpr float pinAcceleration = 60;  ///< The most that a full pin gives, in metres a second each second.
constexpr float pinSpinAcceleration = 400;  ///< The same in radians.
constexpr float buckleSpeed = 3;  ///< Radians a second.
constexpr float muscleSpring = 25;  ///< Newton metres for each radian and each kilogram of load.
constexpr float muscleLag = 0.08f;  ///< Seconds: the damper beside the spring.

constexpr HumanBone bonesWithoutPart[] = {
    HumanBone::Spine,     HumanBone::Neck,     HumanBone::LeftShoulder, HumanBone::RightShoulder, HumanBone::LeftHand,
    HumanBone::RightHand, HumanBone::LeftFoot, HumanBone::RightFoot,    HumanBone::LeftToes,      HumanBone::RightToes};

/// The world rotation of `transform` from that of `ancestor`, when only bones without a part lie between them.
std::optional<Quat> rotationBelow(const Transform& ancestor, Quat rotation, const Transform& transform,
                                  std::span<Transform* const> partBones) {
    std::array<const Transform*, 8> between;
    std::size_t count = 0;
    for (const Transform* link = &transform; link != &ancestor; link = link->parent().get()) {
        if (!link || count == between.size() || std::ranges::find(partBones, link) != partBones.end()) return {};
        between[count++] = link;
    }
    while (count > 0) rotation = rotation * between[--count]->localRotation();
    return rotation;
}

/// The axis times the radians, the short way round.
Vec3 turnBetween(Quat from, Quat to) {
    const Quat turn = to * from.inverse();
    const Vec3 axis = Vec3{turn.x, turn.y, turn.z} * sign(turn.w);
    return axis.normalized() * 2 * std::atan2(axis.length(), std::abs(turn.w));
}

}  // namespace

Ragdoll::Ragdoll(Puppet& puppet) : skeleton(*puppet.character) {
    const auto bodies = buildParts(puppet, skeleton);
    for (int index = 0; index < puppetPartCount; ++index) {
        const PartAnatomy& anatomy = anatomyOf(static_cast<PuppetPart>(index));
        Muscle& muscle = muscles[index];
        muscle.body = bodies[index];
        muscle.part = muscle.body->transform();
        muscle.bone = anatomy.bone;
        if (anatomy.parent) {
            muscle.joint = muscle.body->getComponent<RagdollJoint>();
            muscle.parent = static_cast<int>(*anatomy.parent);
            muscle.isUpperBody = anatomy.bone == HumanBone::Chest || muscles[muscle.parent].isUpperBody;
        }
        for (int bearer = index; bearer >= 0; bearer = muscles[bearer].parent)
            muscles[bearer].load += muscle.body->mass();
    }
    jumpToBones();
}

bool Ragdoll::isWhole() const {
    // Asked several times a frame for each puppet; a lost bone or part never comes back.
    if (!whole || wholeAsOf == Object::retirements()) return whole;
    const auto hasBody = [](const Muscle& muscle) { return static_cast<bool>(muscle.body); };
    whole = skeleton.isWhole() && std::ranges::all_of(muscles, hasBody);
    wholeAsOf = Object::retirements();
    return whole;
}

void Ragdoll::disconnect(PuppetPart part) {
    Muscle& cut = muscles.at(static_cast<std::size_t>(part));
    if (cut.parent < 0) return;

    if (cut.joint) cut.joint->setEnabled(false);
    for (Muscle& muscle : muscles) {
        const bool hangsOnLoose = muscle.parent >= 0 && !muscles[muscle.parent].isConnected;
        if (!muscle.isConnected || (&muscle != &cut && !hangsOnLoose)) continue;

        muscle.isConnected = false;
        flex(muscle, 0, skeleton.scale());
        if (!simulated) release(muscle);
    }
}

void Ragdoll::setTangible(bool tangible) {
    for (const Muscle& muscle : muscles)
        if (muscle.isConnected) muscle.body->setDetectCollisions(tangible);
}

void Ragdoll::startSimulating() {
    if (std::exchange(simulated, true)) return;

    wasPinned = hasBuckled = false;
    // The character may have been moved since the last frame.
    const bool wasNear = readTargets(0);
    placePartsOnTargets();
    for (Muscle& muscle : muscles) {
        if (!wasNear) muscle.stride = {};
        if (muscle.isConnected) release(muscle);
    }
}

void Ragdoll::release(Muscle& muscle) {
    muscle.body->setKinematic(false);
    muscle.body->interpolate = true;
    muscle.body->setVelocity(targetVelocity(muscle));
    muscle.body->setAngularVelocity({});
}

void Ragdoll::stopSimulating() {
    if (!std::exchange(simulated, false)) return;

    for (Muscle& muscle : muscles) {
        if (!muscle.isConnected) continue;
        muscle.body->interpolate = false;
        muscle.body->setKinematic(true);
    }
}

void Ragdoll::dropAnimatedLift() {
    if (!simulated) return;

    for (Muscle& muscle : muscles) {
        if (!muscle.isConnected) continue;

        // What a blow gave it stays, and a part that is already falling is not sent down faster.
        Rigidbody& body = *muscle.body;
        const float lift = std::min(std::max(targetVelocity(muscle).y, 0.0f), std::max(body.velocity().y, 0.0f));
        if (lift > 0) body.setVelocity(body.velocity() - Vec3::up * lift);
    }
}

bool Ragdoll::readTargets(float delta) {
    const bool isNear = distance(muscles[0].target.position, skeleton.bone(HumanBone::Hips).position()) < longestStride;
    if (delta > 0) strideTime = delta;
    for (Muscle& muscle : muscles) {
        const Transform& bone = skeleton.bone(muscle.bone);
        if (delta > 0) muscle.stride = isNear ? bone.position() - muscle.target.position : Vec3::zero;
        muscle.target = {bone.position(), bone.rotation()};
    }
    return isNear;
}

Vec3 Ragdoll::targetVelocity(const Muscle& muscle) const {
    return strideTime > 0 ? (muscle.stride / strideTime).clampedLength(fastestTarget) : Vec3::zero;
}

void Ragdoll::placePartsOnTargets() {
    // The parts share a parent, which the loop does not move: its inverse is worked out once, not for every part.
    const Transform* parent = nullptr;
    std::uint32_t parentVersion = 0;
    Affine toParent;
    Quat unturn;
    for (const Muscle& muscle : muscles) {
        Transform& part = *muscle.part;
        const bool isThere = part.position() == muscle.target.position && part.rotation() == muscle.target.rotation;
        if (!muscle.isConnected || isThere) continue;

        const Transform* above = part.parent().get();
        if (!above) {
            part.setLocalPose(muscle.target.position, muscle.target.rotation);
            continue;
        }
        if (above != parent || above->poseVersion() != parentVersion) {
            parent = above;
            parentVersion = above->poseVersion();
            toParent = above->localToWorld().inverse();
            unturn = above->rotation().inverse();
        }
        part.setLocalPose(toParent.point(muscle.target.position), unturn * muscle.target.rotation);
    }
}

void Ragdoll::jumpToBones() {
    readTargets(0);
    placePartsOnTargets();
    for (Muscle& muscle : muscles) muscle.stride = {};
}

void Ragdoll::showConnectedParts(float limpness) {
    skeleton.keepAnimatedPose();
    for (const HumanBone which : bonesWithoutPart) {
        Transform& bone = skeleton.bone(which);
        bone.setLocalRotation(lerp(bone.localRotation(), Quat::identity, limpness));
    }
    // Only the hips take a position, so that a joint that gives under a blow does not stretch the skin.
    skeleton.bone(HumanBone::Hips).setPosition(muscles[0].part->position());

    // Each bone is turned below its parent. The parent's world rotation is worked out from the one just given to the
    // bone of the part above it, for asking the parent would refresh the whole placement of every bone on the way.
    std::array<Transform*, puppetPartCount> partBones;
    for (int index = 0; index < puppetPartCount; ++index) partBones[index] = &skeleton.bone(muscles[index].bone);
    std::array<std::optional<Quat>, puppetPartCount> shown;
    for (int index = 0; index < puppetPartCount; ++index) {
        const Muscle& muscle = muscles[index];
        if (!muscle.isConnected) continue;

        Transform& bone = *partBones[index];
        const Quat rotation = muscle.part->rotation();
        const Transform* const above = bone.parent().get();
        std::optional<Quat> aboveRotation;
        if (above && muscle.parent >= 0 && shown[muscle.parent])
            aboveRotation = rotationBelow(*partBones[muscle.parent], *shown[muscle.parent], *above, partBones);
        if (!aboveRotation) {
            // Where the bones hang otherwise, what was worked out may lie below this one, and is not trusted again.
            shown.fill(std::nullopt);
            if (above) aboveRotation = above->rotation();
        }
        bone.setLocalRotation(aboveRotation ? aboveRotation->inverse() * rotation : rotation);
        shown[index] = aboveRotation ? *aboveRotation * bone.localRotation() : bone.localRotation();
    }
}

void Ragdoll::showLooseParts() {
    for (const Muscle& muscle : muscles) {
        if (muscle.isConnected) continue;

        skeleton.keepAnimatedPose();
        const Transform& part = *muscle.part;
        skeleton.bone(muscle.bone).setPose(part.position(), part.rotation());
    }
}

void Ragdoll::drive(Tension tension, float step) {
    wasPinned = tension.pin > 0;
    if (!std::exchange(hasBuckled, !wasPinned) && !wasPinned) buckleKnees();
    const float scale = skeleton.scale();
    for (Muscle& muscle : muscles) {
        if (!muscle.isConnected) continue;

        const float share = muscle.isUpperBody ? tension.upperBody : 1;
        flex(muscle, tension.muscles * share, scale);
        if (wasPinned) pin(muscle, square(tension.pin) * share, step);
    }
}

void Ragdoll::buckleKnees() {
    const auto turn = [&](PuppetPart part, float speed) {
        Rigidbody& limb = *body(part);
        limb.setAngularVelocity(limb.angularVelocity() + limb.transform().right() * speed);
    };
    // One gives way faster, so that the body topples instead of kneeling.
    const float leftSpeed = buckleSpeed * (Random::range(0, 2) == 0 ? 0.5f : 1.5f);
    const float rightSpeed = 2 * buckleSpeed - leftSpeed;
    turn(PuppetPart::LeftUpperLeg, -leftSpeed);
    turn(PuppetPart::LeftLowerLeg, leftSpeed);
    turn(PuppetPart::RightUpperLeg, -rightSpeed);
    turn(PuppetPart::RightLowerLeg, rightSpeed);
}

void Ragdoll::spreadPushes(float step) {
    Vec3 spared;
    float mass = 0;
    for (const Muscle& muscle : muscles) {
        if (!muscle.isConnected) continue;

        Rigidbody& body = *muscle.body;
        const Vec3 push = body.pendingImpulse(step) / body.mass();
        const Vec3 excess = push - push.clampedLength(hardestPush);
        if (excess != Vec3::zero) body.setVelocity(body.velocity() - excess);
        spared += excess * body.mass();
        mass += body.mass();
    }
    if (spared == Vec3::zero) return;

    for (const Muscle& muscle : muscles)
        if (muscle.isConnected) muscle.body->setVelocity(muscle.body->velocity() + spared / mass);
}

void Ragdoll::pin(Muscle& muscle, float weight, float step) {
    Rigidbody& body = *muscle.body;
    const Vec3 center = body.centerOfMass();
    const Vec3 error = muscle.target.position + muscle.target.rotation * center - body.worldCenterOfMass();
    const Vec3 fall = Physics::gravity() * step;
    const float rate = std::min(pinRate, 1 / step);

    // No faster than it can brake again, or a weak pin would swing.
    const Vec3 approach = (error * rate).clampedLength(std::sqrt(pinAcceleration * weight * error.length()));
    const Vec3 wanted = targetVelocity(muscle) + approach - fall;
    body.setVelocity(moveTowards(body.velocity(), wanted, pinAcceleration * weight * step));
    muscle.expectedVelocity = body.velocity() + fall;

    const Vec3 wantedSpin = turnBetween(body.rotation(), muscle.target.rotation) * rate;
    body.setAngularVelocity(moveTowards(body.angularVelocity(), wantedSpin, pinSpinAcceleration * weight * step));
}

void Ragdoll::flex(Muscle& muscle, float weight, float scale) {
    if (!muscle.joint) return;

    const float spring = muscleSpring * muscle.load * scale * weight;
    muscle.joint->muscle = {spring, spring * muscleLag};
    muscle.joint->targetRotation = muscles[muscle.parent].target.rotation.inverse() * muscle.target.rotation;
}

Vec3 Ragdoll::blowTaken() const {
    if (!wasPinned) return {};

    // The joints pass momentum from part to part, which cancels out in the sum.
    Vec3 impulse;
    for (const Muscle& muscle : muscles)
        if (muscle.isConnected) impulse += (muscle.body->velocity() - muscle.expectedVelocity) * muscle.body->mass();
    return impulse / muscles[0].load;
}

float Ragdoll::strain() const {
    const auto strainOf = [&](PuppetPart part) {
        return distance(muscleOf(part).body->position(), muscleOf(part).target.position);
    };
    return std::max(strainOf(PuppetPart::Hips), strainOf(PuppetPart::Chest));
}

}  // namespace engine
