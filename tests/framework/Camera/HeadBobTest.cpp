/*
 * Drives a head bob frame by frame and checks what it does to the camera transform and to its own
 * state flags. A test picks a state by name or starts a shake, lets simulated time pass, then
 * reads the position, the tilt or a flag. Shakes have no path of their own: their numbers are
 * written into the state named "External Force", which then plays like a walk or an idle. Two
 * further fixtures build on the base one, for jump and landing tilts and for shakes sent from a
 * source in the scene. Order matters throughout, because a change of view, a pause or a running
 * shake decides whether the next call has an effect.
 */
#include "framework/Camera/headBob.h"

#include "engine/Physics/SphereCollider.h"
#include "framework/Camera/externalCameraShakeSystem.h"
#include "framework/Camera/externalShakeListManager.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;
using State = headBob::bobStates;
using Style = headBob::bobTransformType;
using View = headBob::viewTypes;

// Holds one head bob with four states, in third person until a test calls
// setFirstOrThirdMode(true). Amounts and speeds are left unset here, so each test fills in only
// the wave it needs.
class HeadBobTest : public EngineTest {
protected:
    Recorder& log = make<Recorder>();
    headBob& bob = make<headBob>([](headBob& made) {
        made.headBobEnabled = true;
        made.externalShakeEnabled = true;
        made.staticIdleName = "Static Idle";
        made.dynamicIdleName = "Dynamic Idle";
        made.externalForceStateName = "External Force";
        made.currentState = "Static Idle";
        made.resetSpeed = 2;
    });
    // The head bob moves the transform of its own object, so this is where its output is read.
    Transform& camera = bob.transform();

    HeadBobTest() {
        addState("Static Idle", Style::none, View::both);
        addState("Dynamic Idle", Style::onlyRotation, View::both);
        addState("Walking", Style::both, View::both);
        addState("External Force", Style::both, View::both);
        run(1.05s);  // A head bob takes no state in its first second.
    }

    // The list shares ownership of the state, so the returned reference stays good while the list
    // holds it, and edits through it reach the head bob. A name already in the list is added
    // again, not replaced.
    State& addState(std::string name, Style style, View view) {
        Shared<State> state = makeShared<State>();
        state->Name = std::move(name);
        state->bobTransformStyle = style;
        state->enableBobIn = view;
        bob.bobStatesList.add(state);
        return *state;
    }
    // Returns the first state of that name, whereas setState takes the last one. With duplicates
    // the two therefore disagree, and one test relies on that. A missing name throws, so a typing
    // error fails the test at once.
    State& stateNamed(const std::string& name) {
        for (const Shared<State>& state : bob.bobStatesList)
            if (state->Name == name) return *state;
        throw std::runtime_error("no state " + name);
    }

    /// A catalogue entry whose records shake by `degrees` about x for `seconds`.
    externalShakeInfoListElement& addShake(std::string name, float degrees, float seconds) {
        externalShakeInfoListElement entry;
        entry.name = std::move(name);
        entry.useDamageShakeInFirstPerson = true;
        entry.useDamageShakeInThirdPerson = true;
        // The loop copies the shared handles, not the records, so these writes land in the records
        // that the entry owns. Both views get the same numbers; a test that wants them to differ
        // must edit one record afterwards.
        for (const Shared<externalShakeInfo>& record : {entry.firstPersonDamageShake, entry.thirdPersonDamageShake}) {
            record->shakeRotation = {degrees, 0, 0};
            record->shakeRotationSpeed = {20, 0, 0};
            record->shakeRotationSmooth = 10;
            record->shakePosition = {0, 0.1f, 0};
            record->shakePositionSpeed = {0, 20, 0};
            record->shakePositionSmooth = 10;
            record->shakeDuration = seconds;
        }
        bob.externalShakeInfoList.add(entry);
        // This refers to the element inside the head bob's list, not to the local entry, so later
        // edits change what the head bob reads.
        return bob.externalShakeInfoList.back();
    }
    // Call this before starting the shake: the start list is raised within the call that starts
    // it, so a later subscription would miss it.
    void noteShakeEvents() {
        CallbackList<> atStart, atEnd;
        atStart.subscribe(&log, [this] { log.note("start"); });
        atEnd.subscribe(&log, [this] { log.note("end"); });
        bob.setCurrentExternalCameraShakeSystemEvents(atStart, atEnd);
    }
    // The angle in degrees from the rest rotation. It has no sign, so it can't tell an upward tilt
    // from a downward one.
    float tilt() const { return angle(camera.localRotation(), Quat::identity); }
    /// The largest tilt over that many frames.
    float highestTiltOver(int frames) {
        float highest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            highest = std::max(highest, tilt());
        }
        return highest;
    }
};

