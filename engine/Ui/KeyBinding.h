#pragma once

#include <optional>

#include "engine/Input/Key.h"
#include "engine/Ui/Align.h"
#include "engine/Ui/WidgetPart.h"

namespace engine {

class Pointer;
class TextBlock;

/// Stands in for a finger on its widget, which gets the usual pointer events. It works only while the widget is shown
/// and some of it is not covered; mouse buttons count only while the cursor is locked, or while a free one is over a
/// look pad that hands on its clicks. A press that no widget could take waits a moment for one that can, so that keys
/// and clicks that come while a menu closes or a page comes up still count; a click that worked a widget never waits.
class KeyBinding : public WidgetPart {
public:
    KeyBinding();
    ~KeyBinding() override;

    bool showHint = true;  ///< Draws the key on the widget, unless this is a touch device.
    std::string hint;  ///< Shown instead of the key's name.
    Align hintAt = Align::Bottom;  ///< The point of the widget's edge at which the hint is centred.
    Vec2 hintOffset;

    /// Empty when no hint is shown.
    std::string hintText() const;
    /// Where the hint is drawn, in screen pixels; empty when no hint is shown.
    Rect hintScreenRect() const;
    /// Whether a finger could reach the widget.
    bool isReachable() const;

    void paintOver(WidgetPainter& painter, Rect rect) override;
    /// Moves the fingers of all bindings. Runs by itself, with the real pointers.
    static void driveAll();
    /// For a card that cancelled the presses under way and has gone again without a key: for a moment a key that is
    /// still held puts its binding's finger down as a fresh press would, so that a fire button held through the card
    /// fires again at once. Bindings that only tap are left alone.
    static void resumeHeld();
    /// For a card that covers the screen, as it comes and as it goes: the presses that wait for a widget are dropped,
    /// so that a key pressed for what lay under the card does not work it once the card has gone.
    static void dropWaiting();
    /// Seconds, counted as `pressPatience` is, for which `resumeHeld` lets a held key begin.
    static constexpr double resumePatience = 0.3;
    /// For a card that comes by itself, unasked, as it comes. It is seen only a frame or two later, so what the keys
    /// did just before and just after was meant for what it covers: a press that went down on a widget shortly before
    /// works it now, and one that finds no widget before the card can have been seen waits until `releaseHeldOver`, as
    /// does one that was still waiting for its widget as the card came.
    /// So does the turn that the mouse gives to a look pad in that moment: the view makes it as the card goes. The
    /// card's own buttons take no press of that moment. Later, a key or a pad button that the card has no use for
    /// waits for `releaseHeldOver` too, once however often it is pressed: B pressed to leave building, a moment after
    /// the card came, still leaves it.
    static void holdOverUnseen(SceneObject& card);
    /// As that card goes: the presses that it held over wait for their widgets as if they had just come.
    static void releaseHeldOver();
    /// Seconds, counted as `pressPatience` is, from a card that comes unasked until a player can have taken it in: a
    /// key goes down that long after what the hand had already been told to do, so a press within it was for the game.
    static constexpr double unseenTime = 0.5;
    /// Seconds on the clock that `pressPatience` is counted on.
    static double pressClock();

    /// Seconds for which a press that no widget could take waits for one that can. They are real seconds, but a frame
    /// counts for no more than the game's clock makes of it, so that on a slow machine a press still outlasts a page
    /// or a menu that the game's clock brings up.
    static constexpr double pressPatience = 1;

protected:
    /// One way of pressing a binding.
    struct Press {
        enum class Kind { Key, PadButton, PadTrigger };

        Kind kind = Kind::Key;
        int code = 0;

        bool operator==(const Press&) const = default;
    };

    void onEnable() override;
    void onDisable() override;

