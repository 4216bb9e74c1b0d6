/*
 * Sedates a guard in a small scene and watches the icons over its head. The tests call the guard's
 * health, and the sedate events wired in the scene text pass the change on to the icon system.
 * Icons come on a clock that runs from the start of the scene, not from the sedation, so the
 * expected counts follow from the total time run.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/WorldLabel.h"
#include "framework/AI/sleepingStateIconSystem.h"
#include "framework/Health/health.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A guard whose sedation shows up to three "z" over its head, one a second, each living 2.5 s.
constexpr const char* scene = R"(
objects:
  Icon: {active: false, WorldLabel: {text: z}}
  Guard:
    health:
      useEventOnSedate: true
      sedateStartEvent: {Guard/Icons.setSleepState: true}
      sedateEndEvent: {Guard/Icons.setSleepState: false}
    children:
      Head: {position: [0, 2, 0]}
      Icons:
        sleepingStateIconSystem:
          sleepIcon: /Icon
          spawnPosition: ../Head
          spawnPositionOffset: 0.2
          spawnRate: 1
          maxNumberOfIconsAtTime: 3
          lifeTime: 2.5
          movementSpeed: 1
          verticalSpeed: 0.5
          horizontalMovementAmount: 0.2
          horizontalMovementSpeed: 3
          increaseSizeSpeed: 0.2
          changeTextColorToDuration: true
          healthManager: ..
)";

class SleepIconsTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(scene);
    sleepingStateIconSystem& icons = *findComponent<sleepingStateIconSystem>();
    health& guard = *findComponent<health>();

    void sedate(float seconds) {
        guard.currentSedateDuration = seconds;
        guard.setSedateState(true);
    }
    // Counts the objects under the head, not the list's entries, so an icon that left the list but
    // still stands in the scene shows up.
    int iconCount() const { return static_cast<int>(findObject("Guard/Head")->transform().childCount()); }
};

TEST_F(SleepIconsTest, IconsRiseAndGrowAtMostThreeAtATime) {
    run(0.5s);
    sedate(20);
    EXPECT_TRUE(icons.sleepStateActive);
    run(0.6s);
    ASSERT_EQ(icons.sleepIconList.count(), 1) << "one a second, the first a second into the game";
    const Transform& first = *icons.sleepIconList[0].iconTransform;
    EXPECT_EQ(first.parent(), Ref(findObject("Guard/Head")->transform()));
    EXPECT_GT(first.position().y, 2.2f) << "risen from its spawn point";
    EXPECT_EQ(icons.sleepIconList[0].meshText->text, "z");

    run(2.1s);
    ASSERT_EQ(icons.sleepIconList.count(), 3);
    // The clock is at 0.5 + 0.6 + 2.1 = 3.2 s and this icon came at about 1 s: some 2.2 s of
    // growth at 0.2 a second.
    EXPECT_NEAR(icons.sleepIconList[0].iconTransform->localScale().x, 1 + 0.2f * 2.18f, 0.02f);
    run(0.25s);
    EXPECT_EQ(icons.sleepIconList.count(), 3) << "a fourth waits for the first to go";
    run(0.4s);
    EXPECT_EQ(icons.sleepIconList.count(), 2) << "the first went after 2.5 s";
    // From 3.85 s to 4.25 s: the tick at 4 s falls in between, and the second icon lives until
    // about 4.5 s.
    run(0.4s);
    runFrames();
    EXPECT_EQ(iconCount(), 3) << "and the next came at its rate";
}

TEST_F(SleepIconsTest, TheColourReachesTheEndAsTheSedationEndsAndWakingClearsAll) {
    run(0.5s);
    sedate(4);
    run(3.9s);
    // This icon is about 0.4 s old yet nearly red: the colour follows the sedation's progress, not
    // the icon's age.
    const Color newest = icons.sleepIconList.back().meshText->color;
    EXPECT_GT(newest.r, 0.95f);
    EXPECT_LT(newest.g, 0.1f) << "nearly red";
    EXPECT_NEAR(icons.transitionColor, 3.9f / 4, 0.03f);

    guard.setSedateState(false);
    EXPECT_FALSE(icons.sleepStateActive);
    EXPECT_TRUE(icons.sleepIconList.empty());
    runFrames();
    EXPECT_EQ(iconCount(), 0);
    run(2s);
    EXPECT_EQ(iconCount(), 0) << "no new ones";
}

}  // namespace
}  // namespace Velmora