TEST_F(HeadBobTest, TakesNoStateInItsFirstSecond) {
    // The fixture's constructor has already run past the first second, so this test needs a
    // restart and a head bob of its own.
    restart();
    headBob& fresh = make<headBob>([](headBob& made) {
        made.headBobEnabled = true;
        made.currentState = "Walking";
    });
    Shared<State> walking = makeShared<State>();
    walking->Name = "Walking";
    fresh.bobStatesList.add(walking);
    // The preset name matches a state in the list, yet within these two frames it must not be
    // taken up. Only the setState call after the wait selects it.
    runFrames(2);
    EXPECT_EQ(fresh.playerBobState->Name, "");
    EXPECT_FALSE(fresh.headBobCanBePlayed);
    run(1s);
    fresh.setState("Walking");
    EXPECT_TRUE(fresh.headBobCanBePlayed);
    EXPECT_EQ(fresh.playerBobState, walking);
}

TEST_F(HeadBobTest, SelectsStatesByExactNameTheLastOfSeveralWinning) {
    bob.setState("Walking");
    EXPECT_EQ(bob.currentState, "Walking");
    State& later = addState("Walking", Style::onlyPosition, View::both);
    bob.setState("walking");  // No such state: the current one stays, and no state is marked current.
    EXPECT_EQ(bob.currentState, "Walking");
    EXPECT_FALSE(stateNamed("Walking").isCurrentState);

    bob.setState("Static Idle");
    bob.setState("Walking");
    // Both states are called "Walking", so comparing names would prove nothing; the address shows
    // which one was chosen. The lookup two lines further down yields the first of them, which must
    // stay unmarked.
    EXPECT_EQ(bob.playerBobState.get(), &later);
    EXPECT_TRUE(later.isCurrentState);
    EXPECT_FALSE(stateNamed("Walking").isCurrentState);
}

TEST_F(HeadBobTest, RepeatsOnlyTheDynamicIdleAndOnlyTheScratchStateDuringAShake) {
    bob.useDynamicIdle = true;
    bob.setState("Dynamic Idle");
    // Clearing the flag by hand makes a repeated call visible: if setState does its work again the
    // flag comes back, and if the call is ignored it stays false. The same trick serves below with
    // useDynamicIdle off.
    stateNamed("Dynamic Idle").isCurrentState = false;
    bob.setState("Dynamic Idle");
    EXPECT_TRUE(stateNamed("Dynamic Idle").isCurrentState);
    stateNamed("Dynamic Idle").isCurrentState = false;
    bob.useDynamicIdle = false;
    bob.setState("Dynamic Idle");
    EXPECT_FALSE(stateNamed("Dynamic Idle").isCurrentState);

    addShake("Blast", 5, 1);
    bob.setExternalShakeStateByName("Blast", 1);
    // While a shake runs, a request for another state is dropped and not queued. After the shake's
    // one second has passed, the same call has to be made again to take effect.
    bob.setState("Walking");
    EXPECT_EQ(bob.currentState, "External Force");
    run(1.1s);
    EXPECT_FALSE(bob.externalShakingActive);
    bob.setState("Walking");
    EXPECT_EQ(bob.currentState, "Walking");
}

