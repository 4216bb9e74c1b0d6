/*
 * Queues input events as functions and applies them in the Input stage of a frame, where they
 * become the shared state that the readers see. A change that cannot be shown yet, such as a
 * release in the frame of its press, answers false; it then goes back to the queue with the later
 * events of its source, while other sources carry on. On a touch device the left mouse button and
 * the motion of the mouse drive a touch instead.
 */
#include "engine/Input/InputFeed.h"

#include "engine/Core/StateReset.h"
#include "engine/Core/Time.h"
#include "engine/Input/Private/InputState.h"
#include "engine/Scene/FrameStage.h"

namespace engine {

using namespace InputDetail;

namespace {

constexpr std::int64_t mouseFinger = -1;
constexpr double multiTapSeconds = 0.3;
constexpr float multiTapPixels = 40;

/// Applies an event, or answers false when it has to wait for the next frame.
using Change = std::function<bool()>;

/// Events of one source keep their order: once one of them waits, the later ones wait too.
struct Source {
    // Keys, fingers and pads carry an id, so each is a source of its own. The mouse has one for
    // motion and buttons together, so a click lands where the motion before it had led.
    enum class Kind { Key, Mouse, Finger, Pad, Other };

    Kind kind = Kind::Other;
    std::int64_t id = 0;

