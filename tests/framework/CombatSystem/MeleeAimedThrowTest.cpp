/*
 * Drives the thrown axe through its two aimed modes: hold to mark targets and release to visit
 * them, and the fast throw at the surface in view. Tests turn the eye, press and release through
 * the helpers, then wait until the axe has landed or is back in the hand. The marks gather in
 * locatedEnemies while the throw is held, and the flight uses them up in that order before it
 * comes home. Each wait has a time limit, so an axe that never arrives fails the test instead of
 * hanging it.
 */
#include "tests/framework/CombatSystem/axeThrower.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::hitTarget;

/// The axe is thrown by holding and releasing; held half a second, it marks what the eye rests on within 30 m.
class MeleeAimedThrowTest : public testing::AxeThrowerTest {
protected:
    List<Ref<hitTarget>> dummies;

    MeleeAimedThrowTest() {
        axe->holdToThrowObjectEnabled = true;
        axe->locateObjectstToTrackOnHoldEnabled = true;
        axe->layerToLocateObjectsToTrack = LayerMask::of(Layers::standard);
        axe->maxRaycastDistanceToLocateObjectToTrack = 30;
        throwing->useStrafeOnHoldThrowWeapon = true;
        lineUpDummies();
    }

    /// Three dummies, each a character of its own, to the left, ahead and to the right.
    void lineUpDummies() {
        for (const Vec3 position : {Vec3(-3, 1, 6), Vec3(0, 1, 8), Vec3(3, 1, 6)}) {
            hitTarget& target = dummy("Dummy", position);
            target.belongsTo = Ref(target.object());
            dummies.add(Ref(target));
        }
    }

    // Aims from where the eye is now, so it has to be called again if the eye has moved.
    void lookAt(Vec3 point) { eye->setRotation(Quat::lookRotation(point - eye->position())); }
    void lookAtDummy(int index) { lookAt(dummies[index]->transform().position()); }

    void press() { throwing->inputPressDownThrowObject(); }
    /// The release, and the throw animation's event a frame later.
    void release() {
        throwing->inputPressUpThrowObject();
        runFrames(1);
        // Stands in for the animation event. It is called only if the release really started a
        // throw and nothing has continued it yet, so one throw is not continued twice.
        if (throwing->objectThrown && !throwing->continueObjecThrowActivated) throwing->continueThrowObject();
    }

    /// Holds the throw over each dummy in turn, long enough to mark it.
    void markDummies(std::initializer_list<int> order) {
        // The eye is on the first dummy before the press, and 0.6 s outlasts the half second after
        // which marking begins. For {0, 1, 2} the hold lasts 0.6 + 3 * 0.1 = 0.9 s. The order must
        // not be empty, and the throw is still held on return, so the caller has to release it.
        lookAtDummy(*order.begin());
        press();
        run(0.6s);
        for (const int index : order) {
            lookAtDummy(index);
            run(0.1s);
        }
    }

    // True if any one of the three is on. Expecting false therefore proves that all three were
    // given back, while expecting true proves only that at least one was set.
    bool holdStatesOn() const {
        return melee->meleeAttackInputPaused || melee->blockInputPaused || controller->strafeModeActive;
    }
};

TEST_F(MeleeAimedThrowTest, AQuickPressAndReleaseThrowsAtOnceWithoutMarksAndEndsTheHold) {
    lookAtDummy(1);
    press();
    EXPECT_TRUE(holdStatesOn()) << "holding pauses attacks and blocks and strafes";
    // Shorter than the half second that marking needs, so the dummy in view is not marked although
    // the eye rests on it.
    run(0.2s);
    release();
    EXPECT_TRUE(throwing->objectThrown);
    EXPECT_TRUE(throwing->locatedEnemies.empty());
    EXPECT_FALSE(throwing->targetListToTrackActive);
    EXPECT_FALSE(holdStatesOn()) << "a quick release gives back what the hold changed";

    ASSERT_TRUE(runUntil([&] { return landed(); }, 2s));
    EXPECT_EQ(throwing->surfaceDetecetedOnObjectThrown, Ref(dummies[1]->object()));
}