TEST_F(HeadBobTest, FollowsTheWaveOfItsStateWithALag) {
    State& walking = stateNamed("Walking");
    walking.posAmount = {0, 0.1f, 0};
    walking.posSpeed = {0, 10, 0};
    walking.posSmooth = 6;
    walking.eulAmount = {0, 0, 2};
    walking.eulSpeed = {0, 0, 10};
    walking.eulSmooth = 6;
    bob.setState("Walking");
    runFrames(1);
    // The camera covers smooth times frame time of the gap to the wave in one frame. With a frame
    // of 1/60 s that is 6 / 60 = 0.1, so from rest it reaches a tenth of the target. Position
    // follows a sine and rotation a cosine.
    const float fraction = Time::delta() * 6;
    EXPECT_NEAR(camera.localPosition().y, 0.1f * std::sin(Time::now() * 10) * fraction, 1e-5f);
    EXPECT_NEAR(tilt(), std::abs(2 * std::cos(Time::now() * 10) * fraction), 1e-3f);

    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        runFrames(1);
        highest = std::max(highest, std::abs(camera.localPosition().y));
    }
    // The lag shrinks the swing. Following at rate 6 a wave of 10 radians per second keeps about 6
    // / sqrt(36 + 100) = 0.51 of it, so roughly 0.051 of the 0.1 amount. Raising the speed or
    // lowering the smooth value would push the peak under this bound.
    EXPECT_GT(highest, 0.05f);
    EXPECT_LE(highest, 0.1f);
}

TEST_F(HeadBobTest, PlaysAStateOnlyInItsView) {
    State& walking = stateNamed("Walking");
    walking.posAmount = {0, 0.1f, 0};
    walking.posSpeed = {0, 10, 0};
    walking.posSmooth = 6;
    walking.enableBobIn = View::firstPerson;
    bob.setState("Walking");
    run(0.5s);
    EXPECT_EQ(camera.localPosition(), Vec3::zero);

    bob.setFirstOrThirdMode(true);
    EXPECT_TRUE(bob.canBeUsed());
    // A pause blocks a state meant for first person only, but one for both views plays on. A state
    // for third person is refused here because the view is still first person.
    bob.headBobPaused = true;
    EXPECT_FALSE(bob.canBeUsed());
    walking.enableBobIn = View::both;
    EXPECT_TRUE(bob.canBeUsed());
    walking.enableBobIn = View::thirdPerson;
    EXPECT_FALSE(bob.canBeUsed());
    bob.headBobPaused = false;
    bob.setFirstOrThirdMode(false);
    EXPECT_TRUE(bob.canBeUsed());
}

TEST_F(HeadBobTest, ANamedShakePlaysAScaledCopyOfItsRecord) {
    externalShakeInfoListElement& entry = addShake("Blast", 4, 1);
    // The strength of 0.5 scales amount and speed, 4 to 2 and 20 to 10, but not the smooth value,
    // which stays 10. The record keeps its 4, so the next shake starts from the full numbers.
    bob.setExternalShakeStateByName("Blast", 0.5f);
    EXPECT_TRUE(bob.externalShakingActive);
    EXPECT_TRUE(bob.damageShakeActive);
    State& scratch = stateNamed("External Force");
    EXPECT_EQ(scratch.eulAmount, Vec3(2, 0, 0));
    EXPECT_EQ(scratch.eulSpeed, Vec3(10, 0, 0));
    EXPECT_EQ(scratch.eulSmooth, 10);
    EXPECT_EQ(entry.thirdPersonDamageShake->shakeRotation, Vec3(4, 0, 0));
    // In third person the shake only turns the camera.
    EXPECT_EQ(scratch.bobTransformStyle, Style::onlyRotation);
    EXPECT_EQ(scratch.posAmount, Vec3::zero);

    bob.setFirstOrThirdMode(true);
    // This starts while the first shake is still running. The amount becomes 4 again, which shows
    // that the scratch state is filled afresh from the record and not scaled on top of the last
    // shake.
    bob.setExternalShakeStateByName("Blast", 1);
    EXPECT_EQ(scratch.eulAmount, Vec3(4, 0, 0));
    EXPECT_EQ(scratch.posAmount, Vec3(0, 0.1f, 0));
    EXPECT_EQ(scratch.bobTransformStyle, Style::both);

    entry.useDamageShakeInFirstPerson = false;
    // Without this stop the earlier shake would still be active, and the check below could not
    // show that the new call was refused.
    bob.stopAllHeadbobMovements();
    bob.setExternalShakeStateByName("Blast", 1);
    EXPECT_FALSE(bob.externalShakingActive);

    bob.setExternalShakeStateByName("Thunder", 1);
    EXPECT_EQ(timesLogged("the shake type called Thunder wasn't found"), 1);
}

