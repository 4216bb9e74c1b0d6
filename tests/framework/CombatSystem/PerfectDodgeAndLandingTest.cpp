/*
 * Drives the perfect dodge and the air attack landing inside small scenes and checks them through
 * their events, their public state and what recording components heard. Each fixture spawns its
 * scene from text, finds the component under test and connects counters to its events. A test then
 * calls the component directly and moves simulated time on with run, runFrames or runUntil. The
 * times are chosen to fall just before or just after a limit, so changing a duration in the scene
 * or the component means working out these numbers again.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/CombatSystem/airAttackToLandSystem.h"
#include "framework/CombatSystem/perfectDodgeSystem.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/RecordingAffectedState.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::RecordingAffectedState;

/// A player who dodges and two other characters, each of the three with a recording slow-down state; the third has
/// no properties component.
class PerfectDodgeTest : public EngineTest {
protected:
    Ref<perfectDodgeSystem> dodge;
    Ref<playerController> controller;
    // Goes up each time a slow-down period is enabled, so a dodge that restarts a running period
    // shows as a second count.
    int periods = 0;
    List<Connection> listening;

    PerfectDodgeTest() {
        spawnFromText(R"(
objects:
  Player:
    playerController: {}
    playerComponentsManager: {mainCharacterPropertiesSystem: .}
    characterPropertiesSystem: {characterStateAffectedInfoList: [Player/Slow]}
    perfectDodgeSystem: {mainPlayerController: ., useEventsOnStateChange: true}
    children:
      Slow: {RecordingAffectedState: {stateAffectedName: Character Slow Down Velocity}}
  Zombie:
    playerComponentsManager: {mainCharacterPropertiesSystem: .}
    characterPropertiesSystem: {characterStateAffectedInfoList: [Zombie/Slow]}
    children:
      Slow: {RecordingAffectedState: {stateAffectedName: Character Slow Down Velocity}}
  Statue: {playerComponentsManager: {}}
)");
        dodge = findComponent<perfectDodgeSystem>();
        controller = dodge->getComponent<playerController>();
        // Connected before the first frame runs, so an enabling during start-up would be counted
        // as well.
        listening.add(dodge->eventOnPerfectDodgeEnabled.connect([this] { ++periods; }));
        runFrames(1);
    }

    // Gives the live list, so a later call sees what has arrived since. Works for Player and
    // Zombie; Statue has no Slow child, and the object found is dereferenced at once.
    List<std::string>& heard(const char* character) {
        return findObject(std::string(character) + "/Slow")->getComponent<RecordingAffectedState>()->received;
    }
};

TEST_F(PerfectDodgeTest, ADodgeSlowsEveryCharacterForTheWholePeriod) {
    dodge->activatePerfectDodge();
    EXPECT_EQ(heard("Zombie"), List<std::string>{"0.2 for 4"});
    EXPECT_EQ(heard("Player"), List<std::string>{"0.2 for 4"});
    EXPECT_TRUE(dodge->perfectDodgeActive);
    // Just past the 4 seconds that the characters were told.
    run(4.1s);
    EXPECT_FALSE(dodge->perfectDodgeActive);
    EXPECT_FLOAT_EQ(controller->getAnimSpeedMultiplier(), 1) << "the player is slowed only when asked";
}

TEST_F(PerfectDodgeTest, ASecondDodgeWithinHalfASecondIsIgnoredAndALaterOneRestartsThePeriod) {
    dodge->activatePerfectDodge();
    // The dodges come at 0, 0.3 and 0.6 s. The third is accepted because the half second counts
    // from the first: had the ignored one at 0.3 s restarted it, 0.6 s would be too early as well.
    run(0.3s);
    dodge->activatePerfectDodge();
    EXPECT_EQ(heard("Zombie").count(), 1);
    run(0.3s);
    dodge->activatePerfectDodge();
    EXPECT_EQ(heard("Zombie").count(), 2);
    EXPECT_EQ(periods, 2);
    // Now 4.3 s after the first dodge and 3.7 s after the accepted third: the first period would
    // be over, the renewed one has 0.3 s left. The next 0.4 s carry it past its end.
    run(3.7s);
    EXPECT_TRUE(dodge->perfectDodgeActive) << "the period began anew";
    run(0.4s);
    EXPECT_FALSE(dodge->perfectDodgeActive);
}

TEST_F(PerfectDodgeTest, ACoolDownHoldsOffTheNextDodgeEvenAfterHalfASecondAndTheFirstUntilItHasPassed) {
    dodge->useCoolDown = true;
    dodge->coolDownAmount = 5;
    dodge->activatePerfectDodge();
    EXPECT_TRUE(heard("Zombie").empty()) << "no dodge yet counts as one at the start of the game";
    run(5s);
    dodge->activatePerfectDodge();
    EXPECT_EQ(heard("Zombie").count(), 1);
    // 3 s is well over the half second but short of the 5 s cool-down; the further 2.1 s make 5.1
    // s since the accepted dodge.
    run(3s);
    dodge->activatePerfectDodge();
    EXPECT_EQ(heard("Zombie").count(), 1) << "the period still runs, but the cool-down holds";
    run(2.1s);
    dodge->activatePerfectDodge();
    EXPECT_EQ(heard("Zombie").count(), 2);
}

TEST_F(PerfectDodgeTest, ThePlayerIsSlowedLessAndShorterWhenAsked) {
    dodge->activateSlowDownOnMainPlayer = true;
    dodge->activatePerfectDodge();
    EXPECT_FLOAT_EQ(controller->getAnimSpeedMultiplier(), 0.8f);
    // The player is back to full speed after about 2 s, while the others are slowed for 4.
    run(2.1s);
    EXPECT_FLOAT_EQ(controller->getAnimSpeedMultiplier(), 1);
}

TEST_F(PerfectDodgeTest, ASingleCharacterIsSlowedAloneAndStoppingEndsThePeriod) {
    int ended = 0;
    listening.add(dodge->eventOnPerfectDodgeDisabled.connect([&] { ++ended; }));
    dodge->activatePerfectDodgeToCharacter(findObject("Zombie"));
    EXPECT_EQ(heard("Zombie").count(), 1);
    EXPECT_TRUE(heard("Player").empty());
    dodge->stopActivatePerfectDodgeCoroutine();
    EXPECT_FALSE(dodge->perfectDodgeActive);
    EXPECT_EQ(ended, 1);
    // With no period running, a second stop must not fire the disabled event again, so the count
    // stays at 1.
    dodge->stopActivatePerfectDodgeCoroutine();
    EXPECT_EQ(ended, 1);
}

/// A character 3 m above a floor whose ground ray is 0.5 m long.
class AirAttackToLandTest : public EngineTest {
protected:
    Ref<airAttackToLandSystem> landing;
    Ref<Rigidbody> body;
    int started = 0;
    int ended = 0;
    List<Connection> listening;

    AirAttackToLandTest() {
        spawnFromText(R"(
objects:
  Floor: {position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
  Diver:
    position: [0, 3, 0]
    Rigidbody: {mass: 70, useGravity: false, freezeRotation: true}
    playerController: {}
    airAttackToLandSystem: {raycastLayermask: [Default], minDistanceToDetectGround: 0.5, mainPlayerController: .,
                            playerTransform: .}
)");
        landing = findComponent<airAttackToLandSystem>();
        body = landing->getComponent<Rigidbody>();
        // Must come after body is found, since it copies that reference into the controller.
        controllerBody();
        listening.add(landing->eventOnStartAttack.connect([this] { ++started; }));
        listening.add(landing->eventOnEndAttack.connect([this] { ++ended; }));
    }

    // The scene text leaves the controller's mainRigidbody unset, so the fixture fills it in.
    void controllerBody() { landing->mainPlayerController->mainRigidbody = body; }
};

TEST_F(AirAttackToLandTest, TheDiveSpeedsUpEachFrameUntilTheGroundIsCloseThenLands) {
    landing->activateAirAttackToLand();
    EXPECT_TRUE(landing->attackLandingInProcess);
    EXPECT_EQ(started, 1);
    runFrames(3);
    // The scene switches the body's gravity off, so this speed does not come from the physics
    // engine's own pull.
    EXPECT_LT(body->velocity().y, -10);
    EXPECT_TRUE(runUntil([&] { return !landing->attackLandingInProcess; }, 2s));
    EXPECT_EQ(ended, 1);
    // The floor's top is at y = 0 and the ground ray is 0.5 m long; the limit of 0.7 leaves 0.2 m
    // of room.
    EXPECT_LT(landing->transform().position().y, 0.7f);
}

TEST_F(AirAttackToLandTest, OnTheGroundNoPushAndTheLandingComesTheNextFrame) {
    // At 0.1 m the floor is already within the 0.5 m ray.
    landing->transform().setPosition({0, 0.1f, 0});
    landing->activateAirAttackToLand();
    EXPECT_EQ(ended, 0);
    runFrames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(body->velocity(), Vec3::zero);
}

TEST_F(AirAttackToLandTest, ARestartFiresTheStartAgainAndAStopEndsWithoutTheLanding) {
    landing->activateAirAttackToLand();
    // One frame is too short to reach the floor from 3 m, so the next call meets an attack still
    // under way. The replaced attack reports no end.
    runFrames(1);
    landing->activateAirAttackToLand();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, 0);
    landing->stopActivateAirAttackToLandCoroutine();
    EXPECT_FALSE(landing->attackLandingInProcess);
    // Gives a leftover landing a full second to fire its end event, which it must not do.
    run(1s);
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace Velmora
