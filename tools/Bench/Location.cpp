/*
 * Sets up and paces a game session for the benchmarks. ScratchFolder redirects the data folder,
 * enterLocation then wipes that folder and loads a scene, and runFor advances it frame by frame.
 * Crowd needs a loaded location, since it spawns through the current scene context and heals the
 * player's instance.
 */
#include "tools/Bench/Location.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/SceneContext.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "tools/Bench/Benchmark.h"

namespace bench {

using namespace engine;
using namespace Brackwater;

void enterLocation(const std::string& name) {
    Application::reset();
    // Deletes whatever folder the options name at this moment; a living ScratchFolder makes that
    // the temporary one.
    std::filesystem::remove_all(options().dataFolder);
    std::filesystem::create_directories(options().dataFolder);
    loadProject();
    Scenes::load(name);
    runFor(2);
}

double frameTime() {
    // Read once, so later changes of FPS have no effect. FPS=30 gives 1/30; an unset, unreadable,
    // zero or negative value falls back to the headless time.
    static const double time = [] {
        const char* rate = std::getenv("FPS");
        const std::optional<int> frames = rate ? parseInt(rate) : std::nullopt;
        return frames && *frames > 0 ? 1.0 / *frames : Application::headlessFrameTime;
    }();
    return time;
}

void runFrame() {
    Application::runFrame(frameTime());
}

void runFor(float seconds) {
    // With a shots folder the number of frames is fixed, 42 for 0.7 s at 1/60; otherwise real time
    // decides, and a faster machine plays more frames.
    if (!shotsFolder().empty()) {
        for (int frame = 0; frame < roundToInt(seconds / frameTime()); ++frame) runFrame();
        return;
    }
    for (const double end = Time::preciseReal() + seconds; Time::preciseReal() < end;) runFrame();
}

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "brackwater-bench-XXXXXX") {
    // mkdtemp writes the final name into path itself. On failure the options are still untouched,
    // which matters because the destructor will not run.
    if (!mkdtemp(path.data())) throw Error("no temporary folder can be made");
    earlier = std::exchange(options().dataFolder, path);
}

ScratchFolder::~ScratchFolder() {
    Application::reset();
    std::error_code ignored;
    // The overload with an error code does not throw when removal fails, so the old folder setting
    // is still restored.
    std::filesystem::remove_all(path, ignored);
    options().dataFolder = earlier;
}

// Repeated names set the mix: 6 of the 17 entries are zombies.
Crowd::Crowd(int size, float radius)
    : Crowd({"zombie", "soldier", "zombie", "human", "mutant", "raider", "zombie", "humanWithClub", "soldier", "zombie",
             "mutant", "raider", "zombie", "dummy", "soldier", "zombie", "bigMutant"},
            size, radius, {}) {}

Crowd::Crowd(std::initializer_list<const char*> kindNames, int size, float radius, Vec3 middle)
    : radius(radius), middle(middle) {
    for (const char* kind : kindNames) kinds.add(loadTemplate(fmt::format("game/npcs/{}.yaml", kind)));
    while (fighters.count() < size) fighters.add(spawn());
}

void Crowd::keepUp() {
    // Replacing in place keeps the count constant, so deaths() can subtract it from made: 33 made
    // for 30 places means 3 deaths.
    for (Ref<Component>& fighter : fighters)
        if (!fighter || fighter.as<CombatUnit>()->IsDeath()) fighter = spawn();

    PlayerBehaviour& player = *PlayerBehaviour::instance;
    if (player.GetCurrentHP() < player.GetMaxHP()) player.IncreaseHP(player.GetMaxHP());
}

Ref<Component> Crowd::spawn() {
    const Vec2 spot = Random::insideUnitCircle() * radius;
    const Vec3 wish = middle + Vec3{spot.x, 0, spot.y};
    // Kinds are taken in turn, starting over after the last. Where navigation finds no point
    // within the radius, the random spot itself is used.
    const Ref<SceneObject> npc = SceneContext::current()->instantiate(
        kinds[made++ % kinds.count()], Navigation::nearestPoint(wish, radius).value_or(wish),
        Quat::euler(0, Random::range(0.0f, 360.0f), 0), WorldSystem::Instance()->createTransform);
    return npc->getComponentInChildren<CombatUnit>();
}

}  // namespace bench
