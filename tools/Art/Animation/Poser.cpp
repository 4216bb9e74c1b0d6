/*
 * Builds the pose for one moment of a clip in two stages. The constructor blends the nodes' own
 * channels over the rest pose, and each call to solve then bends one limb towards its blended
 * goal. Goals are worked out from the pose as earlier calls left it, so the order of the limbs
 * matters. The model and the timeline are held by reference and must outlive the object.
 */
#include "tools/Art/Animation/Poser.h"

namespace art {
namespace {

std::optional<ChannelValue> lookUp(const KeyPose& pose, const Channel& channel) {
    const auto found = pose.find(channel);
    return found == pose.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

Poser::Poser(const Model& model, const Timeline& timeline, std::vector<KeyPose> keys, KeyPose added, float time)
    : model(model),
      timeline(timeline),
      keys(std::move(keys)),
      added(std::move(added)),
      time(time),
      pose_(model.restPose()) {
    // Node 0 is left out and keeps its rest frame. Rotation and movement build on the rest pose,
    // while scale replaces it.
    for (int node = 1; node < std::ssize(pose_); ++node) {
        pose_[node].frame.rotation *= fromEuler(sample({node, Property::Rotate}, vec3(0)));
        pose_[node].frame.position += sample({node, Property::Move}, vec3(0));
        pose_[node].scale = sample({node, Property::Scale}, vec3(1));
    }
}

vec3 Poser::sample(const Channel& channel, vec3 fallback) const {
    std::vector<vec4> values;
    // A key without the channel counts as the fallback instead of being skipped, because the
    // timeline needs one value for each key. If only the second of three keys rotates by 30, the
    // values are 0, 30, 0.
    for (const KeyPose& key : keys) values.emplace_back(lookUp(key, channel).value_or(ChannelValue{fallback}).value, 0);
    return vec3(timeline.sample(values, time)) + addedTo(channel);
}

vec3 Poser::addedTo(const Channel& channel) const {
    return lookUp(added, channel).value_or(ChannelValue()).value;
}

/// In the model's space as the body stands now, so that keys in different spaces can be mixed.
Poser::Target Poser::targetAtKey(const Limb& limb, const KeyPose& key) const {
    const auto goal = lookUp(key, {limb.tip, Property::Goal});
    const auto aim = lookUp(key, {limb.tip, Property::Aim});
    const auto pole = lookUp(key, {limb.tip, Property::Pole});

    // Without a goal the tip's present frame stands in with weight 0, so a blend towards a key
    // that has one sets out from where the tip is.
    Target target{model.frameOf(limb.tip, pose_), {}, goal ? 1.0f : 0.0f, aim ? 1.0f : 0.0f};
    // An aim is read in the space of the goal, or in the model's if this key has no goal; its own
    // `space` is not used.
    const Frame space = model.frameOf(goal ? goal->space : -1, pose_);
    if (goal) target.goal.position = space * goal->value;
    if (aim) target.goal.rotation = space.rotation * fromEuler(aim->value + addedTo({limb.tip, Property::Aim}));

    const int poleSpace = pole && pole->space >= 0 ? pole->space : model.nodes[limb.upper].parent;
    // A pole is a direction, so only the rotation of its space applies. Without a named space it
    // turns with the parent of the upper bone.
    target.pole = model.frameOf(poleSpace, pose_).rotation * unitOr(pole ? pole->value : limb.bend, limb.bend);
    return target;
}

Poser::Target Poser::sampleTarget(const Limb& limb) const {
    std::vector<vec4> positions, poles;
    std::vector<quat> rotations;
    for (const KeyPose& key : keys) {
        const Target target = targetAtKey(limb, key);
        // The fourth components carry the weights, so these ease just like the values beside them.
        // The pole's carries the weight of the aim.
        positions.emplace_back(target.goal.position, target.weight);
        poles.emplace_back(target.pole, target.aimWeight);
        rotations.push_back(target.goal.rotation);
    }
    const vec4 position = timeline.sample(positions, time), pole = timeline.sample(poles, time);
    const Frame goal{vec3(position) + addedTo({limb.tip, Property::Goal}), timeline.sample(rotations, time)};
    return {goal, vec3(pole), position.w, pole.w};
}

float Poser::solve(const Limb& limb, const std::optional<Gait>& gait) {
    Target target = sampleTarget(limb);
    // Before any step is taken: a limb without a goal at this moment keeps its own rotations, and
    // its toes do not bend.
    if (target.weight == 0) return 0;
    const bool planted = gait && takeStep(limb, *gait, target.goal);

    // Without an aim the end follows its limb, which moves a tip that lies beyond it: so the limb is solved again.
    constexpr int passes = 3;
    // The rotations to fade back to. Since reach overwrites all three nodes in each pass, blending
    // with this copy does not add up over the passes.
    const Pose free = pose_;
    const auto keepShare = [&](int node, float share) {
        pose_[node].frame.rotation = glm::slerp(free[node].frame.rotation, pose_[node].frame.rotation, share);
    };
    float shortfall = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const quat aim = glm::slerp(model.frameOf(limb.tip, pose_).rotation, target.goal.rotation, target.aimWeight);
        shortfall = limb.reach(model, pose_, {target.goal.position, aim}, target.pole);
        // An aim weight of 0 gives the end its own rotation back, and 1 keeps the aimed one.
        keepShare(limb.end, target.aimWeight);
    }
    // The goal's weight comes in only after the passes, which solve for the full goal. The end is
    // blended twice: with both weights at 0.5 it goes a quarter of the way.
    for (const int node : {limb.upper, limb.lower, limb.end}) keepShare(node, target.weight);
    return planted ? shortfall : 0;
}

/// Moves the goal of a foot along the gait and bends its toes. Returns whether it is on the ground.
bool Poser::takeStep(const Limb& limb, const Gait& gait, Frame& goal) {
    const std::optional<int> foot = gait.footIndex(model.nodes[limb.tip].name);
    if (!foot) return false;

    // The first node whose parent is the tip counts as the toes.
    const auto toes = std::ranges::find(model.nodes, limb.tip, &Node::parent);
    const bool hasToes = toes != model.nodes.end();
    const Gait::Step step = gait.step(*foot, time / timeline.length, goal, hasToes ? toes->rest.position : vec3(0));
    if (hasToes) pose_[toes - model.nodes.begin()].frame.rotation *= fromEuler({step.toeBend, 0, 0});
    // The goal is replaced for a foot in the air too; the result only tells whether a shortfall
    // matters.
    goal = step.ankle;
    return step.planted;
}

}  // namespace art
