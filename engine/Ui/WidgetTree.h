#pragma once

#include <optional>

#include "engine/Ui/Pointers.h"

// The two walks over a canvas: drawing it, and finding what lies under a pointer.
namespace engine {

class Canvas;
class WidgetPainter;
class Widget;

/// Null when the object has none.
Widget* widgetOn(const SceneObject& object);
/// Where the line of `ray` meets the plane z = 0 of a placement, in that plane; nothing when it is seen edge on.
std::optional<Vec2> pointInPlane(const Affine& placement, const Ray& ray);

/// The painter starts in the canvas's own space.
void paintCanvas(const Canvas& canvas, WidgetPainter& painter);
/// The topmost first.
List<WidgetHit> hitsOnCanvas(const Canvas& canvas, Vec2 pixel);

}  // namespace engine