    /// Where the finger would be in this frame, in screen pixels; nothing when it is lifted.
    virtual std::optional<Vec2> steer() = 0;
    /// Whether `press` puts the finger down now: it came in this frame (`fresh`), or came earlier while no widget could
    /// take it. While the finger is down, whether a press of this frame lifts it: that press then waits for the next
    /// frame. Only `steer` asks.
    bool beginsWith(Press press, bool fresh);
    /// Whether `press` works this binding.
    virtual bool isBoundTo(Press) const { return false; }
    /// Whether `resumeHeld` lets a held key begin now.
    static bool isResuming();
    /// Whether this lies on a card that came unasked and cannot have been seen yet: a press of that moment was for the
    /// game, so that Esc pauses once the card has gone, rather than skip it.
    bool isOnUnseenCard() const;
    /// The turn that the mouse gave as a card came unasked, before it could be seen, once the card has gone; in
    /// pixels, and only once.
    static Vec2 takeHeldOverLook();
    /// For a binding that goes while its key is held: for a moment the key puts down the finger of another binding of
    /// it under the same point, as a fresh press would, so that a button that takes the place of one under a held key
    /// is held in its turn.
    void handOnHeld(Key key) const;
    /// Whether `key` was handed on under this widget and is still waiting; the first binding that asks takes it.
    bool takesHandedOn(Key key) const;
    virtual std::string keyNames() const = 0;
    bool isDown() const;
    /// Where the finger lands: the widget's centre, in screen pixels.
    Vec2 landingPoint() const;
    Vec2 fingerPosition() const;

private:
    struct PressBook;

    static PressBook& book();
    void drive();
    void lift(bool click);

    /// The hint's box within the widget's `rect`, for that text.
    Rect hintBox(const std::string& text, Rect rect) const;

    std::unique_ptr<Pointer> finger;
    double downSince = 0;  ///< When the finger went down, on the press clock.
    std::unique_ptr<TextBlock> hintBlock;
};

/// Presses its widget for as long as a key is held; letting go is a click.
class KeyPress : public KeyBinding {
public:
    Key key = Key::None;
    Key otherKey = Key::None;
    std::optional<PadButton> padButton;
    std::optional<PadAxis> padTrigger;
    bool tap = false;  ///< Lets go by itself in the next frame, so that the click comes without waiting for the key.

protected:
    void onDisable() override;
    std::optional<Vec2> steer() override;
    bool isBoundTo(Press press) const override;
    std::string keyNames() const override;

private:
    bool triggerWasPulled = false;
};

enum class PadStick { None, Left, Right };

/// Turns four keys, or a pad's stick, into a drag from the centre of an on-screen stick.
class KeyStick : public KeyBinding {
public:
    Key up = Key::W;
    Key left = Key::A;
    Key down = Key::S;
    Key right = Key::D;
    PadStick padStick = PadStick::Left;
    float reach = 0.245f;  ///< How far the finger goes, as a part of the widget's width.
    Key farKey = Key::LeftShift;  ///< While this is held it goes to `farReach`: for sticks with a running zone.
    std::optional<PadButton> farPadButton = PadButton::LeftStick;
    float farReach = 0.45f;

    /// The keys that are down now tilt nothing until they are let go: for a stick that comes back while they are still
    /// held for what it stood aside for, such as a car's pedal.
    void waitForHeldKeys();

protected:
    std::optional<Vec2> steer() override;
    std::string keyNames() const override;

private:
    List<Key> heldFromBefore;
};

/// Turns the motion of the mouse while the cursor is locked, or a pad's stick, into a drag on a look pad.
class MouseLook : public KeyBinding {
public:
    MouseLook() { showHint = false; }

    float sensitivity = 1;  ///< Pixels of drag for each pixel of the mouse.
    Key dragKey = Key::None;  ///< While this is held the mouse also looks with a free cursor.
    /// With a free cursor, a mouse button pressed over the pad works the keys bound to that button, as it would with a
    /// locked one: for a view whose centre is aimed with and clicked at.
    bool handsOnClicks = false;
    PadStick padStick = PadStick::Right;
    float padSpeed = 900;  ///< Pixels a second at full tilt.

protected:
    std::optional<Vec2> steer() override;
    std::string keyNames() const override { return "Mouse"; }

private:
    float restingFor = 0;  ///< Seconds.
};

/// What a hint calls a key: "Esc", "Shift", "LMB", "7".
std::string shortName(Key key);

}  // namespace engine
