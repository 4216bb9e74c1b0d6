/*
 * Lets a Monkey play the loaded game for a span of game time, while units are checked every few
 * frames and the heap is sampled at each loading scene. The benchmark does this twice on one seed.
 * It logs an error if a state was never reached, if the two end states differ or if the heap grew
 * too much, and its result is the growth of the first run.
 */
#include "tools/Bench/Soak.h"

#include <malloc.h>

#include <numeric>

#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "game/shooter/AI/CombatUnit.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Location.h"
#include "tools/Bench/Monkey.h"

namespace bench {

using namespace engine;
using Brackwater::CombatUnit;

namespace {

constexpr float belowTheWorld = -20;
constexpr int framesBetweenChecks = 30;
constexpr float fullLength = 30 * 60;
constexpr double mostHeapGrowth = 1.1;

void checkUnits() {
    for (const Ref<CombatUnit> unit : findComponents<CombatUnit>()) {
        const Vec3 position = unit->transform().position();
        // The finite test is needed beside the height, since a position infinitely far up or
        // sideways would pass the height alone.
        if (unit->IsDeath() || (position.isFinite() && position.y > belowTheWorld)) continue;
        Log::error("{} is at {} in {} after {:.0f} s", unit->object().path(), toText(position), Scenes::activeName(),
                   Time::now());
        // Switched off so that the next check does not find and report the same unit again.
        unit->object().setActive(false);
    }
}

std::uint64_t hashOfScene() {
    std::string state;
    for (const Ref<Transform> placed : findComponents<Transform>(Inactive::Include)) {
        const Vec3 position = placed->position();
        // Floats are printed with enough digits to tell any two values apart, so the smallest
        // drift changes the hash. The order in which the transforms are found counts too.
        state += fmt::format("{} {} {} {} {};", placed->object().name(), position.x, position.y, position.z,
                             placed->rotation().w);
    }
    return std::hash<std::string>()(state);
}

std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are not in `uordblks`, so `hblkhd` is added.
    return heap.uordblks + heap.hblkhd;
}

/// The largest heap of the last third over that of the middle one; the first is the warm-up.
double heapGrowth(const std::vector<std::size_t>& heap) {
    // Rounded down, with the remainder going to the middle: of 10 samples, 3 are warm-up, 4 middle
    // and 3 last. Fewer than three samples leave nothing to compare.
    const std::ptrdiff_t third = std::ssize(heap) / 3;
    if (third == 0) throw Error("the scene was hardly ever changed");
    const std::size_t middle = *std::max_element(heap.begin() + third, heap.end() - third);
    const std::size_t last = *std::max_element(heap.end() - third, heap.end());
    fmt::print("Heap between scenes: {:.1f} MB, later {:.1f} MB\n", middle / 1e6, last / 1e6);
    return static_cast<double>(last) / static_cast<double>(middle);
}

double run() {
    const std::uint64_t seed = options().seed;
    const SoakResult result = soak(seed, fullLength);
    for (const auto& [state, count] : result.tally) fmt::print("{}: {}\n", state, count);
    // A state can be in the tally with a count of 0, so both are tested.
    for (const char* state : {"Town", "Desert", "Harbour", "builds", "drives", "pauses", "deaths"})
        if (!result.tally.contains(state) || result.tally.at(state) == 0) Log::error("The run had no {}", state);

    const std::uint64_t repeated = soak(seed, fullLength).endState;
    fmt::print("End states: {:016x} and {:016x}\n", result.endState, repeated);
    if (repeated != result.endState) Log::error("The same seed gave two end states");

    const double growth = heapGrowth(result.heapBetweenScenes);
    if (growth > mostHeapGrowth) Log::error("The heap grows");
    return growth;
}

const Benchmark benchmark("soak", "Half an hour of random play, twice; the ratio is that of the heap late and early",
                          run);

}  // namespace

SoakResult soak(std::uint64_t seed, float gameSeconds) {
    const ScratchFolder folder;
    options().seed = seed;
    Application::reset();
    loadProject();
    Scenes::load(0);

    SoakResult result;
    const Connection sampling = Scenes::activated.connect([&](const std::string& name) {
        // Sampled at the same point of every journey, so that the figures can be compared.
        if (name == "LoadingScene") result.heapBetweenScenes.push_back(heapInUse());
    });
    const Monkey monkey(seed);
    while (Time::now() < gameSeconds) {
        // Game time stands still in a pause, so the loop's own condition might never end it. For
        // 1,800 s of play the limit is 5,400 s.
        if (Time::real() > 3 * gameSeconds) throw Error("the game stays paused");
        Application::runFrame();
        if (Time::frame() % framesBetweenChecks == 0) checkUnits();
    }
    result.endState = hashOfScene();
    result.tally = monkey.tally();
    return result;
}

}  // namespace bench