TEST_F(HeadBobTest, AShakeRaisesItsListsAfterItsDelayAndDurationAndRepeats) {
    addShake("Blast", 5, 1);
    externalShakeInfo& record = *bob.externalShakeInfoList[0].thirdPersonDamageShake;
    record.externalShakeDelay = 0.5f;
    record.repeatShake = true;
    record.numberOfRepeats = 2;
    record.delayBetweenRepeats = 0.5f;
    noteShakeEvents();
    // The start is heard at once, the end after 0.5 s of delay plus 1 s of shaking. Hence nothing
    // new at 1.4 s, and the end by 1.6 s. The first repeat follows half a second later, so it is
    // active at about 2.1 s.
    bob.setExternalShakeStateByName("Blast", 1);
    EXPECT_EQ(log.heard, (List<std::string>{"start"}));
    run(1.4s);
    EXPECT_EQ(log.heard.count(), 1);
    run(0.2s);
    EXPECT_EQ(log.heard, (List<std::string>{"start", "end"}));
    EXPECT_FALSE(bob.externalShakingActive);
    run(0.5s);
    EXPECT_TRUE(bob.externalShakingActive);
    EXPECT_EQ(bob.currentNumberOfRepeatShake, 1);
    run(4s);
    // Two repeats come on top of the first run, which makes three. Even if each repeat waits out
    // the delay again, the last one ends near 5.5 s, inside the 6.1 s run so far.
    EXPECT_EQ(log.count("start"), 3);
    EXPECT_EQ(log.count("end"), 3);
    EXPECT_FALSE(bob.externalShakingActive);
    EXPECT_FALSE(bob.useShakeEvent);
}

TEST_F(HeadBobTest, AThirdPersonShakeEndsWithTheRotationBackAtRest) {
    addShake("Blast", 10, 0.5f);
    bob.setExternalShakeStateByName("Blast", 1);
    EXPECT_GT(highestTiltOver(18), 1);
    EXPECT_EQ(camera.localPosition(), Vec3::zero);
    run(0.25s);
    EXPECT_FALSE(bob.externalShakingActive);
    bob.setState("Static Idle");  // As the controller does once the shake has made it forget its state.
    // A speed of 2 per second makes the return last 1 / 2 = 0.5 s; the extra 0.05 s leaves room
    // for whole frames.
    run(0.55s);  // At the reset speed of 2 per second.
    EXPECT_LT(tilt(), 0.01f);
}

