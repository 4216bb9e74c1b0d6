#include <cmath>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Location.h"

namespace bench {
namespace {

using namespace engine;

constexpr int crowdSize = 50;
constexpr float spacing = 4;  ///< Metres between neighbours, so that they walk past each other.
constexpr int warmUpFrames = 200;
constexpr int measuredFrames = 600;
constexpr float stepTime = 1.0f / 50;  ///< A frame as long as a physics step.

/// A yard with `count` framework players on it: their characters, camera rigs and controls, each with the range's
/// rifle wired to its own character, hands and camera, drawn once the yard is up.
std::string yard(int count) {
    std::string scene = R"(
objects:
  Sun: {rotation: [50, -30, 0], Light: {kind: Sun}}
  Ground: {position: [0, -0.5, 0], scale: [400, 1, 400], BoxCollider: }
  Input: framework/input/input-bindings.yaml
)";
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int index = 0; index < count; ++index)
        scene += fmt::format(R"(  Player {}:
    from: framework/characters/player.yaml
    position: [{}, 0, {}]
    edit:
      Character:
        playerWeaponsManager: {{weaponsList: [Weapons/Rifle], setWeaponWhenPicked: true, drawWeaponWhenPicked: true}}
      Weapons:
        children:
          Rifle:
            from: framework/weapons/rangeRifle.yaml
            with: {{character: ../.., camera: ../../../Eye, rig: ../../../Camera Rig, rightHand: ../../RightHand,
                   leftHand: ../../LeftHand, rightGrip: ../../RightGrip, leftGrip: ../../LeftGrip}}
            IKWeaponSystem: {{weaponEnabled: false}}
)",
                             index, (index % side) * spacing, (index / side) * spacing);
    return scene;
}

/// Each character walks, turns and now and then runs, as a player would steer it.
void steer(const List<Ref<Velmora::playerController>>& characters, int frame) {
    for (int index = 0; index < characters.count(); ++index) {
        const float phase = static_cast<float>(frame) * stepTime * 0.7f + static_cast<float>(index);
        characters[index]->getPlayerInput()->overrideInputValues({std::sin(phase), std::cos(phase * 0.6f)}, true);
    }
}

double secondsPerFrame(int count) {
    Application::reset();
    Random::seed(1);
    loadProject();
    ContentFiles::provide("bench/characters.yaml", yard(count));
    addScene("Characters", "bench/characters.yaml");
    Scenes::load("Characters");
    Application::runFrame(stepTime);
    const List<Ref<Velmora::playerController>> characters = findComponents<Velmora::playerController>();
    if (characters.count() != count)
        throw Error(fmt::format("{} characters in the yard, not {}", characters.count(), count));

    int frame = 0;
    const auto play = [&](int frames) {
        for (int end = frame + frames; frame < end; ++frame) {
            steer(characters, frame);
            Application::runFrame(stepTime);
        }
    };
    for (const Ref<Velmora::playerWeaponsManager>& weapons : findComponents<Velmora::playerWeaponsManager>())
        weapons->pickWeapon("Rifle");
    play(warmUpFrames);
    for (const Ref<Velmora::playerWeaponsManager>& weapons : findComponents<Velmora::playerWeaponsManager>())
        if (!weapons->isPlayerCarringWeapon()) throw Error("a character of the yard does not hold its rifle drawn");
    const Vec3 start = characters[0]->transform().position();
    // A lone character's frame is short: more of them, for as steady a figure as the crowd's.
    const int frames = measuredFrames * (count == 1 ? 10 : 1);
    const double seconds = secondsOf([&] { play(frames); }) / frames;
    const float walked = distance(characters[0]->transform().position(), start);
    if (walked < 1) throw Error(fmt::format("the first character walked only {:.2f} m", walked));
    fmt::print("{} characters: {:.3f} ms a frame, the first walked {:.0f} m\n", count, seconds * 1000, walked);
    return seconds;
}

/// Two yards cannot be played side by side, so the sizes take turns and the best time of each counts.
double characters() {
    const ScratchFolder folder;
    double one = infinity;
    double many = infinity;
    for (int turn = 0; turn < 3; ++turn) {
        one = std::min(one, secondsPerFrame(1));
        many = std::min(many, secondsPerFrame(crowdSize));
    }
    const double ratio = many / crowdSize / one;
    fmt::print("one of {} costs {:.2f} times a character on its own\n", crowdSize, ratio);
    return ratio;
}

const Benchmark charactersBenchmark(
    "characters",
    "A frame without drawing with 50 framework characters, each with a drawn rifle, one of them against one alone",
    characters);

}  // namespace
}  // namespace bench
