/*
 * Measures what a framework character costs in a frame when its AI drives it, as a multiple of the
 * same character standing idle. A scene is written as YAML text, handed to the engine under a
 * path, loaded and run in fixed steps while the clock times a stretch of frames. A yard without
 * characters goes through the same steps, and its time is taken off both others, so that the ratio
 * leaves out the scene's own cost. State read from the components afterwards shows whether a fight
 * took place; without one the benchmark throws instead of answering.
 */
#include <cmath>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Random.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Health/health.h"
#include "framework/Player/playerController.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Location.h"

namespace bench {
namespace {

using namespace engine;

constexpr int crowdSize = 50;
constexpr float spacing = 3;  ///< Metres between neighbours in a line.
constexpr float gap = 16;  ///< Metres between the two sides' lines; their rounds reach 4 m towards each other.
constexpr int warmUpFrames = 100;
// At 50 frames a second of game time this is 10 s of fighting, after 2 s of warm-up.
constexpr int measuredFrames = 500;
constexpr float stepTime = 1.0f / 50;  ///< A frame as long as a physics step.

// What stands in the yard: `none` gives the time to subtract, `idle` the baseline and `ai` the
// subject.
enum class Crowd { none, idle, ai };

/// A yard of framework characters in two lines facing each other: with `ai`, two factions at war whose AI switch is
/// on, each walking a small round of its own until it spots an enemy and fights it with its fists; otherwise the
/// same rigs standing idle, their input off.
std::string yard(Crowd crowd) {
    // This text is used as it stands, so its braces are single; the pieces added below pass
    // through fmt::format, where {{ gives one {. Those pieces are indented by two spaces as
    // entries of `objects`, which therefore has to stay the last top-level key here.
    std::string scene = R"(
objects:
  Sun: {rotation: [50, -30, 0], Light: {kind: Sun}}
  Ground: {position: [0, -0.5, 0], scale: [160, 1, 160], BoxCollider: , NavigationSurface: {size: [164, 12, 164]}}
  Factions:
    factionSystem:
      factionList:
        - {Name: Reds, relationWithFactions: [{factionName: Blues, relation: enemy}]}
        - {Name: Blues, relationWithFactions: [{factionName: Reds, relation: enemy}]}
)";
    if (crowd == Crowd::none) return scene;
    const int perLine = crowdSize / 2;
    for (int index = 0; index < crowdSize; ++index) {
        const bool red = index < perLine;
        // Centres each line on x = 0: with 25 in a line, places 0 to 24 become -12 to 12, and so
        // -36 to 36 m. Fighters of equal place in the two lines face each other at the same x.
        const float x = (static_cast<float>(index % perLine) - (perLine - 1) / 2.0f) * spacing;
        const float z = red ? -gap / 2 : gap / 2;
        // The index ties a pair together by path: Round 7 moves /Fighter 7/Character, which in
        // turn names /Round 7. Reds have fighter and round at z = -8; Blues have the fighter at 8
        // and the round at 8 - 4 = 4, so that with size 4 it lies on the side towards the enemy.
        if (crowd == Crowd::ai)
            scene += fmt::format(R"(  Round {0}:
    from: framework/ai/patrol.yaml
    with: {{size: 4, wait: 1, speed: 0.5}}
    position: [{2}, 0, {5}]
    AIPatrolSystem: {{AICharacter: /Fighter {0}/Character}}
  Fighter {0}:
    from: framework/characters/player.yaml
    with: {{ai: true, faction: {1}, brain: closeCombat}}
    position: [{2}, 0, {3}]
    rotation: [0, {4}, 0]
    edit:
      Character:
        layer: Npc
        findObjectivesSystem: {{AIPatrolManager: /Round {0}}}
        closeCombatSystem: {{activateCloseCombatSystemAtStart: true, blockEnabled: true}}
        AICloseCombatSystemBrain: {{closeCombatSystemActive: true, makeFullCombos: true, useAlwaysSameAttackType: true,
                                   sameAttackTypeName: Punch, minTimeBetweenAttacks: 1, blockEnabled: true,
                                   randomBlockWaitTime: [3, 6], randomBlockDuration: [0.6, 1.2]}}
        children:
          Start:
            simpleEventSystem: {{callOnStart: true, useEventsOnActivateAndDisabled: false,
                                regularEventToCall: {{..:findObjectivesSystem.setCloseCombatAttackMode: }}}}
)",
                                 index, red ? "Reds" : "Blues", x, z, red ? 0 : 180, red ? z : z - 4);
        else
            scene += fmt::format(R"(  Idler {0}:
    from: framework/characters/player.yaml
    position: [{1}, 0, {2}]
    rotation: [0, {3}, 0]
    edit:
      Character: {{playerInputManager: {{inputEnabled: false}}}}
      Eye: {{Camera: {{enabled: false}}, AudioListener: {{enabled: false}}}}
      Weapons Camera: {{Camera: {{enabled: false}}}}
      Scanner Camera: {{Camera: {{enabled: false}}}}
)",
                                 index, x, z, red ? 0 : 180);
    }
    return scene;
}

