/*
 * Evaluates curves and gradients between keys, which must be sorted by time. Both handle empty
 * keys and times outside the range first, so that `keyAfter` finds a key with another before it.
 */
#include "engine/Core/Curve.h"

namespace engine {
namespace {

/// The index of the first key after `time`, which must lie between the first key and the last.
template <class Key>
int keyAfter(const List<Key>& keys, float time) {
    // The strict comparison passes over keys that share a time, so the chosen pair has a span
    // above zero.
    return keys.indexWhere([&](const Key& key) { return key.time > time; });
}

float hermite(const Curve::Key& from, const Curve::Key& to, float t) {
    // An infinite slope makes a step: the earlier value holds until the next key.
    if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) return from.value;
    const float span = to.time - from.time;
    const float rest = 1 - t;
    // Slopes are per unit of time, hence the factor `span`. From 0 to 1 over one unit with both
    // slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    return smoothStep(from.value, to.value, t) + t * rest * span * (rest * from.outSlope - t * to.inSlope);
}

}  // namespace

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = easeInOut(startTime, startValue, endTime, endValue);
    curve.straight = true;
    return curve;
}

Curve Curve::easeInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{Key{startTime, startValue}, Key{endTime, endValue}}};
}

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;

    const float start = keys.front().time;
    const float length = keys.back().time - start;
    if (wrap == Wrap::Loop) time = start + repeat(time - start, length);
    if (wrap == Wrap::PingPong) time = start + pingPong(time - start, length);
    // Written as a negation so that a NaN time also gives the first value.
    if (!(time > start)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    const int next = keyAfter(keys, time);
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float t = inverseLerp(from.time, to.time, time);
    return straight ? lerp(from.value, to.value, t) : hermite(from, to, t);
}

Color Gradient::evaluate(float time) const {
    if (keys.empty()) return Color::white;
    if (!(time > keys.front().time)) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;

    const int next = keyAfter(keys, time);
    return lerp(keys[next - 1].color, keys[next].color, inverseLerp(keys[next - 1].time, keys[next].time, time));
}

}  // namespace engine
