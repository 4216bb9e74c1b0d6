#include "engine/Ui/KeyBinding.h"

#include "engine/Core/Options.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/CursorLock.h"
#include "engine/Ui/Pointer.h"
#include "engine/Ui/Pointers.h"
#include "engine/Ui/TextBlock.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetGroup.h"
#include "engine/Ui/WidgetPainter.h"

namespace engine {

namespace {

/// The ids of bound keys count down from here, clear of the mouse's.
constexpr int firstPointerId = -10;
constexpr float triggerThreshold = 0.4f;
/// Seconds without motion after which the finger of a look pad is lifted.
constexpr float lookRestTime = 0.1f;

constexpr float hintFontSize = 13;
constexpr float hintHeight = 21;
constexpr float hintPadding = 6;
constexpr float hintRadius = 6;
constexpr Color hintPaper{0.97f, 0.97f, 0.94f, 0.95f};
constexpr Color hintInk{0.1f, 0.13f, 0.2f};

List<Ref<KeyBinding>> bindings;
int nextPointerId = firstPointerId;
std::optional<bool> mouseButtonsCount;  ///< For the bindings, in this frame; worked out when first needed.

const StateReset reset([] {
    bindings.clear();
    nextPointerId = firstPointerId;
    mouseButtonsCount.reset();
});

bool dragsLookPad(Key key) {
    return std::ranges::any_of(bindings, [&](Ref<KeyBinding> binding) {
        const auto* pad = dynamic_cast<const MouseLook*>(binding.get());
        return pad && pad->dragKey == key;
    });
}

bool isOverPadThatHandsOnClicks() {
    if (Input::isTouchDevice()) return false;
    const List<WidgetHit> hits = Pointers::raycast(Input::mousePosition());
    if (hits.empty()) return false;
    const Ref<MouseLook> pad = hits.front().object->getComponent<MouseLook>();
    return pad && pad->handsOnClicks && pad->isActiveAndEnabled();
}

/// With a free cursor a mouse button belongs to whatever the cursor points at.
bool counts(Key key) {
    if (key < Key::MouseLeft) return true;
    if (!mouseButtonsCount) mouseButtonsCount = Input::isCursorLocked() || isOverPadThatHandsOnClicks();
    return *mouseButtonsCount;
}

/// For a press that has waited: a free cursor's click that a look pad handed on was taken as it came, so one that
/// waits went down elsewhere, say on a question's words, and the pad that the cursor has moved on to since has no
/// claim on it. Only a locked cursor gives it to a bound key.
bool countsAfterWaiting(Key key) {
    return key < Key::MouseLeft || Input::isCursorLocked();
}

bool isHeld(Key key) {
    return Input::isHeld(key) && counts(key);
}

Vec2 tiltOf(PadStick stick) {
    if (stick == PadStick::Left) return {Input::padAxis(PadAxis::LeftX), Input::padAxis(PadAxis::LeftY)};
    if (stick == PadStick::Right) return {Input::padAxis(PadAxis::RightX), Input::padAxis(PadAxis::RightY)};
    return {};
}

/// Real seconds beyond which a frame is counted as no longer, as the game's clock does.
constexpr double longestCountedFrame = 0.1;

}  // namespace

/// What the bindings do with the presses, over the frames.
struct KeyBinding::PressBook {
    struct Waiting {
        Press press;
        double since = 0;  ///< On `clock`.
    };

    /// Real time, with each frame counted for no more than the game's clock makes of it: on a slow machine, where the
    /// game runs slower than real time, a press still outlasts a page or a menu that the game's clock brings up.
    double clock = 0;

