#include "game/shooter/UI/SeeThroughOverFoes.h"

#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Search.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/Visual.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetGroup.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater::UI {

namespace {

/// Below this a picture or a text shows nothing over the view, as the clear disc that catches the stick's finger.
constexpr float faintest = 0.05f;

void grow(std::optional<Rect>& bounds, Rect rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    bounds = bounds ? bounds->joinedWith(rect) : rect;
}

Rect screenRectOf(const Widget& widget) {
    const Rect local = widget.rect();
    const Vec2 corners[] = {widget.localToScreen(local.min()), widget.localToScreen(local.max()),
                            widget.localToScreen({local.x, local.y + local.height}),
                            widget.localToScreen({local.x + local.width, local.y})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// What the widget draws over the view: its pictures and texts, and the key written by it, but not the clear area
/// round a stick or a button that only catches fingers.
std::optional<Rect> drawnRectOf(const Widget& widget) {
    std::optional<Rect> bounds;
    for (const Ref<Visual> visual : widget.getComponentsInChildren<Visual>())
        if (visual->isActiveAndEnabled() && visual->color.a >= faintest) grow(bounds, screenRectOf(visual->widget()));
    for (const Ref<KeyBinding> binding : widget.getComponentsInChildren<KeyBinding>())
        if (binding->isActiveAndEnabled()) grow(bounds, binding->hintScreenRect());
    return bounds;
}

/// What the unit's body and gear show, each as an upright figure of its box's height and its wider half-width turned
/// to the camera: a box's corners would reach out past a figure seen from the side.
std::optional<Rect> drawnRectOf(const CombatUnit& unit, const Camera& camera) {
    std::optional<Rect> bounds;
    const Vec3 right = camera.transform().right();
    for (const Ref<Renderer> renderer : unit.getComponentsInChildren<Renderer>()) {
        // Blood and trails are left out: they fly wide of the body and go in a moment.
        if (!renderer->isActiveAndEnabled() || renderer->shownShare <= 0) continue;
        if (!dynamic_cast<const MeshRenderer*>(renderer.get()) &&
            !dynamic_cast<const SkinnedMeshRenderer*>(renderer.get()))
            continue;
        const Bounds box = renderer->bounds();
        const float halfWidth = std::max(box.extents.x, box.extents.z);
        for (const float across : {-halfWidth, halfWidth}) {
            for (const float up : {-box.extents.y, box.extents.y}) {
                const Vec3 pixel = camera.worldToScreen(box.center + right * across + Vec3::up * up);
                if (pixel.z > camera.nearClip) grow(bounds, {pixel.x, pixel.y, 0.001f, 0.001f});
            }
        }
    }
    return bounds;
}

}  // namespace

void SeeThroughOverFoes::onStart() {
    for (const Ref<Widget>& widget : widgets) {
        if (!widget) continue;
        Ref<WidgetGroup> group = widget->getComponent<WidgetGroup>();
        if (!group) group = widget->object().addComponent<WidgetGroup>();
        faded.add({widget, group});
    }
}

void SeeThroughOverFoes::onLateUpdate() {
    if (Time::real() - foundAt >= lookAgain) findFoes();
    const Ref<Camera> camera = Camera::main();
    const List<Rect> shownFoes = camera ? foeRects(*camera) : List<Rect>{};
    const float step = (1 - seeThroughAlpha) / std::max(fadeTime, 0.001f) * Time::realDelta();
    for (Faded& entry : faded) {
        if (!entry.widget || !entry.group) continue;
        const std::optional<Rect> drawn =
            entry.widget->isActiveAndEnabled() ? drawnRectOf(*entry.widget) : std::nullopt;
        const bool overFoe = drawn && std::ranges::any_of(shownFoes, [&](Rect foe) { return foe.overlaps(*drawn); });
        const float target = overFoe ? seeThroughAlpha : 1.0f;
        // A hidden one is set at once, lest it come back half faded over a foe that has long gone.
        entry.group->setAlpha(drawn ? moveTowards(entry.group->alpha, target, step) : target);
    }
}

void SeeThroughOverFoes::findFoes() {
    foundAt = Time::real();
    foes.clear();
    for (const Ref<CombatUnit> unit : findComponents<CombatUnit>())
        if (unit->npcBehaviour()) foes.add(unit);
}

List<Rect> SeeThroughOverFoes::foeRects(const Camera& camera) const {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    if (!player || !player->isActiveAndEnabled()) return {};
    const Ref<CombatUnit> own = player->getComponent<CombatUnit>();
    if (!own) return {};
    List<Rect> rects;
    for (const Ref<CombatUnit>& unit : foes) {
        if (!unit || !unit->isActiveAndEnabled() || unit->IsDeath() || !unit->IsEnemy(own)) continue;
        if (const std::optional<Rect> rect = drawnRectOf(*unit, camera)) rects.add(*rect);
    }
    return rects;
}

}  // namespace Brackwater::UI