TEST_F(HeadBobTest, ALockedCameraNeitherBobsNorShakesButTheShakeStillEnds) {
    playerCamera& rig = SceneObject::create("Rig").addComponent<playerCamera>();
    rig.cameraType = playerCamera::typeOfCamera::locked;
    rig.setEnabled(false);  // Only its answers matter here.
    bob.playerCameraManager = rig;
    addShake("Blast", 10, 0.5f);
    bob.setExternalShakeStateByName("Blast", 1);
    // No tilt is expected in any of these frames, yet the shake's clock keeps going. If it stopped
    // with the movement, the shake would stay active and block later states.
    EXPECT_EQ(highestTiltOver(18), 0);
    run(0.3s);
    EXPECT_FALSE(bob.externalShakingActive);

    bob.shakeCameraInLockedMode = true;
    run(0.3s);  // Past the return to rest that the end of the shake began.
    bob.setExternalShakeStateByName("Blast", 1);
    EXPECT_GT(highestTiltOver(20), 1);
}

TEST_F(HeadBobTest, AFadingShakeFreezesTheCameraAndEnds) {
    // The ten seconds are far longer than the test runs, so the end seen below can only come from
    // the fade.
    addShake("Rumble", 5, 10);
    externalShakeInfo& record = *bob.externalShakeInfoList[0].thirdPersonDamageShake;
    record.decreaseShakeInTime = true;
    record.decreaseShakeSpeed = 1;
    record.useDelayBeforeStartDecrease = true;
    record.delayBeforeStartDecrease = 0.5f;
    bob.setExternalShakeStateByName("Rumble", 1);
    run(0.4s);
    EXPECT_EQ(stateNamed("External Force").eulSmooth, 10);
    run(0.3s);
    EXPECT_LT(stateNamed("External Force").eulSmooth, 10);
    EXPECT_TRUE(bob.externalShakingActive);
    run(0.8s);  // The step grows every frame: the follow rate of 10 is gone within two thirds of a second.
    // The smooth value is the rate at which the camera follows the wave. At zero it covers none of
    // the gap and stays where it is, and the shake counts as over.
    EXPECT_EQ(stateNamed("External Force").eulSmooth, 0);
    EXPECT_FALSE(bob.externalShakingActive);
    EXPECT_FALSE(bob.decreaseShakeInTime);
}

TEST_F(HeadBobTest, AShotShakeKeepsTheRepeatSettingsOfTheLastShake) {
    IKWeaponSystem::weaponShotShakeInfo shot;
    shot.shotForce = 30;
    shot.shakeSmooth = 8;
    shot.shakeDuration = 0.2f;
    shot.shakeRotation = {1, 1, 0};
    shot.shakePosition = {0, 0, -0.05f};
    bob.setFirstOrThirdMode(true);
    bob.setShotShakeState(shot);
    State& scratch = stateNamed("External Force");
    // The single shot force becomes the speed on all three axes, even on z, where the rotation
    // amount is zero and the speed has no effect.
    EXPECT_EQ(scratch.eulSpeed, Vec3(30, 30, 30));
    EXPECT_EQ(scratch.posAmount, Vec3(0, 0, -0.05f));
    EXPECT_EQ(scratch.posSmooth, 8);
    EXPECT_TRUE(bob.externalShakingActive);
    // This flag tells the two kinds of shake apart: a named shake sets it, a shot leaves it off.
    EXPECT_FALSE(bob.damageShakeActive);
    run(0.25s);
    EXPECT_FALSE(bob.externalShakingActive);

    bob.externalShakeEnabled = false;
    bob.setShotShakeState(shot);
    EXPECT_FALSE(bob.externalShakingActive);
}

// Sets tilts of ten degrees with easy times: a speed of 2 gives 0.5 s for the start tilt or the
// dip, and a reset speed of 4 gives 0.25 s for the way back. The jump states are for first person
// only, so the fixture also switches the view.
class HeadBobJumpTest : public HeadBobTest {
protected:
    HeadBobJumpTest() {
        bob.jumpStartMaxIncrease = {10, 0, 0};
        bob.jumpStartSpeed = 2;
        bob.jumpEndMaxDecrease = {10, 0, 0};
        bob.jumpEndSpeed = 2;
        bob.jumpResetSpeed = 4;
        addState("Jump Start", Style::both, View::firstPerson);
        addState("Jump End", Style::both, View::firstPerson);
        bob.setFirstOrThirdMode(true);
    }
};

