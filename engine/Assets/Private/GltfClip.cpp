/*
 * Turns a glTF animation into an engine clip whose keys are joined by straight lines. For each
 * channel, readClip finds or creates the track of the target node and has readChannel fill in one
 * property. The numbers pass through readSamples, which checks their count and rewrites stepped
 * and spline curves as straight pieces, before rotations and positions are mirrored into the
 * engine's axes. The loop flag and the events come from the animation's extras.
 */
#include <tiny_gltf.h>

#include "engine/Assets/Private/GltfFile.h"
#include "engine/Core/Format.h"

namespace engine::gltf {
namespace {

/// Keys to be joined by straight lines, with `width` numbers each.
struct Samples {
    int width = 0;
    std::vector<float> times;
    std::vector<float> numbers;

    std::span<const float> value(std::size_t key) const { return std::span(numbers).subspan(key * width, width); }
    void add(float time, std::span<const float> value) {
        times.push_back(time);
        numbers.insert(numbers.end(), value.begin(), value.end());
    }
};

// A jump becomes two keys at one time, the old value and then the new. Steps A at 0 and B at 1
// become A at 0, A at 1, B at 1, so the first line is flat.
Samples straightenSteps(const Samples& steps) {
    Samples result{steps.width};
    for (std::size_t key = 0; key < steps.times.size(); ++key) {
        if (key > 0) result.add(steps.times[key], steps.value(key - 1));
        result.add(steps.times[key], steps.value(key));
    }
    return result;
}

/// Each key of `spline` has three values: the slope before it, its own, and the slope after it.
Samples straightenSpline(const Samples& spline) {
    constexpr float piecesPerSecond = 30;
    constexpr int mostPieces = 64;
    Samples result{spline.width};
    std::vector<float> value(spline.width);
    for (std::size_t key = 0; key + 1 < spline.times.size(); ++key) {
        const float span = spline.times[key + 1] - spline.times[key];
        // For key 0 these are values 1 to 4: its own value, its slope after, the next key's slope
        // before and the next key's value.
        const auto from = spline.value(key * 3 + 1), leaving = spline.value(key * 3 + 2);
        const auto arriving = spline.value(key * 3 + 3), to = spline.value(key * 3 + 4);
        // A gap of 0.5 seconds is cut into 15 pieces; one of 10 seconds would need 300 and gets
        // 64. The lower bound keeps the first key of a gap of no length.
        const int pieces = clampInt(ceilToInt(span * piecesPerSecond), 1, mostPieces);
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / pieces;
            for (int axis = 0; axis < spline.width; ++axis) {
                // The slopes are per second, so the gap's length scales them. Halfway through 2
                // seconds, with slopes 1 and 0, they add 2 * 0.25 * 0.5 = 0.25; at both ends they
                // add nothing.
                value[axis] = smoothStep(from[axis], to[axis], t) +
                              span * t * (1 - t) * (leaving[axis] * (1 - t) - arriving[axis] * t);
            }
            result.add(spline.times[key] + span * t, value);
        }
    }
    // The pieces stop short of the end of their gap, so the last key is added by itself. With two
    // keys its value is number 2 * 3 - 2 = 4.
    result.add(spline.times.back(), spline.value(spline.times.size() * 3 - 2));
    return result;
}

Samples readSamples(const GltfFile& file, const tinygltf::AnimationSampler& sampler, int width) {
    const Samples keys{width, file.numbers(sampler.input, 1), file.numbers(sampler.output, width)};
    const bool isSpline = sampler.interpolation == "CUBICSPLINE";
    // Five rotation keys need 20 numbers, or 60 as a spline. The straightening relies on this
    // count and on there being at least one key.
    if (keys.times.empty() || keys.numbers.size() != keys.times.size() * width * (isSpline ? 3 : 1))
        throw Error("The model has a clip whose times and values do not match.");
    return isSpline ? straightenSpline(keys) : sampler.interpolation == "STEP" ? straightenSteps(keys) : keys;
}

VectorKeys toVectors(const Samples& samples) {
    VectorKeys keys{samples.times, {}};
    for (std::size_t key = 0; key < samples.times.size(); ++key) {
        const auto value = samples.value(key);
        keys.values.emplace_back(value[0], value[1], value[2]);
    }
    return keys;
}

// Normalized after the straightening, because blending the four numbers separately does not keep
// their length at 1.
RotationKeys toRotations(const Samples& samples) {
    RotationKeys keys{samples.times, {}};
    for (std::size_t key = 0; key < samples.times.size(); ++key) {
        const auto value = samples.value(key);
        keys.values.push_back(mirrored(Quat(value[0], value[1], value[2], value[3])).normalized());
    }
    return keys;
}

void readChannel(const GltfFile& file, const tinygltf::AnimationSampler& sampler, std::string_view property,
                 const ModelNode& node, NodeTrack& track) {
    if (property == "rotation") {
        track.rotation = toRotations(readSamples(file, sampler, 4));
    } else if (property == "translation") {
        track.position = toVectors(readSamples(file, sampler, 3));
        for (Vec3& position : track.position.values) position = mirrored(position);
    } else if (property == "scale") {
        // Exporters key every scale. One that never changes must not undo what the game does to that bone.
        track.scale = toVectors(readSamples(file, sampler, 3));
        if (std::ranges::all_of(track.scale.values, [&](Vec3 scale) { return scale == node.scale; })) track.scale = {};
    }
}

// Whole numbers are tried before numbers in general, so that they do not go through float. A
// missing argument gives an empty text.
std::string argumentText(const tinygltf::Value& argument) {
    if (argument.IsBool()) return toText(argument.Get<bool>());
    if (argument.IsInt()) return toText(argument.Get<int>());
    if (argument.IsNumber()) return toText(static_cast<float>(argument.GetNumberAsDouble()));
    return argument.IsString() ? argument.Get<std::string>() : "";
}

void readExtras(const tinygltf::Value& extras, AnimationClip& clip) {
    if (!extras.IsObject()) return;
    clip.loop = extras.Get("loop").IsBool() && extras.Get("loop").Get<bool>();
    const tinygltf::Value& events = extras.Get("events");
    for (int index = 0; index < static_cast<int>(events.ArrayLen()); ++index) {
        const tinygltf::Value& event = events.Get(index);
        if (!event.IsObject() || !event.Get("time").IsNumber() || !event.Get("name").IsString())
            throw Error("The model has a clip event without a time or a name.");
        clip.events.add({static_cast<float>(event.Get("time").GetNumberAsDouble()),
                         event.Get("name").Get<std::string>(), argumentText(event.Get("argument"))});
    }
}

}  // namespace

Shared<AnimationClip> readClip(const GltfFile& file, const tinygltf::Animation& source,
                               const std::vector<const ModelNode*>& nodes) {
    const Shared<AnimationClip> clip = makeShared<AnimationClip>();
    clip->name = source.name;
    std::map<const ModelNode*, int> trackOf;
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        const tinygltf::AnimationSampler& sampler = item(source.samplers, channel.sampler);
        // Channels without a usable node count too, so the clip keeps its full length.
        for (const float time : file.numbers(sampler.input, 1)) clip->length = std::max(clip->length, time);

        const ModelNode* node = channel.target_node < 0 ? nullptr : item(nodes, channel.target_node);
        if (!node) continue;
        // Channels for the same node share one track. The count is the index that a new track gets
        // in the next line; for a known node emplace changes nothing and returns the old entry.
        const auto [place, isNew] = trackOf.emplace(node, clip->nodeTracks.count());
        if (isNew) clip->nodeTracks.add({.node = node->name, .restPosition = node->position});
        readChannel(file, sampler, channel.target_path, *node, clip->nodeTracks[place->second]);
    }
    readExtras(source.extras, *clip);
    clip->onLoaded();
    return clip;
}

}  // namespace engine::gltf
