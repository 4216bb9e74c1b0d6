/*
 * Turns the movements and presses of one pointer into hooks on scene objects. `moveTo` updates the
 * hovered object and feeds a drag, `press` fixes which objects get the press and the drag, and
 * `release` and `cancel` both end in `finish`. Endings for objects that are inactive at that
 * moment wait in a shared list until `settleReleases` delivers them. A second shared table records
 * what each pointer id is pressing.
 */
#include "engine/Ui/Pointer.h"

#include "engine/Core/Options.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Control.h"
#include "engine/Ui/PointerCallbacks.h"

namespace engine {

namespace {

constexpr HookSet pressHooks = hookSet(Hook::PointerDown, Hook::PointerUp, Hook::PointerClick);
constexpr HookSet dragHooks = hookSet(Hook::BeginDrag, Hook::Drag, Hook::EndDrag);
/// Inches that a press must move before a drag takes it away from a button.
constexpr float dragThreshold = 0.06f;

struct OwedHook {
    Ref<SceneObject> target;
    Hook hook;
    PointerEvent event;
};

List<OwedHook> owed;
/// What each pointer's press under way went down on, by pointer id. Pointers kept in statics go at exit, in no set
/// order with this, so it is never freed.
std::map<int, Ref<SceneObject>>& pressesUnderWay = *new std::map<int, Ref<SceneObject>>;
const StateReset reset([] {
    owed.clear();
    pressesUnderWay.clear();
});

// Some active and enabled component must want one of the hooks. Callback components count by what
// is bound to them, others by what their type overrides.
bool listens(const SceneObject& object, HookSet hooks) {
    return object.listensTo(hooks) && std::ranges::any_of(object.componentsView(), [&](const auto& part) {
               const Component& component = *part;
               const auto* callbacks = dynamic_cast<const PointerCallbacks*>(&component);
               return component.isActiveAndEnabled() &&
                      ((callbacks ? callbacks->boundHooks() : overriddenHooks(typeid(component))) & hooks) != 0;
           });
}

Ref<SceneObject> parentOf(const SceneObject& object) {
    const Ref<Transform> parent = object.transform().parent();
    return parent ? &parent->object() : nullptr;
}

// The search starts at the object itself and climbs through its parents. It gives null if none
// listens.
Ref<SceneObject> nearestListener(Ref<SceneObject> object, HookSet hooks) {
    while (object && !listens(*object, hooks)) object = parentOf(*object);
    return object;
}

}  // namespace

Pointer::Pointer(int id, PointerButton button) : event{.pointerId = id, .button = button} {}

Pointer::~Pointer() {
    if (down) pressesUnderWay.erase(event.pointerId);
}

void Pointer::moveTo(Vec2 position, Vec2 delta, Ref<SceneObject> over) {
    event.position = position;
    event.delta = delta;
    hover(over);
    // The drag comes last, so that its hooks see the new position and hovered object.
    if (down && delta != Vec2::zero) drag();
}

void Pointer::press(int clickCount) {
    // Ends a press still under way, so that its target gets its PointerUp before a new
    // PointerDown.
    cancel();
    down = true;
    event.clickCount = clickCount;
    event.pressPosition = event.position;
    event.pressed = nearestListener(event.hovered, pressHooks);
    // Sought apart from the press: on a button inside a draggable list, the button gets the press
    // and the list the drag.
    event.dragged = nearestListener(event.hovered, dragHooks);
    // Recorded before PointerDown is sent, so that `isPressing` already holds inside that hook.
    if (event.pressed) pressesUnderWay[event.pointerId] = event.pressed;
    send(event.pressed, Hook::PointerDown);
}

void Pointer::release() {
    finish(true);
}

void Pointer::cancel() {
    finish(false);
}

void Pointer::leave() {
    // A press under way goes on, but released out here it finds no listener and does not click.
    hover(nullptr);
}

void Pointer::scroll(Vec2 notches) {
    event.scroll = notches;
    send(nearestListener(event.hovered, hookSet(Hook::Scroll)), Hook::Scroll);
    // Cleared so that later hooks do not carry an old scroll along.
    event.scroll = {};
}

void Pointer::passToSuccessor() {
    // Only a press whose target has become inactive, and that has not turned into a drag, is
    // handed on.
    if (!down || event.dragging || !event.pressed || event.pressed->isActiveInHierarchy()) return;

    const Ref<SceneObject> successor = nearestListener(event.hovered, pressHooks);
    const Ref<Control> control = successor ? successor->getComponent<Control>() : nullptr;
    if (!control || !control->takesHeldFinger || !control->isActiveAndEnabled() || !control->isUsable()) return;
    // The hidden one hears of the release once it is back, as after any press that ended while it was away.
    press(event.clickCount);
}

void Pointer::settleReleases() {
    // Taking the list out first lets hooks add new debts while this loop runs. Debts to targets
    // that are gone are dropped, and those to targets still inactive are put back.
    for (OwedHook& debt : std::exchange(owed, {})) {
        if (!debt.target) continue;

        if (debt.target->isActiveInHierarchy())
            Hooks::pointer(*debt.target, debt.hook, debt.event);
        else
            owed.add(debt);
    }
}

bool Pointer::isPressing(const SceneObject& target, int pointerId) {
    const auto found = pressesUnderWay.find(pointerId);
    return found != pressesUnderWay.end() && found->second == target;
}

void Pointer::hover(Ref<SceneObject> over) {
    event.hovered = over;
    // The left button hovers for the whole mouse.
    if (event.button != PointerButton::Left || (entered.empty() ? !over : over && entered.front() == over)) return;

    List<Ref<SceneObject>> chain;
    for (Ref<SceneObject> object = over; object; object = parentOf(*object)) chain.add(object);
    // Stored before any hook is sent. Moving from one child to its sibling sends an exit to the
    // first and an enter to the second, while their common parents hear nothing.
    const List<Ref<SceneObject>> before = std::exchange(entered, chain);
    for (const Ref<SceneObject> object : before)
        if (!chain.contains(object)) send(object, Hook::PointerExit);
    for (const Ref<SceneObject> object : chain)
        if (!before.contains(object)) send(object, Hook::PointerEnter);
}

void Pointer::drag() {
    if (!event.dragged) return;

    if (!event.dragging) {
        // Sticks and look pads take both the press and the drag, and must feel the first pixel.
        const bool takesPressAway = event.pressed && event.pressed != event.dragged;
        // Measured from where the press began, so slow movement adds up: at 300 dots per inch the
        // drag starts 18 away.
        if (takesPressAway && distance(event.position, event.pressPosition) < dragThreshold * options().dotsPerInch)
            return;

        event.dragging = true;
        if (takesPressAway) {
            // From here on the press is over for its target: `isPressing` is false, and with
            // `pressed` empty the release cannot click.
            pressesUnderWay.erase(event.pointerId);
            sendEnding(std::exchange(event.pressed, nullptr), Hook::PointerUp);
        }
        send(event.dragged, Hook::BeginDrag);
    }
    send(event.dragged, Hook::Drag);
}

void Pointer::finish(bool completed) {
    // Makes a second ending harmless, also one called from a hook sent below.
    if (!std::exchange(down, false)) return;
    pressesUnderWay.erase(event.pointerId);

    // Decided before PointerUp is sent, since that hook may change the scene. Releasing over
    // another child of the same button still clicks, as both lead to the same listener.
    const bool clicks = completed && event.pressed && event.pressed == nearestListener(event.hovered, pressHooks);
    sendEnding(event.pressed, Hook::PointerUp);
    if (clicks) send(event.pressed, Hook::PointerClick);
    if (event.dragging) {
        // Drop comes before EndDrag, and a cancelled drag gets only EndDrag.
        if (completed) send(nearestListener(event.hovered, hookSet(Hook::Drop)), Hook::Drop);
        sendEnding(event.dragged, Hook::EndDrag);
    }
    // Cleared last, so that the ending hooks still carry what was pressed and dragged.
    event.dragging = false;
    event.pressed = event.dragged = nullptr;
}

void Pointer::send(Ref<SceneObject> target, Hook hook) {
    if (!target) return;

    // The hook gets a copy, so changes to it do not reach the pointer's own state.
    PointerEvent copy = event;
    Hooks::pointer(*target, hook, copy);
}

void Pointer::sendEnding(Ref<SceneObject> target, Hook hook) {
    // The debt keeps the event as it was at the ending, not as it is when the target returns.
    if (target && !target->isActiveInHierarchy())
        owed.add({target, hook, event});
    else
        send(target, hook);
}

}  // namespace engine
