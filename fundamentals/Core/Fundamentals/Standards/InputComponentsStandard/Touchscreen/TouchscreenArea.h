#pragma once

#include <optional>

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Picks the finger that a touchscreen control follows: the first touch whose place on the screen lies within the
/// control's anchors, the lower and left edges included and the upper and right ones not. Other fingers are left to
/// other controls. It is asked once a physics step, so it remembers where every finger was at the last one.
class TouchscreenArea {
public:
    struct Contact {
        Vec2 position;  ///< Pixels from the lower left.
        Vec2 movement;  ///< Pixels since the last step.
        bool began = false;  ///< The finger came down since the last step.
    };

    /// `anchorMin` and `anchorMax` are parts of the screen's width and height.
    std::optional<Contact> find(Vec2 anchorMin, Vec2 anchorMax);

private:
    List<int> fingers;  ///< On the screen at the last step,
    List<Vec2> positions;  ///< and where.
};

}  // namespace Fundamentals
