/*
 * Drives the idle cycle on simulated time and checks which variation plays when. spawnHero builds
 * the scene from text, with a recorder that the idle system's own events write to; the tests then
 * advance time, push input through steer and compare the notes. spawnHero has to come first, since
 * it fills the controller that steer uses. The cases run from plain timing to pausing by input,
 * switching off by hand, an empty list and random order.
 */
#include "engine/Content/Content.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerIdleSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::Recorder;

/// A character on the ground with idles of 3 and 5 seconds; the log notes each event with the game time.
class PlayerIdleSystemTest : public EngineTest {
protected:
    // The text goes through fmt::format, so literal braces are doubled, and the two single {} take
    // random and then idles.
    playerIdleSystem& spawnHero(const std::string& idles, bool random = false) {
        spawnFromText(fmt::format(R"(
objects:
  Ground: {{position: [0, -0.5, 0], BoxCollider: {{size: [20, 1, 20]}}}}
  Rig: {{cameraControllerManager: }}
  Log: {{Recorder: }}
  Hero:
    Rigidbody: {{mass: 70, useGravity: false, freezeRotation: true}}
    CapsuleCollider: {{height: 1.8, radius: 0.4}}
    playerInputManager: {{playerControllerManager: .}}
    playerController: {{playerInput: ., rayDistance: 1.1}}
    playerIdleSystem:
      mainPlayerController: .
      playRandomIdle: {}
      eventOnStartIdle: {{Log.note: start}}
      eventOnStopIdle: {{Log.note: stop}}
      idleInfoList: {}
)",
                                  random, idles));
        controller = findComponent<playerController>();
        // The Hero text names no camera, so both links to the Rig are set here, before the first
        // frame runs.
        controller->playerCameraManager = findComponent<cameraControllerManager>();
        controller->playerCameraTransform = findObject("Rig")->transform();
        return *findComponent<playerIdleSystem>();
    }

    List<std::string>& heard() const { return findComponent<Recorder>()->heard; }
    /// The idle events only, each with the whole second at which it fired.
    std::vector<std::string> shown() const {
        std::vector<std::string> result;
        for (const std::string& line : heard())
            if (line != "start" && line != "stop") result.push_back(line);
        return result;
    }

    // The override holds until the next call, so a test ends the input with {0, 0}.
    void steer(Vec2 axes) { controller->getPlayerInput()->overrideInputValues(axes, true); }

    Ref<playerController> controller;
};

constexpr const char* calmAndFidget =
    "[{Name: Calm, duration: 3, eventToSetIdle: {Log.note: Calm}},"
    " {Name: Fidget, duration: 5, eventToSetIdle: {Log.note: Fidget}}]";

