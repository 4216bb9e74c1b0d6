#pragma once

#include "engine/Window/Private/Pads.h"

namespace engine {

/// Hands a window's events to the input module and the application, and makes the cursor do what the game asks.
class EventPump {
public:
    explicit EventPump(SDL_Window* window);

    void run();

private:
    void handle(const SDL_Event& event);
    void onWindow(const SDL_WindowEvent& event);
    void onKey(const SDL_KeyboardEvent& event) const;
    void onMouseMotion(const SDL_MouseMotionEvent& event);
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onFinger(const SDL_TouchFingerEvent& event) const;
    void setInBackground(bool background);
    void measureWindow();
    void updateCursor();
    void keepPointerInTheMiddle();
    /// Where a locked cursor is, in pixels.
    Vec2 middle() const;
    /// From SDL's points, counted from the upper left.
    Vec2 toPixels(int x, int y) const;
    /// And back.
    Vec2 toPoints(Vec2 pixels) const;

    SDL_Window* window;
    Pads pads;
    Vec2 size;  ///< In pixels.
    float pixelsPerPoint = 1;
    bool inBackground = false;
    bool cursorLocked = false;
    bool cursorConfined = false;
    /// Whether the pointer has been seen in the window since it last left. Where it turns up is no motion: the
    /// first one would otherwise count from the corner and swing a mouse-driven camera round.
    bool pointerInside = false;
    bool pointerStrayed = false;  ///< The mouse has moved since the locked pointer was last put in the middle.
};

}  // namespace engine
