#include "engine/Ui/Pointers.h"

#include "engine/Input/Input.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CursorLock.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/Pointer.h"
#include "engine/Ui/WidgetTree.h"

namespace engine {

namespace {

constexpr float doubleClickTime = 0.35f;
constexpr float doubleClickPixels = 8;
/// The pointer that taps for fingers that a card held over, clear of the mouse's buttons and the bound keys.
constexpr int heldOverTapperId = PointerEvent::mouseId - 3;

struct MouseButton {
    Key key;
    Pointer pointer;
    float pressedAt = -infinity;
};

/// A finger that landed on a card before it could have been seen; see `holdOverUnseen`.
struct HeldOverFinger {
    int finger = 0;
    Vec2 landedAt;
    Vec2 position;
    bool lifted = false;
    double landedTime = 0;  ///< Real seconds.
    double heldFor = 0;  ///< Real seconds from landing to lifting, once lifted.
    /// Seconds, on the press clock, that it may count as held once lifted: what it did before the card could be seen.
    /// Unlimited for one over a button that works through cards.
    double countsFor = infinity;
};

/// A finger's way over a card that held it over, for once the card has gone: a tap, or a drag such as a turn of the
/// view.
struct Stroke {
    Vec2 from;
    Vec2 to;
    double heldFor = 0;  ///< Real seconds that the finger stayed down: a thumb on the stick walks that long.
};

struct State {
    std::map<int, Pointer> fingers;
    std::array<MouseButton, 3> mouse{{{Key::MouseLeft, Pointer(PointerEvent::mouseId)},
                                      {Key::MouseRight, Pointer(PointerEvent::mouseId - 1, PointerButton::Right)},
                                      {Key::MouseMiddle, Pointer(PointerEvent::mouseId - 2, PointerButton::Middle)}}};
    List<int> overWidgets;  ///< Pointer ids.
    List<Key> unclaimedPresses;  ///< Mouse buttons, in this frame.

