/*
 * Drives an axe through its whole throw cycle in simulated time: request, release from the hand,
 * flight, landing, recall and return. A request made through the melee system or the throwing
 * component marks the axe as thrown, and a second step lets go of it; after that the tests advance
 * time until a condition holds or a time limit passes. Landing covers two outcomes, a surface met
 * or the flight time used up, so tests that care read the surface flags afterwards. The thrown
 * state is mirrored in the throwing component, the melee system, the player controller and the axe
 * itself, and has to be set and cleared together. Collider, gravity and kinematic state tell a
 * stuck axe from a fallen one.
 */
#include "engine/Physics/Physics.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/health.h"
#include "framework/Others/BezierSpline.h"
#include "tests/framework/CombatSystem/axeThrower.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::AxeThrowerTest;
using testing::hitReportListener;
using testing::hitTarget;

using MeleeThrowTest = AxeThrowerTest;

// The full round trip through the melee system's input, with the release done by hand. The throw
// has two stages: the request sets the thrown flags while the axe stays parented to the hand, and
// continueThrowObject then sends it off.
TEST_F(MeleeThrowTest, AThrownAxeSpinsSticksInTheWallAndIsRecalledIntoTheHand) {
    EXPECT_EQ(throwing->currentMeleeWeapon, axe);
    EXPECT_EQ(blade->currentPlayer, thrower);
    melee->inputThrowOrReturnObject();
    runFrames(1);
    EXPECT_TRUE(throwing->objectThrown && melee->objectThrown && controller->playerMeleeWeaponThrown &&
                axe->objectThrown);
    EXPECT_EQ(axe->transform().parent(), hand) << "without a delay the axe waits for the throw animation's event";

    throwing->continueThrowObject();
    float largestSpin = 0;
    // The condition also does the measuring: it samples the spin at every check and keeps the
    // largest value, because by the time the axe has landed the turn it had in flight can no
    // longer be read. ASSERT ends the test on a timeout, as the checks below mean nothing without
    // a landing.
    ASSERT_TRUE(runUntil(
        [&] {
            largestSpin = std::max(largestSpin, angle(throwing->objectRotationPoint->localRotation(), Quat::identity));
            return landed();
        },
        2s));

    EXPECT_GT(largestSpin, 45) << "it spins about its own x axis in flight";
    EXPECT_TRUE(throwing->surfaceDetected);
    EXPECT_EQ(throwing->surfaceDetecetedOnObjectThrown, wall);
    EXPECT_TRUE(throwing->isAttachedToSurface);
    EXPECT_TRUE(axeBody->isKinematic());
    EXPECT_FALSE(axeBody->usesGravity());
    EXPECT_FALSE(axe->transform().parent());
    // The expected resting place is 9.8 with a tolerance of 0.3, so anything from 9.5 to 10.1
    // passes. An axe that froze where it first sensed the wall, well short of it, would fail.
    EXPECT_NEAR(axe->transform().position().z, 9.9f - 0.1f, 0.3f) << "it went on to the wall's face";
    EXPECT_EQ(surfaces->heard, List<std::string>{}) << "a landing plays the surface without its bounce";
    EXPECT_EQ(melee->lastSurfaceDetecetedIndex, 1) << "the stone record";
    EXPECT_FALSE(axe->mainObjectCollider->enabled()) << "a stuck axe keeps its collider off";

    // Half a second at the same spot shows that neither physics nor leftover flight movement still
    // acts on the stuck axe.
    const Vec3 stuckAt = axe->transform().position();
    run(0.5s);
    EXPECT_TRUE(isNear(axe->transform().position(), stuckAt));

    melee->inputThrowOrReturnObject();
    runFrames(2);
    EXPECT_TRUE(throwing->returningThrownObject);
    ASSERT_TRUE(runUntil([&] { return inHand(); }, 5s));
    EXPECT_EQ(axe->transform().parent(), hand);
    // Being parented to the hand is not enough: the axe must also take the grip's local position,
    // and the spin built up in flight must be gone, or it would sit crooked in the hand.
    EXPECT_TRUE(isNear(axe->transform().localPosition(), grip->localPosition()));
    EXPECT_LT(angle(throwing->objectRotationPoint->localRotation(), Quat::identity), 0.01f);
    EXPECT_FALSE(melee->objectThrown || controller->playerMeleeWeaponThrown || axe->objectThrown);
    EXPECT_FALSE(throwing->objectThrownTravellingToTarget);
    EXPECT_GT(throwing->getLastTimeObjectReturn(), throwing->getLastTimeObjectThrown());
}

