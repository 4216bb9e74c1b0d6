/*
 * Turns the bones of a posed character so that its hands and feet reach goals and its head and
 * eyes follow a target. `read` records the pose as a pass, and `solve` takes a changed pass
 * together with the recorded one. It works from the body outwards, then the look, then the limbs,
 * since turning a bone carries along whatever hangs from it. Nothing is kept between calls; the
 * result lies in the transforms.
 */
#include "engine/Animation/Private/IkSolver.h"

#include "engine/Scene/SceneObject.h"

namespace engine {
namespace {

constexpr int indexOf(HumanBone bone) {
    return static_cast<int>(bone);
}

constexpr int hips = indexOf(HumanBone::Hips);
constexpr int head = indexOf(HumanBone::Head);
constexpr std::array eyes{humanBoneCount, humanBoneCount + 1};

struct Limb {
    int upper = 0;  ///< The lower bone and the end follow it.
    Vec3 bend;  ///< Where the joint of a straight limb gives way, in the character's axes.
};

/// In the order of `IkGoal`.
constexpr std::array<Limb, 4> limbs{{{indexOf(HumanBone::LeftUpperLeg), Vec3::forward},
                                     {indexOf(HumanBone::RightUpperLeg), Vec3::forward},
                                     {indexOf(HumanBone::LeftUpperArm), {0, -0.3f, -1}},
                                     {indexOf(HumanBone::RightUpperArm), {0, -0.3f, -1}}}};

/// A unit vector at right angles to `axis`, on the side of `offset`; `fallback` decides when that has no side.
Vec3 sideOf(Vec3 offset, Vec3 axis, Vec3 fallback) {
    // A candidate has no side when less than a hundredth of its length stands off the axis. The
    // strict comparison also turns down a zero vector, so the division never meets a length of 0.
    constexpr float leastBend = 0.01f;
    for (const Vec3 candidate : {offset, fallback}) {
        const Vec3 side = projectOnPlane(candidate, axis);
        if (side.length() > leastBend * candidate.length()) return side / side.length();
    }
    return perpendicular(axis);
}

// Old and new pose are each described by an axis from start to end and a side at right angles to
// it, towards the joint. Only rotations are written, so the bones keep their lengths.
void bendLimb(Transform& upper, Transform& lower, const Transform& end, Vec3 target, const IkPass::Hint& hint,
              Vec3 naturalBend) {
    const Vec3 start = upper.position();
    const Vec3 oldUpper = lower.position() - start, oldAxis = (end.position() - start).normalized();
    const Vec3 axis = (target - start).normalized();
    const float upperLength = oldUpper.length(), lowerLength = distance(lower.position(), end.position());
    if (axis == Vec3::zero || oldAxis == Vec3::zero || upperLength * lowerLength == 0) return;

    const Vec3 oldSide = sideOf(oldUpper, oldAxis, naturalBend);
    Vec3 side = Quat::fromTo(oldAxis, axis) * oldSide;
    // A hint 80 degrees round the axis with weight 0.5 swings the joint by 40. A hint in line with
    // the axis has no side, so `side` itself stands in and the swivel is 0.
    const float swivel = signedAngle(side, sideOf(hint.position - start, axis, side), axis);
    side = Quat::angleAxis(swivel * clamp01(hint.weight), axis) * side;

    // A target out of reach is brought to a distance that the bones can span: with lengths 3 and
    // 2, from 1 to 5. At span 4, `along` is (16 + 9 - 4) / 8 = 2.625, and the joint stands about
    // 1.45 off the axis.
    const float span = clamp(distance(start, target), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    const float along = (square(span) + square(upperLength) - square(lowerLength)) / (2 * span);
    // Rounding can put `along` just past the upper length when the limb is straight; the max keeps
    // the root real.
    const Vec3 newUpper = axis * along + side * std::sqrt(std::max(0.0f, square(upperLength) - square(along)));

    // The hinge is carried over with the bone, so that the joint still bends the way that it was built to.
    upper.setRotation(Quat::lookRotation(newUpper.normalized(), cross(axis, side)) *
                      Quat::lookRotation(oldUpper.normalized(), cross(oldAxis, oldSide)).inverse() * upper.rotation());
    // Read only now, as turning the upper bone has moved both the joint and the end.
    const Vec3 joint = lower.position();
    lower.setRotation(Quat::fromTo(end.position() - joint, start + axis * span - joint) * lower.rotation());
}

}  // namespace

Quat IkSolver::facingOf(int bone) const {
    return skeleton.transform(bone)->rotation() * restOf(bone).inverse();
}

IkPass IkSolver::read() const {
    IkPass pass;
    for (std::size_t limb = 0; limb < limbs.size(); ++limb) {
        const int joint = limbs[limb].upper + 1, end = limbs[limb].upper + 2;
        if (skeleton.transform(joint)) pass.hints[limb].position = skeleton.transform(joint)->position();
        if (skeleton.transform(end)) pass.goals[limb] = {skeleton.transform(end)->position(), facingOf(end)};
    }
    if (const Transform* body = skeleton.transform(hips)) {
        pass.bodyPosition = body->position();
        pass.bodyRotation = facingOf(hips);
    }
    return pass;
}

void IkSolver::solve(const IkPass& pass, const IkPass& before) const {
    if (Transform* body = skeleton.transform(hips)) {
        // Only what differs from the recorded pose is written, so a body that the pass leaves
        // alone is not touched.
        if (pass.bodyPosition != before.bodyPosition) body->setPosition(pass.bodyPosition);
        if (pass.bodyRotation != before.bodyRotation) body->setRotation(pass.bodyRotation * restOf(hips));
    }
    if (pass.lookAt.weight > 0 && skeleton.transform(head)) lookAt(pass.lookAt);
    for (int limb = 0; limb < std::ssize(limbs); ++limb) reach(limb, pass.goals[limb], pass.hints[limb]);
}

void IkSolver::lookAt(const IkPass::LookAt& look) const {
    // Taken before any bone turns, so that limit and weight are counted from the animated
    // direction and not from a partly turned head.
    const Vec3 animated = facingOf(head) * Vec3::forward;
    const auto turn = [&](int bone, int looker, float share) {
        Transform* transform = skeleton.transform(bone);
        if (!transform || share <= 0) return;
        // Worked out anew for each bone, since turning the back moves the head.
        const Vec3 toTarget = (look.position - skeleton.transform(looker)->position()).normalized();
        // A clamp weight of 0.5 allows 90 degrees: a target 120 degrees off is followed to 90, and
        // with a look weight of 0.5 to 45.
        const float degrees = std::min(angle(animated, toTarget), 180 * (1 - clamp01(look.clampWeight)));
        const Vec3 wanted = rotateTowards(animated, toTarget, degrees * clamp01(look.weight) * degreesToRadians, 0);
        const Quat whole = Quat::fromTo(facingOf(looker) * Vec3::forward, wanted);
        transform->setRotation(slerp(Quat::identity, whole, share) * transform->rotation());
    };
    // The first bone makes half of the turn, and the second as much again.
    const auto turnBoth = [&](HumanBone first, HumanBone second, float weight) {
        const float half = clamp01(weight) / 2;
        turn(indexOf(first), head, skeleton.transform(second) ? half : weight);
        // The second share is counted from what the first turn left. At weight 0.5 the first makes
        // 0.25, and the second 0.25 / 0.75, a third of the remaining 0.75, which is 0.25 again. If
        // one bone is lacking, the other takes the full weight.
        turn(indexOf(second), head, skeleton.transform(first) ? half / (1 - half) : weight);
    };
    turnBoth(HumanBone::Spine, HumanBone::Chest, look.bodyWeight);
    turnBoth(HumanBone::Neck, HumanBone::Head, look.headWeight);
    for (const int eye : eyes) turn(eye, eye, look.eyesWeight);
}

void IkSolver::reach(int limb, const IkPass::Goal& goal, const IkPass::Hint& hint) const {
    const int first = limbs[limb].upper;
    Transform *upper = skeleton.transform(first), *lower = skeleton.transform(first + 1);
    Transform* end = skeleton.transform(first + 2);
    const bool bends = goal.positionWeight > 0 || hint.weight > 0;
    if (!upper || !lower || !end || (!bends && goal.rotationWeight <= 0)) return;

    // Settled before the limb bends, as turning the upper and lower bones would carry the end's
    // rotation along.
    const Quat endRotation = slerp(end->rotation(), goal.rotation * restOf(first + 2), goal.rotationWeight);
    if (bends) {
        bendLimb(*upper, *lower, *end, lerp(end->position(), goal.position, goal.positionWeight), hint,
                 skeleton.character().directionToWorld(limbs[limb].bend));
    }
    end->setRotation(endRotation);
}

}  // namespace engine
