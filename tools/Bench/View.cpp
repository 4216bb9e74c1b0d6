#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Defender.h"
#include "tools/Bench/Location.h"

namespace bench {
namespace {

using namespace engine;
using Brackwater::PlayerBehaviour;

constexpr const char* locations[] = {"Town", "Desert", "Harbour"};
constexpr double aimedFrameTime = 1.0 / 30;
constexpr int measuredFrames = 150;

double processorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The most that a run drew in one frame, and where its time went. On a software rasteriser the drawing is shared
/// between this thread, which shades the vertices and sorts the triangles into tiles, and the driver's threads, which
/// fill the tiles.
struct DrawnFrames {
    FrameStatistics most;
    int count = 0;
    double playing = 0;  ///< Seconds in everything but drawing.
    double drawing = 0;
    double ownProcessor = 0;  ///< Seconds of this thread's processor time.
    double otherProcessors = 0;  ///< Seconds of processor time in all other threads.

    /// Plays a frame and draws it.
    void add(const std::function<void()>& beforeFrame) {
        const double own = processorSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double all = processorSeconds(CLOCK_PROCESS_CPUTIME_ID);
        playing += secondsOf([&] {
            beforeFrame();
            Application::runFrame(aimedFrameTime);
        });
        drawing += secondsOf(Graphics::drawFrame);
        const double ownNow = processorSeconds(CLOCK_THREAD_CPUTIME_ID) - own;
        ownProcessor += ownNow;
        otherProcessors += processorSeconds(CLOCK_PROCESS_CPUTIME_ID) - all - ownNow;
        ++count;
        most.drawCalls = std::max(most.drawCalls, Graphics::statistics().drawCalls);
        most.triangles = std::max(most.triangles, Graphics::statistics().triangles);
        most.shadowTriangles = std::max(most.shadowTriangles, Graphics::statistics().shadowTriangles);
    }

    /// A software rasteriser fills each picture while the next frame is played: the last one is waited for.
    void waitForTheLast() { drawing += secondsOf(Graphics::waitUntilDrawn); }

    /// Answers the seconds that a frame took.
    double print(const std::string& location) const {
        const auto perFrame = [&](double seconds) { return seconds / count * 1000; };
        const double frame = (playing + drawing) / count;
        fmt::print(
            "{}: at most {} draw calls and {} triangles, {} of them for shadows; {:.1f} ms playing and {:.1f} ms "
            "drawing a frame, {:.1f} ms of processor time in this thread and {:.1f} ms in others; {:.1f} frames "
            "a second\n",
            location, most.drawCalls, most.triangles, most.shadowTriangles, perFrame(playing), perFrame(drawing),
            perFrame(ownProcessor), perFrame(otherProcessors), 1 / frame);
        return frame;
    }
};

void printMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("At most {} MB resident, on {}\n", usage.ru_maxrss / 1024, Graphics::deviceName());
}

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
double stroll(const std::string& location) {
    const double loading = secondsOf([&] {
        Scenes::load(location);
        Application::runFrame();
        Graphics::drawFrame();
    });
    fmt::print("{} loads in {:.2f} s\n", location, loading);
    runFor(2);
    Crowd crowd(25, 20);
    runFor(1);

    DrawnFrames frames;
    for (int frame = 0; frame < measuredFrames; ++frame) frames.add([&] { crowd.keepUp(); });
    frames.waitForTheLast();
    if (!shotsFolder().empty()) Graphics::saveScreenshot(shotsFolder() / fmt::format("view-{}.png", location));
    return frames.print(location);
}

double view() {
    const ScratchFolder folder;
    options().width = 960;
    options().height = 540;
    fmt::print("From the start to the meta scene: {:.2f} s\n", secondsToMetaScene());

    double slowest = 0;
    for (const char* location : locations) slowest = std::max(slowest, stroll(location));
    printMemory();
    return slowest / aimedFrameTime;
}

/// Raiders with rifles and pistols close in from a circle ahead of the player, who shoots back from where it stands.
constexpr int fighters = 25;
constexpr float fightAhead = 15;  ///< Metres from the player to the middle of the circle.
constexpr float fightRadius = 10;
/// Every so often something blows up between them and the player.
constexpr float secondsBetweenExplosions = 2;
constexpr float explosionAhead = 9;
constexpr int fightWarmUpFrames = 90;  ///< Until the first shots are fired both ways.

/// FRAMES in the environment shortens a run, such as one under callgrind.
int fightMeasuredFrames() {
    const char* frames = std::getenv("FRAMES");
    return std::max(1, frames ? parseInt(frames).value_or(measuredFrames) : measuredFrames);
}

/// Under `valgrind --tool=callgrind --instr-atstart=no` only the measured frames are counted.
void countInstructions(bool on) {
#ifdef CALLGRIND_START_INSTRUMENTATION
    if (on) {
        CALLGRIND_START_INSTRUMENTATION;
    } else {
        CALLGRIND_STOP_INSTRUMENTATION;
    }
#else
    (void)on;
#endif
}

/// Sets off an explosion's effect now and then, ahead of the player and a little to one side or the other.
class Blasts {
public:
    Blasts() : effect(loadTemplate("game/effects/explosion.yaml")) {}

