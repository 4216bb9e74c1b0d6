#pragma once

#include <optional>

#include "engine/Ui/Visual.h"

namespace engine {

class Texture;

/// The way in which a picture grows with its `fill`.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Shows a sprite or, without one, a smooth shape: a box with round corners, a disc or a ring. Either can be filled
/// in part, for bars and dials.
class Picture : public Visual {
public:
    Shared<Texture> sprite;  ///< Tinted by `color`.
    Vec4 border;  ///< Pixels of the sprite that do not stretch: left, top, right, bottom.
    float borderScale = 1;  ///< Canvas units for each of those pixels.
    bool keepAspect = false;  ///< Fits the sprite into the rectangle instead of stretching it.

    float fill = 1;  ///< The part that is shown, in [0, 1].
    FillDirection fillDirection = FillDirection::Right;
    float fillStart = 0;  ///< Degrees clockwise from the top at which a radial fill begins.

    // The shape, in canvas units.
    float radius = 0;  ///< Of the corners.
    bool round = false;  ///< The largest radius that fits: a disc or a pill. Pointers miss the corners.
    float ring = 0;  ///< Above 0, only a band this wide along the edge is drawn.
    float blur = 0;  ///< How far its edges fade to either side, as a glow's do.
    std::optional<Color> gradient;  ///< Multiplies `color` at the bottom, fading to nothing at the top.
    float outline = 0;  ///< Width of a line inside the edge.
    Color outlineColor = Color::white;

    Color shadow = Color::clear;
    Vec2 shadowOffset{0, -3};
    float shadowBlur = 6;  ///< Shapes only.

    void setSprite(Shared<Texture> image) { sprite = std::move(image); }
    void setFill(float part) { fill = clamp01(part); }
    float cornerRadius(Rect rect) const;

    void paint(WidgetPainter& painter, Rect rect) override;
    bool isHitAt(Vec2 point, Rect rect) const override;

private:
    void paintFilled(WidgetPainter& painter, Rect rect) const;
    void paintWhole(WidgetPainter& painter, Rect rect) const;
    void paintShape(WidgetPainter& painter, Rect rect) const;
    void paintSprite(WidgetPainter& painter, Rect rect, Color tint) const;
};

}  // namespace engine