TEST_F(HeadBobJumpTest, TheLandingDipsAndComesBackInItsTwoTimes) {
    bob.setState("Jump End");
    EXPECT_TRUE(bob.headBobPaused);
    // At 0.45 s of 0.5 s the dip is about nine degrees deep. At 0.65 s the return has used 0.15 s
    // of its 0.25 s, leaving about four degrees at an even pace. At 0.8 s both parts, 0.75 s
    // together, are done.
    run(0.45s);
    EXPECT_GT(tilt(), 8);
    run(0.2s);  // Half a second down, then a quarter of a second back.
    EXPECT_TRUE(bob.headBobPaused);
    EXPECT_LT(tilt(), 8);
    EXPECT_GT(tilt(), 1);
    run(0.15s);
    EXPECT_LT(tilt(), 0.01f);
    EXPECT_FALSE(bob.headBobPaused);
}

TEST_F(HeadBobJumpTest, TheStartTiltHandsBackToTheBobInTheFrameItArrives) {
    bob.setState("Jump Start");
    // The tilt is tested before the pause flag, so the frame of arrival leaves the loop without
    // expecting a pause. The limit of 300 frames keeps a tilt that never arrives from hanging the
    // test.
    for (int frame = 0; frame < 300 && tilt() < 9.99f; frame++) {
        EXPECT_TRUE(bob.headBobPaused);
        runFrames(1);
    }
    EXPECT_NEAR(tilt(), 10, 0.01f);
    EXPECT_FALSE(bob.headBobPaused);
}

TEST_F(HeadBobJumpTest, ALandingDuringTheStartTiltBeginsFromTheTiltThen) {
    bob.setState("Jump Start");
    // Half of the start tilt's 0.5 s has passed, so the camera is near five degrees when the
    // landing takes over.
    run(0.25s);
    const float startTilt = tilt();
    EXPECT_GT(startTilt, 3);
    EXPECT_LT(startTilt, 7);
    bob.setState("Jump End");
    run(0.55s);  // Up by ten degrees from where the start tilt was: about level.
    EXPECT_LT(tilt(), 7);
    run(0.3s);
    EXPECT_LT(tilt(), 0.01f);
    EXPECT_FALSE(bob.headBobPaused);
}

TEST_F(HeadBobJumpTest, ATiltWithoutASpeedIsOverAtOnceAndFreesTheBob) {
    bob.jumpEndSpeed = 0;
    bob.jumpResetSpeed = 0;
    bob.setState("Jump End");
    // A duration of one over the speed has no value at zero, so both parts must finish at once.
    // Otherwise the pause would never lift and first-person states would stay blocked.
    EXPECT_TRUE(runUntil([&] { return !bob.headBobPaused; }, 0.2s));
    EXPECT_LT(tilt(), 0.01f);
}

TEST_F(HeadBobJumpTest, AStillHeadTakesNoJumpTilt) {
    bob.pauseHeadBodWithDelay(1);
    EXPECT_TRUE(bob.stopHeadMovementsActive);
    EXPECT_EQ(bob.currentState, "Static Idle");
    // The stillness lasts one second. The jump is requested at 0.5 s and the tilt is read at 0.8
    // s, both inside it; the last run reaches 1.1 s, past its end.
    run(0.5s);
    bob.setState("Jump Start");
    run(0.3s);
    EXPECT_EQ(tilt(), 0);
    run(0.3s);
    EXPECT_FALSE(bob.stopHeadMovementsActive);
}

TEST_F(HeadBobJumpTest, ABothViewStateBobsThroughTheTiltAndAFirstPersonOneDoesNot) {
    bob.headBobPaused = true;
    stateNamed("Walking").enableBobIn = View::both;
    bob.setState("Walking");
    EXPECT_TRUE(bob.canBeUsed());
    stateNamed("Walking").enableBobIn = View::firstPerson;
    EXPECT_FALSE(bob.canBeUsed());
}