// Runs through the conditions that block a throw one at a time on a single fixture, then shows
// with a last request that the way is open again once they are lifted.
TEST_F(MeleeThrowTest, AThrowIsRefusedWhileTheCharacterCannotThrow) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the fixture is
        // handed in as the argument instead.
        void (*set)(AxeThrowerTest&);
    };
    const Case cases[] = {
        {"in the air when the ground is asked for",
         [](AxeThrowerTest& t) {
             // This case needs both settings: being in the air blocks the throw because the ground
             // is asked for as well.
             t.throwing->playerOnGroundToActivateThrow = true;
             t.controller->setOnGroundState(false);
         }},
        {"attacking", [](AxeThrowerTest& t) { t.melee->attackInProcess = true; }},
        {"blocking", [](AxeThrowerTest& t) { t.melee->blockActive = true; }},
        {"in cutting mode", [](AxeThrowerTest& t) { t.melee->cuttingModeActive = true; }},
        {"throwing switched off", [](AxeThrowerTest& t) { t.throwing->setThrowObjectEnabledState(false); }},
        {"a weapon that cannot be thrown", [](AxeThrowerTest& t) { t.axe->canThrowObject = false; }},
        {"the throw action paused", [](AxeThrowerTest& t) { t.throwing->setThrowWeaponActionPausedState(true); }},
        {"out of stamina", [](AxeThrowerTest& t) { t.throwing->setThrowObjectInputPausedForStaminaState(true); }},
        {"busy with a device", [](AxeThrowerTest& t) { t.controller->usingDevice = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(*this);
        throwing->inputThrowOrReturnObject();
        runFrames(2);
        EXPECT_FALSE(throwing->objectThrown);
        EXPECT_EQ(axe->transform().parent(), hand);

        // Puts back everything any case may have changed, whichever case just ran. A setting left
        // behind would make the next case pass on the previous one's refusal.
        throwing->playerOnGroundToActivateThrow = false;
        controller->setOnGroundState(true);
        melee->attackInProcess = melee->blockActive = melee->cuttingModeActive = false;
        throwing->setThrowObjectEnabledState(true);
        axe->canThrowObject = true;
        throwing->setThrowWeaponActionPausedState(false);
        throwing->setThrowObjectInputPausedForStaminaState(false);
        controller->usingDevice = false;
    }
    // Out of stamina counts only while stamina is spent at all.
    throwing->setThrowObjectInputPausedForStaminaState(true);
    // The stamina pause from the line above is still on. With a multiplier of 0 no stamina is
    // spent, so the same request now goes through, which also proves that the loop's refusals came
    // from its settings and not from a setup that can never throw.
    melee->generalStaminaUseMultiplier = 0;
    throwing->inputThrowOrReturnObject();
    EXPECT_TRUE(throwing->objectThrown);
}

// Covers the other way a flight can end. With no surface met, the axe turns back into an ordinary
// falling body, and it can still be called back from there.
TEST_F(MeleeThrowTest, WithNothingToMeetTheAxeFliesStraightUntilItsTimeRunsOutThenFallsAndCanBeRecalled) {
    eye->setLocalRotation(Quat::euler(0, 180, 0));  // away from the wall, into open ground
    throwAxe();
    run(0.5s);
    // Half a second of free fall would lower the axe by about 1.2 m, to the ground, so a height
    // within 0.3 m of 1.2 rules gravity out.
    const float heightInFlight = axe->transform().position().y;
    EXPECT_NEAR(heightInFlight, 1.2f, 0.3f) << "no gravity in flight";
    EXPECT_LT(axe->transform().position().z, -4);
    throwing->inputThrowOrReturnObject();
    runFrames(2);
    EXPECT_FALSE(throwing->returningThrownObject) << "no recall while it flies";

    ASSERT_TRUE(runUntil([&] { return landed(); }, 2s));
    // The landing condition holds for a timeout as well as for a hit, so these two flags are what
    // tells the outcomes apart.
    EXPECT_TRUE(throwing->surfaceNotFound);
    EXPECT_FALSE(throwing->surfaceDetected);
    EXPECT_TRUE(axeBody->usesGravity());
    EXPECT_FALSE(axeBody->isKinematic());
    EXPECT_TRUE(axe->mainObjectCollider->enabled()) << "a fallen axe lies as a body";
    EXPECT_EQ(surfaces->heard, List<std::string>{});

    throwing->inputThrowOrReturnObject();
    runFrames(2);
    EXPECT_TRUE(throwing->returningThrownObject);
    ASSERT_TRUE(runUntil([&] { return inHand(); }, 6s));
    EXPECT_EQ(axe->transform().parent(), hand);
}

// Here the recall does not have to wait for a landing, but it is still held back for the first
// moments of the flight.
TEST_F(MeleeThrowTest, AnAxeThatMayReturnWithoutASurfaceCanBeRecalledInFlightAfterSixTenthsOfASecond) {
    axe->canReturnWeaponIfNoSurfaceFound = true;
    // Five seconds keep the flight from timing out during the test. With a shorter limit the later
    // recall could succeed merely because the axe had already come down.
    axe->maxTimeOnAirIfNoSurfaceFound = 5;
    eye->setLocalRotation(Quat::euler(0, 180, 0));
    throwAxe();
    // The first request comes at about 0.3 s, below the 0.6 s limit, and is dropped. Another 0.4 s
    // brings the second to just over 0.7 s, where it is accepted. The dropped request is not
    // remembered: the axe does not turn back until asked again.
    run(0.3s);
    throwing->inputThrowOrReturnObject();
    runFrames(2);
    EXPECT_FALSE(throwing->returningThrownObject);
    run(0.4s);
    throwing->inputThrowOrReturnObject();
    runFrames(2);
    EXPECT_TRUE(throwing->returningThrownObject);
    EXPECT_TRUE(throwing->objectThrownTravellingToTarget) << "the flight was cut short, not landed";
    ASSERT_TRUE(runUntil([&] { return inHand(); }, 6s));
}

// The axe passes through three bodies on its path without being stopped by them, and the wall
// behind them ends the flight.
TEST_F(MeleeThrowTest, ThroughACrowdOfLooseBodiesTheAxeHurtsAndPushesEachOnceAndStopsAtTheWall) {
    axe->ignoreRigidbodiesOnThrowWeapon = true;
    axe->pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeapon = true;
    axe->pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMultiplier = 9;  // pushes at most 6
    // The crates stand on a layer that the trigger takes but the aim and the flight's probes do not see.
    constexpr int crateLayer = 9;
    // The crate layer is added to the blade's own mask so that the trigger reports the crates; the
    // layers already in the mask stay.
    blade->layerMask = blade->layerMask | LayerMask::of(crateLayer);
    List<Ref<hitTarget>> crowd;
    List<Ref<hitReportListener>> pushes;
    // The crates stand one behind the other, 2 m apart, close to the line of flight. They are
    // kinematic and without gravity, so a push is recorded by the listener but does not move a
    // crate into the next one.
    for (const float z : {3.0f, 5.0f, 7.0f}) {
        hitTarget& body = dummy("Crate", {0.2f, 1.3f, z});
        body.object().setLayer(crateLayer);
        Rigidbody& loose = body.object().addComponent<Rigidbody>();
        loose.setUseGravity(false);
        loose.setKinematic(true);
        crowd.add(Ref(body));
        pushes.add(Ref(body.object().addComponent<hitReportListener>()));
    }
    throwAxe();
    ASSERT_TRUE(runUntil([&] { return landed(); }, 2s));

    // Both lists were filled in the same pass, so one index names the same crate in each.
    for (int index = 0; index < crowd.count(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(crowd[index]->hitsTaken, 1);
        // ASSERT guards the element access below, which would be out of range if no push had
        // arrived.
        ASSERT_EQ(pushes[index]->pushes.count(), 1);
        EXPECT_NEAR(pushes[index]->pushes[0].length(), 6, 0.01f);
        // With a length of 6, a forward part above 5 leaves at most about 3.3 for sideways and
        // vertical together (36 - 25 = 11, whose root is 3.3), so the push follows the flight.
        EXPECT_GT(pushes[index]->pushes[0].z, 5);
    }
    EXPECT_EQ(throwing->surfaceDetecetedOnObjectThrown, wall);
    EXPECT_EQ(throwing->detectedObjectsOnThrow.count(), 3);
}

// Follows the damage through three separate sources: the throw's hit costs 30, pulling the axe out
// costs 50, and the blow on the way back costs 20.
TEST_F(MeleeThrowTest, AnAxeStuckInADummyIsPulledOutOfItAndOnTheWayBackHurtsWhatItPassesOnce) {
    axe->applyDamageOnSurfaceDetectedOnReturn = true;
    axe->damageOnSurfaceDetectedOnReturn = 50;
    hitTarget& target = dummy("Target", {0, 1, 6});
    throwAxe();
    ASSERT_TRUE(runUntil([&] { return landed(); }, 2s));
    EXPECT_EQ(throwing->surfaceDetecetedOnObjectThrown, Ref(target.object()));
    EXPECT_EQ(target.hitsTaken, 1);
    EXPECT_FLOAT_EQ(target.damageTaken, 30);
    EXPECT_TRUE(throwing->isAttachedToSurface) << "a living receiver without a body takes the axe on its surface";
    EXPECT_FALSE(throwing->isAttachedToCharacter);
    // The expected depth is 5.6, give or take 0.3, while the dummy's centre is at 6: the axe rests
    // at the near side and not in the middle.
    EXPECT_NEAR(axe->transform().position().z, 5.7f - 0.1f, 0.3f) << "it reached the dummy's front";

    // A second dummy steps into the way back. The first takes the pull-out and, as the axe leaves it, the path's blow.
    const Vec3 midway = (axe->transform().position() + hand->position()) * 0.5f;
    // The midpoint has to be taken while the axe is still stuck, before the recall starts moving
    // it; that puts this dummy on the straight way back to the hand.
    hitTarget& passer = dummy("Passer", midway);
    throwing->inputThrowOrReturnObject();
    ASSERT_TRUE(runUntil([&] { return inHand(); }, 5s));
    EXPECT_EQ(passer.hitsTaken, 1);
    EXPECT_FLOAT_EQ(passer.damageTaken, 20);
    // One hit from the throw, one from the pull-out and one from the way back make three, and 30 +
    // 50 + 20 = 100 in damage. The passer took the return blow alone.
    EXPECT_EQ(target.hitsTaken, 3);
    EXPECT_FLOAT_EQ(target.damageTaken, 30 + 50 + 20);
    EXPECT_TRUE(throwing->detectedObjectsOnReturn.contains(Ref(passer.object())));
}

// Landing in a living body goes through two stages: the axe is first parented to a bone, then
// moves and turns until it matches that bone. The test waits for each stage on its own.
TEST_F(MeleeThrowTest, AnAxeInALivingBodyGoesToTheNearestBoneAndSettlesThereOnceItsTurnCountsAsDone) {
    // A living character whose body, 6 m ahead, has a chest bone turned to face world right.
    SceneObject& character = SceneObject::create("Character");
    health& life = character.addComponent<health>([](health& life) { life.setEnabled(false); });
    SceneObject& body = SceneObject::create("Body", Ref(character.transform()));
    body.transform().setPosition({0, 1, 6});
    body.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({0.6f, 1.8f, 0.6f}); });
    body.addComponent<Rigidbody>().setKinematic(true);
    body.addComponent<characterDamageReceiver>([&](characterDamageReceiver& part) {
        part.character = Ref(character);
        part.healthManager = Ref(life);
    });
    SceneObject& chest = SceneObject::create("Chest", Ref(body.transform()));
    // The body's centre is at height 1, so the chest lies at 1.3 and the legs at 0.4. An axe
    // flying at roughly 1.2 is about 0.1 m from the chest and 0.8 m from the legs.
    chest.transform().setLocalPosition({0, 0.3f, 0});
    // The quarter turn gives the axe a real rotation to close. With the bone facing along the
    // flight, the settling checks at the end would prove much less.
    chest.transform().setRotation(Quat::lookRotation(Vec3::right));
    SceneObject& legs = SceneObject::create("Legs", Ref(body.transform()));
    legs.transform().setLocalPosition({0, -0.6f, 0});
    // The legs are entered first, so taking the first entry of the list instead of the nearest
    // bone would fail the parent check.
    for (SceneObject* bone : {&legs, &chest}) {
        weakSpot& spot = life.advancedSettings.weakSpots.emplace_back();
        spot.spotTransform = Ref(bone->transform());
        spot.useBoneTransformToAttachWeapons = true;
    }
    axe->attachToSurfaceAdjustSpeed = 2;

    throwAxe();
    ASSERT_TRUE(runUntil([&] { return throwing->isAttachedToCharacter; }, 2s));
    EXPECT_EQ(axe->transform().parent(), Ref(chest.transform())) << "the bone nearest the blade";
    EXPECT_TRUE(throwing->isAttachedToSurface);
    EXPECT_TRUE(axeBody->isKinematic());
    const float landedAt = Time::now();
    ASSERT_TRUE(runUntil([&] { return landed(); }, 4s));
    EXPECT_LE(Time::now() - landedAt, 3.1f);

    const Transform& settled = axe->transform();
    EXPECT_LT(settled.localPosition().length(), 0.01f);
    const float turnLeft = angle(settled.localRotation(), Quat::identity);
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // The dot product is the cosine of half the angle, so 0.999999 allows about 0.16 degrees;
    // together with the next check the turn left lies between 0.02 and 0.16 degrees.
    EXPECT_GT(std::abs(dot(settled.localRotation(), Quat::identity)), 0.999999f) << "the turn counts as done";
    EXPECT_GT(turnLeft, 0.02f) << "the settle does not wait for the turn to close to a fiftieth of a degree";
}

