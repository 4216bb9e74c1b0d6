#include "engine/Window/Private/EventPump.h"

#include <SDL2/SDL.h>

#include "engine/Core/Log.h"
#include "engine/Core/Options.h"
#include "engine/Input/InputFeed.h"
#include "engine/Scene/Application.h"
#include "engine/Window/Private/Keyboard.h"

namespace engine {
namespace {

/// By SDL's number.
constexpr Key mouseButtons[] = {Key::None,       Key::MouseLeft, Key::MouseMiddle,
                                Key::MouseRight, Key::MouseBack, Key::MouseForward};

/// A mouse that stands for a finger stays free.
bool wantsLock() {
    return Input::isCursorLocked() && !Input::isTouchDevice();
}

void feed(Key key, Uint8 state) {
    if (key == Key::None) return;
    if (state == SDL_PRESSED)
        InputFeed::press(key);
    else
        InputFeed::release(key);
}

}  // namespace

EventPump::EventPump(SDL_Window* window) : window(window) {
    measureWindow();
}

void EventPump::run() {
    updateCursor();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    measureWindow();
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return Application::quit();
        case SDL_APP_LOWMEMORY: return Application::lowMemory();
        case SDL_APP_WILLENTERBACKGROUND: return setInBackground(true);
        case SDL_APP_DIDENTERFOREGROUND: return setInBackground(false);
        case SDL_WINDOWEVENT: return onWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return onKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::type(event.text.text);
        case SDL_MOUSEMOTION: return onMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
        case SDL_MOUSEWHEEL: return InputFeed::scroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event.tfinger);
        default: return pads.handle(event);
    }
}

void EventPump::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return setInBackground(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: return measureWindow();
        case SDL_WINDOWEVENT_LEAVE: pointerInside = false; return;
        default: return;
    }
}

void EventPump::onKey(const SDL_KeyboardEvent& event) const {
    if (!event.repeat) feed(keyAt(event.keysym.scancode), event.state);
}

void EventPump::onMouseMotion(const SDL_MouseMotionEvent& event) {
    if (!pointerInside && !cursorLocked) {
        pointerInside = true;
        if (!wantsLock()) InputFeed::placeMouseAt(toPixels(event.x, event.y));
        return;
    }
    pointerInside = true;
    if (cursorLocked) {
        InputFeed::moveMouseBy({static_cast<float>(event.xrel), static_cast<float>(-event.yrel)});
        pointerStrayed = true;
    } else if (!wantsLock())
        InputFeed::moveMouseTo(toPixels(event.x, event.y));
}

void EventPump::onMouseButton(const SDL_MouseButtonEvent& event) {
    if (!wantsLock()) {
        const Vec2 at = toPixels(event.x, event.y);
        if (pointerInside)
            InputFeed::moveMouseTo(at);
        else
            InputFeed::placeMouseAt(at);
        pointerInside = true;
    }
    if (event.button < std::size(mouseButtons)) feed(mouseButtons[event.button], event.state);
}

void EventPump::onFinger(const SDL_TouchFingerEvent& event) const {
    // Fingers on a laptop's touch pad move the mouse; they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    const std::int64_t finger = event.fingerId & std::numeric_limits<std::int64_t>::max();
    const Vec2 position = Vec2(event.x, 1 - event.y) * size;
    if (event.type == SDL_FINGERDOWN) return InputFeed::touchDown(finger, position);
    InputFeed::touchMove(finger, position);
    if (event.type == SDL_FINGERUP) InputFeed::touchUp(finger);
}

void EventPump::setInBackground(bool background) {
    inBackground = background;
    if (background) InputFeed::releaseAll();
    Application::setPaused(background);
}

void EventPump::measureWindow() {
    int width = 0, height = 0, widthInPoints = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    SDL_GetWindowSize(window, &widthInPoints, nullptr);
    if (width <= 0 || height <= 0 || widthInPoints <= 0) return;

    options().width = width;
    options().height = height;
    size = {static_cast<float>(width), static_cast<float>(height)};
    pixelsPerPoint = size.x / static_cast<float>(widthInPoints);
}

void EventPump::updateCursor() {
    const bool lock = wantsLock() && !inBackground;
    if (lock != cursorLocked) {
        SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
        Log::debug("The cursor is {}", lock ? "locked" : "free");
    }
    if (lock && (!cursorLocked || pointerStrayed)) keepPointerInTheMiddle();
    // The free cursor comes back where the locked one was said to be, and the system's pointer with it: counted
    // from where it was before the lock, that would be a jump of the mouse.
    if (!lock && cursorLocked && !inBackground) {
        InputFeed::placeMouseAt(middle());
        const Vec2 point = toPoints(middle());
        SDL_WarpMouseInWindow(window, static_cast<int>(point.x), static_cast<int>(point.y));
    }
    cursorLocked = lock;
    const bool confine = Input::cursorMode() == CursorMode::Confined && !Input::isTouchDevice() && !inBackground;
    if (confine != cursorConfined) SDL_SetWindowGrab(window, confine ? SDL_TRUE : SDL_FALSE);
    cursorConfined = confine;
    SDL_ShowCursor(Input::isCursorVisible() || Input::isTouchDevice() ? SDL_ENABLE : SDL_DISABLE);
    // The motion event that the warp makes lands where the engine's cursor already is, so it counts for nothing.
    if (const std::optional<Vec2> warp = Input::takeCursorWarp(); warp && !cursorLocked && !inBackground) {
        const Vec2 point = toPoints(*warp);
        SDL_WarpMouseInWindow(window, static_cast<int>(point.x), static_cast<int>(point.y));
    }
}

void EventPump::keepPointerInTheMiddle() {
    // The motion of a locked cursor comes straight from the mouse, and the hidden pointer goes on moving: left alone
    // it would rest against an edge of the screen and come out there when the lock is let go.
    pointerStrayed = false;
    const Vec2 point = toPoints(middle());
    int left = 0, top = 0;
    SDL_GetWindowPosition(window, &left, &top);
    SDL_WarpMouseGlobal(left + static_cast<int>(point.x), top + static_cast<int>(point.y));
    // Where SDL counts a locked pointer, and where it puts it back when the lock goes.
    SDL_WarpMouseInWindow(window, static_cast<int>(point.x), static_cast<int>(point.y));
}

Vec2 EventPump::middle() const {
    return size / 2;
}

Vec2 EventPump::toPixels(int x, int y) const {
    return {static_cast<float>(x) * pixelsPerPoint, size.y - 1 - static_cast<float>(y) * pixelsPerPoint};
}

Vec2 EventPump::toPoints(Vec2 pixels) const {
    return {pixels.x / pixelsPerPoint, (size.y - 1 - pixels.y) / pixelsPerPoint};
}

}  // namespace engine