TEST_F(HeadBobTest, ReturningToTheRestPoseHappensOnlyInFirstPersonOrForAStillState) {
    bob.setState("Walking");
    camera.setLocalPose({0, 0.2f, 0}, Quat::euler(5, 0, 0));
    bob.headBobCanBeUsed = false;  // Only the return moves the camera here.
    bob.stopBobTransform();
    // Longer than the 0.5 s a return takes, so an unchanged position means that no return was
    // begun in third person for a walking state.
    run(0.6s);
    EXPECT_EQ(camera.localPosition(), Vec3(0, 0.2f, 0));

    bob.setFirstOrThirdMode(true);
    // Set by hand so that the check at the end can see the finished return clear it.
    bob.headBobPaused = true;
    bob.stopBobTransform();
    run(0.55s);
    EXPECT_EQ(camera.localPosition(), Vec3::zero);
    EXPECT_LT(tilt(), 0.01f);
    EXPECT_FALSE(bob.headBobPaused);
}

TEST_F(HeadBobTest, DeathReturnsToTheStaticIdleAndStopsTheBob) {
    bob.setState("Walking");
    bob.headBobPaused = true;
    bob.playerAliveOrDead(true);
    EXPECT_EQ(bob.currentState, "Static Idle");
    EXPECT_FALSE(bob.headBobCanBeUsed);
    EXPECT_FALSE(bob.headBobPaused);
    bob.playerAliveOrDead(false);
    EXPECT_TRUE(bob.headBobCanBeUsed);

    // The state is still the static idle that death selected, so an unchanged name shows that a
    // disabled head bob ignores setState.
    bob.headBobEnabled = false;
    bob.setState("Walking");
    EXPECT_EQ(bob.currentState, "Static Idle");
}

class ExternalCameraShakeTest : public HeadBobTest {
protected:
    externalCameraShakeSystem& source = make<externalCameraShakeSystem>([](externalCameraShakeSystem& made) {
        made.externalShakeName = "Blast";
        made.shakeUsingDistance = true;
        // Despite its name this acts as the outer range. Strength falls evenly from the source: at
        // 2.5 it is 1 - 2.5 / 10 = 0.75, at 5 it is 0.5, and at 10.5 there is no shake.
        made.minDistanceToShake = 10;
        made.layer = LayerMask::all;
    });

    ExternalCameraShakeTest() { addShake("Blast", 4, 1); }

    /// A character with a hub that names the head bob, with a collider so that the source finds it.
    SceneObject& character(Vec3 position, bool withHub = true) {
        SceneObject& made = SceneObject::create("Character");
        made.transform().setPosition(position);
        made.addComponent<SphereCollider>();
        // The hub is the link from a collider to the head bob. Without it the object can still be
        // found by its collider but leads to no camera.
        if (withHub) made.addComponent<playerComponentsManager>().mainHeadBob = bob;
        return made;
    }
};

TEST_F(ExternalCameraShakeTest, ShakesWeakerWithDistanceAndNotAtAllOutOfRange) {
    SceneObject& near = character({2.5f, 0, 0});
    source.setExternalShakeSignal(near, "Blast");
    EXPECT_FLOAT_EQ(source.distancePercentage, 0.75f);
    // The record's four degrees times the strength of 0.75.
    EXPECT_EQ(stateNamed("External Force").eulAmount, Vec3(3, 0, 0));

    bob.stopAllHeadbobMovements();
    SceneObject& far = character({10.5f, 0, 0});
    source.setExternalShakeSignal(far, "Blast");
    EXPECT_FALSE(bob.externalShakingActive);
    EXPECT_FLOAT_EQ(source.distancePercentage, 0.75f);  // Kept from the last character in range.
}

