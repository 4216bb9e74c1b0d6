#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct WindowSettings {
    std::string title = "Brackwater";
    bool fullScreen = false;
    bool verticalSync = true;
};

/// The program's one window. While it lives, every frame starts by handing its events to the input module and ends by
/// showing the picture. It keeps the size in `options()` up to date, pauses the application while it is minimised or
/// out of focus, and quits it when it is closed.
///
///     Window window({});
///     while (!Application::isQuitting()) Application::runFrame(window.waitForNextFrame());
///     Application::shutDown();
class Window {
public:
    /// Opens at the size in `options()`. Throws an `Error` in plain words without a display or a usable OpenGL.
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    ~Window();

    /// Sleeps as long as the target frame rate asks, and answers the real seconds since the last call.
    double waitForNextFrame();

    /// Refreshes of the display that each picture waits for; 0 waits for none. Does nothing without a window, or to one
    /// that was opened without `verticalSync`.
    static void setVerticalSyncCount(int count);

    /// Whether the picture fills the display, in a mode of its own size, rather than a window.
    static bool isFullScreen();
    /// The picture's size in pixels, and full screen or a window. Without a window the size goes into `options()` and
    /// the state is only kept, so that what draws without one follows it.
    static void setResolution(int width, int height, bool fullScreen);

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace engine
