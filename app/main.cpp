/*
 * Turns the command line into settings, starts the game and runs frames until something ends it.
 * Some arguments go straight into `options()`, the others into a `Request` that `play` reads once
 * parsing is done. A signal, the application or the frame limit ends the loop between two frames,
 * never within one. Shutdown follows whether `play` returned or threw, and the exit status is
 * worked out last.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "app/Launch.h"
#include "engine/Audio/Audio.h"
#include "engine/Core/Format.h"
#include "engine/Core/LargePages.h"
#include "engine/Core/Log.h"
#include "engine/Core/Options.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Application.h"
#include "engine/Window/Window.h"

using namespace engine;

namespace {

constexpr int smallestSide = 64;
constexpr int largestSide = 16384;

// The optional fields tell an argument that was left out from one given as 0.
struct Request {
    std::string scene;
    std::optional<std::uint64_t> seed;
    std::optional<int> frames;
    bool headless = false;
    bool verbose = false;
};

// A signal handler may do little more than write a variable of this type, so it sets this and the
// loop looks at it.
volatile std::sig_atomic_t stopSignalled = 0;

void setSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    const int width = parseInt(text.substr(0, cross)).value_or(0);
    // Without an "x", or with a part that is no number, a side becomes 0 and is refused below.
    // "1280x720" passes; "1280x32" fails, as 32 is less than 64.
    const int height = cross == text.npos ? 0 : parseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < smallestSide || std::max(width, height) > largestSide)
        throw CLI::ValidationError("--size", fmt::format("give WxH, each from {} to {}", smallestSide, largestSide));
    options().width = width;
    options().height = height;
}

// The parser keeps references to these fields, so `request` has to live until parsing is over.
void declareOptions(CLI::App& parser, Request& request) {
    parser.add_option("--scene", request.scene, "Start in this scene: its name, or its path below content/")
        ->type_name("NAME");
    parser.add_flag("--touch", options().touch, "Play with the touch controls; the mouse is a finger");
    parser.add_option_function<std::string>("--size", setSize, "The size of the picture in pixels")->type_name("WxH");
    parser.add_option("--data-dir", options().dataFolder, "Keep saved games and preferences here")->type_name("DIR");
    parser.add_option("--seed", request.seed, "Start the random numbers from this")->type_name("N");
    parser.add_flag("--headless", request.headless, "Run without a window and sound, as fast as possible");
    parser.add_flag("--verbose", request.verbose, "Also show the log's debug lines on the terminal");
    parser.add_option("--frames", request.frames, "Quit after this many frames")
        ->type_name("N")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""));
}

void play(const Request& request, std::optional<Window>& window) {
    options().headless = request.headless;
    // Set before `launch`, which seeds from it. Without a given seed, a headless run takes 0 and
    // so repeats itself, while a played one differs each time.
    options().seed = request.seed.value_or(request.headless ? 0 : std::random_device()());
    app::launch();
    app::openScene(request.scene);
    if (!request.headless) {
        window.emplace(WindowSettings());
        Time::Loop::useCalendar();
    }

    // Asked before each frame, so `--frames 0` runs none.
    const auto isOver = [&] {
        return stopSignalled || Application::isQuitting() || (request.frames && Time::frame() >= *request.frames);
    };
    while (!isOver()) Application::runFrame(window ? window->waitForNextFrame() : Application::headlessFrameTime);
}

}  // namespace

int main(int count, char** arguments) {
    restartWithLargePages(arguments);
    Request request;
    CLI::App parser("Brackwater, a third-person action sandbox.", "brackwater");
    declareOptions(parser, request);
    // Returns from `main` on a bad argument or a request for help, before anything is started.
    CLI11_PARSE(parser, count, arguments);
    if (request.verbose) Log::printFrom(LogLevel::Debug);
    Audio::setLibraryReports(request.verbose);

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopSignalled = 1; });

    // Nobody watches a headless run, so its status has to tell of errors.
    bool failed = false;
    // Held until `main` returns, so errors logged during shutdown count too.
    const Connection errors = Log::subscribe(
        [&](LogLevel level, std::string_view) { failed |= request.headless && level == LogLevel::Error; });

    std::optional<Window> window;  // Outlives the shutdown, which frees what lies on the graphics device.
    try {
        play(request, window);
    } catch (const std::exception& failure) {
        Log::error("{}", failure.what());
        failed = true;
    }
    Application::shutDown();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