    bool holdingOver = false;  ///< Until the card has gone, also once it has been destroyed.
    Ref<SceneObject> unseenCard;
    double unseenUntil = -1;  ///< On the press clock.
    List<HeldOverFinger> heldOver;
    List<Stroke> owedStrokes;  ///< Of held-over fingers that were lifted, the oldest first.
    List<int> cancelledFingers;  ///< Fingers whose presses a card ended; see `resumeHeld`.
    List<int> onCardButtons;  ///< Fingers down on a button of the card as it went, such as its skip button.
    bool resumingFingers = false;
    Pointer tapper{heldOverTapperId};
    double tapperUpAt = 0;  ///< Real seconds.
};

State state;

Ref<SceneObject> topmostAt(Vec2 pixel) {
    const List<WidgetHit> hits = Pointers::raycast(pixel);
    return hits.empty() ? nullptr : hits.front().object;
}

bool landsUnseen(Ref<SceneObject> over) {
    return over && state.holdingOver && state.unseenCard && KeyBinding::pressClock() <= state.unseenUntil &&
           over->transform().isWithin(state.unseenCard->transform());
}

/// A finger that lands on the card over a button that works through it; see `Button::worksThroughCards`.
bool landsOverButtonBelow(Ref<SceneObject> over, Vec2 pixel) {
    if (!over || !state.holdingOver || !state.unseenCard) return false;
    const Ref<Transform> card = state.unseenCard->transform();
    if (!over->transform().isWithin(card)) return false;
    for (const WidgetHit& hit : Pointers::raycast(pixel)) {
        if (hit.object->transform().isWithin(card)) continue;
        const Ref<Button> button = hit.object->transform().getComponentInParent<Button>();
        return button && button->worksThroughCards && button->isActiveAndEnabled();
    }
    return false;
}

HeldOverFinger* heldOverFinger(int finger) {
    const int index = state.heldOver.indexWhere([&](const HeldOverFinger& held) { return held.finger == finger; });
    return index < 0 ? nullptr : &state.heldOver[index];
}

void followHeldOver(const Touch& touch) {
    HeldOverFinger* held = heldOverFinger(touch.finger);
    if (!held || held->lifted) return;
    held->position = touch.position;
    held->lifted = touch.phase == TouchPhase::Ended;
    // A thumb that rested on the card long after it could be seen has given no more than it had by then.
    if (held->lifted) held->heldFor = std::min(Time::preciseReal() - held->landedTime, held->countsFor);
    // A finger that the system took away meant nothing.
    if (touch.phase == TouchPhase::Cancelled)
        state.heldOver.removeWhere([&](const HeldOverFinger& entry) { return entry.finger == touch.finger; });
}

void followTouch(const Touch& touch) {
    Pointer& finger = state.fingers.try_emplace(touch.finger, touch.finger).first->second;
    const Ref<SceneObject> over = topmostAt(touch.position);
    if (over) state.overWidgets.add(touch.finger);

    finger.moveTo(touch.position, touch.delta, over);
    if (touch.phase == TouchPhase::Began) {
        if (const bool unseen = landsUnseen(over); unseen || landsOverButtonBelow(over, touch.position))
            state.heldOver.add({.finger = touch.finger,
                                .landedAt = touch.position,
                                .position = touch.position,
                                .landedTime = Time::preciseReal(),
                                .countsFor = unseen ? state.unseenUntil - KeyBinding::pressClock() : infinity});
        else
            finger.press(touch.tapCount);
    } else if (!touch.isOver())
        finger.passToSuccessor();
    followHeldOver(touch);
    if (touch.phase == TouchPhase::Ended) finger.release();
    if (touch.phase == TouchPhase::Cancelled) finger.cancel();
    if (!touch.isOver()) return;
    finger.leave();
    state.cancelledFingers.remove(touch.finger);
}

/// A touch device or a locked cursor points at nothing.
void followMouseAway() {
    for (MouseButton& button : state.mouse) {
        button.pointer.cancel();
        button.pointer.leave();
    }
}

void pressMouseButton(MouseButton& button) {
    const PointerEvent& last = button.pointer.state();
    const bool again = Time::real() - std::exchange(button.pressedAt, Time::real()) < doubleClickTime &&
                       distance(last.position, last.pressPosition) < doubleClickPixels;
    button.pointer.press(again ? last.clickCount + 1 : 1);
}

/// The mouse buttons that no pointer stands for: they never work a widget.
constexpr Key sideButtons[] = {Key::MouseBack, Key::MouseForward};

/// A press and its release may come in one frame, so a press is noted as it is dispatched.
void noteUnclaimed(Key button) {
    if (Input::wasPressed(button)) state.unclaimedPresses.add(button);
}

/// A held press whose widget went away before the release, as with a button of a menu that closed, worked nothing: it
/// is handed back, as if it had just come, for a bound key to take.
void handBackAbandonedPresses() {
    for (MouseButton& button : state.mouse) {
        const Ref<SceneObject> pressed = button.pointer.state().pressed;
        if (!button.pointer.isDown() || !pressed || pressed->isActiveInHierarchy()) continue;
        button.pointer.cancel();
        if (Input::isHeld(button.key)) state.unclaimedPresses.add(button.key);
    }
}

void followMouse() {
    if (Input::isTouchDevice()) return followMouseAway();
    handBackAbandonedPresses();
    for (const Key button : sideButtons) noteUnclaimed(button);
    if (Input::isCursorLocked()) {
        for (const MouseButton& button : state.mouse) noteUnclaimed(button.key);
        return followMouseAway();
    }

    const Vec2 position = Input::mousePosition();
    const Ref<SceneObject> over = topmostAt(position);
    for (MouseButton& button : state.mouse) {
        if (over) state.overWidgets.add(button.pointer.state().pointerId);

        button.pointer.moveTo(position, position - button.pointer.state().position, over);
        if (Input::wasPressed(button.key)) {
            pressMouseButton(button);
            if (!button.pointer.state().pressed) noteUnclaimed(button.key);
        }
        if (!Input::isHeld(button.key)) button.pointer.release();
    }
    if (Input::mouseScroll() != Vec2::zero) state.mouse.front().pointer.scroll(Input::mouseScroll());
}

/// Presses what lies where the stroke began, and drags it on to where the finger is now, in one frame, as a bound key
/// does: a look pad turns the view by the whole way.
void pressAlong(Pointer& finger, const Stroke& stroke) {
    finger.moveTo(stroke.from, {}, topmostAt(stroke.from));
    finger.press();
    if (stroke.to != stroke.from) finger.moveTo(stroke.to, stroke.to - stroke.from, topmostAt(stroke.to));
}

/// Once the card has gone, the fingers that it held over press what lies where they landed, and go the way that they
/// went over it; those that were lifted tap it or drag on it.
void releaseHeldOver() {
    if (!state.holdingOver || (state.unseenCard && state.unseenCard->isActiveInHierarchy())) return;
    state.holdingOver = false;
    for (const HeldOverFinger& held : std::exchange(state.heldOver, {})) {
        const Stroke stroke{held.landedAt, held.position, held.heldFor};
        if (held.lifted)
            state.owedStrokes.add(stroke);
        else
            pressAlong(state.fingers.at(held.finger), stroke);
    }
}

/// Down on the card that has gone, but not on one of its buttons: a finger that held its skip button as it went
/// meant that button alone, as a key that skipped it does.
bool landedOnCard(int id, const Pointer& finger) {
    const PointerEvent& now = finger.state();
    const auto there = [](const Ref<SceneObject>& widget) { return widget && widget->isActiveInHierarchy(); };
    return finger.isDown() && !there(now.pressed) && !there(now.dragged) && !state.onCardButtons.contains(id) &&
           !state.cancelledFingers.contains(id);
}

/// Once a card that ended their presses has gone, the fingers that are still down press again where they are, as a
/// thumb that never left the stick or the fire button means. So do those that came down on the card and stay down
/// when it goes, as a key that is still held acts at once: a thumb put on the stick while the card showed walks.
void resumeCancelledFingers() {
    if (!std::exchange(state.resumingFingers, false)) return;
    for (const Touch& touch : Input::touches()) {
        if (touch.isOver() || touch.phase == TouchPhase::Began) continue;
        Pointer& finger = state.fingers.at(touch.finger);
        const bool onCard = landedOnCard(touch.finger, finger);
        if (!onCard && (!state.cancelledFingers.contains(touch.finger) || finger.isDown())) continue;
        finger.cancel();
        finger.moveTo(touch.position, {}, topmostAt(touch.position));
        finger.press();
    }
    state.cancelledFingers.clear();
    state.onCardButtons.clear();
}

/// One stroke at a time: down and along in one frame, and up as long after as the finger stayed down, or in the next
/// frame: a tap stays a tap, and a thumb that pushed the stick for a second walks for a second.
void strokeOwed() {
    if (state.tapper.isDown()) {
        if (Time::preciseReal() < state.tapperUpAt) return;
        state.tapper.release();
        state.tapper.leave();
        return;
    }
    if (state.owedStrokes.empty()) return;
    const Stroke stroke = state.owedStrokes.front();
    state.owedStrokes.removeAt(0);
    pressAlong(state.tapper, stroke);
    state.tapperUpAt = Time::preciseReal() + stroke.heldFor;
}

void dispatch() {
    state.overWidgets.clear();
    state.unclaimedPresses.clear();
    CursorLock::applyAll();
    Pointer::settleReleases();
    releaseHeldOver();
    resumeCancelledFingers();
    strokeOwed();
    for (const Touch& touch : Input::touches()) followTouch(touch);
    followMouse();
    KeyBinding::driveAll();
    // A click may just have brought a hold button back, which must not act in this frame's update.
    Pointer::settleReleases();
}

const FrameStage stage(FramePhase::Pointer, dispatch);
const StateReset reset([] { state = {}; });

}  // namespace

List<WidgetHit> Pointers::raycast(Vec2 pixel) {
    struct Layer {
        std::tuple<bool, int, float, int> height;
        List<WidgetHit> hits;
    };
    std::vector<Layer> layers;
    for (const Ref<Canvas> canvas : Canvas::active()) {
        if ((canvas->mode == CanvasMode::World && !canvas->pointableInWorld) || !canvas->isOutermost()) continue;

        List<WidgetHit> hits = hitsOnCanvas(*canvas, pixel);
        if (hits.empty()) continue;

        const std::tuple height(canvas->isOverlay(), canvas->sortOrder, -hits.front().distance, canvas->instanceId());
        layers.push_back({height, std::move(hits)});
    }
    std::ranges::sort(layers, std::greater(), &Layer::height);

    List<WidgetHit> all;
    for (const Layer& layer : layers) all.insert(all.end(), layer.hits.begin(), layer.hits.end());
    return all;
}

bool Pointers::isOverWidget(Vec2 pixel) {
    return !raycast(pixel).empty();
}

bool Pointers::isPointerOverWidget(int pointerId) {
    return state.overWidgets.contains(pointerId);
}

bool Pointers::wasPressUnclaimed(Key button) {
    return state.unclaimedPresses.contains(button);
}

void Pointers::cancelPresses() {
    state.resumingFingers = false;
    for (auto& [id, finger] : state.fingers) {
        if (finger.isDown() && !state.cancelledFingers.contains(id)) state.cancelledFingers.add(id);
        finger.cancel();
    }
    for (MouseButton& button : state.mouse) button.pointer.cancel();
    state.tapper.cancel();
    state.owedStrokes.clear();
}

void Pointers::resumeHeld() {
    state.resumingFingers = true;
    // The card is gone from the screen but not yet destroyed: what its fingers press can still be told.
    state.onCardButtons.clear();
    for (const auto& [id, finger] : state.fingers)
        if (finger.isDown() && finger.state().pressed) state.onCardButtons.add(id);
}

void Pointers::holdOverUnseen(SceneObject& card) {
    state.holdingOver = true;
    state.unseenCard = &card;
    state.unseenUntil = KeyBinding::pressClock() + KeyBinding::unseenTime;
    state.heldOver.clear();
}

}  // namespace engine
