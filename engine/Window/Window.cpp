/*
 * Opens the one SDL window with an OpenGL ES 3.0 context and ties it to the frame loop. Two static
 * frame stages pump its events in the input phase and swap its buffers in the draw phase. They and
 * the static methods reach the window through `State::open`, and the stages do nothing while that
 * is null. The owner calls `waitForNextFrame` between frames, which both holds the rate down and
 * measures the time passed.
 */
#include "engine/Window/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <thread>

#include "engine/Core/Log.h"
#include "engine/Core/Options.h"
#include "engine/Core/StateReset.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Window/Private/EventPump.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int smallestWidth = 320;
constexpr int smallestHeight = 240;
/// Frames a second while nobody is looking.
constexpr int backgroundFrameRate = 10;
/// The limit where neither the game nor the display sets one.
constexpr int highestFrameRate = 240;
/// Before the input module takes in what was fed to it.
constexpr int beforeInput = -1000;
/// After whatever else belongs to drawing.
constexpr int lastToDraw = 1000;

// Kept outside `Window::State` so that it can be set and asked for without a window.
bool fullScreenState = false;
const StateReset reset([] { fullScreenState = false; });

/// Takes the display mode nearest to the size for a full screen of it; the desktop's own when there is none.
void enterFullScreen(SDL_Window* window, int width, int height) {
    // A format and refresh rate of 0 leave both to SDL, which then goes by the desktop's mode.
    const SDL_DisplayMode wanted{.format = 0, .w = width, .h = height, .refresh_rate = 0, .driverdata = nullptr};
    SDL_DisplayMode nearest;
    if (SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(window), &wanted, &nearest))
        SDL_SetWindowDisplayMode(window, &nearest);
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
        Log::warning("Cannot fill the screen: {}", SDL_GetError());
}

// Call it straight after the SDL call it checks, since the message includes SDL's latest error.
void expect(bool success, std::string_view problem) {
    if (!success) throw Error(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// SDL's video and pad services, for as long as it lives.
class SdlSession {
public:
    SdlSession() {
        // Touches and mouse movements each arrive as their own kind of event. Without these two
        // hints SDL would also make up mouse events from touches, or the reverse, and one touch
        // could count twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window into focus also reaches the game as a click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM", SDL_HINT_DEFAULT);
        // Video is indispensable and its failure throws, whereas a failure of the pad service only
        // leaves a warning.
        expect(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "Cannot open a window: there is no display");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::warning("Pads cannot be used: {}", SDL_GetError());
    }
    SdlSession(const SdlSession&) = delete;
    ~SdlSession() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO); }
};

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextHandle = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

constexpr std::string_view noOpenGl = "Cannot draw: the graphics driver has no usable OpenGL ES 3.0";

WindowHandle openWindow(const WindowSettings& settings) {
    // The attributes have to be set before the window is created, because SDL chooses the window's
    // pixel format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene is drawn in a buffer of its own.

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // This keeps the desktop's display mode, unlike `enterFullScreen`, which may switch to another
    // one.
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowHandle window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options().width, options().height, flags),
                        SDL_DestroyWindow);
    expect(window != nullptr, noOpenGl);
    SDL_SetWindowMinimumSize(window.get(), smallestWidth, smallestHeight);

    // When the display gives no usable density, the value already in `options()` stays.
    float dotsPerInch = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dotsPerInch, nullptr, nullptr) == 0 &&
        dotsPerInch > 0)
        options().dotsPerInch = dotsPerInch;
    return window;
}

ContextHandle openContext(SDL_Window* window, const WindowSettings& settings) {
    ContextHandle context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
    expect(context != nullptr, noOpenGl);
    SDL_GL_SetSwapInterval(settings.verticalSync ? 1 : 0);
    return context;
}

// A paused application gets 10 frames a second whatever its target. Otherwise a positive target
// counts, and zero or less gives 240.
int frameRateLimit() {
    if (Application::isPaused()) return backgroundFrameRate;
    return Application::targetFrameRate() > 0 ? Application::targetFrameRate() : highestFrameRate;
}

}  // namespace

// The order of the members matters: each needs the ones before it while it is built, and they are
// destroyed in reverse. So the context goes before its window, and the window before SDL's video
// service shuts down.
struct Window::State {
    SdlSession session;
    WindowHandle window;
    ContextHandle context;
    EventPump events;
    bool maySync;
    Clock::time_point frameStart = Clock::now();

    static inline State* open = nullptr;
    static const FrameStage eventStage, drawStage;

    explicit State(const WindowSettings& settings)
        : window(openWindow(settings)),
          context(openContext(window.get(), settings)),
          events(window.get()),
          maySync(settings.verticalSync) {}

    static void pumpEvents() {
        if (open) open->events.run();
    }

    static void showPicture() {
        if (!open || SDL_GetWindowFlags(open->window.get()) & SDL_WINDOW_MINIMIZED) return;
        Graphics::drawToWindow([] { SDL_GL_SwapWindow(open->window.get()); });
    }
};

const FrameStage Window::State::eventStage(FramePhase::Input, pumpEvents, beforeInput);
const FrameStage Window::State::drawStage(FramePhase::Draw, showPicture, lastToDraw);

Window::Window(const WindowSettings& settings) {
    if (State::open) throw Error("There is a window already");
    state = std::make_unique<State>(settings);
    fullScreenState = settings.fullScreen;
    Graphics::attachToCurrentContext();
    // Set last, so that the stages never meet a half-built window. If an earlier step throws, it
    // stays null and another window can be tried.
    State::open = state.get();
}

Window::~Window() {
    // Cleared before anything is torn down. The context still exists while `Graphics` detaches,
    // because `state` is destroyed only after this body ends.
    State::open = nullptr;
    Graphics::detachFromContext();
}

void Window::setVerticalSyncCount(int count) {
    if (State::open && State::open->maySync) SDL_GL_SetSwapInterval(count);
}

bool Window::isFullScreen() {
    return fullScreenState;
}

void Window::setResolution(int width, int height, bool fullScreen) {
    // A request for 100 by 900 becomes 320 by 900, with or without a window.
    width = std::max(width, smallestWidth);
    height = std::max(height, smallestHeight);
    fullScreenState = fullScreen;
    if (!State::open) {
        options().width = width;
        options().height = height;
        return;
    }
    // The window reports its new size itself, and the size in `options()` follows.
    SDL_Window* window = State::open->window.get();
    if (fullScreen) return enterFullScreen(window, width, height);
    // Full screen is left first, since SDL takes the size of a full-screen window from its display
    // mode and not from `SDL_SetWindowSize`.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, width, height);
}

double Window::waitForNextFrame() {
    // At a limit of 10 the next frame is due 100 ms after the last one started. If the frame took
    // longer, that moment has passed and the call returns at once, without trying to catch up.
    std::this_thread::sleep_until(state->frameStart + Clock::duration(std::chrono::seconds(1)) / frameRateLimit());
    const Clock::time_point now = Clock::now();
    // The exchange stores the new start and yields the old one, so the answer includes the time
    // slept. The first call counts from the construction of the state.
    return std::chrono::duration<double>(now - std::exchange(state->frameStart, now)).count();
}

}  // namespace engine
