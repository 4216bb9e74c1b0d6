/*
 * Checks which of the registered characters matchPlayerToTargetSystem picks, and where its slide
 * and turn leave the fighter. A test registers candidates by hand, calls activateMatchPosition and
 * lets time run, since the movement is spread over frames; movementActive tells whether it is
 * still going. The argument 1 is the distance kept from the target, so a target at z 4 leaves the
 * fighter at z 3.
 */
#include "engine/Content/Content.h"
#include "framework/CombatSystem/matchPlayerToTargetSystem.h"
#include "framework/Input/playerInputManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/CombatSystem/meleeTargets.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::hitTarget;

/// A fighter at the origin facing +z that slides at 10 m/s to targets between half a metre and 6 m away, and turns to
/// them from 5 degrees on; no camera, so the nearest target wins.
class MatchPlayerToTargetTest : public EngineTest {
protected:
    Ref<matchPlayerToTargetSystem> match;
    Ref<Transform> fighter;
    int removed = 0;
    // Held by the fixture so that the connection lasts as long as the test that counts with it.
    List<Connection> listening;

    MatchPlayerToTargetTest() {
        spawnFromText(R"(
objects:
  Fighter:
    playerInputManager: {}
    matchPlayerToTargetSystem:
      playerTransform: .
      mainPlayerInputManager: .
      minDistanceToMatchPosition: 0.5
      maxDistanceToMatchPosition: 6
      minAngleToMatchRotation: 5
      maxAngleToMatchRotation: 180
      useEventsOnTargetsChange: true
)");
        match = findComponent<matchPlayerToTargetSystem>();
        fighter = Ref(match->transform());
        listening.add(match->eventOnTargetsRemoved.connect([this] { ++removed; }));
    }

    // Creating the object is not enough: only what addCharacterAround registers is a candidate
    // here. The returned reference lets a test kill, remove or compare the target.
    Ref<Transform> candidate(const std::string& name, Vec3 position) {
        SceneObject& target = SceneObject::create(name);
        target.transform().setPosition(position);
        target.addComponent<hitTarget>();
        match->addCharacterAround(Ref(target.transform()));
        return Ref(target.transform());
    }
};

TEST_F(MatchPlayerToTargetTest, WithNoCandidatesNothingMovesAndTheLastTargetIsGone) {
    match->activateMatchPosition(1);
    runFrames(5);
    EXPECT_TRUE(isNear(fighter->position(), Vec3::zero));
    EXPECT_FALSE(match->movementActive);
    // Activating with an empty list still reports that the targets are gone, and does so once.
    EXPECT_EQ(removed, 1);
}

TEST_F(MatchPlayerToTargetTest, ATargetDeadAheadIsApproachedToTheOffsetWithoutTurningAndTheSlideRunsItsCourse) {
    candidate("Dummy", {0, 0, 4});
    match->activateMatchPosition(1);
    runFrames(2);
    EXPECT_TRUE(match->movementActive) << "it goes on past the first frame";
    EXPECT_GT(fighter->position().z, 0.1f);
    // Being between 0.1 and 2.5 after two frames shows a gradual slide and not a jump to the end
    // point at 3.
    EXPECT_LT(fighter->position().z, 2.5f);
    run(1.5s);
    EXPECT_FALSE(match->movementActive);
    EXPECT_NEAR(fighter->position().z, 3, 0.02f);
    EXPECT_TRUE(isNear(fighter->forward(), Vec3::forward));
}

TEST_F(MatchPlayerToTargetTest, ADeadCandidateLeavesTheListAndTheNearestLivingOneIsChosen) {
    Ref<Transform> near = candidate("Near", {0, 0, 2});
    candidate("Far", {0, 0, 5});
    // Were the dead one still chosen, the slide would end at 2 - 1 = 1. The far one gives 5 - 1 =
    // 4.
    near->getComponent<hitTarget>()->dead = true;
    match->activateMatchPosition(1);
    // Checked before any frame runs, so the dead candidate has to be dropped during the activation
    // itself.
    EXPECT_EQ(match->charactersAround.count(), 1);
    run(1.5s);
    EXPECT_NEAR(fighter->position().z, 4, 0.02f);
}

TEST_F(MatchPlayerToTargetTest, ATargetTooFarIsOnlyTurnedToWhenAskedAndInItsOwnRange) {
    for (const bool turnAnyway : {false, true}) {
        SCOPED_TRACE(turnAnyway);
        fighter->setPose(Vec3::zero, Quat::identity);
        // Without this the candidate of the first round would still be registered in the second.
        match->charactersAround.clear();
        match->adjustRotationEvenIfNotMoved = turnAnyway;
        match->minDistanceToMatchRotation = 0;
        // At 8 m the target lies beyond the 6 m limit for sliding but inside this 10 m limit for
        // turning, so only the turn depends on the flag.
        match->maxDistanceToMatchRotation = 10;
        candidate("Far Right", {8, 0, 0});
        match->activateMatchPosition(1);
        run(1.5s);
        EXPECT_TRUE(isNear(fighter->position(), Vec3::zero));
        // A turn arrives within a fifth of a degree.
        EXPECT_TRUE(isNear(fighter->forward(), turnAnyway ? Vec3::right : Vec3::forward, 0.01f));
    }
}

TEST_F(MatchPlayerToTargetTest, WithTheStickPushedTheCandidateThatWayWinsOverTheNearest) {
    match->useMoveInputAsDirectionToClosestTarget = true;
    candidate("Near Right", {2, 0, 0});
    candidate("Far Left", {-5, 0, 0});
    playerInputManager& input = *match->getComponent<playerInputManager>();
    input.overrideInputValues({-1, 0}, true);
    // A frame passes between setting the stick and activating, in both halves of the test.
    runFrames(1);
    match->activateMatchPosition(1);
    run(1.5s);
    // The left candidate is 5 m away and the right one only 2 m, yet the stick decides: -5 + 1 =
    // -4. With the stick released the right one wins, at 2 - 1 = 1.
    EXPECT_NEAR(fighter->position().x, -4, 0.02f);
    EXPECT_TRUE(isNear(fighter->forward(), Vec3::left, 0.01f));

    input.overrideInputValues({0, 0}, true);
    fighter->setPose(Vec3::zero, Quat::identity);
    runFrames(1);
    match->activateMatchPosition(1);
    run(1.5s);
    EXPECT_NEAR(fighter->position().x, 1, 0.02f) << "released, the nearest";
}

TEST_F(MatchPlayerToTargetTest, ASecondActivationStopsTheSlideAndStartsAnother) {
    const Ref<Transform> ahead = candidate("Ahead", {0, 0, 5});
    match->activateMatchPosition(1);
    runFrames(3);
    const Ref<Transform> behind = candidate("Behind", {0, 0, -3});
    // Leaves only the target behind for the second activation, while the first slide is still
    // heading for 5 - 1 = 4. Ending at -3 + 1 = -2 shows that the old slide no longer pulls.
    match->removeCharacterAround(ahead);
    match->activateMatchPosition(1);
    run(2s);
    EXPECT_NEAR(fighter->position().z, -2, 0.02f);
    EXPECT_FALSE(match->movementActive);
    EXPECT_EQ(match->charactersAround, List<Ref<Transform>>{behind});
}

}  // namespace
}  // namespace Velmora
