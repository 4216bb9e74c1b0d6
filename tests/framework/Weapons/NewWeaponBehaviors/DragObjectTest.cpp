/*
 * Checks an object that a character takes hold of and drags. Grabbing starts an approach that
 * slides the object to a hold point in front of the character and turns it to the nearest quarter
 * turn; once adjustingObjectPosition clears, the object follows in every physics step until it is
 * dropped. Each fixture test sets the current player and runs a frame before the first grab.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Weapons/NewWeaponBehaviors/dragObjectSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

TEST(DragObjectSnapTest, KeepsTheObjectsQuarterTurnWithTheAnglesSign) {
    struct Case {
        float angle, turn;
    };
    // Angles exactly halfway, such as 45 and -135, come back unchanged, while 240 goes up to 270.
    // EXPECT_EQ takes -0 and 0 as equal, so the sign of zero is tested apart, after the loop.
    for (const Case c : {Case{10, 0}, Case{-10, -0.f}, Case{0, -0.f}, Case{60, 90}, Case{-60, -90}, Case{170, 180},
                         Case{-179, -180}, Case{240, 270}, Case{45, 45}, Case{-135, -135}}) {
        EXPECT_EQ(dragObjectSystem::snapToQuarterTurn(c.angle), c.turn) << c.angle;
    }
    EXPECT_TRUE(std::signbit(dragObjectSystem::snapToQuarterTurn(0)));
}

/// A character at the origin facing z, and a crate 2 m ahead of it that faces it, with its probe and drag point.
class DragObjectTest : public EngineTest {
protected:
    SceneObject& character = []() -> SceneObject& {
        SceneObject& made = SceneObject::create("Character");
        made.addComponent<playerInputManager>();
        return made;
    }();
    // The probe is a child and moves with the crate; the drag point is a separate root object.
    // Both are made here because the setup of drag, declared next, looks them up by name.
    SceneObject& crate = []() -> SceneObject& {
        SceneObject& made = SceneObject::create("Crate");
        made.transform().setPose({0.5f, 0.5f, 2}, Quat::lookRotation(Vec3::back));
        Rigidbody& body = made.addComponent<Rigidbody>();
        body.setUseGravity(false);
        SceneObject& probe = SceneObject::create("Probe", Ref(made.transform()));
        probe.addComponent<BoxCollider>().setTrigger(true);
        SceneObject::create("Drag Point");
        return made;
    }();
    dragObjectSystem& drag = crate.addComponent<dragObjectSystem>([&](dragObjectSystem& it) {
        it.distanceToPlayer = 1.5f;
        it.checkObstacleRaycastDistance = 2;
        it.mainRigidbody = crate.getComponent<Rigidbody>();
        it.obstacleTrigger = findObject("Probe")->getComponent<BoxCollider>();
        it.playerDragPosition = Ref(findObject("Drag Point")->transform());
    });
    int farSteps = 0;
    Connection far = drag.eventOnFarFromObject.connect([this] { ++farSteps; });
};

TEST_F(DragObjectTest, SlidesInFrontOfTheCharacterKeepingItsFacingThenFollowsEveryStep) {
    drag.setCurrentPlayer(Ref(character));
    runFrames();
    drag.grabObject();
    EXPECT_TRUE(drag.adjustingObjectPosition);
    // 180 and -180 are the same half turn, so either sign is accepted.
    EXPECT_EQ(std::abs(drag.extraAngle), 180) << "it faced the character, and keeps doing so";
    EXPECT_TRUE(runUntil([&] { return !drag.adjustingObjectPosition; }, 1.6s));
    // The character stands at 0 and the distance is 1.5, so the plain hold point is x = 0, z =
    // 1.5. The crate comes from x = 0.5, z = 2 and stops 0.1 short on both axes, at 0.1 and 1.6.
    EXPECT_LT(distance(crate.transform().position(), {0.1f, 0.5f, 1.6f}), 0.02f)
        << "the hold point gives 0.1 toward the body on each axis";
    EXPECT_NEAR(dot(crate.transform().forward(), Vec3::back), 1, 1e-3f);
    EXPECT_EQ(findObject("Probe")->transform().localPosition(), Vec3::zero);

    // The character steps half a metre on; the crate follows by 0.72 of the way each step.
    character.transform().setPosition({0, 0, 0.5f});
    const float before = crate.transform().position().z;
    // Called directly so that exactly one step is measured. The plain hold point is now 0.5 + 1.5
    // = 2, and the crate comes from below, so its goal is 1.9: from 1.6 it moves 0.3 * 0.72 =
    // 0.216, to about 1.816.
    drag.onPhysicsStep();
    EXPECT_NEAR(crate.transform().position().z, before + (1.9f - before) * 0.72f, 1e-4f);
    run(0.3s);
    EXPECT_NEAR(crate.transform().position().z, 1.9f, 0.01f);
    // The character has moved 0.5 m since the grab, under the 1 m that raises the event.
    EXPECT_EQ(farSteps, 0);
    EXPECT_NEAR(dot(crate.transform().forward(), Vec3::back), 1, 1e-3f);

    character.getComponent<playerInputManager>()->overrideInputValues({1, 0}, true);
    run(0.1s);
    // The probe goes out by checkObstacleRaycastDistance, 2, along world +x, although the crate
    // faces back and its own right points to -x.
    EXPECT_NEAR(findObject("Probe")->transform().position().x, crate.transform().position().x + 2, 0.05f);

    // 1 m or more from where it took hold: the far event in every step.
    character.transform().setPosition({0, 0, 1.2f});
    const int steps = 10;
    run(std::chrono::milliseconds(20 * steps));
    // One step may fall outside the time run, so nine of ten are enough.
    EXPECT_GE(farSteps, steps - 1);
    drag.dropObject();
    const int afterDrop = farSteps;
    // The character is still 1.2 m away, so it is the drop that silences the event.
    run(0.2s);
    EXPECT_EQ(farSteps, afterDrop);
}

TEST_F(DragObjectTest, ATurnedObjectIsBroughtToTheNearestQuarterTurnOfItsOwnFacing) {
    struct Case {
        float turn, expected;  // Degrees about up, away from the character.
    };
    drag.setCurrentPlayer(Ref(character));
    runFrames();
    // The result is the nearest quarter turn: -120 is 30 from -90 but 60 from -180, so it becomes
    // -90.
    for (const Case c : {Case{60, 90}, Case{-60, -90}, Case{20, 0}, Case{-120, -90}}) {
        crate.transform().setPose({0, 0.5f, 2}, Quat::angleAxis(c.turn, Vec3::up));
        drag.grabObject();
        EXPECT_TRUE(runUntil([&] { return !drag.adjustingObjectPosition; }, 1.6s));
        const Vec3 wanted = Quat::angleAxis(c.expected, Vec3::up) * Vec3::forward;
        EXPECT_NEAR(dot(crate.transform().forward(), wanted), 1, 1e-3f) << c.turn;
        // Dropping ends this hold, so that the next pass can set a new pose and grab afresh.
        drag.dropObject();
    }
}

TEST_F(DragObjectTest, AnObstacleHoldsTheBodyStillAndADropStopsTheApproach) {
    drag.setCurrentPlayer(Ref(character));
    runFrames();
    drag.grabObject();
    // Two frames let the approach begin without finishing, so the drop interrupts it midway.
    runFrames(2);
    drag.dropObject();
    EXPECT_FALSE(drag.adjustingObjectPosition);
    const Vec3 stopped = crate.transform().position();
    run(0.5s);
    // Exact equality is meant: with gravity off and the approach ended, nothing may move the
    // crate.
    EXPECT_EQ(crate.transform().position(), stopped);
    drag.setObstacleFoundState(true);
    EXPECT_TRUE(crate.getComponent<Rigidbody>()->isKinematic());
    drag.setObstacleFoundState(false);
    EXPECT_FALSE(crate.getComponent<Rigidbody>()->isKinematic());
}

}  // namespace
}  // namespace Velmora
