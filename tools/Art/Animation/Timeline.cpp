/*
 * Finds the value of a clip between its keys. The key before the time is looked up, the key after
 * it decides the easing, and neighbours beyond the ends are made up by wrapping or clamping.
 * Rotations take the same path as four plain numbers and are normalized afterwards. There must be
 * at least one key, and keys must be sorted by time for the binary search.
 */
#include "tools/Art/Animation/Timeline.h"

namespace art {
namespace {

// Each curve leads from 0 to 1. Halfway, In gives 0.25 and Out 0.75.
float eased(Ease ease, float share) {
    switch (ease) {
        case Ease::Smooth: return glm::smoothstep(0.0f, 1.0f, share);
        case Ease::In: return share * share;
        case Ease::Out: return 1 - (1 - share) * (1 - share);
        case Ease::Step: return share < 1 ? 0 : 1;
        default: return share;
    }
}

/// The harmonic mean of two slopes, and 0 where they disagree: a curve with this tangent stays between its keys.
vec4 flowingSlope(vec4 before, vec4 after) {
    // Each component is taken by itself: slopes 1 and 3 give 1.5, while 1 and -3 give 0. The test
    // also keeps the sum from being zero.
    vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

int Timeline::keyAt(float time) const {
    // Of several keys at the same time, the last is found.
    return std::max(static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin()) - 1, 0);
}

vec4 Timeline::sample(const std::vector<vec4>& values, float time) const {
    // Keys beyond either end repeat the clip if it loops, and otherwise the end's value.
    const int count = static_cast<int>(keys.size());
    const auto slot = [&](int key) { return loop ? (key + 2 * count) % count : std::clamp(key, 0, count - 1); };
    // In a loop of 4 keys, key 5 is key 1 one `length` later. Without a loop, key 4 is key 3 moved
    // on by a quarter of `length`, so that the span does not become zero.
    const auto timeOf = [&](int key) { return keys[slot(key)].time + (key - slot(key)) * length / count; };
    const auto slopeAfter = [&](int key) {
        return (values[slot(key + 1)] - values[slot(key)]) / (timeOf(key + 1) - timeOf(key));
    };

    // Key -1 stands for the stretch before the first key, which in a loop comes from the last one.
    const int key = time < keys.front().time ? -1 : keyAt(time);
    const float span = timeOf(key + 1) - timeOf(key);
    const float share = glm::clamp((time - timeOf(key)) / span, 0.0f, 1.0f);
    const vec4 from = values[slot(key)], to = values[slot(key + 1)];
    const Ease ease = keys[slot(key + 1)].ease;
    if (ease != Ease::Flow) return from + (to - from) * eased(ease, share);

    const vec4 leaving = flowingSlope(slopeAfter(key - 1), slopeAfter(key));
    const vec4 arriving = flowingSlope(slopeAfter(key), slopeAfter(key + 1));
    // Together with the smooth step this makes a cubic Hermite curve. It vanishes at both keys, so
    // they are still met exactly.
    const vec4 bow = (leaving * (1 - share) - arriving * share) * span * share * (1 - share);
    return from + (to - from) * eased(Ease::Smooth, share) + bow;
}

quat Timeline::sample(const std::vector<quat>& rotations, float time) const {
    const quat near = rotations[keyAt(time)];
    std::vector<vec4> values;
    // A quaternion and its negative are the same rotation. Bringing all to the side of the nearby
    // key keeps opposite signs from cancelling out in the blend.
    for (const quat q : rotations) values.push_back(vec4(q.x, q.y, q.z, q.w) * (glm::dot(q, near) < 0 ? -1.0f : 1.0f));
    const vec4 mixed = sample(values, time);
    return glm::normalize(quat(mixed.w, vec3(mixed)));
}

}  // namespace art
