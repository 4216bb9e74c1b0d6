/*
 * Samples the keys of a clip's tracks at a given time, and checks and completes a clip once it is
 * loaded. For vectors and rotations, `locate` finds the keys on either side of the time and a
 * blend joins them; property tracks do their own search and apply an easing. The searches depend
 * on the rising key times that `onLoaded` insists on. Rotations can also be blended in bulk, four
 * at a time, with results identical to the single blend.
 */
#include "engine/Assets/AnimationClip.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// Inlined: every bone of every animator asks for a key each frame.
[[gnu::always_inline]] inline KeySpan locate(const std::vector<float>& times, float time) {
    // There must be at least one key, or this wraps round.
    const std::size_t last = times.size() - 1;
    if (time >= times[last]) return {last, last};
    // Written as a negation so that a time that is not a number ends here too, rather than
    // reaching the conversion to an index below.
    if (!(time >= times[0])) return {};

    // Two keys, as a track that holds still has, leave no choice. Most clips have evenly spaced keys, where the first
    // guess is right.
    std::size_t before = 0;
    if (last > 1) {
        // The guess assumes even spacing. With keys at 0, 1 and 4, time 1.5 gives 1.5 / 4 * 2 =
        // 0.75, so key 0; but key 1 is already past, and the search corrects it to 1. The cap
        // keeps rounding from choosing the last key, which has none after it.
        before = std::min(last - 1, std::size_t((time - times[0]) / (times[last] - times[0]) * last));
        if (time < times[before] || time >= times[before + 1])
            before = std::ranges::upper_bound(times, time) - times.begin() - 1;
    }
    // The time is now at or after `before` and strictly ahead of the next key, so the divisor is
    // above zero even where keys share a time. In the example above the fraction is (1.5 - 1) / (4
    // - 1), a sixth.
    return {before, before + 1, (time - times[before]) / (times[before + 1] - times[before])};
}

/// Over a turn of less than about 16 degrees, where the rotations align at least this well, the cheaper blend is as
/// good as the slerp.
constexpr float closeEnough = 0.99f;

/// Inlined, as every bone of every animator asks for one each frame.
[[gnu::always_inline]] inline Quat rotationBetween(Quat from, Quat to, float fraction) {
    const float alignment = dot(from, to);
    if (std::abs(alignment) < closeEnough) return slerp(from, to, fraction);

    // A quaternion and its negative are the same rotation. Flipping `to` when the two point apart
    // takes the shorter way round.
    const float a = 1 - fraction, b = fraction * sign(alignment);
    const Quat sum{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b};
    // A straight blend falls short of unit length: halfway at an alignment of 0.99 the squared
    // length is 0.995. Dividing by the length restores it.
    const float scale = 1 / std::sqrt(dot(sum, sum));
    return {sum.x * scale, sum.y * scale, sum.z * scale, sum.w * scale};
}

using Lanes = float __attribute__((vector_size(16)));
using Bits = int __attribute__((vector_size(16)));

/// Turns four rows of four into four columns, and back.
void transpose(Lanes& a, Lanes& b, Lanes& c, Lanes& d) {
    // Pairs are interleaved first, so `ab0` is a0 b0 a1 b1 and `cd0` is c0 d0 c1 d1. Joining their
    // lower halves then gives a0 b0 c0 d0.
    const Lanes ab0 = __builtin_shufflevector(a, b, 0, 4, 1, 5), ab1 = __builtin_shufflevector(a, b, 2, 6, 3, 7);
    const Lanes cd0 = __builtin_shufflevector(c, d, 0, 4, 1, 5), cd1 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    a = __builtin_shufflevector(ab0, cd0, 0, 1, 4, 5);
    b = __builtin_shufflevector(ab0, cd0, 2, 3, 6, 7);
    c = __builtin_shufflevector(ab1, cd1, 0, 1, 4, 5);
    d = __builtin_shufflevector(ab1, cd1, 2, 3, 6, 7);
}

