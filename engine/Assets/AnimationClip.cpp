#include "engine/Assets/AnimationClip.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// Inlined: every bone of every animator asks for a key each frame.
[[gnu::always_inline]] inline KeySpan locate(const std::vector<float>& times, float time) {
    const std::size_t last = times.size() - 1;
    if (time >= times[last]) return {last, last};
    if (!(time >= times[0])) return {};

    // Two keys, as a track that holds still has, leave no choice. Most clips have evenly spaced keys, where the first
    // guess is right.
    std::size_t before = 0;
    if (last > 1) {
        before = std::min(last - 1, std::size_t((time - times[0]) / (times[last] - times[0]) * last));
        if (time < times[before] || time >= times[before + 1])
            before = std::ranges::upper_bound(times, time) - times.begin() - 1;
    }
    return {before, before + 1, (time - times[before]) / (times[before + 1] - times[before])};
}

/// Inlined, as every bone of every animator asks for one each frame.
[[gnu::always_inline]] inline Quat rotationBetween(Quat from, Quat to, float fraction) {
    // Over a turn of less than about 16 degrees the cheaper blend is as good.
    constexpr float closeEnough = 0.99f;
    const float alignment = dot(from, to);
    if (std::abs(alignment) < closeEnough) return slerp(from, to, fraction);

    const float a = 1 - fraction, b = fraction * sign(alignment);
    const Quat sum{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b};
    const float scale = 1 / std::sqrt(dot(sum, sum));
    return {sum.x * scale, sum.y * scale, sum.z * scale, sum.w * scale};
}

float eased(PropertyTrack::Ease ease, float t) {
    switch (ease) {
        case PropertyTrack::Ease::Smooth: return t * t * (3 - 2 * t);
        case PropertyTrack::Ease::In: return t * t;
        case PropertyTrack::Ease::Out: return t * (2 - t);
        case PropertyTrack::Ease::Step: return t < 1 ? 0 : 1;
        default: return t;
    }
}

/// Answers the time of the last key.
template <class Keys>
float checkKeys(const Keys& keys, const std::string& node) {
    const auto isFinite = [](float time) { return std::isfinite(time); };
    const bool sound = keys.times.size() == keys.values.size() && std::ranges::all_of(keys.times, isFinite) &&
                       std::ranges::is_sorted(keys.times) &&
                       std::ranges::all_of(keys.values, [](const auto& value) { return value.isFinite(); });
    if (!sound) throw Error(fmt::format("The keys of \"{}\" need a value each and times in rising order.", node));
    return keys.empty() ? 0 : keys.times.back();
}

float checkKeys(const PropertyTrack& track) {
    const auto isKey = [](const List<float>& key) { return key.count() >= 2 && key.count() <= 5; };
    const auto timeOf = [](const List<float>& key) { return key[0]; };
    if (track.keys.empty() || !std::ranges::all_of(track.keys, isKey) ||
        !std::ranges::is_sorted(track.keys, {}, timeOf)) {
        throw Error(fmt::format("The track of \"{}\" needs keys of a time and one to four numbers, in rising order.",
                                track.property));
    }
    return track.keys.back()[0];
}

}  // namespace

KeySpan KeySpan::find(const std::vector<float>& times, float time) {
    return locate(times, time);
}

Vec3 VectorKeys::at(float time) const {
    const KeySpan span = locate(times, time);
    return lerpUnclamped(values[span.before], values[span.after], span.fraction);
}

Quat RotationKeys::at(float time) const {
    const KeySpan span = locate(times, time);
    return rotationBetween(values[span.before], values[span.after], span.fraction);
}

void VectorKeys::betweenEach(std::span<const Vec3> from, std::span<const Vec3> to, float fraction,
                             std::span<Vec3> into) {
    for (std::size_t index = 0; index < into.size(); ++index)
        into[index] = lerpUnclamped(from[index], to[index], fraction);
}

void RotationKeys::betweenEach(std::span<const Quat> from, std::span<const Quat> to, float fraction,
                               std::span<Quat> into) {
    for (std::size_t index = 0; index < into.size(); ++index)
        into[index] = rotationBetween(from[index], to[index], fraction);
}

std::array<float, 4> PropertyTrack::at(float time) const {
    const int later = keys.indexWhere([&](const List<float>& key) { return key[0] > time; });
    const List<float>& to = later < 0 ? keys.back() : keys[later];
    const List<float>& from = later <= 0 ? to : keys[later - 1];
    const float t = eased(ease, inverseLerp(from[0], to[0], time));

    // A colour given without its alpha is opaque.
    const auto number = [](const List<float>& key, int axis) {
        return key.count() == 2 ? key[1] : key.hasIndex(axis + 1) ? key[axis + 1] : axis == 3 ? 1.0f : 0.0f;
    };
    std::array<float, 4> value;
    for (int axis = 0; axis < 4; ++axis) value[axis] = lerp(number(from, axis), number(to, axis), t);
    return value;
}

void AnimationClip::onLoaded() {
    float end = 0;
    for (const NodeTrack& track : nodeTracks) {
        end = std::max({end, checkKeys(track.position, track.node), checkKeys(track.rotation, track.node),
                        checkKeys(track.scale, track.node)});
    }
    for (const PropertyTrack& track : tracks) end = std::max(end, checkKeys(track));
    for (const ClipEvent& event : events) end = std::max(end, event.time);
    if (!(length > 0)) length = end;
    if (!std::isfinite(length)) throw Error("A clip cannot be endless.");

    for (ClipEvent& event : events) event.time = event.time > 0 ? std::min(event.time, length) : 0;
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    if (name.empty()) name = std::filesystem::path(assetPath).stem().stem().string();
}

}  // namespace engine