// What one play found. Without characters, all but the time stays 0.
struct Measure {
    double secondsPerFrame = 0;
    int spotting = 0;  ///< AI characters that had spotted an enemy at the end.
    int patrolling = 0;  ///< AI characters on their rounds at the end.
    float walked = 0;  ///< Metres that the first character moved from where it started.
    float healthLost = 0;  ///< By all the characters, from the blows of the fight.
};

// Builds one yard from a reset engine, lets it settle, times it and reads the outcome. Each call
// resets the application, so no reference to a scene object may be kept from one call to the next.
Measure play(Crowd crowd) {
    Application::reset();
    // The same seed before every play starts each turn from the same random sequence.
    Random::seed(1);
    loadProject();
    // The text has to be in place under this path before the scene that names it is loaded.
    ContentFiles::provide("bench/aiYard.yaml", yard(crowd));
    addScene("AI Yard", "bench/aiYard.yaml");
    Scenes::load("AI Yard");
    // Navigation is asked only after a first frame, and frames go on until it has finished, so
    // that this work stays out of the timed stretch.
    Application::runFrame(stepTime);
    while (Navigation::isUpdating()) Application::runFrame(stepTime);

    const List<Ref<Velmora::playerController>> characters = findComponents<Velmora::playerController>();
    const int expected = crowd == Crowd::none ? 0 : crowdSize;
    // A yard that came up with too few or too many characters would give a plausible but wrong
    // cost, so it stops here.
    if (characters.count() != expected)
        throw Error(fmt::format("{} characters in the yard, not {}", characters.count(), expected));

    // Taken before the warm-up, so the distance walked covers the warm-up and the timed frames, in
    // a straight line from start to end.
    const Vec3 start = characters.empty() ? Vec3::zero : characters[0]->transform().position();
    for (int frame = 0; frame < warmUpFrames; ++frame) Application::runFrame(stepTime);
    Measure measure;
    measure.secondsPerFrame = secondsOf([&] {
                                  for (int frame = 0; frame < measuredFrames; ++frame) Application::runFrame(stepTime);
                              }) /
                              measuredFrames;
    if (!characters.empty()) measure.walked = distance(characters[0]->transform().position(), start);
    for (const Ref<Velmora::findObjectivesSystem>& loop : findComponents<Velmora::findObjectivesSystem>()) {
        // A switched-off AI loop counts neither as spotting nor as patrolling.
        if (!loop->enabled()) continue;
        measure.spotting += loop->onSpotted ? 1 : 0;
        measure.patrolling += loop->AINavMeshManager->patrolling ? 1 : 0;
    }
    for (const Ref<Velmora::health>& body : findComponents<Velmora::health>())
        measure.healthLost += body->maxHealthAmount - body->healthAmount;
    return measure;
}

/// The yards cannot be played side by side, so they take turns and the best time of each counts.
double aiCharacters() {
    const ScratchFolder folder;
    // Infinity lets the first turn of each yard replace these.
    Measure empty{.secondsPerFrame = infinity}, idle{.secondsPerFrame = infinity}, ai{.secondsPerFrame = infinity};
    for (int turn = 0; turn < 3; ++turn) {
        // The whole Measure is kept, so the counts, the distance and the health checked below
        // belong to the fastest run, not to the last.
        if (const Measure next = play(Crowd::none); next.secondsPerFrame < empty.secondsPerFrame) empty = next;
        if (const Measure next = play(Crowd::idle); next.secondsPerFrame < idle.secondsPerFrame) idle = next;
        if (const Measure next = play(Crowd::ai); next.secondsPerFrame < ai.secondsPerFrame) ai = next;
    }
    // 50 / 4 is 12 in whole numbers: 11 throws, 12 passes.
    if (ai.spotting < crowdSize / 4)
        throw Error(fmt::format("only {} of the AI characters had spotted an enemy", ai.spotting));
    if (ai.walked < 1) throw Error(fmt::format("the first AI character moved only {:.2f} m", ai.walked));
    if (ai.healthLost <= 0) throw Error("the AI characters never hurt each other");

    // For example, 1 ms empty, 2 ms idle and 6 ms with AI give 0.02 and 0.1 ms each, a ratio of 5.
    const double idleCost = (idle.secondsPerFrame - empty.secondsPerFrame) / crowdSize;
    const double aiCost = (ai.secondsPerFrame - empty.secondsPerFrame) / crowdSize;
    fmt::print("empty yard: {:.3f} ms a frame\n", empty.secondsPerFrame * 1000);
    fmt::print("{} idle characters: {:.3f} ms a frame, {:.4f} ms each\n", crowdSize, idle.secondsPerFrame * 1000,
               idleCost * 1000);
    fmt::print(
        "{} AI characters: {:.3f} ms a frame, {:.4f} ms each; at the end {} were fighting and {} patrolling, "
        "and {:.0f} health had been lost to blows\n",
        crowdSize, ai.secondsPerFrame * 1000, aiCost * 1000, ai.spotting, ai.patrolling, ai.healthLost);
    const double ratio = aiCost / idleCost;
    fmt::print("an AI character costs {:.2f} times an idle one\n", ratio);
    return ratio;
}

const Benchmark aiCharactersBenchmark(
    "ai", "A frame without drawing with 50 framework AI characters at war, against the same 50 rigs standing idle",
    aiCharacters);

}  // namespace
}  // namespace bench
