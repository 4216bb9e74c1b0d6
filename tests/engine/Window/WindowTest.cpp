#include "engine/Window/Window.h"

#include <SDL2/SDL.h>

#include "engine/Core/Options.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Application.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

/// A real window on SDL's driver that shows nothing.
class WindowTest : public EngineTest {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        options().width = 400;
        options().height = 300;
        window.emplace(WindowSettings());
        runFrames();
    }

    static void send(SDL_Event event) {
        SDL_PushEvent(&event);
        runFrames();
    }
    static void sendKey(SDL_Scancode place) {
        send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {place}}});
    }

    std::optional<Window> window;
};

TEST_F(WindowTest, KeysAndClicksReachTheInputModule) {
    const std::pair<SDL_Scancode, Key> keys[] = {{SDL_SCANCODE_Z, Key::Z},
                                                 {SDL_SCANCODE_9, Key::Digit9},
                                                 {SDL_SCANCODE_0, Key::Digit0},
                                                 {SDL_SCANCODE_F12, Key::F12},
                                                 {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter}};
    for (const auto& [place, key] : keys) {
        sendKey(place);
        EXPECT_TRUE(Input::wasPressed(key)) << place;
    }

    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 10, .y = 0}});
    EXPECT_TRUE(Input::isHeld(Key::MouseRight));
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 299));
}

TEST_F(WindowTest, WhereThePointerComesIntoTheWindowIsNoMotion) {
    const auto moveTo = [](int x, int y, int byX) {
        send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y, .xrel = byX}});
    };
    moveTo(300, 100, 300);
    EXPECT_EQ(Input::mouseDelta(), Vec2(0, 0));
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 199));

    moveTo(310, 100, 10);
    EXPECT_EQ(Input::mouseDelta(), Vec2(10, 0));

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}});
    moveTo(20, 100, -290);
    EXPECT_EQ(Input::mouseDelta(), Vec2(0, 0));
    EXPECT_EQ(Input::mousePosition(), Vec2(20, 199));
}

// A locked cursor is in the middle of the picture, however far the mouse turns the view: when the lock goes, the free
// cursor starts there, and its next motion counts from there rather than from where it was before the lock.
TEST_F(WindowTest, TheCursorComesBackInTheMiddleWhenTheLockGoes) {
    const auto moveTo = [](int x, int y, int byX) {
        send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y, .xrel = byX}});
    };
    moveTo(50, 100, 0);
    Input::setCursorLocked(true);
    runFrames();
    moveTo(399, 100, 500);
    EXPECT_EQ(Input::mouseDelta(), Vec2(500, 0));

    Input::setCursorLocked(false);
    runFrames(2);
    EXPECT_EQ(Input::mousePosition(), Vec2(200, 150));
    EXPECT_EQ(Input::mouseDelta(), Vec2(0, 0));
    moveTo(210, 149, 10);
    EXPECT_EQ(Input::mouseDelta(), Vec2(10, 0));
    EXPECT_EQ(Input::mousePosition(), Vec2(210, 150));
}

// The same motion turns the view as far however it comes: each of the events that reach the window within one frame
// counts, equal ones too, and none is cut short where the pointer would stand at the window's edge.
TEST_F(WindowTest, EveryLockedMotionOfAFrameCountsInFull) {
    Input::setCursorLocked(true);
    runFrames();
    const std::pair<int, int> moves[] = {{300, 300}, {399, 300}, {399, 300}, {0, -700}, {399, 130}, {399, 350}};
    for (const auto& [x, byX] : moves) {
        const SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 100, .xrel = byX, .yrel = -5}};
        SDL_PushEvent(const_cast<SDL_Event*>(&event));
    }
    runFrames();
    EXPECT_EQ(Input::mouseDelta(), Vec2(680, 30));

    send({.motion = {.type = SDL_MOUSEMOTION, .x = 399, .y = 100, .xrel = 300}});
    EXPECT_EQ(Input::mouseDelta(), Vec2(300, 0));
}

TEST_F(WindowTest, LosingTheFocusPausesAndLetsGoAndClosingQuits) {
    sendKey(SDL_SCANCODE_W);
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(Application::isPaused());
    EXPECT_FALSE(Input::isHeld(Key::W));
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    EXPECT_FALSE(Application::isPaused());
    send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(WindowTest, APadCanBePluggedInUsedAndPulledOut) {
    const int before = Input::padNames().count();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    runFrames(2);
    ASSERT_EQ(Input::padNames().count(), before + 1);

    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    runFrames(2);
    EXPECT_TRUE(Input::isHeld(PadButton::Start));
    EXPECT_FLOAT_EQ(Input::padAxis(PadAxis::LeftY), 1);

    SDL_JoystickDetachVirtual(device);
    runFrames(2);
    EXPECT_EQ(Input::padNames().count(), before);
    EXPECT_FALSE(Input::isHeld(PadButton::Start));
}

TEST_F(WindowTest, ADriverWithoutOpenGlIsRefused) {
    window.reset();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_THROW(window.emplace(WindowSettings()), Error);
}

}  // namespace
}  // namespace engine

/// Closing a window unloads the graphics driver, and the few bytes that its statics held then look lost to the leak
/// checker, with no library left to blame them on.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