// Two reasons for not sticking share one result: the axe ends as a loose body under gravity and
// can still be called back.
TEST_F(MeleeThrowTest, ADeadDummyOrASurfaceThatRefusesTheAxeLetsItDrop) {
    struct Case {
        const char* what;
        bool dead = false;
        bool refuse = false;
    };
    for (const Case& c : {Case{"dead", true, false}, Case{"refusing surface", false, true}}) {
        SCOPED_TRACE(c.what);
        hitTarget& target = dummy("Target", {0, 1, 6});
        target.dead = c.dead;
        if (c.refuse) {
            meleeAttackSurfaceInfo& info = target.object().addComponent<meleeAttackSurfaceInfo>();
            info.setAttachMeleeWeaponOnSurfaceValue = true;
            info.attachMeleeWeaponOnSurfaceValue = false;
        }
        throwAxe();
        ASSERT_TRUE(runUntil([&] { return landed(); }, 2s));
        // Compared with the case's own value, so the second case also shows that the refusing
        // target is not reported as dead after a dead one was hit.
        EXPECT_EQ(throwing->surfaceDetectedIsDead, c.dead);
        EXPECT_FALSE(throwing->isAttachedToSurface);
        EXPECT_TRUE(axeBody->usesGravity());
        EXPECT_FALSE(axeBody->isKinematic());

        // The recall puts the axe back in the hand, and the target is destroyed at once, so the
        // second case starts clean; otherwise two targets would stand in the same place.
        throwing->inputThrowOrReturnObject();
        ASSERT_TRUE(runUntil([&] { return inHand(); }, 5s));
        destroyNow(Ref(target.object()));
        runFrames(1);
    }
}

