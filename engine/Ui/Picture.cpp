/*
 * Paints a sprite or a shape in layers, shadow first, then body, then outline. `paint` settles the
 * rectangle and whether the picture is partly filled. A partial fill does not change the geometry:
 * it paints the whole picture under cuts that hide the rest, so corners, rings and sprites keep
 * their form at each fill.
 */
#include "engine/Ui/Picture.h"

#include "engine/Ui/WidgetPainter.h"

namespace engine {

namespace {

constexpr float halfTurn = 180;

Rect shrunk(Rect rect, float by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

/// At right angles, clockwise, to the hand of a dial that stands at `degrees` from the top.
Vec2 clockwiseOf(float degrees) {
    // At 0 degrees this is (1, 0), to the right, and at 90 degrees (0, -1), downward.
    return {std::cos(degrees * degreesToRadians), -std::sin(degrees * degreesToRadians)};
}

Vec2 directionOf(FillDirection direction) {
    switch (direction) {
        case FillDirection::Left: return Vec2::left;
        case FillDirection::Up: return Vec2::up;
        case FillDirection::Down: return Vec2::down;
        default: return Vec2::right;
    }
}

}  // namespace

float Picture::cornerRadius(Rect rect) const {
    // Half the shorter side is the limit at which opposite corners meet: 20 for a box of 100 by
    // 40.
    const float largest = std::min(rect.width, rect.height) / 2;
    return round ? largest : clamp(radius, 0, largest);
}

void Picture::paint(WidgetPainter& painter, Rect rect) {
    // Written as a negation so that a NaN fill draws nothing either.
    if (color.a <= 0 || !(fill > 0)) return;

    // Fitted before filling, so that the fill is a part of the visible sprite and not of the empty
    // margin.
    if (sprite && keepAspect) rect = fitInside(rect, sprite->size());
    if (fill < 1)
        paintFilled(painter, rect);
    else
        paintWhole(painter, rect);
}

bool Picture::isHitAt(Vec2 point, Rect rect) const {
    return takesPointer && isInsideRoundBox(point, rect, round ? cornerRadius(rect) : 0);
}

void Picture::paintFilled(WidgetPainter& painter, Rect rect) const {
    if (fillDirection != FillDirection::Clockwise && fillDirection != FillDirection::CounterClockwise) {
        const WidgetPainter::Scope scope(painter);
        const Vec2 direction = directionOf(fillDirection);
        // The cut keeps the side that its second argument points to. Filling a width of 200 to the
        // right by 0.25 cuts 50 from the left edge and keeps what lies left of it.
        painter.cut(rect.center() + direction * rect.size() * (fill - 0.5f), -direction);
        return paintWhole(painter, rect);
    }

    // Two cuts make a wedge of at most half a turn.
    const float sweep = fill * 2 * halfTurn;
    // The wedges are always laid clockwise, so a counterclockwise fill starts early and ends at
    // `fillStart`: a quarter from 0 runs from -90 to 0.
    const float start = fillDirection == FillDirection::Clockwise ? fillStart : fillStart - sweep;
    // A fill of 0.75 sweeps 270 degrees, painted as wedges from 0 to 180 and from 180 to 270, each
    // in its own scope.
    for (float done = 0; done < sweep; done += halfTurn) {
        const WidgetPainter::Scope scope(painter);
        painter.cut(rect.center(), clockwiseOf(start + done));
        painter.cut(rect.center(), -clockwiseOf(start + std::min(done + halfTurn, sweep)));
        paintWhole(painter, rect);
    }
}

void Picture::paintWhole(WidgetPainter& painter, Rect rect) const {
    const Rect shifted{rect.x + shadowOffset.x, rect.y + shadowOffset.y, rect.width, rect.height};
    // The shadow fades along with the picture.
    const Color shade = shadow.withAlpha(shadow.a * color.a);
    if (sprite) {
        paintSprite(painter, shifted, shade);
        paintSprite(painter, rect, color);
    } else {
        painter.box({shifted, cornerRadius(rect), ring, shadowBlur}, shade);
        paintShape(painter, rect);
    }
}

void Picture::paintShape(WidgetPainter& painter, Rect rect) const {
    // Below an outline the body stops short of the edge, where it would show as a fringe.
    const float inset = std::min(outline / 2, 0.5f / painter.density());
    const float corner = cornerRadius(rect);
    painter.box({shrunk(rect, inset), corner - inset, ring, blur}, color, color * gradient.value_or(Color::white));
    if (outline > 0) painter.box({rect, corner, outline}, outlineColor.withAlpha(outlineColor.a * color.a));
}

void Picture::paintSprite(WidgetPainter& painter, Rect rect, Color tint) const {
    if (border == Vec4())
        painter.sprite(sprite, rect, tint);
    else
        painter.slicedSprite(sprite, rect, tint, border, borderScale);
}

}  // namespace engine
