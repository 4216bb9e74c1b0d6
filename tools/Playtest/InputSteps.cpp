/*
 * Registers the step kinds that play the game by feeding it touches, mouse, keys, pad, text and
 * tilt. A step changes the input and then runs frames, so that the game can react before the next
 * change. Fingers that are down are kept in the Run with their last pixel, which lets `touch`,
 * `move` and `lift` share one gesture across steps. Hence `putDown` has to come before `slide` and
 * `lift` for the same finger.
 */
#include "engine/Content/ValueReader.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputFeed.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "tools/Playtest/Pointing.h"
#include "tools/Playtest/Run.h"
#include "tools/Playtest/StepKind.h"
#include "tools/Playtest/Subject.h"

// Steps that do what a player does. All go through the input feed.
namespace playtest {

using namespace engine;

namespace {

constexpr double widgetPatience = 3;  ///< Seconds that a widget may take to appear.
constexpr double moveSeconds = 0.2;
/// Taps, drags and aiming use a finger of their own, so that they can go on beside those that are held.
constexpr std::int64_t spareFinger = 100;

template <class T>
T read(const Authored& value) {
    T result{};
    readValue(reflection::View::of(result), value);
    return result;
}

// A list is the pixel itself and needs no waiting. Anything else names an object, which is looked
// for repeatedly because it may still be on its way to the screen.
Vec2 pixelOf(const Step& step, const Authored& target) {
    if (target.isList()) return target.vec2();
    const std::optional<Authored> part = step.whole.find("at");
    Vec2 pixel;
    step.run.retry(step.numberOr("within", widgetPatience), [&] {
        pixel = pixelOn(findNode(target, target.text()).object(), part ? part->vec2() : Vec2(0.5f, 0.5f));
    });
    return pixel;
}

// Without a touch screen every finger is the mouse.
void putDown(Run& run, std::int64_t finger, Vec2 pixel) {
    // Refuses a finger that is already down, before any input is sent.
    if (!run.fingers.emplace(finger, pixel).second) throw Error(fmt::format("finger {} is down already", finger));
    if (Input::isTouchDevice()) {
        InputFeed::touchDown(finger, pixel);
    } else {
        // The new finger is already in the map, so a size of 1 is this one alone and 2 means that
        // another is held.
        if (run.fingers.size() > 1) throw Error("a second finger needs `touch: true`");
        InputFeed::moveMouseTo(pixel);
        InputFeed::press(Key::MouseLeft);
    }
    run.runFrames();
}

Vec2& placeOf(Run& run, std::int64_t finger) {
    if (!run.fingers.contains(finger)) throw Error(fmt::format("finger {} is not down", finger));
    return run.fingers[finger];
}

void slide(Run& run, std::int64_t finger, Vec2 goal, double seconds) {
    // Stores the goal and hands back the old place in one go; it throws if the finger is not down.
    const Vec2 start = std::exchange(placeOf(run, finger), goal);
    // At least one frame, so a slide of 0 seconds jumps straight to the goal.
    const int frames = std::max(framesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last frame land exactly on the goal: four frames go to 1/4,
        // 2/4, 3/4 and 4/4 of the way.
        const Vec2 pixel = lerp(start, goal, static_cast<float>(frame) / static_cast<float>(frames));
        Input::isTouchDevice() ? InputFeed::touchMove(finger, pixel) : InputFeed::moveMouseTo(pixel);
        run.runFrames();
    }
}

void lift(Run& run, std::int64_t finger) {
    // Called for its check alone: a finger that is not down throws before anything is released.
    placeOf(run, finger);
    run.fingers.erase(finger);
    Input::isTouchDevice() ? InputFeed::touchUp(finger) : InputFeed::release(Key::MouseLeft);
    run.runFrames();
}

void slideAsAsked(const Step& step, std::int64_t finger) {
    const std::optional<Authored> by = step.whole.find("by");
    // `by` wins over `to` and counts from where the finger is now, while `to` is a target like
    // that of a tap.
    const Vec2 goal = by ? placeOf(step.run, finger) + by->vec2() : pixelOf(step, step.whole.require("to"));
    slide(step.run, finger, goal, step.numberOr("over", moveSeconds));
}

const StepKind tap("tap", {"at", "for", "within"}, [](const Step& step) {
    putDown(step.run, spareFinger, pixelOf(step, step.value));
    step.run.runFor(step.numberOr("for", 0));
    lift(step.run, spareFinger);
});

const StepKind drag("drag", {"at", "by", "to", "over", "for", "within"}, [](const Step& step) {
    putDown(step.run, spareFinger, pixelOf(step, step.value));
    slideAsAsked(step, spareFinger);
    // Holds the finger still at the goal before it is lifted.
    step.run.runFor(step.numberOr("for", 0));
    lift(step.run, spareFinger);
});

const StepKind touch("touch", {"finger", "at", "by", "to", "over", "within"}, [](const Step& step) {
    const std::optional<Authored> given = step.whole.find("finger");
    // The finger is 1 unless another is given, and it stays down after the step until a `lift`
    // step names it.
    const std::int64_t finger = given ? given->integer() : 1;
    putDown(step.run, finger, pixelOf(step, step.value));
    if (step.whole.find("by") || step.whole.find("to")) slideAsAsked(step, finger);
});

const StepKind move("move", {"by", "to", "over"}, [](const Step& step) { slideAsAsked(step, step.value.integer()); });

const StepKind liftFingers("lift", {}, [](const Step& step) {
    if (step.value.isNull()) step.value.failExpecting("the number of a finger");
    for (const Authored& finger : step.value.items()) lift(step.run, finger.integer());
});

int padOf(const Step& step) {
    const std::optional<Authored> number = step.whole.find("number");
    return number ? static_cast<int>(number->integer()) : 1;
}

// The whole list changes before the frame runs, so keys meant to be pressed together arrive
// together.
void setKeys(const Step& step, bool held) {
    for (const Authored& key : step.value.items())
        held ? InputFeed::press(read<Key>(key)) : InputFeed::release(read<Key>(key));
    step.run.runFrames();
}

void setPadButtons(const Step& step, bool held) {
    for (const Authored& item : step.value.items()) {
        const auto button = read<PadButton>(item);
        held ? InputFeed::press(button, padOf(step)) : InputFeed::release(button, padOf(step));
    }
    step.run.runFrames();
}

// `setHeld` runs a frame of its own, so the game sees the keys held for a frame even when `for` is
// 0.
template <auto setHeld>
void pressAndRelease(const Step& step) {
    setHeld(step, true);
    step.run.runFor(step.numberOr("for", 0));
    setHeld(step, false);
}

const StepKind press("press", {"for"}, pressAndRelease<setKeys>);
const StepKind keyDown("keyDown", {}, [](const Step& step) { setKeys(step, true); });
const StepKind keyUp("keyUp", {}, [](const Step& step) { setKeys(step, false); });
const StepKind pad("pad", {"for", "number"}, pressAndRelease<setPadButtons>);
const StepKind padDown("padDown", {"number"}, [](const Step& step) { setPadButtons(step, true); });
const StepKind padUp("padUp", {"number"}, [](const Step& step) { setPadButtons(step, false); });

const StepKind stick("stick", {"number"}, [](const Step& step) {
    for (const AuthoredEntry& axis : step.value.entries())
        InputFeed::movePadAxis(read<PadAxis>(axis.key), static_cast<float>(axis.value.number()), padOf(step));
    step.run.runFrames();
});

const StepKind mouse("mouse", {"over"}, [](const Step& step) {
    const int frames = std::max(framesIn(step.numberOr("over", 0)), 1);
    for (int frame = 0; frame < frames; ++frame) {
        // The value is the whole way: 100 pixels over 10 frames are 10 in each.
        InputFeed::moveMouseBy(step.value.vec2() / static_cast<float>(frames));
        step.run.runFrames();
    }
});

const StepKind scroll("scroll", {}, [](const Step& step) {
    InputFeed::scroll({0, static_cast<float>(step.value.number())});
    step.run.runFrames();
});

const StepKind type("type", {}, [](const Step& step) {
    InputFeed::type(step.value.text());
    step.run.runFrames();
});

const StepKind tilt("tilt", {}, [](const Step& step) {
    InputFeed::setAcceleration(step.value.vec3());
    step.run.runFrames();
});

/// Degrees to the right and up, as seen in the world, of where the main camera looks.
Vec2 bearingOf(Vec3 point) {
    if (!Camera::main()) throw Error("there is no main camera");
    const Transform& camera = Camera::main()->transform();
    const Vec3 wanted = Quat::lookRotation(point - camera.position()).eulerAngles();
    const Vec3 present = camera.eulerAngles();
    // The differences are taken in opposite order because the x angle falls as the view rises, and
    // up has to be positive here.
    return {deltaAngle(present.y, wanted.y), deltaAngle(wanted.x, present.x)};
}

/// Nudges the mouse, or a finger, towards the target until the camera has followed. The size of a nudge is halved
/// after each overshoot, so it works whatever the game's sensitivity and smoothing.
void aim(const Step& step) {
    constexpr float longestNudge = 60;  // Pixels.
    constexpr float growth = 1.15f;
    constexpr int steadyFramesNeeded = 5;
    const double tolerance = step.numberOr("tolerance", 0.5);
    const std::optional<Authored> touchpad = step.whole.find("on");
    if (touchpad) putDown(step.run, spareFinger, pixelOf(step, *touchpad));

    // A first guess for each axis, corrected separately below as the camera answers.
    Vec2 pixelsPerDegree(0.5f, 0.5f);
    Vec2 off;
    int framesLeft = framesIn(step.numberOr("within", 5));
    for (int steadyFrames = 0; steadyFrames < steadyFramesNeeded; --framesLeft) {
        // Measured before the time limit is checked, so the message tells how far off the camera
        // is now.
        const Vec2 before = std::exchange(off, bearingOf(readPoint(step.value)));
        if (framesLeft == 0) step.value.fail("the camera is still {} degrees off", toText(off));
        // One frame outside the tolerance starts the count again, so a camera that merely swings
        // past the target does not pass.
        steadyFrames = off.length() <= tolerance ? steadyFrames + 1 : 0;
        for (const int axis : {0, 1}) {
            // An axis lags when more than 80% of its last error is left: going from 10 degrees to
            // 9 lags, to 7 does not. Errors below half the tolerance are left alone.
            const bool lags = std::abs(off[axis]) > std::max<double>(std::abs(before[axis]) * 0.8, tolerance / 2);
            // A change of sign means the camera went past the target. Otherwise a lagging axis
            // grows by 15%, from 0.5 to 0.575, as long as its nudge is below the longest.
            if (off[axis] * before[axis] < 0)
                pixelsPerDegree[axis] /= 2;
            else if (lags && std::abs(off[axis]) * pixelsPerDegree[axis] < longestNudge)
                pixelsPerDegree[axis] *= growth;
        }

        // Shortens both axes together, so the nudge keeps its direction.
        const Vec2 nudge = (off * pixelsPerDegree).clampedLength(longestNudge);
        if (touchpad) {
            // With 0 seconds this runs a single frame, as the mouse does below, so `framesLeft`
            // counts frames either way.
            slide(step.run, spareFinger, placeOf(step.run, spareFinger) + nudge, 0);
        } else {
            InputFeed::moveMouseBy(nudge);
            step.run.runFrames();
        }
    }
    if (touchpad) lift(step.run, spareFinger);
}

const StepKind aiming("aim", {"on", "at", "tolerance", "within"}, aim);

}  // namespace

}  // namespace playtest
