/*
 * Turns a scene object into the screen pixel where a player would press it, or throws an Error
 * that names the object and the obstacle. A widget is measured through its own rectangle and must
 * then be the first hit of a pointer raycast there. Other objects are projected through the main
 * camera.
 */
#include "tools/Playtest/Pointing.h"

#include "engine/Core/Options.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Pointers.h"
#include "engine/Ui/Widget.h"

namespace playtest {

using namespace engine;

namespace {

Vec2 pixelInWorld(const SceneObject& object) {
    if (!Camera::main()) throw Error("there is no main camera");
    const Vec3 point = Camera::main()->worldToScreen(object.transform().position());
    // The depth is tested before x and y are used, since a point behind the camera has no
    // meaningful pixel.
    if (point.z <= 0) throw Error(fmt::format("{} is behind the camera", object.path()));
    return {point.x, point.y};
}

void requireTopmost(const SceneObject& widget, Vec2 pixel) {
    const List<WidgetHit> hits = Pointers::raycast(pixel);
    if (hits.empty()) throw Error(fmt::format("{} does not take the pointer", widget.path()));
    // A hit on something inside the widget counts as the widget, so a label does not block its
    // button.
    if (!hits[0].object->transform().isWithin(widget.transform()))
        throw Error(fmt::format("the pointer meets {} instead of {}", hits[0].object->path(), widget.path()));
}

}  // namespace

Vec2 pixelOn(SceneObject& object, Vec2 part) {
    if (!object.isActiveInHierarchy()) throw Error(fmt::format("{} is not active", object.path()));

    const Ref<Widget> widget = object.getComponent<Widget>();
    // `part` scales each axis: a rectangle from (10, 20) of size (100, 40) gives (60, 40) for the
    // default (0.5, 0.5), before the conversion to the screen.
    const Vec2 pixel =
        widget ? widget->localToScreen(widget->rect().min() + widget->rect().size() * part) : pixelInWorld(object);
    const Rect screen{0, 0, static_cast<float>(options().width), static_cast<float>(options().height)};
    if (!screen.contains(pixel)) throw Error(fmt::format("{} is off the screen, at {}", object.path(), toText(pixel)));
    if (widget) requireTopmost(object, pixel);
    return pixel;
}

}  // namespace playtest