TEST_F(ExternalCameraShakeTest, AColliderOfNoCharacterShakesNobody) {
    character({0, 0, 3}, false);
    headBob& other = SceneObject::create("Other Camera").addComponent<headBob>();
    other.headBobEnabled = true;
    other.externalShakeEnabled = true;
    // Planted so that a search that meets a collider without a hub would be caught if it fell back
    // on an earlier result.
    source.headBobManager = other;  // The head bob found before.
    source.setCameraShakeByName("Blast");
    EXPECT_FALSE(other.externalShakingActive);
    EXPECT_FALSE(bob.externalShakingActive);

    character({0, 0, 5});
    source.setCameraShakeByName("Blast");
    EXPECT_TRUE(bob.externalShakingActive);
    // The object without a hub still stands at distance 3, which would give 0.7. The 0.5 shows
    // that the value comes from the character at distance 5.
    EXPECT_FLOAT_EQ(source.distancePercentage, 0.5f);
}

TEST_F(ExternalCameraShakeTest, AManualPlayerOrAnActionShakesWithTheSourcesLists) {
    source.setPlayerManually = true;
    source.shakeUsingDistance = false;
    source.useShakeEvent = true;
    source.eventAtStart.subscribe(&log, [this] { log.note("source start"); });
    // At 50 the character is far outside the range of 10, which doesn't matter here: the player is
    // given directly and distance is switched off.
    source.setCurrentPlayer(character({50, 0, 0}));
    source.setCameraShake();
    EXPECT_EQ(log.heard, (List<std::string>{"source start"}));
    EXPECT_TRUE(bob.externalShakingActive);
    EXPECT_FALSE(source.currentUseShakeEventValue);

    bob.stopAllHeadbobMovements();
    source.shakeTriggeredByActionList.add({});
    source.shakeTriggeredByActionList.back().actionName = "Stomp";
    source.shakeTriggeredByActionList.back().shakeName = "Blast";
    source.setCameraShakeByAction("Kick");
    EXPECT_FALSE(bob.externalShakingActive);
    source.setCameraShakeByAction("Stomp");
    EXPECT_TRUE(bob.externalShakingActive);
    // The source's own useShakeEvent was set above, yet a shake started by an action leaves the
    // head bob's flag off.
    EXPECT_FALSE(bob.useShakeEvent);
}

TEST_F(ExternalCameraShakeTest, TheCatalogueReachesEveryHeadBobAndTakesOneBack) {
    externalShakeListManager& catalogue = make<externalShakeListManager>();
    catalogue.externalShakeInfoList.add({});
    catalogue.externalShakeInfoList.back().name = "Quake";
    catalogue.udpateAllHeadbobShakeList();
    // The fixture had already put "Blast" in this list, so a count of one shows that the update
    // replaces the list and does not append to it.
    ASSERT_EQ(bob.externalShakeInfoList.count(), 1);
    EXPECT_EQ(bob.externalShakeInfoList[0].name, "Quake");
    // The records are shared: a change through the head bob's copy is the catalogue's too.
    bob.externalShakeInfoList[0].firstPersonDamageShake->shakeDuration = 3;
    EXPECT_EQ(catalogue.externalShakeInfoList[0].firstPersonDamageShake->shakeDuration, 3);

    bob.externalShakeInfoList[0].name = "Big Quake";
    bob.externalShakeManager = catalogue;
    // The index counts for both lists: entry 0 of the head bob is written to entry 0 of the
    // catalogue, so the two must be in the same order.
    bob.setShakeInManagerList(0);
    EXPECT_EQ(catalogue.externalShakeInfoList[0].name, "Big Quake");

    source.externalShakeManager = catalogue;
    source.getExternalShakeList();
    EXPECT_EQ(source.nameList, (List<std::string>{"Big Quake"}));
}

}  // namespace
}  // namespace Velmora