    void keepUp() {
        if (Time::now() < next) return;
        next = Time::now() + secondsBetweenExplosions;
        const Transform& player = PlayerBehaviour::instance->transform();
        const Vec3 aside = player.right() * Random::range(-4.0f, 4.0f);
        const Ref<SceneObject> blast =
            instantiate(effect, player.position() + player.forward() * explosionAhead + aside, Quat::identity);
        destroy(blast, secondsBetweenExplosions);
    }

private:
    Ref<SceneObject> effect;
    float next = 0;
};

/// Plays `warmUpFrames` frames, then measures the fight's frames, each after `beforeFrame`, and saves the last picture
/// as `name`-`location`.png where screenshots are asked for. Answers the seconds that a frame takes, drawing included.
double measureFight(std::string_view name, const std::string& location, int warmUpFrames,
                    const std::function<void()>& beforeFrame) {
    DrawnFrames warmUp;
    for (int frame = 0; frame < warmUpFrames; ++frame) warmUp.add(beforeFrame);

    DrawnFrames frames;
    countInstructions(true);
    for (int frame = 0; frame < fightMeasuredFrames(); ++frame) frames.add(beforeFrame);
    frames.waitForTheLast();
    countInstructions(false);
    if (!shotsFolder().empty()) Graphics::saveScreenshot(shotsFolder() / fmt::format("{}-{}.png", name, location));
    return frames.print(location);
}

/// Answers the seconds that a frame takes, drawing included.
double fight(const std::string& location) {
    enterLocation(location);
    closeTheGreeting();
    const Transform& player = PlayerBehaviour::instance->transform();
    Crowd crowd({"raider", "raiderWithPistol"}, fighters, fightRadius,
                player.position() + player.forward() * fightAhead);
    Defender defender;
    Blasts blasts;
    const auto beforeFrame = [&] {
        crowd.keepUp();
        defender.act();
        blasts.keepUp();
    };
    return measureFight("fight", location, fightWarmUpFrames, beforeFrame);
}

/// Plays at 1280x720 in each location, and answers the slowest frame time against a thirtieth of a second.
double inSlowestLocation(double (*play)(const std::string& location)) {
    const ScratchFolder folder;
    options().width = 1280;
    options().height = 720;
    double slowest = 0;
    // ONLY in the environment names the locations to play in.
    const char* only = std::getenv("ONLY");
    for (const char* location : locations)
        if (!only || std::string_view(only).find(location) != std::string_view::npos)
            slowest = std::max(slowest, play(location));
    printMemory();
    return slowest / aimedFrameTime;
}

double fight() {
    return inSlowestLocation(fight);
}

/// Five zombies and a mutant close round the player, who shoots at the nearest; the fallen come again as near. Their
/// big figures fill the picture, thinned where the camera stands in one, with the player's own faded figure, their
/// labels and bars and the HUD over them.
constexpr float closeFightRadius = 3;
constexpr int closeFightWarmUpFrames = 150;  ///< Until they have reached the player and strike by turns.

/// Answers the seconds that a frame takes, drawing included.
double closeFight(const std::string& location) {
    enterLocation(location);
    closeTheGreeting();
    Crowd crowd({"zombie", "zombie", "zombie", "zombie", "zombie", "mutant"}, 6, closeFightRadius,
                PlayerBehaviour::instance->transform().position());
    Defender defender;
    const auto beforeFrame = [&] {
        crowd.keepUp();
        defender.act();
    };
    return measureFight("melee", location, closeFightWarmUpFrames, beforeFrame);
}

double closeFight() {
    return inSlowestLocation(closeFight);
}

/// The same fight in Old Town's bookshop, a room of 10 by 10 metres with shelves along one wall, where the walls pull
/// the camera in close on the player and the foes fill the picture.
constexpr Vec3 inTheBookshop{-32, 0.1f, 2.5f};
constexpr Vec3 towardsTheShelves{-34, 0, 8};

double shopFight() {
    const ScratchFolder folder;
    options().width = 1280;
    options().height = 720;
    enterLocation("Town");
    closeTheGreeting();
    Transform& player = PlayerBehaviour::instance->transform();
    player.setPosition(inTheBookshop);
    player.lookAt(towardsTheShelves.withY(inTheBookshop.y));
    runFor(0.5f);
    Crowd crowd({"zombie", "zombie", "zombie", "zombie", "zombie", "mutant"}, 6, closeFightRadius, inTheBookshop);
    Defender defender;
    const auto beforeFrame = [&] {
        crowd.keepUp();
        defender.act();
    };
    const double frame = measureFight("melee", "Bookshop", closeFightWarmUpFrames, beforeFrame);
    printMemory();
    return frame / aimedFrameTime;
}

const Benchmark shopFightBenchmark(
    "shop",
    "A drawn frame at 1280x720 of five zombies and a mutant striking at the player in "
    "Old Town's bookshop, who shoots back, with the HUD, against a thirtieth of a second",
    shopFight);
const Benchmark viewBenchmark("view",
                              "A drawn frame with 25 NPCs at 960x540 in the slowest location, against a thirtieth of a "
                              "second",
                              view);
const Benchmark fightBenchmark(
    "fight",
    "A drawn frame at 1280x720 of 25 raiders shooting at the player, who shoots back, with "
    "blood, explosions and the HUD, in the slowest location, against a thirtieth of a second",
    fight);
const Benchmark closeFightBenchmark("melee",
                                    "A drawn frame at 1280x720 of five zombies and a mutant striking at the player "
                                    "from close by, who shoots back, with the HUD, in the slowest location, against a "
                                    "thirtieth of a second",
                                    closeFight);

}  // namespace
}  // namespace bench