TEST_F(PlayerIdleSystemTest, PlaysTheVariationsInOrderForTheirDurations) {
    playerIdleSystem& idle = spawnHero(calmAndFidget);
    runFrames(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Calm"}));
    EXPECT_TRUE(idle.idleActive);
    EXPECT_TRUE(idle.idleInfoList[0].currentState);
    ASSERT_NE(idle.currentIdleInfo(), nullptr);
    EXPECT_EQ(idle.currentIdleInfo()->Name, "Calm");

    // The changes come at 3, 8 and 11 seconds.
    run(2.9s);
    EXPECT_EQ(shown().size(), 1u);
    // This brings the time to 3.1 seconds and one frame, just past Calm's 3. The later pairs
    // bracket the other changes alike: 7.9 and 8.1, then 10.9 and 11.1.
    run(0.2s);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Calm", "Fidget"}));
    EXPECT_FALSE(idle.idleInfoList[0].currentState);
    EXPECT_TRUE(idle.idleInfoList[1].currentState);
    run(4.8s);
    EXPECT_EQ(shown().size(), 2u);
    run(0.2s);
    run(2.8s);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Calm", "Fidget", "Calm"}));
    run(0.2s);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Calm", "Fidget", "Calm", "Fidget"}));

    // Each change of variation stops the cycle and starts it again.
    const std::vector<std::string> firstChange(heard().begin(), heard().begin() + 6);
    // A stop is noted even before the very first start, so one variation adds three notes and two
    // of them fill the six copied.
    EXPECT_EQ(firstChange, (std::vector<std::string>{"stop", "start", "Calm", "stop", "start", "Fidget"}));
}

TEST_F(PlayerIdleSystemTest, InputPausesTheCycleWhichThenRestartsFromTheFirstVariation) {
    playerIdleSystem& idle = spawnHero(calmAndFidget);
    run(3.5s);
    ASSERT_EQ(idle.currentIdleInfoIndex, 1);

    steer({0, 1});
    run(0.2s);
    // A pause by input leaves idleActive true; it shows in the separate automatic-stop flag and in
    // the cleared currentState of the entry.
    EXPECT_TRUE(idle.idleActive);
    EXPECT_TRUE(idle.isIdleStoppedAutomatically());
    EXPECT_FALSE(idle.idleInfoList[1].currentState);
    heard().clear();
    // Longer than Fidget's 5 seconds, so a timer still running would have brought on the next
    // variation.
    run(6s);
    EXPECT_TRUE(shown().empty()) << "no variation plays while the player moves";

    steer({0, 0});
    run(0.2s);
    EXPECT_FALSE(idle.isIdleStoppedAutomatically());
    EXPECT_EQ(shown(), (std::vector<std::string>{"Calm"}));
    EXPECT_EQ(idle.currentIdleInfoIndex, 0);
}

TEST_F(PlayerIdleSystemTest, DeactivatedStaysOffDespiteInputUntilActivated) {
    playerIdleSystem& idle = spawnHero(calmAndFidget);
    runFrames(1);
    idle.deactivateIdle();
    EXPECT_FALSE(idle.idleActive);
    EXPECT_FALSE(idle.idleInfoList[0].currentState);
    heard().clear();

    steer({1, 0});
    run(0.5s);
    steer({0, 0});
    // Longer than Calm's 3 seconds. The check below reads the whole log, so not even a start or
    // stop may be noted.
    run(4s);
    EXPECT_TRUE(heard().empty());

    idle.setIdleIndex(1);
    // The index set while the cycle is off is kept, and the variation plays within this call, with
    // no frame run in between.
    idle.activateIdle();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Fidget"}));
}

TEST_F(PlayerIdleSystemTest, AnIndexPastTheLastEntryBecomesTheFirst) {
    playerIdleSystem& idle = spawnHero("[{Name: A, duration: 1}, {Name: B, duration: 1}, {Name: C, duration: 1}]");
    // Valid indices are 0 to 2. Clamping 7 would give 2 and a remainder would give 1, so the
    // expected 0 tells a reset to the first entry from both.
    idle.setIdleIndex(7);
    EXPECT_EQ(idle.currentIdleInfoIndex, 0);
    idle.setIdleIndex(2);
    EXPECT_EQ(idle.currentIdleInfoIndex, 2);
}

TEST_F(PlayerIdleSystemTest, AnEmptyListOnlyAnnouncesTheStart) {
    playerIdleSystem& idle = spawnHero("[]");
    runFrames(1);
    // The cycle is announced, but with nothing to play it does not count as active.
    EXPECT_EQ(heard(), (List<std::string>{"stop", "start"}));
    EXPECT_FALSE(idle.idleActive);
    EXPECT_EQ(idle.currentIdleInfo(), nullptr);
}

TEST_F(PlayerIdleSystemTest, RandomIdlesNeverRepeatAndASingleOneReplays) {
    playerIdleSystem& idle = spawnHero(
        "[{Name: A, duration: 1, eventToSetIdle: {Log.note: A}}, {Name: B, duration: 1, eventToSetIdle: {Log.note: B}},"
        " {Name: C, duration: 1, eventToSetIdle: {Log.note: C}}]",
        true);
    // At one second apiece, variations start at 0, 1, 2 and so on up to 20 seconds, about 21 in
    // all; the bound of 20 leaves room for frame rounding.
    run(20.5s);
    const std::vector<std::string> played = shown();
    ASSERT_GE(played.size(), 20u);
    for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "at " << i;
    EXPECT_EQ(idle.idleInfoList.count(), 3);

    idle.deactivateIdle();
    // Removed from the back, because taking out index 1 first would move C there and leave no
    // index 2.
    idle.idleInfoList.removeAt(2);
    idle.idleInfoList.removeAt(1);
    // The random run may have ended on an entry that is now gone.
    idle.setIdleIndex(0);
    heard().clear();
    idle.activateIdle();
    run(3.5s);
    // With one entry left the rule against repeats gives way: A starts at 0, 1, 2 and 3 seconds.
    EXPECT_EQ(shown(), (std::vector<std::string>{"A", "A", "A", "A"}));
}

}  // namespace
}  // namespace Velmora
