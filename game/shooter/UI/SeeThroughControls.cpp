#include "game/shooter/UI/SeeThroughControls.h"

#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Search.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/Visual.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetGroup.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Health/FirstAidKit.h"
#include "game/shooter/Inventory/InventoryWeaponUp.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/UI/FigureOnScreen.h"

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

}  // namespace

void SeeThroughControls::onStart() {
    for (const Ref<Widget>& widget : widgets) {
        if (!widget) continue;
        Ref<WidgetGroup> group = widget->getComponent<WidgetGroup>();
        if (!group) group = widget->object().addComponent<WidgetGroup>();
        faded.add({widget, group});
    }
}

void SeeThroughControls::onLateUpdate() {
    if (Time::real() - foundAt >= lookAgain) findSights();
    const Ref<Camera> camera = Camera::main();
    const List<Rect> sights = camera ? sightRects(*camera) : List<Rect>{};
    const float step = (1 - seeThroughAlpha) / std::max(fadeTime, 0.001f) * Time::realDelta();
    for (Faded& entry : faded) {
        if (!entry.widget || !entry.group) continue;
        const std::optional<Rect> drawn =
            entry.widget->isActiveAndEnabled() ? drawnRectOf(*entry.widget) : std::nullopt;
        const bool over = drawn && std::ranges::any_of(sights, [&](Rect sight) { return sight.overlaps(*drawn); });
        const float target = over ? seeThroughAlpha : 1.0f;
        // A hidden one is set at once, lest it come back half faded over a foe that has long gone.
        entry.group->setAlpha(drawn ? moveTowards(entry.group->alpha, target, step) : target);
    }
}

void SeeThroughControls::findSights() {
    foundAt = Time::real();
    units.clear();
    for (const Ref<CombatUnit> unit : findComponents<CombatUnit>())
        if (unit->npcBehaviour()) units.add(unit);
    pickups.clear();
    for (const Ref<FirstAidKit> kit : findComponents<FirstAidKit>()) pickups.add(kit);
    for (const Ref<InventoryWeaponUp> stand : findComponents<InventoryWeaponUp>()) pickups.add(stand);
}

List<Rect> SeeThroughControls::sightRects(const Camera& camera) const {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    if (!player || !player->isActiveAndEnabled()) return {};
    const Ref<CombatUnit> own = player->getComponent<CombatUnit>();
    List<Rect> rects;
    // Foes and friends alike: the one must be seen to be fought, the other lest he be shot.
    for (const Ref<CombatUnit>& unit : units) {
        if (!unit || unit == own || !unit->isActiveAndEnabled() || unit->IsDeath()) continue;
        if (const std::optional<Rect> rect = figureOnScreen(*unit, camera)) rects.add(*rect);
    }
    for (const Ref<Component>& pickup : pickups) {
        if (!pickup || !pickup->isActiveAndEnabled()) continue;
        if (const std::optional<Rect> rect = figureOnScreen(*pickup, camera)) rects.add(*rect);
    }
    return rects;
}

}  // namespace Brackwater::UI