// The followed target is found by looking at it, so the eye is aimed before the throw and the
// target stays off the straight line to the wall.
TEST_F(MeleeThrowTest, ALookedAtTargetMarkedToBeFollowedIsChasedAndGivesTheFlightMoreTime) {
    throwing->checkIfObjectToFollowOnThrowMeleeWeapon = true;
    axe->followObjectOnThrowMeleeWeaponSpeed = 8;
    axe->maxTimeOnAirIfNoSurfaceFound = 0.5f;  // short of the chase, which the followed target lengthens
    hitTarget& target = dummy("Runner", {5, 1.6f, 4});
    target.object().addComponent<objectToFollowOnThrowMeleeWeapon>();
    eye->setRotation(Quat::lookRotation(target.transform().position() - eye->position()));
    throwAxe();
    EXPECT_TRUE(throwing->objectToFollowFound);
    EXPECT_EQ(throwing->objectToFollow, Ref(target.transform()));

    // The target runs off; the axe bends after it.
    ASSERT_TRUE(runUntil(
        [&] {
            // The target moves 0.05 m further at each check, so the ten steps from z = 4 to 4.5
            // are made while the axe is in the air.
            target.transform().setPosition(target.transform().position() + Vec3(0, 0, 0.05f));
            return landed();
        },
        4s));
    EXPECT_EQ(throwing->surfaceDetecetedOnObjectThrown, Ref(target.object()));
    EXPECT_FALSE(throwing->surfaceNotFound);
    // The flight lasted longer than the axe's own limit of 0.5 s, and with no timeout reported the
    // extra time must come from the chase.
    EXPECT_GT(Time::now() - throwing->getLastTimeObjectThrown(), 0.5f);
    EXPECT_GT(axe->transform().position().z, 4.5f) << "it followed the target past where it was first seen";
}