/// `rotationBetween` for four pairs at once, each lane with the same operations in the same order, and so the same
/// bits. False, leaving `into` alone, when one of the four turns too far for the cheaper blend.
bool fourRotationsBetween(const Quat* from, const Quat* to, float fraction, Quat* into) {
    const auto load = [](const Quat& rotation) { return Lanes{rotation.x, rotation.y, rotation.z, rotation.w}; };
    Lanes fromX = load(from[0]), fromY = load(from[1]), fromZ = load(from[2]), fromW = load(from[3]);
    Lanes toX = load(to[0]), toY = load(to[1]), toZ = load(to[2]), toW = load(to[3]);
    // From here `fromX` holds the x of all four rotations, and likewise for the others, so one
    // operation serves four pairs.
    transpose(fromX, fromY, fromZ, fromW);
    transpose(toX, toY, toZ, toW);

    const Lanes alignment = fromX * toX + fromY * toY + fromZ * toZ + fromW * toW;
    const Bits tooFar = (alignment < 0 ? -alignment : alignment) < closeEnough;
    // A lane of the comparison is all ones where it holds and zero elsewhere, so the result is
    // nonzero if any pair is too far apart.
    if (tooFar[0] | tooFar[1] | tooFar[2] | tooFar[3]) return false;

    const float a = 1 - fraction;
    // Stands in for `sign`. An alignment of exactly zero cannot get this far, so its choice here
    // does not matter.
    const Lanes b = fraction * (alignment >= 0 ? Lanes{} + 1 : Lanes{} - 1);
    Lanes x = fromX * a + toX * b, y = fromY * a + toY * b, z = fromZ * a + toZ * b, w = fromW * a + toW * b;
    const Lanes size = x * x + y * y + z * z + w * w;
    const Lanes scale = 1 / Lanes{std::sqrt(size[0]), std::sqrt(size[1]), std::sqrt(size[2]), std::sqrt(size[3])};
    x *= scale;
    y *= scale;
    z *= scale;
    w *= scale;
    transpose(x, y, z, w);
    for (const Lanes rotation : {x, y, z, w}) *into++ = {rotation[0], rotation[1], rotation[2], rotation[3]};
    return true;
}

// Shapes the way from one key to the next. At t = 0.25, Smooth gives 0.156, In 0.0625 and Out
// 0.4375, while Step holds the earlier key until t reaches 1.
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
    // Finiteness is tested ahead of the order, as comparisons with a value that is not a number
    // would say nothing about sorting. Equal times pass, and so does a track without keys, which
    // counts as ending at 0.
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
    // Unlike the node tracks, an empty list is refused, because `PropertyTrack::at` reads the last
    // key unconditionally.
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

// One fraction serves every pair, so the pairs must come from the same moment between keys. `from`
// and `to` need at least as many entries as `into`.
void RotationKeys::betweenEach(std::span<const Quat> from, std::span<const Quat> to, float fraction,
                               std::span<Quat> into) {
    constexpr std::size_t lanes = 4;
    std::size_t index = 0;
    for (; index + lanes <= into.size(); index += lanes) {
        // A single wide turn sends its whole group of four through the one-by-one blend. Ten
        // rotations make two groups, and the last two go through the loop below.
        if (fourRotationsBetween(&from[index], &to[index], fraction, &into[index])) continue;
        for (std::size_t lane = index; lane < index + lanes; ++lane)
            into[lane] = rotationBetween(from[lane], to[lane], fraction);
    }
    for (; index < into.size(); ++index) into[index] = rotationBetween(from[index], to[index], fraction);
}

std::array<float, 4> PropertyTrack::at(float time) const {
    // The first key after the time, negative if there is none. With keys at 0, 1 and 2, time 1.5
    // finds key 2 and blends from key 1. Before the first key or after the last, both ends are the
    // same key.
    const int later = keys.indexWhere([&](const List<float>& key) { return key[0] > time; });
    const List<float>& to = later < 0 ? keys.back() : keys[later];
    const List<float>& from = later <= 0 ? to : keys[later - 1];
    const float t = eased(ease, inverseLerp(from[0], to[0], time));

    // A colour given without its alpha is opaque.
    const auto number = [](const List<float>& key, int axis) {
        // Element 0 is the time. A lone number fills all four axes; otherwise missing ones are 0,
        // except the fourth, which is 1.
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
    // A length that is absent, negative or not a number gives way to the latest key or event. This
    // must come before the events are clamped to it.
    if (!(length > 0)) length = end;
    if (!std::isfinite(length)) throw Error("A clip cannot be endless.");

    for (ClipEvent& event : events) event.time = event.time > 0 ? std::min(event.time, length) : 0;
    // Stable, so events at the same moment, including those just clamped to the end, keep their
    // given order.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    // Two extensions are stripped, so "run.clip.json" becomes "run".
    if (name.empty()) name = std::filesystem::path(assetPath).stem().stem().string();
}

}  // namespace engine
