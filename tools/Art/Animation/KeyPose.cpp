/*
 * Reads poses from YAML into channels, each a node with a property. `overlay` accepts a name, a
 * list or a map, and calls itself for the poses inside them, so later and outer settings overwrite
 * earlier and inner ones. `setChannel` parses one key such as `BothHand.goal`, and `mirrored`
 * swaps the sides, both for whole poses and for those keys.
 */
#include "tools/Art/Animation/KeyPose.h"

#include "tools/Art/Animation/Limb.h"

namespace art {
namespace {

constexpr int deepestNesting = 32;
constexpr std::string_view bothSides = "Both";

Property readProperty(std::string_view suffix, const Value& key) {
    // The position in this list becomes the Property, so the order must match the enum; no suffix
    // means a rotation.
    constexpr std::array suffixes{"", ".move", ".scale", ".goal", ".aim", ".pole"};
    const auto found = std::ranges::find(suffixes, suffix);
    if (found == suffixes.end()) key.fail(fmt::format("'{}' is none of:{}", suffix, fmt::join(suffixes, " ")));
    return Property(found - suffixes.begin());
}

/// Reads `[x, y, z]` or `[x, y, z, Node]`.
ChannelValue readChannelValue(const Value& value, const Model& model) {
    if (!value.isList() || value.items().size() != 4) return {value.triple()};
    const std::vector<Value> parts = value.items();
    return {{parts[0].number(), parts[1].number(), parts[2].number()}, requireNode(model, parts[3].text(), parts[3])};
}

}  // namespace

Value PoseReader::timed(const Value& value) const {
    return value.with({{"t", Value(phase)}});
}

void PoseReader::overlay(KeyPose& target, const Value& pose, int depth) const {
    if (depth > deepestNesting) pose.fail("a pose contains itself");
    if (pose.isList()) {
        for (const Value& part : pose.items()) overlay(target, part, depth + 1);
        return;
    }
    if (pose.isScalar()) return overlay(target, ModelSource::withParameters(timed(source.pose(pose)), {}), depth + 1);

    // Collected apart from `target`, so that `mirror` flips this pose with its base but not what
    // was overlaid before.
    KeyPose own;
    if (const auto arguments = pose.find("with")) {
        overlay(own, ModelSource::withParameters(timed(source.pose(pose["pose"])), arguments), depth + 1);
    } else if (const auto base = pose.find("pose")) {
        overlay(own, *base, depth + 1);
    }
    static const std::set<std::string> reserved = {"pose", "with", "params", "mirror", "ease"};
    for (const auto& [key, value] : pose.entries()) {
        if (!reserved.contains(key.text())) setChannel(own, key, value);
    }
    for (const auto& [channel, value] : pose.flag("mirror", false) ? mirrored(own) : own) target[channel] = value;
}

void PoseReader::setChannel(KeyPose& target, const Value& key, const Value& value) const {
    const std::string text = key.text();
    std::string name = text.substr(0, text.find('.'));
    // Must come before the prefix is replaced, since the length of the name as written marks where
    // the suffix starts.
    const Property property = readProperty(std::string_view(text).substr(name.size()), key);
    const bool isForBothSides = name.starts_with(bothSides);
    if (isForBothSides) name.replace(0, bothSides.size(), "Right");

    const Channel channel{requireNode(model, name, key), property};
    target[channel] = readChannelValue(value, model);
    if (!isForBothSides) return;
    for (const auto& [other, otherValue] : mirrored({{channel, target[channel]}})) target[other] = otherValue;
}

KeyPose PoseReader::mirrored(const KeyPose& pose) const {
    const auto opposite = [&](int node) {
        // A negative node stands for no space and stays as it is; a node without a counterpart in
        // the model keeps its own place.
        return node < 0 ? node : model.findNode(otherSide(model.nodes[node].name)).value_or(node);
    };
    KeyPose result;
    for (const auto& [channel, setting] : pose) {
        // Reflects across the plane x = 0. A move of [0.2, 1, 0] becomes [-0.2, 1, 0], while a
        // rotation of [10, 20, 30] becomes [10, -20, -30], since a mirror keeps pitch and reverses
        // the other two turns. Scales do not change.
        vec3 flip(-1, 1, 1);
        if (channel.property == Property::Rotate || channel.property == Property::Aim) flip = -flip;
        if (channel.property == Property::Scale) flip = vec3(1);
        result[{opposite(channel.node), channel.property}] = {setting.value * flip, opposite(setting.space)};
    }
    return result;
}

}  // namespace art