// Needs the spline switched on in both the throwing component and the axe.
TEST_F(MeleeThrowTest, OnTheCurvedWayBackTheAxeSwingsWideOfTheStraightLine) {
    SceneObject& path = SceneObject::create("Return Path", Ref(thrower->transform()));
    BezierSpline& spline = path.addComponent<BezierSpline>();
    // Four control points make one cubic curve, with a mode for each of its two ends. Halfway
    // along, x is 0.375 * 6 + 0.375 * 6 + 0.125 * 0.4 = 4.55, far beyond the 2 m asked for below.
    spline.points = {{0, 1.2f, 8}, {6, 1.2f, 7}, {6, 1.2f, 2}, {0.4f, 1.2f, 0.6f}};
    spline.modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
    throwing->useSplineToReturnObject = true;
    throwing->splineToReturnObject = Ref(spline);
    axe->useSplineForReturn = true;
    axe->returnSplineSpeed = 1;  // the spline part takes a second

    throwAxe();
    ASSERT_TRUE(runUntil([&] { return landed(); }, 2s));
    throwing->inputThrowOrReturnObject();
    float widest = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // The widest point is passed in mid-return, so it is collected during the wait; at the
            // end the axe is back in the hand, close to x = 0.
            widest = std::max(widest, axe->transform().position().x);
            return inHand();
        },
        5s));
    EXPECT_GT(widest, 2) << "the straight way back stays within half a metre of x = 0";
    EXPECT_EQ(axe->transform().parent(), hand);
}