    /// Presses that no binding could take when they came, the oldest first. A key pressed twice waits twice, so that
    /// each press works one button: three presses of Enter turn three pages.
    List<Waiting> waiting;
    List<Press> beginning;  ///< Those that would put down the finger of the binding that is being driven.
    List<Press> taken;  ///< In this frame, once each.
    List<Press> fresh;  ///< Came in this frame.
    double resumingUntil = -1;  ///< On `clock`; see `resumeHeld`.
    double unseenUntil = -1;  ///< On `clock`; see `holdOverUnseen`.
    bool holdingOver = false;  ///< A card that came unasked is shown.
    Ref<SceneObject> unseenCard;
    List<Press> heldOver;  ///< Presses for the game, for when the card has gone; see `holdOverUnseen`.
    bool lookHeldOver = false;  ///< The cursor was locked as the card came, so the mouse was turning the view.
    Vec2 heldOverLook;  ///< What the mouse did before the card could be seen, in pixels, for when it has gone.
    double releasedAt = -1;  ///< On `clock`: when the card went.
    /// Held keys whose bindings went; see `handOnHeld`.
    struct HandedOn {
        Press press;
        Vec2 at;  ///< Where the finger was, in screen pixels.
        double since = 0;  ///< On `clock`.
    };
    List<HandedOn> handedOn;

    bool isWaiting(Press press) const {
        return waiting.indexWhere([&](const Waiting& entry) { return entry.press == press; }) >= 0;
    }

    /// Whether a press of another key that came before `press` waits too, and a binding could take it now. Presses
    /// that waited work their buttons in the order in which they came, one frame after another, not in the order of
    /// the buttons: N and then B, held over a card, freeze the NPCs before building opens, not after.
    bool waitsBehindOlder(Press press) const {
        for (const Waiting& entry : waiting) {
            if (entry.press == press) return false;
            if (couldBeTaken(entry.press)) return true;
        }
        return false;
    }

    /// Whether a binding of `press` could put its finger down for it now.
    static bool couldBeTaken(Press press) {
        if (press.kind == Press::Kind::Key && !countsAfterWaiting(static_cast<Key>(press.code))) return false;
        return std::ranges::any_of(bindings, [&](Ref<KeyBinding> binding) {
            return binding && binding->isActiveAndEnabled() && binding->isBoundTo(press) && !binding->isDown() &&
                   !binding->isOnUnseenCard() && binding->isReachable();
        });
    }

    /// A click that worked a widget was meant for it: on a menu's button it must not also fire a shot once the menu
    /// has gone. So was one that turned the view. One that did neither, say over a menu that was closing, waits like
    /// a key.
    static bool mayWait(Press press) {
        const Key key = static_cast<Key>(press.code);
        if (press.kind != Press::Kind::Key || key < Key::MouseLeft) return true;
        return Pointers::wasPressUnclaimed(key) && !CursorLock::isCursorKey(key) && !dragsLookPad(key);
    }

    /// A key or a pad button that the card has no use for, pressed once it has been seen: the player who presses B to
    /// leave building as the card comes still means to leave it, and it works once the card has gone. Pressed again
    /// and again under the card, it works once. Not a click, which lands on the card wherever the cursor is.
    static bool isKeyForTheGame(Press press) {
        return press.kind == Press::Kind::PadButton || static_cast<Key>(press.code) < Key::MouseLeft;
    }

    void noteFresh(Press press) {
        if (!fresh.contains(press)) fresh.add(press);
    }

