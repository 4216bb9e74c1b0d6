#include <sys/resource.h>

#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Location.h"

namespace bench {
namespace {

using namespace engine;

constexpr double aimedFrameTime = 1.0 / 30;
constexpr int measuredFrames = 150;

double secondsToMetaScene() {
    return secondsOf([] {
        loadProject();
        Preferences::setInt("PrivacyPolicyAccept", 1);
        Scenes::load(0);
        while (Scenes::activeName() != "MetaScene" && Time::real() < 10) Application::runFrame();
        Graphics::drawFrame();
    });
}

/// Answers the seconds that a frame takes, drawing included.
double measure(const std::string& location) {
    const double loading = secondsOf([&] {
        Scenes::load(location);
        Application::runFrame();
        Graphics::drawFrame();
    });
    runFor(2);
    Crowd crowd(25, 20);
    runFor(1);

    FrameStatistics most;
    const double seconds = secondsOf([&] {
        for (int frame = 0; frame < measuredFrames; ++frame) {
            crowd.keepUp();
            Application::runFrame(aimedFrameTime);
            Graphics::drawFrame();
            most.drawCalls = std::max(most.drawCalls, Graphics::statistics().drawCalls);
            most.triangles = std::max(most.triangles, Graphics::statistics().triangles);
        }
    });
    fmt::print("{}: loads in {:.2f} s; at most {} draw calls and {} triangles; {:.1f} frames a second\n", location,
               loading, most.drawCalls, most.triangles, measuredFrames / seconds);
    return seconds / measuredFrames;
}

double run() {
    const ScratchFolder folder;
    options().width = 960;
    options().height = 540;
    fmt::print("From the start to the meta scene: {:.2f} s\n", secondsToMetaScene());

    double slowest = 0;
    for (const char* location : {"Town", "Desert", "Harbour"}) slowest = std::max(slowest, measure(location));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("At most {} MB resident, on {}\n", usage.ru_maxrss / 1024, Graphics::deviceName());
    return slowest / aimedFrameTime;
}

const Benchmark view("view",
                     "A drawn frame with 25 NPCs at 960x540 in the slowest location, against a thirtieth of a second",
                     run);

}  // namespace
}  // namespace bench
