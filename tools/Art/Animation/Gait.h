#pragma once

#include "tools/Art/Source/Value.h"

namespace art {

/// The path of two feet that carry a body at a steady speed. A planted foot moves with the ground, so it never slides.
/// One clip is one cycle, which starts as the first foot lands.
class Gait {
public:
    struct Step {
        Frame ankle;
        float toeBend;  ///< Degrees of pitch that keep the toes on the ground.
        bool planted;
    };

    Gait(const Value& settings, float cycleLength);

    /// 0 or 1 for the nodes that are this gait's feet.
    std::optional<int> footIndex(std::string_view node) const;
    /// `standing` is the ankle of the foot set flat under the body; `ball` is where it bends, seen from the ankle.
    Step step(int foot, float phase, const Frame& standing, vec3 ball) const;

private:
    struct Swing {
        float advance;  ///< Metres ahead of the standing place.
        float height;
        float pitch;  ///< Degrees; positive lifts the heel.
        float toeShare;  ///< How much of the pitch the toes undo.
    };

    Swing onGround(float share) const;
    Swing inAir(float share) const;

    std::array<std::string, 2> feet;
    vec3 direction;
    float contact;  ///< Share of the cycle for which a foot is planted.
    float stagger;  ///< Share of the cycle by which the second foot lands later.
    float stride;  ///< Metres that the ground moves meanwhile.
    vec2 lift;  ///< Metres, for each foot.
    float kick;  ///< From 0 to 1: how early in its swing a foot is highest.
    vec2 roll;  ///< Degrees of pitch on landing and on leaving.
    float heel;  ///< Metres behind the ankle.
};

}  // namespace art