TEST_F(MeleeAimedThrowTest, HoldingMarksEachTargetOnceInTheOrderTheEyeFindsThem) {
    // Dummy 2 comes up three times but counts once, at its first place, so the marks are 2, 0, 1.
    markDummies({2, 2, 0, 2, 1});
    lookAt({0, 1.6f, 30});  // off every dummy, and back onto one
    run(0.1s);
    lookAtDummy(0);
    run(0.1s);

    ASSERT_EQ(throwing->locatedEnemies.count(), 3);
    EXPECT_EQ(throwing->locatedEnemies[0], Ref(dummies[2]->transform()));
    EXPECT_EQ(throwing->locatedEnemies[1], Ref(dummies[0]->transform()));
    EXPECT_EQ(throwing->locatedEnemies[2], Ref(dummies[1]->transform()));
    EXPECT_EQ(throwing->temporalLocatedEnemies.count(), 3);
    EXPECT_FALSE(throwing->objectThrown) << "nothing leaves the hand while it is held";
}

TEST_F(MeleeAimedThrowTest, AHeldThrowVisitsItsThreeMarksInOrderAndComesBackByItself) {
    markDummies({0, 1, 2});
    List<int> firstHits;
    release();
    EXPECT_TRUE(throwing->targetListToTrackActive);
    EXPECT_FALSE(holdStatesOn());
    ASSERT_TRUE(runUntil(
        [&] {
            // Runs at every check of the wait. A dummy may be struck more than once, so only the
            // first sighting of a hit is noted, which gives the order of the visits.
            for (int index = 0; index < dummies.count(); ++index)
                if (dummies[index]->hitsTaken > 0 && !firstHits.contains(index)) firstHits.add(index);
            return inHand();
        },
        10s));

    EXPECT_EQ(firstHits, (List<int>{0, 1, 2}));
    EXPECT_FALSE(throwing->targetListToTrackActive);
    EXPECT_TRUE(throwing->locatedEnemies.empty());
    EXPECT_TRUE(throwing->temporalLocatedEnemies.empty()) << "every mark's icon is gone";
    EXPECT_EQ(axe->transform().parent(), hand);
}

TEST_F(MeleeAimedThrowTest, AMarkThatIsDestroyedBeforeOrDuringItsVisitIsSkipped) {
    for (const bool duringFlight : {false, true}) {
        SCOPED_TRACE(duringFlight);
        markDummies({0, 1, 2});
        // Before the flight the middle mark goes, leaving a gap in the list; during it the first
        // goes, while the axe is on its way there. The last mark must be hit in both cases.
        const Ref<SceneObject> doomed = Ref(dummies[duringFlight ? 0 : 1]->object());
        if (!duringFlight) destroyNow(doomed);
        release();
        if (duringFlight) {
            runFrames(3);
            ASSERT_EQ(throwing->currentObjectToFollowFromHoldThrowWeapon, Ref(doomed->transform()));
            destroyNow(doomed);
        }
        ASSERT_TRUE(runUntil([&] { return inHand(); }, 10s)) << "the visit goes on to the next mark and home";
        EXPECT_GE(dummies[2]->hitsTaken, 1);

        // A fresh line of three for the second round.
        for (Ref<hitTarget>& target : dummies)
            if (target) destroyNow(Ref(target->object()));
        // lineUpDummies appends, so the list has to be emptied for indexes 0 to 2 to mean the new
        // line. The loop above passes over the reference whose object is already destroyed.
        dummies.clear();
        lineUpDummies();
        runFrames(1);
    }
}

using MeleeQuickThrowTest = testing::AxeThrowerTest;

TEST_F(MeleeQuickThrowTest, AQuickThrowFliesFasterAtTheAimedSurfaceUnlessTheSurfaceRefusesIt) {
    axe->throwWeaponQuicklyAndTeleportIfSurfaceFound = true;
    axe->extraSpeedOnThrowWeaponQuicklyAndTeleport = 3;
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        wall->getComponent<meleeAttackSurfaceInfo>()->disableInstaTeleportOnThisSurface = refused;
        throwAxe();
        runFrames(2);
        // The factor 3 turns the usual 20 m/s into 60. A refusing surface leaves the speed at 20,
        // and the axe still lands on the same wall.
        EXPECT_NEAR(axeBody->velocity().length(), refused ? 20 : 60, 1);
        EXPECT_EQ(throwing->surfaceToQuicklyTeleportLocated, !refused);
        ASSERT_TRUE(runUntil([&] { return landed(); }, 2s));
        EXPECT_EQ(throwing->surfaceDetecetedOnObjectThrown, wall);
        // Calls the axe back, since the next round can only throw it from the hand.
        throwing->inputThrowOrReturnObject();
        ASSERT_TRUE(runUntil([&] { return inHand(); }, 5s));
    }
}

}  // namespace
}  // namespace Velmora