// The request is made after a proper landing, so the axe's own setting is what refuses it, and the
// thrown state stays on.
TEST_F(MeleeThrowTest, AnAxeThatCannotReturnIsLeftStuckWhereItLanded) {
    axe->canReturnObject = false;
    throwAxe();
    ASSERT_TRUE(runUntil([&] { return landed(); }, 2s));
    EXPECT_TRUE(axeBody->isKinematic()) << "it stays fixed in the wall";
    throwing->inputThrowOrReturnObject();
    run(1s);
    EXPECT_TRUE(throwing->objectThrown);
    EXPECT_FALSE(throwing->returningThrownObject);
    EXPECT_NE(axe->transform().parent(), hand);
}

// The call must do nothing before a throw, end a running one, and do nothing again when repeated.
TEST_F(MeleeThrowTest, TakingTheWeaponAwayWhileItIsThrownRaisesItsEventOnceAndLeavesTheThrow) {
    int raised = 0;
    const Connection counted = throwing->eventOnDropObjectWhenIsThrown.connect([&] { ++raised; });
    throwing->stopThrowStateOnRemoveMeleeWeapon();
    EXPECT_EQ(raised, 0) << "not thrown";

    throwAxe();
    run(0.2s);
    throwing->stopThrowStateOnRemoveMeleeWeapon();
    // The first call cleared the thrown state, so the repeat finds no throw to end and the count
    // stays at 1.
    throwing->stopThrowStateOnRemoveMeleeWeapon();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(throwing->objectThrown || melee->objectThrown || controller->playerMeleeWeaponThrown);
    EXPECT_FALSE(throwing->objectThrownTravellingToTarget);
    run(1.5s);
    EXPECT_FALSE(axeBody->usesGravity()) << "the flight was stopped, so it never lands";
}

}  // namespace
}  // namespace Velmora