    bool operator==(const Source&) const = default;
};

struct PendingEvent {
    Source source;
    Change apply;
};

struct Tap {
    Vec2 position;
    double endTime = 0;
    int count = 0;
};

std::vector<PendingEvent> pending;
Tap lastTap;

const StateReset reset([] {
    pending.clear();
    lastTap = {};
});

void post(Source source, Change change) {
    pending.push_back({source, std::move(change)});
}

/// For events that never have to wait on their own account.
template <class Action>
void postAction(Source source, Action action) {
    post(source, [action] {
        action();
        return true;
    });
}

// The first test passes a repeat as done, even in the frame of a change. The second holds back a
// reversal: press and release posted together give {true, true} in frame 1, and the release goes
// in as {false, true} in frame 2, once `changed` was cleared.
bool setHeld(ButtonState& button, bool held) {
    if (button.held == held) return true;
    if (button.changed) return false;
    button = {held, true};
    return true;
}

Touch* findTouch(std::int64_t id) {
    // `touchIds` and `touches` run in parallel, so one index serves both.
    const int index = state().touchIds.indexOf(id);
    return index < 0 ? nullptr : &state().touches[index];
}

int lowestFreeFinger() {
    // A finger that ended counts until the next frame drops it: with 0 and 2 listed, the new one
    // gets 1.
    int finger = 0;
    while (state().touches.find([&](const Touch& touch) { return touch.finger == finger; })) ++finger;
    return finger;
}

bool beginTouch(std::int64_t id, Vec2 position) {
    // A finger that is already down swallows the repeat. One that ended in this frame is still
    // listed under its id, so the new touch waits until ageTouches has removed it.
    if (const Touch* earlier = findTouch(id)) return !earlier->isOver();

    const bool repeats = Time::preciseReal() - lastTap.endTime <= multiTapSeconds &&
                         distance(position, lastTap.position) <= multiTapPixels;
    state().touches.add(
        {.finger = lowestFreeFinger(), .position = position, .tapCount = repeats ? lastTap.count + 1 : 1});
    state().touchIds.add(id);
    return true;
}

bool moveTouch(std::int64_t id, Vec2 position) {
    Touch* touch = findTouch(id);
    if (!touch || touch->isOver() || touch->position == position) return true;
    // The frame in which a touch begins shows where it landed.
    if (touch->phase == TouchPhase::Began) return false;

    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
    return true;
}

// A touch put down and lifted at once shows as Began in frame 1, is aged to Stationary and then
// ends in frame 2, and leaves the list in frame 3.
bool endTouch(std::int64_t id, TouchPhase ending) {
    Touch* touch = findTouch(id);
    if (!touch || touch->isOver()) return true;
    // Nor does it end in the frame that shows its last move, where the move would go unread.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Moved) return false;

    touch->phase = ending;
    // A cancelled touch leaves count 0, so that a touch soon after it starts again at 0 + 1 = 1.
    lastTap = {touch->position, Time::preciseReal(), ending == TouchPhase::Ended ? touch->tapCount : 0};
    return true;
}

/// `setHeld` for a key or mouse button, which also lists it among the frame's presses or releases: once, and only
/// when it did change, since a repeated event in the frame of a change finds the button already changed.
bool setKeyHeld(Key key, bool held) {
    ButtonState& button = state().keys[static_cast<std::size_t>(key)];
    const bool wasHeld = button.held;
    if (!setHeld(button, held)) return false;
    if (button.held != wasHeld) (held ? state().pressedInOrder : state().releasedInOrder).add(key);
    return true;
}

bool changeKey(Key key, bool held) {
    if (key >= Key::MouseLeft && Input::isTouchDevice()) {
        // The other mouse buttons are dropped as done; answering false would keep them queued for
        // good and block the mouse's later events.
        if (key != Key::MouseLeft) return true;
        return held ? beginTouch(mouseFinger, state().mousePosition) : endTouch(mouseFinger, TouchPhase::Ended);
    }
    if (!setKeyHeld(key, held)) return false;
    const ButtonState& button = state().keys[static_cast<std::size_t>(key)];
    if (button.wasPressed() && !Input::isCursorLocked()) {
        // The cursor's way to where a mouse button goes down is no turn of the view.
        if (key >= Key::MouseLeft) state().motionBeforePress = state().mouseDelta;
        state().motionSincePress = state().earlierMotionSincePress = {};
        state().lastPressTime = Time::preciseReal();
    }
    return true;
}

void postKey(Key key, bool held) {
    // Keeps the index into `keys` inside the array, which ends at MouseForward.
    if (key <= Key::None || key > Key::MouseForward) return;
    const Source source =
        key >= Key::MouseLeft ? Source{Source::Kind::Mouse} : Source{Source::Kind::Key, static_cast<int>(key)};
    post(source, [=] { return changeKey(key, held); });
}

bool moveMouse(Vec2 delta) {
    const Vec2 position = state().mousePosition + delta;
    if (!Input::isTouchDevice()) {
        state().mouseDelta += delta;
        if (!Input::isCursorLocked()) state().motionSincePress += delta;
    } else if (!moveTouch(mouseFinger, position))
        return false;
    if (!Input::isCursorLocked()) state().mousePosition = position;
    return true;
}

Source padSource(int pad) {
    if (pad < 1 || pad > Input::maxPads) throw Error(fmt::format("there is no pad {}", pad));
    return {Source::Kind::Pad, pad};
}

PadState& connectedPad(int pad) {
    PadState& found = state().pads[pad - 1];
    if (found.name.empty()) found.name = "Gamepad";
    return found;
}

void postPadButton(PadButton button, int pad, bool held) {
    post(padSource(pad), [=] { return setHeld(connectedPad(pad).buttons.at(static_cast<std::size_t>(button)), held); });
}

/// False while some were pressed only in this frame and so are still to be released.
bool releaseButtons(std::span<ButtonState> buttons) {
    bool done = true;
    // `&=` does not stop at the first refusal, so the remaining buttons are released in this frame
    // too.
    for (ButtonState& button : buttons) done &= setHeld(button, false);
    return done;
}

bool releasePad(PadState& pad) {
    pad.axes = {};
    return releaseButtons(pad.buttons);
}

void ageTouches() {
    // Backwards, because removing an entry shifts those after it.
    for (int index = state().touches.count() - 1; index >= 0; --index) {
        Touch& touch = state().touches[index];
        if (touch.isOver()) {
            state().touches.removeAt(index);
            state().touchIds.removeAt(index);
        } else {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
    }
}

void forgetLastFrame() {
    for (ButtonState& key : state().keys) key.changed = false;
    for (PadState& pad : state().pads)
        for (ButtonState& button : pad.buttons) button.changed = false;
    state().typed.clear();
    state().pressedInOrder.clear();
    state().releasedInOrder.clear();
    state().mouseDelta = {};
    state().motionBeforePress = {};
    // Taken before this frame's events add to the sum, so that it holds only what came earlier.
    state().earlierMotionSincePress = state().motionSincePress;
    state().mouseScroll = {};
    ageTouches();
}

void applyPendingEvents() {
    List<Source> waiting;
    // The queue is emptied first, so that what has to wait can go back into it in its old order.
    // With press A, release A, press B, the release waits and B still goes down in this frame.
    for (PendingEvent& event : std::exchange(pending, {})) {
        if (!waiting.contains(event.source)) {
            if (event.apply()) continue;
            waiting.add(event.source);
        }
        pending.push_back(std::move(event));
    }
}

const FrameStage stage(FramePhase::Input, [] {
    // Clearing comes first, since a `changed` left standing would make setHeld refuse; easing
    // comes after the events so that it sees this frame's keys.
    forgetLastFrame();
    applyPendingEvents();
    easeAxes();
    noteActivity();
});

}  // namespace

void InputFeed::press(Key key) {
    postKey(key, true);
}

void InputFeed::release(Key key) {
    postKey(key, false);
}

void InputFeed::tap(Key key) {
    press(key);
    release(key);
}

void InputFeed::type(std::string text) {
    postAction({}, [text = std::move(text)] { state().typed += text; });
}

void InputFeed::moveMouseTo(Vec2 position) {
    post({Source::Kind::Mouse}, [=] {
        // The difference is taken when the event is applied: from 100, moves to 110 and then 115
        // count 10 and 5. The store after it matters while the cursor is locked, when moveMouse
        // leaves the position alone and the second move would count 15.
        if (!moveMouse(position - state().mousePosition)) return false;
        state().mousePosition = position;
        return true;
    });
}

void InputFeed::warpMouseTo(Vec2 position) {
    if (Input::isTouchDevice()) return;
    postAction({Source::Kind::Mouse}, [=] {
        state().mousePosition = position;
        state().cursorWarp = position;
    });
}

void InputFeed::placeMouseAt(Vec2 position) {
    if (Input::isTouchDevice()) return moveMouseTo(position);
    postAction({Source::Kind::Mouse}, [=] { state().mousePosition = position; });
}

void InputFeed::moveMouseBy(Vec2 delta) {
    post({Source::Kind::Mouse}, [=] { return moveMouse(delta); });
}

void InputFeed::scroll(Vec2 notches) {
    postAction({}, [=] { state().mouseScroll += notches; });
}

void InputFeed::touchDown(std::int64_t id, Vec2 position) {
    post({Source::Kind::Finger, id}, [=] { return beginTouch(id, position); });
}

void InputFeed::touchMove(std::int64_t id, Vec2 position) {
    post({Source::Kind::Finger, id}, [=] { return moveTouch(id, position); });
}

void InputFeed::touchUp(std::int64_t id) {
    post({Source::Kind::Finger, id}, [=] { return endTouch(id, TouchPhase::Ended); });
}

void InputFeed::touchCancel(std::int64_t id) {
    post({Source::Kind::Finger, id}, [=] { return endTouch(id, TouchPhase::Cancelled); });
}

void InputFeed::setAcceleration(Vec3 acceleration) {
    postAction({}, [=] { state().acceleration = acceleration; });
}

void InputFeed::connectPad(int pad, std::string name) {
    postAction(padSource(pad), [pad, name = std::move(name)] {
        PadState& connected = connectedPad(pad);
        if (!name.empty()) connected.name = name;
    });
}

void InputFeed::disconnectPad(int pad) {
    post(padSource(pad), [=] {
        // Not through connectedPad, which would name the pad again. While a button pressed in this
        // frame waits for its release, a later connectPad for the pad waits behind it.
        state().pads[pad - 1].name.clear();
        return releasePad(state().pads[pad - 1]);
    });
}

void InputFeed::press(PadButton button, int pad) {
    postPadButton(button, pad, true);
}

void InputFeed::release(PadButton button, int pad) {
    postPadButton(button, pad, false);
}

void InputFeed::movePadAxis(PadAxis axis, float value, int pad) {
    postAction(padSource(pad),
               [=] { connectedPad(pad).axes.at(static_cast<std::size_t>(axis)) = std::clamp(value, -1.0f, 1.0f); });
}

void InputFeed::releaseAll() {
    post({}, [] {
        // A button that changed or a touch that began or moved in this frame refuses, and the
        // whole change runs again in the next one; what was already let go answers true at once.
        bool done = true;
        for (std::size_t key = 0; key < state().keys.size(); ++key) done &= setKeyHeld(static_cast<Key>(key), false);
        for (PadState& pad : state().pads) done &= releasePad(pad);
        for (const std::int64_t id : state().touchIds) done &= endTouch(id, TouchPhase::Cancelled);
        return done;
    });
}

}  // namespace engine