    /// A press that a binding took is used up: that of this frame, or else the one that has waited longest. One that
    /// a binding took is kept for no other, so that the key that closed a menu does not also work what lay below it.
    /// The others of this frame wait, also those of keys whose widgets are hidden.
    void settle() {
        for (const Key key : allKeys())
            if (Input::wasPressed(key) || (key >= Key::MouseLeft && Pointers::wasPressUnclaimed(key)))
                noteFresh({Press::Kind::Key, static_cast<int>(key)});
        for (int button = 0; button <= static_cast<int>(PadButton::Right); ++button)
            if (Input::wasPressed(static_cast<PadButton>(button))) noteFresh({Press::Kind::PadButton, button});

        for (const Press press : taken) {
            if (fresh.remove(press)) continue;
            const int oldest = waiting.indexWhere([&](const Waiting& entry) { return entry.press == press; });
            if (oldest >= 0) waiting.removeAt(oldest);
        }
        if (holdingOver && lookHeldOver && clock <= unseenUntil) heldOverLook += Input::mouseDelta();
        // A view that does not come back at once, as under a menu that follows the card, has no turn to finish.
        if (!holdingOver && clock - releasedAt > resumePatience) heldOverLook = {};
        clock += std::min(static_cast<double>(Time::realDelta()), longestCountedFrame);
        const double now = clock;
        for (const Press press : fresh) {
            if (!mayWait(press)) continue;
            if (holdingOver && now <= unseenUntil) {
                heldOver.add(press);
            } else if (holdingOver && isKeyForTheGame(press)) {
                if (!heldOver.contains(press)) heldOver.add(press);
            } else {
                waiting.add({press, now});
            }
        }
        waiting.removeWhere([&](const Waiting& entry) { return now - entry.since > pressPatience; });
        handedOn.removeWhere([&](const HandedOn& entry) {
            return now - entry.since > resumePatience || !Input::isHeld(static_cast<Key>(entry.press.code));
        });
        taken.clear();
        fresh.clear();
    }
};

KeyBinding::PressBook& KeyBinding::book() {
    static PressBook presses;
    static const StateReset reset([] { presses = {}; });
    return presses;
}

KeyBinding::KeyBinding() : hintBlock(std::make_unique<TextBlock>()) {}

KeyBinding::~KeyBinding() = default;

std::string KeyBinding::hintText() const {
    if (!showHint || Input::isTouchDevice()) return {};
    return hint.empty() ? keyNames() : hint;
}

bool KeyBinding::isReachable() const {
    if (!isActiveAndEnabled() || WidgetGroup::alphaAt(*this) <= 0) return false;

    const Rect rect = widget().rect();
    const Rect screen{0, 0, static_cast<float>(options().width), static_cast<float>(options().height)};
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            // Off the picture nothing covers a widget, and no finger reaches it either.
            const Vec2 point = widget().localToScreen(rect.min() + rect.size() * Vec2(x, y));
            if (!screen.contains(point)) continue;
            const List<WidgetHit> hits = Pointers::raycast(point);
            if (!hits.empty() && hits.front().object->transform().isWithin(transform())) return true;
        }
    }
    return false;
}

void KeyBinding::paintOver(WidgetPainter& painter, Rect rect) {
    const std::string text = hintText();
    if (text.empty()) return;

    const Rect cap = hintBox(text, rect);
    painter.box({{cap.x, cap.y - 2, cap.width, cap.height}, hintRadius}, hintInk.withAlpha(0.6f));
    painter.box({cap, hintRadius}, hintPaper);
    hintBlock->paint(painter, cap, Align::Center, {hintInk});
}

