#pragma once

#include "tools/Art/Source/Value.h"

namespace art {

/// A number that changes over a sound: one number, a list spread evenly over its length, or a map from seconds.
class Sweep {
public:
    enum class Scale {
        Linear,
        Hertz,  ///< Moves by even ratios, as the ear hears it.
    };

    Sweep(const Value& source, float length, Scale scale);
    /// The key of `item`, or else the constant.
    Sweep(const Value& item, std::string_view key, float fallback, float length, Scale scale = Scale::Linear);

    float operator()(float time) const;

private:
    std::vector<vec2> points;
    Scale scale;
};

/// Reads a number, and refuses one outside the range.
float numberWithin(const Value& value, float lowest, float highest);
float numberWithin(const Value& item, std::string_view key, float fallback, float lowest, float highest);

}  // namespace art
