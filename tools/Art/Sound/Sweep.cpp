/*
 * Turns one number, a list or a map into points in order of time, and reads values between them.
 * The range-checked number readers serve the other sound code too.
 */
#include "tools/Art/Sound/Sweep.h"

#include "tools/Art/Sound/Signal.h"

namespace art {

Sweep::Sweep(const Value& source, float length, Scale scale) : scale(scale) {
    const auto read = [&](const Value& value) {
        // Ratios need values above 0, and the upper limit of 19845 Hz stays below half the sample
        // rate.
        return scale == Scale::Hertz ? numberWithin(value, 1, sampleRate * 0.45f) : value.number();
    };
    if (source.isMap()) {
        for (const auto& [time, value] : source.entries()) points.emplace_back(time.number(), read(value));
    } else {
        const std::vector<Value> values = source.oneOrMany();
        // Three values over 2 seconds lie at 0, 1 and 2. The lower bound of 1 keeps a single value
        // from dividing by zero.
        const float step = length / std::max<float>(1, values.size() - 1);
        for (const Value& value : values) points.emplace_back(step * points.size(), read(value));
    }
    // Equal times pass, and make the value jump.
    if (points.empty() || !std::ranges::is_sorted(points, {}, [](vec2 point) { return point.x; }))
        source.fail("expected numbers in rising order of time");
}

Sweep::Sweep(const Value& item, std::string_view key, float fallback, float length, Scale scale)
    : Sweep(item.find(key).value_or(Value(fallback)), length, scale) {}

float Sweep::operator()(float time) const {
    const auto next = std::ranges::upper_bound(points, time, {}, [](vec2 point) { return point.x; });
    // Outside the points, the nearest end value holds.
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;

    const vec2 from = next[-1], to = *next;
    // `upper_bound` puts `to` strictly later than `time` and `from` no later, so the divisor is
    // above 0.
    const float t = (time - from.x) / (to.x - from.x);
    // Halfway from 100 to 400, the Hertz scale gives 200 and the linear one 250.
    return scale == Scale::Hertz ? from.y * std::pow(to.y / from.y, t) : glm::mix(from.y, to.y, t);
}

float numberWithin(const Value& value, float lowest, float highest) {
    const float number = value.number();
    if (number < lowest || number > highest)
        value.fail(fmt::format("expected a number from {} to {}", lowest, highest));
    return number;
}

float numberWithin(const Value& item, std::string_view key, float fallback, float lowest, float highest) {
    // The fallback is returned without a range check.
    const std::optional<Value> value = item.find(key);
    return value ? numberWithin(*value, lowest, highest) : fallback;
}

}  // namespace art
