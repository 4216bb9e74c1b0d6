#include "game/ConstructObjects/OpenConstructPrefabDialogPanel.h"

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/LabelPlacement.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetTree.h"
#include "game/Utils/Pool/ObjectPool.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr float riseTime = 0.6f;
constexpr float flightTime = 0.2f;
constexpr float flightBulge = 150;  ///< Pixels to the right of the straight way.
constexpr float shakeTime = 0.5f;
constexpr float shakeStrength = 8;
constexpr float jumpHeight = 1.3f;
constexpr float jumpTime = 0.7f;
constexpr float effectLife = 2;

Rect screenRectOf(const Widget& widget) {
    const Rect local = widget.rect();
    const Vec2 low = widget.localToScreen(local.min());
    const Vec2 high = widget.localToScreen(local.max());
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

/// The part of the picture that the object's drawn boxes take; all of it when one of them reaches behind the eye.
std::optional<Rect> screenRectOf(const SceneObject& object, const Camera& view) {
    std::optional<Rect> taken;
    for (const Ref<Renderer>& renderer : object.getComponentsInChildren<Renderer>()) {
        if (!renderer->enabled()) continue;
        const Bounds box = renderer->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            const Vec3 pixel = view.worldToScreen(box.center + box.extents * sign);
            if (pixel.z <= 0) return Rect{-1e6f, -1e6f, 2e6f, 2e6f};
            const Rect point{pixel.x, pixel.y, 0, 0};
            taken = taken ? taken->joinedWith(point) : point;
        }
    }
    return taken;
}

float sharedArea(const Rect& a, const Rect& b) {
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

void OpenConstructPrefabDialogPanel::SetAction(std::function<void()> action) {
    if (!action) return;

    // A discovery that follows hard on another starts from the dialog's own place, and gets its full time.
    cancelCalls("Hide");
    animation.complete();

    _action = action;
    Animate();
    action();
    callLater("Hide", timeShow);
}

void OpenConstructPrefabDialogPanel::SetImage(Shared<Texture> texture) {
    rawImage->texture = texture;
}

void OpenConstructPrefabDialogPanel::SetText(const std::string& text) {
    dialogText->text = fmt::format("{}\n{}!", DIALOG, text);
}

void OpenConstructPrefabDialogPanel::SetFound(Ref<SceneObject> found) {
    _found = found;
}

void OpenConstructPrefabDialogPanel::Hide() {
    animation.complete();
    HideAnimate();
}

void OpenConstructPrefabDialogPanel::Animate() {
    object().setActive(true);
    // Weighed at its full size: the last flight to the counter left it shrunk to nothing.
    transform().setLocalScale(Vec3::one);
    StandClearOfFound();
    const Vec3 home = transform().position();
    transform().setLocalScale(Vec3::zero);
    transform().setPosition({home.x, 0, 0});
    animation = Tween(this)
                    .then(moveTo(transform(), home.withZ(0), riseTime, Ease::OutCubic))
                    .with(scaleTo(transform(), Vec3::one, riseTime, Ease::OutCubic))
                    .realTime();
}

void OpenConstructPrefabDialogPanel::HideAnimate() {
    transform().setLocalScale(Vec3::one);
    const Vec3 home = transform().position();
    const Vec3 goal = _target->position();
    animation = Tween(this)
                    .then(moveAlong(transform(), {(home + goal) / 2 + Vec3::right * flightBulge, goal}, flightTime))
                    .with(scaleTo(transform(), Vec3::zero, flightTime, Ease::OutCubic))
                    .call([this] { SpawnEffect(); })
                    .then(shakeRotation(_target, shakeTime, {shakeStrength}))
                    .with(jumpLocallyTo(_target, _target->localPosition(), jumpHeight, 1, jumpTime))
                    .onComplete([this, home] {
                        object().setActive(false);
                        transform().setPosition(home);
                    })
                    .realTime();
}

// The thing found is held at the crosshair, and a large one fills the middle of the picture: the dialog takes the
// first of its places that leaves it in sight, or else the one that covers the least of it. The places are free of
// the HUD only while nothing comes up there, as the boss's bar does at the top: one that would cover a widget that the
// screen shows is passed over, though not the last, which nothing else takes.
void OpenConstructPrefabDialogPanel::StandClearOfFound() {
    Widget* const widget = widgetOn(object());
    if (!widget) return;
    if (!authoredPlace) authoredPlace = widget->offset();
    widget->setOffset(*authoredPlace);
    const Ref<Camera> view = Camera::main();
    if (!view) return;
    const std::optional<Rect> found = _found ? screenRectOf(*_found, *view) : std::nullopt;

    const List<Rect> widgets = LabelPlacement::widgetRects(view->pixelRect(), {Ref<Transform>(transform())});
    const auto coversWidget = [&](const Rect& rect) {
        return std::ranges::any_of(widgets, [&](const Rect& other) { return rect.overlaps(other); });
    };
    List<Vec2> places{*authoredPlace};
    for (const Vec2& place : otherPlaces) places.add(place);
    Vec2 best = *authoredPlace;
    float leastCovered = std::numeric_limits<float>::infinity();
    for (int index = 0; index < places.count(); ++index) {
        const Vec2& place = places[index];
        widget->setOffset(place);
        const Rect rect = screenRectOf(*widget);
        if (index + 1 < places.count() && coversWidget(rect)) continue;
        const float covered = found ? sharedArea(rect, *found) : 0;
        if (covered < leastCovered) {
            leastCovered = covered;
            best = place;
        }
        if (covered == 0) break;
    }
    widget->setOffset(best);
}

void OpenConstructPrefabDialogPanel::SpawnEffect() {
    const Ref<SceneObject> effect = _pool->Get(_particleEffect, _targetEffect);
    effect->transform().setPosition(_targetEffect->position());
    effect->setActive(true);
    _pool->releaseLater(effect, effectLife);
}

}  // namespace Quillmark
