/*
 * Follows an object carried in the hands from the grab to the end of its release. A carry runs
 * through timed stages: for the first 0.2 s it is settling and ignores drops, and after a drop the
 * collisions between object and character stay off for another half second. The tests step time to
 * either side of these limits, and overlap a release with a new grab or destroy the object to see
 * that no stage leaves stale state behind.
 */
#include "engine/Physics/Physics.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/Player/playerController.h"
#include "tests/framework/GrabObjects/grabber.h"

namespace Velmora {
namespace {

/// A box carried in the hands, 1 m before the character.
class HandCarryTest : public GrabberTest {
protected:
    grabPhysicalObjectSystem& battery = carriedBox("Battery", {0, 0.5f, 1});
    SceneObject& item = battery.object();
    Collider& solid = *item.getComponent<BoxCollider>();
    Collider& body = *hero.getComponent<CapsuleCollider>();

    // The first 0.1 s lets the trigger report the character, which puts the battery on the
    // grabber's list. A failed ASSERT leaves this helper only, not the test that called it.
    void takeBattery() {
        run(0.1s);
        ASSERT_TRUE(grabber.objectInphysicalObjectToGrabFoundList(Ref(item)));
        ASSERT_EQ(grabber.currentPhysicalObjectToGrabFound, Ref(item));
        grabber.inputGrabObject();
        ASSERT_TRUE(grabber.isCarryingPhysicalObject());
    }
};

TEST_F(HandCarryTest, TheCarriedObjectHangsFromTheCarryPlaceAndIsLetGoOnlyOnceSettled) {
    takeBattery();
    EXPECT_EQ(item.transform().parent(), Ref(carryPlace.transform()));
    EXPECT_TRUE(isNear(item.transform().localPosition(), Vec3::zero));
    EXPECT_TRUE(item.getComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(battery.objectGrabed);
    EXPECT_FALSE(battery.grabObjectTrigger->enabled());
    EXPECT_TRUE(Physics::isCollisionIgnored(solid, body));
    // A carried object leaves the list of objects on offer, so the grab input cannot pick it a
    // second time.
    EXPECT_FALSE(grabber.objectInphysicalObjectToGrabFoundList(Ref(item)));
    EXPECT_TRUE(item.getComponent<grabbedObjectState>()->isCarryingObjectPhysically());

    grabber.dropObject();
    EXPECT_TRUE(grabber.isCarryingPhysicalObject()) << "a drop in the first 0.2 s is ignored";
    run(0.25s);
    grabber.dropObject();
    EXPECT_FALSE(grabber.isCarryingPhysicalObject());
    EXPECT_FALSE(item.transform().parent());
    EXPECT_FALSE(item.getComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(battery.grabObjectTrigger->enabled());
    EXPECT_TRUE(Physics::isCollisionIgnored(solid, body)) << "collisions come back half a second later";
    // 0.55 s is just past the half second for which the collisions stay off, so the object has
    // time to leave the body.
    run(0.55s);
    EXPECT_FALSE(Physics::isCollisionIgnored(solid, body));
}

TEST_F(HandCarryTest, AViewChangeReplacesTheObjectAndASheathedOneHangsFromTheKeepPlace) {
    // With a reference position the object takes that point's offset, here (0.1, 0.2, 0.3), as its
    // local position under the carry place instead of zero.
    battery.referencePosition = Ref(child("Reference", item, {0.1f, 0.2f, 0.3f}).transform());
    takeBattery();
    EXPECT_TRUE(isNear(item.transform().localPosition(), {0.1f, 0.2f, 0.3f}));
    run(0.25s);
    grabber.keepOrCarryGrabbebObject(true);
    EXPECT_TRUE(battery.keepGrabbedObjectState);
    EXPECT_EQ(item.transform().parent(), Ref(keepPlace.transform()));
    grabber.keepOrCarryGrabbebObject(false);
    EXPECT_EQ(item.transform().parent(), Ref(carryPlace.transform()));
}

TEST_F(HandCarryTest, MassesAndLayersAfterGrabsAndDropsAreThoseFromBeforeTheFirstGrab) {
    battery.setRigidbodyMassValue = true;
    battery.rigidbodyMassValue = 0.1f;
    // The grab gives the carried object its grab layer before the object takes its own values.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        item.transform().setPosition({0, 0.5f, 1});
        takeBattery();
        EXPECT_EQ(item.getComponent<Rigidbody>()->mass(), 0.1f);
        EXPECT_EQ(item.layer(), Layers::ignoreRaycast);
        run(0.25s);
        grabber.dropObject();
        EXPECT_EQ(item.getComponent<Rigidbody>()->mass(), 2);
        EXPECT_EQ(item.layer(), Layers::standard);
        // Longer than the half second of the release, so the next round starts with the previous
        // one finished.
        run(0.6s);
    }
}

TEST_F(HandCarryTest, ANewCarryDuringTheReleaseKeepsItsOwnCollisionsOff) {
    grabPhysicalObjectSystem& second = carriedBox("Second Battery", {0.5f, 0.5f, 1});
    takeBattery();
    run(0.25s);
    grabber.dropObject();
    // Moves the released battery out of reach, so that the second one is what the grabber finds.
    item.transform().setPosition({10, 0.5f, 0});
    run(0.1s);
    ASSERT_EQ(grabber.currentPhysicalObjectToGrabFound, Ref(second.object()));
    grabber.inputGrabObject();
    ASSERT_EQ(grabber.getCurrentPhysicalObjectGrabbed(), Ref(second.object()));
    // The first release is now 0.6 s old and has restored its collisions, while the second carry
    // is 0.5 s old and must keep its own off. The two are therefore tracked per object.
    run(0.5s);
    EXPECT_FALSE(Physics::isCollisionIgnored(solid, body)) << "the released battery";
    EXPECT_TRUE(Physics::isCollisionIgnored(*second.object().getComponent<BoxCollider>(), body));
}

TEST_F(HandCarryTest, TakingTheReleasedObjectBackDuringTheReleaseKeepsItsCollisionsOffUntilItsOwnRelease) {
    takeBattery();
    run(0.25s);
    grabber.dropObject();
    run(0.1s);
    grabber.grabPhysicalObjectExternally(Ref(item));
    ASSERT_EQ(grabber.getCurrentPhysicalObjectGrabbed(), Ref(item));
    // By now 0.6 s have passed since the drop. The restoring of collisions that belonged to that
    // drop must not take effect, because the same object is in the hands again.
    run(0.5s);
    EXPECT_TRUE(Physics::isCollisionIgnored(solid, body)) << "carried again";
    grabber.dropObject();
    run(0.6s);
    EXPECT_FALSE(Physics::isCollisionIgnored(solid, body));
}

TEST_F(HandCarryTest, TheLimitsOfTheCarryEndWithItAlsoWhenTheCarriedObjectIsDestroyed) {
    playerController& controller = hero.addComponent<playerController>();
    // The link must exist before the grab, as the grab applies the speed and the crouch pause to
    // this controller.
    grabber.playerControllerManager = Ref(controller);
    battery.changeAnimationSpeed = true;
    battery.animationSpeed = 0.5f;
    battery.disableCrouchOnGrabbedObjet = true;
    takeBattery();
    EXPECT_EQ(controller.walkSpeed, 0.5f);
    EXPECT_TRUE(controller.crouchInputPaused);
    run(0.25s);
    // After this the references item, battery and solid must not be used, so the checks read the
    // grabber and the controller.
    destroy(Ref(item));
    run(0.1s);
    EXPECT_FALSE(grabber.isCarryingPhysicalObject());
    EXPECT_EQ(controller.walkSpeed, 1);
    EXPECT_FALSE(controller.crouchInputPaused);
}

TEST_F(HandCarryTest, AnObjectDestroyedBeforeTheCarrySettlesEndsTheCarryOnceItWouldHaveSettled) {
    takeBattery();
    // 0.05 s is well inside the 0.2 s of settling, so the object vanishes while the start of the
    // carry is still under way.
    run(0.05s);
    destroy(Ref(item));
    run(0.5s);
    EXPECT_FALSE(grabber.isCarryingPhysicalObject());
    EXPECT_FALSE(grabber.grabbed);
}

TEST_F(HandCarryTest, AClonedColliderOfZeroSizeIsNeverSwitchedOn) {
    SceneObject& cloned = child("Cloned Collider", hero, {0, 1, 0});
    BoxCollider& clone = cloned.addComponent<BoxCollider>();
    grabber.grabbedObjectClonnedCollider = Ref(clone);
    grabber.grabbedObjectClonnedColliderTransform = Ref(cloned.transform());
    // The size the clone takes on while this battery is carried. The clone is switched on between
    // 0.5 s and 0.7 s into the carry, which the next checks bracket.
    battery.colliderScale = {0.4f, 0.4f, 0.4f};
    runFrames();
    EXPECT_FALSE(clone.enabled());
    takeBattery();
    run(0.5s);
    EXPECT_FALSE(clone.enabled()) << "0.6 s after the carry starts";
    run(0.2s);
    EXPECT_TRUE(clone.enabled());
    EXPECT_EQ(clone.size(), Vec3(0.4f, 0.4f, 0.4f));
    run(0.1s);
    grabber.dropObject();
    EXPECT_FALSE(cloned.active());

    // With a zero size the whole carry is repeated and the clone must stay off even after 1 s,
    // well past the moment at which it came on before.
    battery.colliderScale = Vec3::zero;
    item.transform().setPosition({0, 0.5f, 1});
    run(0.6s);
    takeBattery();
    run(1s);
    EXPECT_FALSE(clone.enabled());
}

}  // namespace
}  // namespace Velmora
