#pragma once

#include <string>
#include <vector>

#include "tools/Art/Maths.h"

namespace art {

/// ASCII text as the rectangles of a tiny block font, one unit thick, with y downwards.
struct Lettering {
    static constexpr float capitalHeight = 7;

    struct Stroke {
        vec2 low;
        vec2 high;
    };

    explicit Lettering(std::string text);

    std::vector<Stroke> strokes;
    vec2 size{0};
};

}  // namespace art