Rect KeyBinding::hintBox(const std::string& text, Rect rect) const {
    hintBlock->set(text, nullptr, hintFontSize, infinity);
    const Vec2 size{std::max(hintBlock->size().x + 2 * hintPadding, hintHeight), hintHeight};
    const Vec2 corner = rect.min() + rect.size() * alignmentPoint(hintAt) + hintOffset - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

Rect KeyBinding::hintScreenRect() const {
    const std::string text = hintText();
    if (text.empty()) return {};

    const Rect box = hintBox(text, widget().rect());
    const Vec2 one = widget().localToScreen(box.min());
    const Vec2 other = widget().localToScreen(box.max());
    const Vec2 low{std::min(one.x, other.x), std::min(one.y, other.y)};
    const Vec2 high{std::max(one.x, other.x), std::max(one.y, other.y)};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void KeyBinding::driveAll() {
    mouseButtonsCount.reset();
    for (const Ref<KeyBinding> binding : bindings.snapshot())
        if (binding && binding->isActiveAndEnabled()) binding->drive();
    book().settle();
}

void KeyBinding::resumeHeld() {
    book().resumingUntil = book().clock + resumePatience;
}

void KeyBinding::dropWaiting() {
    book().waiting.clear();
}

void KeyBinding::holdOverUnseen(SceneObject& card) {
    PressBook& presses = book();
    presses.holdingOver = true;
    presses.unseenCard = &card;
    presses.unseenUntil = presses.clock + unseenTime;
    // A press that still waits for its widget came before the card, and was for the game: F pressed at a car a moment
    // before its button shows. Dropped with the others as the card comes, it would be lost.
    presses.heldOver.clear();
    for (const PressBook::Waiting& entry : std::exchange(presses.waiting, {})) presses.heldOver.add(entry.press);
    presses.lookHeldOver = Input::isCursorLocked();
    presses.heldOverLook = {};
    // Only keys that press buttons: a look pad or a stick that lets go has nothing to finish.
    for (const Ref<KeyBinding> binding : bindings.snapshot())
        if (dynamic_cast<const KeyPress*>(binding.get()) && binding->isDown() &&
            presses.clock - binding->downSince <= unseenTime)
            binding->lift(true);
}

void KeyBinding::releaseHeldOver() {
    PressBook& presses = book();
    for (const Press press : std::exchange(presses.heldOver, {})) presses.waiting.add({press, presses.clock});
    presses.holdingOver = false;
    presses.releasedAt = presses.clock;
}

Vec2 KeyBinding::takeHeldOverLook() {
    PressBook& presses = book();
    return presses.holdingOver ? Vec2::zero : std::exchange(presses.heldOverLook, {});
}

double KeyBinding::pressClock() {
    return book().clock;
}

bool KeyBinding::isOnUnseenCard() const {
    const PressBook& presses = book();
    return presses.holdingOver && presses.clock <= presses.unseenUntil && presses.unseenCard &&
           transform().isWithin(presses.unseenCard->transform());
}

bool KeyBinding::isResuming() {
    return book().clock <= book().resumingUntil;
}

void KeyBinding::handOnHeld(Key key) const {
    PressBook& presses = book();
    const Press press{Press::Kind::Key, static_cast<int>(key)};
    presses.handedOn.removeWhere([&](const PressBook::HandedOn& entry) { return entry.press == press; });
    presses.handedOn.add({press, fingerPosition(), presses.clock});
}

bool KeyBinding::takesHandedOn(Key key) const {
    const Press press{Press::Kind::Key, static_cast<int>(key)};
    const Rect rect = widget().rect();
    const Vec2 corner = widget().localToScreen(rect.min());
    const Vec2 across = widget().localToScreen(rect.max());
    const Rect onScreen{std::min(corner.x, across.x), std::min(corner.y, across.y), std::abs(across.x - corner.x),
                        std::abs(across.y - corner.y)};
    return book().handedOn.removeWhere([&](const PressBook::HandedOn& entry) {
        return entry.press == press && onScreen.contains(entry.at);
    }) > 0;
}

void KeyBinding::onEnable() {
    if (!finger) finger = std::make_unique<Pointer>(nextPointerId--);
    bindings.add(this);
}

void KeyBinding::onDisable() {
    bindings.remove(*this);
    lift(false);
}

bool KeyBinding::isDown() const {
    return finger && finger->isDown();
}

Vec2 KeyBinding::landingPoint() const {
    return widget().localToScreen(widget().rect().center());
}

Vec2 KeyBinding::fingerPosition() const {
    return isDown() ? finger->state().position : landingPoint();
}

bool KeyBinding::beginsWith(Press press, bool fresh) {
    PressBook& presses = book();
    // Pad triggers are seen only here.
    if (fresh) presses.noteFresh(press);
    if (!fresh && !presses.isWaiting(press)) return false;
    if (press.kind == Press::Kind::Key) {
        const Key key = static_cast<Key>(press.code);
        if (fresh ? !counts(key) : !countsAfterWaiting(key)) return false;
    }
    if (isOnUnseenCard()) return false;
    if (!fresh && presses.waitsBehindOlder(press)) return false;
    // A finger that is down takes no other press: the press of this frame ends its click, and then waits like any
    // other, so that two quick presses are two clicks.
    if (isDown()) return fresh;
    presses.beginning.add(press);
    return true;
}

void KeyBinding::drive() {
    PressBook& presses = book();
    presses.beginning.clear();
    const std::optional<Vec2> target = steer();
    if (!target && !isDown()) return;
    const bool reachable = isReachable();
    if (reachable)
        for (const Press press : presses.beginning)
            if (!presses.taken.contains(press)) presses.taken.add(press);
    if (!reachable) return lift(false);
    if (!target) return lift(true);

    if (!isDown()) {
        finger->moveTo(landingPoint(), {}, object());
        finger->press();
        downSince = presses.clock;
    }
    if (isDown()) finger->moveTo(*target, *target - finger->state().position, object());
}

void KeyBinding::lift(bool click) {
    if (click)
        finger->release();
    else
        finger->cancel();
    finger->leave();
}

void KeyPress::onDisable() {
    // A weapon's own button that takes the place of the fire button under a held trigger.
    if (isDown() && !tap)
        for (const Key bound : {key, otherKey})
            if (bound != Key::None && isHeld(bound)) handOnHeld(bound);
    KeyBinding::onDisable();
}

std::optional<Vec2> KeyPress::steer() {
    const bool pulled = padTrigger && Input::padAxis(*padTrigger) > triggerThreshold;
    const bool newlyPulled = !std::exchange(triggerWasPulled, pulled) && pulled;
    // Only a press begins one, never a key that was held already: that may have closed a menu above. A press that
    // comes while the finger is down lifts it, for a click of its own in the next frame.
    // After a card that took the presses away, a key that is still held counts as pressed anew.
    const bool resumes = !tap && !isDown() && isResuming() && !isOnUnseenCard();
    bool begins = false;
    for (const Key bound : {key, otherKey})
        if (bound != Key::None)
            begins |= beginsWith({Press::Kind::Key, static_cast<int>(bound)}, Input::wasPressed(bound)) ||
                      (resumes && isHeld(bound)) ||
                      (!tap && !isDown() && isHeld(bound) && !isOnUnseenCard() && takesHandedOn(bound));
    if (padButton)
        begins |= beginsWith({Press::Kind::PadButton, static_cast<int>(*padButton)}, Input::wasPressed(*padButton));
    if (padTrigger) begins |= beginsWith({Press::Kind::PadTrigger, static_cast<int>(*padTrigger)}, newlyPulled);

    const bool lasts = isHeld(key) || isHeld(otherKey) || (padButton && Input::isHeld(*padButton)) || pulled;
    if (isDown() ? lasts && !tap && !begins : begins) return fingerPosition();
    return std::nullopt;
}

bool KeyPress::isBoundTo(Press press) const {
    switch (press.kind) {
        case Press::Kind::Key:
            return press.code != static_cast<int>(Key::None) &&
                   (press.code == static_cast<int>(key) || press.code == static_cast<int>(otherKey));
        case Press::Kind::PadButton: return padButton && press.code == static_cast<int>(*padButton);
        case Press::Kind::PadTrigger: return padTrigger && press.code == static_cast<int>(*padTrigger);
    }
    return false;
}

std::string KeyPress::keyNames() const {
    return shortName(key);
}

void KeyStick::waitForHeldKeys() {
    for (const Key key : {up, left, down, right})
        if (Input::isHeld(key) && !heldFromBefore.contains(key)) heldFromBefore.add(key);
}

std::optional<Vec2> KeyStick::steer() {
    heldFromBefore.removeWhere([](Key key) { return !Input::isHeld(key); });
    const auto tilts = [&](Key key) { return isHeld(key) && !heldFromBefore.contains(key); };
    const Vec2 keys{static_cast<float>(tilts(right) - tilts(left)), static_cast<float>(tilts(up) - tilts(down))};
    const Vec2 tilt = (keys + tiltOf(padStick)).clampedLength(1);
    if (tilt == Vec2::zero) return std::nullopt;

    const bool far = isHeld(farKey) || (farPadButton && Input::isHeld(*farPadButton));
    const Rect rect = widget().rect();
    return widget().localToScreen(rect.center() + tilt * rect.width * (far ? farReach : reach));
}

std::string KeyStick::keyNames() const {
    if (up == Key::Up) return "Arrows";
    return shortName(up) + shortName(left) + shortName(down) + shortName(right);
}

std::optional<Vec2> MouseLook::steer() {
    Vec2 motion = tiltOf(padStick) * padSpeed * Time::realDelta();
    // The cursor's way to where the drag key went down is no part of the drag.
    const Vec2 mouse = Input::wasPressed(dragKey) ? Input::mouseDeltaSincePress() : Input::mouseDelta();
    if (Input::isCursorLocked() || Input::isHeld(dragKey)) motion += mouse * sensitivity;
    if (Input::isCursorLocked()) motion += takeHeldOverLook() * sensitivity;

    restingFor = motion == Vec2::zero ? restingFor + Time::realDelta() : 0;
    if (motion == Vec2::zero && (!isDown() || restingFor > lookRestTime)) return std::nullopt;
    return fingerPosition() + motion;
}

}  // namespace engine
