/*
 * Bends a chain of two bones so that its tip lands on a goal. Limbs are read from settings that
 * name their nodes, and the two bones are found as the parents above the end. To reach a goal, the
 * middle joint is placed in the model's space and the bones are turned from their rest directions
 * to meet it. Only the rotations of the upper, lower and end nodes change in the pose.
 */
#include "tools/Art/Animation/Limb.h"

namespace art {
namespace {

/// The orientation of a bone that runs along `direction` and turns about `hinge`.
quat boneBasis(vec3 direction, vec3 hinge) {
    // The three columns are unit, square to each other and right-handed, so they form a pure
    // rotation. `hinge` need not be square to `direction`, but must not be parallel to it, or
    // `across` has no direction.
    const vec3 along = glm::normalize(direction);
    const vec3 across = glm::normalize(glm::cross(along, hinge));
    return glm::quat_cast(mat3(along, glm::cross(across, along), across));
}

}  // namespace

int requireNode(const Model& model, std::string_view name, const Value& origin) {
    const std::optional<int> node = model.findNode(name);
    if (!node) origin.fail(fmt::format("unknown node '{}'", name));
    return *node;
}

std::vector<Limb> Limb::readAll(const Value& limbs, const Model& model) {
    std::vector<Limb> result;
    for (const auto& [tip, settings] : limbs.entries()) {
        settings.allowKeys({"end", "bend"});
        // Without an `end` the tip is the end itself, and both get the same index.
        const Value end = settings.find("end").value_or(tip);
        Limb& limb = result.emplace_back();
        limb.tip = requireNode(model, tip.text(), tip);
        limb.end = requireNode(model, end.text(), end);
        limb.lower = model.nodes[limb.end].parent;
        limb.upper = model.nodes[limb.lower].parent;
        limb.bend = settings["bend"].triple();
        if (limb.upper <= 0) end.fail("the end of a limb needs two bones above it");
    }
    return result;
}

float Limb::reach(const Model& model, Pose& pose, const Frame& goal, vec3 pole) const {
    const Pose rest = model.restPose();
    const Frame restUpper = model.frameOf(upper, rest), restLower = model.frameOf(lower, rest);
    const vec3 upperBone = restLower.position - restUpper.position;
    const vec3 lowerBone = model.frameOf(end, rest).position - restLower.position;
    const vec3 restHinge = glm::cross(upperBone, bend);
    const float a = glm::length(upperBone), b = glm::length(lowerBone);

    // Turns the goal of the tip into one for the end by keeping their present offset. If both are
    // the same node, this is just `goal`.
    const Frame endGoal = goal * model.frameOf(tip, pose).inverse() * model.frameOf(end, pose);
    const vec3 offset = endGoal.position - model.frameOf(upper, pose).position;
    const vec3 forward = unitOr(offset, upperBone / a);
    // Bones of 0.5 and 0.4 allow 0.101 to 0.9, so a goal 1.0 away is approached to 0.9 and 0.1 is
    // returned. The small margin keeps the division by `distance` from meeting zero when the bones
    // are equally long.
    const float distance = std::clamp(glm::length(offset), std::abs(a - b) + 1e-3f, a + b);
    const vec3 hinge = unitOr(glm::cross(forward, pole), glm::normalize(restHinge));

    // The law of cosines places the middle joint.
    const float along = (a * a - b * b + distance * distance) / (2 * distance);
    // The second term bows the joint towards the part of `pole` that is square to `forward`. With
    // both bones 0.5 and a distance of 0.8, the joint lies 0.4 along and 0.3 aside.
    const vec3 joint = forward * along + glm::cross(hinge, forward) * std::sqrt(std::max(a * a - along * along, 0.0f));

    // Rotations are stored relative to the parent, so a parent must be oriented before its child:
    // upper, lower, then end.
    const auto orient = [&](int node, quat inModel) {
        pose[node].frame.rotation = glm::conjugate(model.frameOf(model.nodes[node].parent, pose).rotation) * inModel;
    };
    // The turn from the rest bone and hinge to the new ones. Applied to the rest rotation, it
    // keeps the bone's own twist.
    const auto turned = [&](vec3 restBone, vec3 bone) {
        return boneBasis(bone, hinge) * glm::conjugate(boneBasis(restBone, restHinge));
    };
    orient(upper, turned(upperBone, joint) * restUpper.rotation);
    orient(lower, turned(lowerBone, forward * distance - joint) * restLower.rotation);
    orient(end, endGoal.rotation);
    return std::max(glm::length(offset) - distance, 0.0f);
}

}  // namespace art
