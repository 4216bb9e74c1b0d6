/*
 * Runs a gravity gun against one crate and checks how it finds, pulls in, holds, drops and throws
 * an object. The fixture wires camera, crate and gun together and records the gun's events by
 * name, in the order they arrive. A test goes from activation through a frame of searching to the
 * grab, then lets time pass so the hold latches, and ends with a release, a forced drop or a
 * switch-off. The grab needs that frame, because the gun takes what its search has already found.
 * Tests that loop over cases share one crate and gun, so they put both back by hand between
 * passes.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/HingeJoint.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/GrabObjects/grabObjectProperties.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Powers/launchedObjects.h"
#include "framework/Projectiles/noiseSystem.h"
#include "framework/Weapons/NewWeaponBehaviors/gravityGun.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/AnimatorIK/Biped.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora {
namespace {

using namespace engine;

/// A gravity gun with its defaults, looking along z from a camera 1 m up, and a tagged crate 8 m ahead.
class GravityGunTest : public EngineTest {
protected:
    // Must stay declared above the gun: members are built in order of declaration, and the gun's
    // setup takes this camera's transform.
    SceneObject& camera = []() -> SceneObject& {
        SceneObject& made = SceneObject::create("Camera");
        made.transform().setPosition({0, 1, 0});
        return made;
    }();
    Ref<SceneObject> crate = makeCrate("Crate", {0, 1, 8});
    gravityGun& gun = SceneObject::create("Gravity Gun").addComponent<gravityGun>([&](gravityGun& it) {
        it.layer = LayerMask::of(Layers::standard);
        it.ableToGrabTags = {"Crate"};
        it.grabbedObjectTag = "Held";
        it.grabbedObjectLayer = "Ignore Raycast";
        it.mainCameraTransform = Ref(camera.transform());
        // Both switches are on so that the four handlers below have something to record; the list
        // of events is what the tests compare.
        it.useEventOnObjectFound = it.useEventOnObjectGrabbedDropped = true;
    });
    // Stands before the connections, so it is built before them and destroyed after them. Their
    // handlers write to it through `this`.
    List<std::string> events;
    Connection found = gun.eventOnObjectFound.connect([this] { events.add("found"); });
    Connection lost = gun.eventOnObjectLost.connect([this] { events.add("lost"); });
    Connection grabbedEvent = gun.eventOnObjectGrabbed.connect([this] { events.add("grabbed"); });
    Connection dropped = gun.eventOnObjectDropped.connect([this] { events.add("dropped"); });

    // The default tag matches `ableToGrabTags`, so a crate is grabbable unless the caller passes
    // another tag. The returned reference tests false once the object is destroyed.
    static Ref<SceneObject> makeCrate(const char* name, Vec3 at, const char* tag = "Crate") {
        SceneObject& made = SceneObject::create(name);
        made.setTag(tag);
        made.transform().setPosition(at);
        made.addComponent<Rigidbody>().setMass(5);
        made.addComponent<BoxCollider>();
        return Ref(made);
    }

    // The frame between activation and grab lets the gun's search fill `objectFocus`. It takes
    // whatever lies nearest in view, not necessarily the crate: one test puts an arm in front. A
    // failing ASSERT leaves this helper alone, and the calling test goes on.
    void takeCrate() {
        gun.setWeaponActiveState(true);
        runFrames();
        ASSERT_TRUE(gun.objectFocus);
        gun.inputGrabObject();
        ASSERT_TRUE(gun.getGrabbedObject());
    }
    // Repeats the hold input once per frame, as a held button does, since the charge grows with
    // these calls. 300 ms becomes 0.3 s, and the loop ends on the first frame at or past that
    // time, so the real charge can be slightly longer.
    void holdCharge(std::chrono::milliseconds time) {
        const float end = Time::now() + std::chrono::duration<float>(time).count();
        while (Time::now() < end) {
            gun.inputHoldToLaunchObject();
            runFrames();
        }
    }
    Vec3 velocity() const { return crate->getComponent<Rigidbody>()->velocity(); }
};

// The times are placed around the half-second latch: 0.4 s is still before it, another 0.2 s makes
// 0.6 s and lies past it, and one more second lets the crate settle at the hold point.
TEST_F(GravityGunTest, PullsAGrabbedObjectInLatchesAfterHalfASecondAndDropsItPastTheLimit) {
    takeCrate();
    // The grab has not been reported yet: "grabbed" joins the list later than the grab itself.
    EXPECT_EQ(events, List<std::string>{"found"});
    // Half a metre less than the 8 + 3 that a fixed hold gives for the same crate at the same
    // place.
    EXPECT_EQ(gun.currentMaxDistanceHeld, 10.5f);
    EXPECT_EQ(crate->tag(), "Held");
    EXPECT_EQ(crate->layer(), Layers::ignoreRaycast);
    EXPECT_FALSE(crate->getComponent<Rigidbody>()->usesGravity());
    EXPECT_TRUE(crate->getComponent<grabbedObjectState>()->grabbed);

    run(0.4s);
    EXPECT_FALSE(gun.isCarryingObject());
    EXPECT_LT(crate->transform().position().z, 7) << "pulled toward the hold point";
    gun.inputReleaseToLaunchObject();
    EXPECT_TRUE(gun.isGrabbedObject()) << "a release before the latch only reports the grab";
    EXPECT_EQ(events.back(), "grabbed");
    run(0.2s);
    EXPECT_TRUE(gun.isCarryingObject());
    run(1s);
    // A hold distance of 3 plus 1 for the crate gives 4.
    EXPECT_NEAR(crate->transform().position().z, 4, 0.1f) << "the hold distance and the crate's size";

    // 12.5 m from the camera is the end of the hold.
    crate->getComponent<Rigidbody>()->setPosition({0, 1, 13});
    // The camera stands at z 0, so the crate is now 13 m away, half a metre past the limit.
    runFrames(2);
    EXPECT_FALSE(gun.isGrabbedObject());
    EXPECT_EQ(crate->tag(), "Crate");
    EXPECT_EQ(crate->layer(), Layers::standard);
    EXPECT_TRUE(crate->getComponent<Rigidbody>()->usesGravity());
    EXPECT_FALSE(gun.objectFocus);
    // The tag, layer and gravity are back as soon as the object is dropped, but the state
    // component is expected to be gone only after a further frame.
    runFrames();
    EXPECT_FALSE(crate->getComponent<grabbedObjectState>());
}

// The charge threshold lies between 100 ms and 300 ms in `powers` mode. In `realistic` mode even
// the 300 ms that throws in the other mode merely drops the crate.
TEST_F(GravityGunTest, OnlyAChargeAboveTheThresholdThrowsAlongTheView) {
    struct Case {
        std::chrono::milliseconds charge;
        gravityGun::grabMode mode;
        bool thrown;
    };
    for (const Case c :
         {Case{100ms, gravityGun::grabMode::powers, false}, Case{300ms, gravityGun::grabMode::powers, true},
          Case{300ms, gravityGun::grabMode::realistic, false}}) {
        crate->getComponent<Rigidbody>()->setPosition({0, 1, 8});
        // Clears the found object so that what `takeCrate` grabs has been found in this pass.
        gun.currentObjectToGrabFound = nullptr;
        gun.currentGrabMode = c.mode;
        takeCrate();
        run(0.6s);
        ASSERT_TRUE(gun.isCarryingObject());
        holdCharge(c.charge);
        gun.inputReleaseToLaunchObject();
        EXPECT_FALSE(gun.isGrabbedObject());
        EXPECT_EQ(events.back(), "dropped");
        // `launchedObjects` on the crate is the mark of a throw; a plain drop adds none.
        EXPECT_EQ(bool(crate->getComponent<launchedObjects>()), c.thrown) << c.charge.count();
        run(0.05s);
        if (c.thrown) {
            EXPECT_GT(gun.holdTimer, 300 + 10);
            EXPECT_GT(velocity().z, 5);
            EXPECT_EQ(crate->getComponent<launchedObjects>()->currentPlayer, Ref(gun.object()));
            // The realistic pass comes next and expects no such mark, so one left over from this
            // throw would make it fail.
            destroy(crate->getComponent<launchedObjects>());
        } else {
            // A dropped crate may keep a little speed from being held, so the bound is 2 and not
            // 0.
            EXPECT_LT(velocity().z, 2);
        }
        if (c.mode == gravityGun::grabMode::realistic) {
            EXPECT_EQ(gun.holdTimer, 0);
        }
        gun.setWeaponActiveState(false);
        run(0.5s);
    }
}

TEST_F(GravityGunTest, AThrowOfALimbGoesToTheBodyItHangsFromAndAnyOtherJointedObjectIsThrownItself) {
    struct Case {
        bool limb;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.limb ? "limb" : "hinged crate");
        // Stands 2 m to the side, out of the gun's line, and carries a tag the gun does not take,
        // so the crate is what gets grabbed. Without gravity it stays in place during the second
        // or so of holding and charging.
        const Ref<SceneObject> torso = makeCrate("Torso", {2, 1, 4}, "Untagged");
        torso->getComponent<Rigidbody>()->setUseGravity(false);
        crate->getComponent<Rigidbody>()->setPosition({0, 1, 8});
        gun.currentObjectToGrabFound = nullptr;
        takeCrate();
        run(0.6s);
        ASSERT_TRUE(gun.isCarryingObject());
        holdCharge(400ms);
        // The joint is added after the charge, so the torso is not dragged along while the crate
        // is pulled in. Both branches are cast to `Joint&` because the conditional needs one
        // common type.
        Joint& joint = c.limb ? static_cast<Joint&>(crate->addComponent<RagdollJoint>())
                              : static_cast<Joint&>(crate->addComponent<HingeJoint>());
        joint.setConnectedBody(torso->getComponent<Rigidbody>());
        // Read before the release, because the release itself adds `extraThorwForce` to the timer
        // for the hinged crate.
        const float charge = gun.holdTimer;
        gun.inputReleaseToLaunchObject();
        // The mark sits on the grabbed crate in both cases, even when the push goes to the torso.
        ASSERT_TRUE(crate->getComponent<launchedObjects>());
        // Only a limb hands its throw on, and then without the extra force.
        EXPECT_EQ(gun.holdTimer, c.limb ? charge : charge + gun.extraThorwForce);
        runFrames();
        if (c.limb) {
            EXPECT_GT(torso->getComponent<Rigidbody>()->velocity().z, 5) << "the body it hangs from is thrown";
        }

        // Removed at once, so the next pass starts with a crate that has no joint and no launch
        // mark, and with a single torso.
        destroyNow(Ref(joint));
        destroyNow(torso);
        destroyNow(crate->getComponent<launchedObjects>());
        gun.setWeaponActiveState(false);
        run(0.5s);
    }
}

TEST_F(GravityGunTest, AThrowMakesNoiseFromItsForceAndAnUnchargedReleaseMayPush) {
    crate->addComponent<noiseSystem>();
    gun.launchedObjectsCanMakeNoise = true;
    // Compared with a force, whatever the name says: 100 x 5 = 500 stays below 1000, while the
    // later 300 x 5 = 1500 exceeds it and makes noise.
    gun.minObjectSpeedToActivateNoise = 1000;
    gun.useForceWhenObjectDropped = gun.useForceWhenObjectDroppedOnThirdPerson = true;
    gun.forceWhenObjectDroppedOnThirdPerson = 100;  // 100 x 5 kg: 500, too little for noise.
    takeCrate();
    run(0.6s);
    gun.inputReleaseToLaunchObject();
    // The push on an uncharged release is not a throw, so it leaves no launch mark.
    EXPECT_FALSE(crate->getComponent<launchedObjects>());
    EXPECT_FALSE(crate->getComponent<noiseSystem>()->useNoise);
    runFrames();
    EXPECT_GT(velocity().z, 1) << "pushed along the view";

    gun.forceWhenObjectDroppedOnThirdPerson = 300;
    crate->getComponent<Rigidbody>()->setPosition({0, 1, 8});
    // The push has set the crate moving, so it is stopped as well as put back. The gun is still
    // active, so one frame of searching is enough before the next grab.
    crate->getComponent<Rigidbody>()->setVelocity(Vec3::zero);
    gun.currentObjectToGrabFound = nullptr;
    runFrames();
    gun.inputGrabObject();
    run(0.6s);
    gun.inputReleaseToLaunchObject();
    EXPECT_TRUE(crate->getComponent<noiseSystem>()->useNoise);
}

TEST_F(GravityGunTest, AGrabParentHandsOverItsObjectAndABodilessObjectIsNotHeld) {
    SceneObject& handle = SceneObject::create("Handle");
    // Stands between the camera and the crate, so the gun's view meets the handle first and gets
    // the crate through it.
    handle.transform().setPosition({0, 1, 5});
    handle.addComponent<BoxCollider>();
    handle.addComponent<grabObjectParent>().objectToGrab = crate;
    gun.setWeaponActiveState(true);
    runFrames();
    ASSERT_TRUE(gun.objectFocus) << "grabbable through its parent, untagged";
    gun.inputGrabObject();
    EXPECT_EQ(gun.getGrabbedObject(), crate);
    gun.setCanUseWeaponState(false);
    EXPECT_FALSE(gun.isGrabbedObject());

    destroyNow(Ref(handle));
    crate->getComponent<Rigidbody>()->setPosition({0, 1, 8});
    // At 3 m the statue hides the crate at 8 m. It has the right tag and gains focus, but without
    // its body the grab must end with nothing held and the tag untouched.
    const Ref<SceneObject> statue = makeCrate("Statue", {0, 1, 3});
    destroyNow(statue->getComponent<Rigidbody>());
    gun.setCanUseWeaponState(true);
    runFrames();
    ASSERT_TRUE(gun.objectFocus);
    gun.inputGrabObject();
    EXPECT_FALSE(gun.isGrabbedObject());
    EXPECT_FALSE(gun.objectFocus);
    EXPECT_EQ(statue->tag(), "Crate");
}

TEST_F(GravityGunTest, AFixedHoldKeepsTheObjectWhereItWasTakenUntilThePointIsBroughtBack) {
    gun.grabInFixedPosition = true;
    takeCrate();
    const Ref<Transform> point = gun.fixedGrabedTransform;
    ASSERT_TRUE(point);
    EXPECT_EQ(point->object().name(), "Fixed Grabbed Transform");
    EXPECT_EQ(point->parent(), Ref(camera.transform()));
    // The fixed point is made where the crate is, 8 m out, and the limit lies 3 m beyond it.
    EXPECT_NEAR(gun.currentMaxDistanceHeld, 8 + 3, 1e-4f);
    // The point already marks the object's place, so any distance left here would be added on top
    // and move the crate.
    EXPECT_EQ(gun.holdDistance, 0);
    run(1s);
    EXPECT_TRUE(gun.isCarryingObject());
    EXPECT_NEAR(crate->transform().position().z, 8, 0.05f);

    gun.inputResetFixedGrabedTransformPosition();
    run(1s);
    EXPECT_LT(distance(point->localPosition(), Vec3{0, 0, 3}), 0.05f) << "back at the authored hold distance";
    // The crate rests at 3 and not at 4, as in the ordinary hold, because the hold distance is 0.
    EXPECT_NEAR(crate->transform().position().z, 3, 0.1f) << "on the point itself, its hold distance spent";
}

TEST_F(GravityGunTest, ACharacterTakenByAPartWithoutItsAnimatorIsHeldByThatPartAlone) {
    SceneObject& dummy = SceneObject::create("Dummy");
    // Nearer than the crate and on the same line, so `takeCrate` picks up this arm. Its
    // `belongsTo` leads the gun to the dummy, which has no animator or ragdoll to hold instead.
    const Ref<SceneObject> arm = makeCrate("Arm", {0, 1, 4});
    arm->transform().setParent(Ref(dummy.transform()));
    arm->addComponent<testing::hitTarget>().belongsTo = Ref(dummy);
    takeCrate();
    EXPECT_EQ(gun.getGrabbedObject(), arm);
    EXPECT_EQ(gun.currentCharacterGrabbed, Ref(dummy));
    EXPECT_FALSE(gun.grabbedObjectIsRagdoll);
    EXPECT_EQ(arm->tag(), "Held");
    gun.checkIfDropObject(arm);
    EXPECT_FALSE(gun.isGrabbedObject());
    EXPECT_EQ(arm->tag(), "Crate");
}

TEST_F(GravityGunTest, ARagdollIsHeldByItsHipsAndItsBodyCollidersTakeTheHeldLayerUntilTheDrop) {
    spawnFromText(biped);
    const Ref<SceneObject> hero = findObject("Hero");
    hero->setTag("Crate");
    hero->addComponent<testing::hitTarget>().belongsTo = hero;
    const Ref<SceneObject> hips = findObject("Hips");
    hips->addComponent<Rigidbody>().setUseGravity(false);
    List<Ref<Collider>> bodyParts;
    // Three different layers, in the order of the names below, so that putting one layer back on
    // every part would fail the check after the drop.
    const List<int> ownLayers{2, 3, 5};
    for (const char* name : {"Hips", "Chest", "Head"}) {
        const Ref<SceneObject> part = findObject(name);
        bodyParts.add(Ref<Collider>(part->addComponent<BoxCollider>()));
        // The part has just been added, so the count less one is its index: Hips gets 2, Chest 3
        // and Head 5.
        part->setLayer(ownLayers[bodyParts.count() - 1]);
    }
    hero->addComponent<ragdollActivator>().colliderBodyParts = bodyParts;

    gun.grabCurrenObject(hero);
    ASSERT_EQ(gun.getGrabbedObject(), hips);
    EXPECT_TRUE(gun.grabbedObjectIsRagdoll);
    EXPECT_EQ(hips->tag(), "Held");
    for (const Ref<Collider>& part : bodyParts) EXPECT_EQ(part->object().layer(), Layers::ignoreRaycast);

    gun.checkIfDropObject(hips);
    EXPECT_FALSE(gun.isGrabbedObject());
    // The hips get their own tag back, not the "Crate" that belongs to the hero.
    EXPECT_EQ(hips->tag(), "Untagged");
    for (int index = 0; index < bodyParts.count(); ++index)
        EXPECT_EQ(bodyParts[index]->object().layer(), ownLayers[index]);
}

TEST_F(GravityGunTest, TheGunIsAuthoredInContent) {
    runFrames();
    const Ref<SceneObject> made = spawnFromText(R"(
gravityGun:
  currentGrabMode: realistic
  ableToGrabTags: [Crate, Barrel]
  holdDistance: 2
  remoteEventNameListOnGrabObject: [Lifted]
)");
    gravityGun& authored = *made->getComponent<gravityGun>();
    EXPECT_EQ(authored.currentGrabMode, gravityGun::grabMode::realistic);
    EXPECT_EQ(authored.ableToGrabTags.count(), 2);
    EXPECT_EQ(authored.maxThrowForce, 3500);
    runFrames();
    // Filled in once the gun has run a frame, from the authored distance.
    EXPECT_EQ(authored.orignalHoldDistance, 2);
}

TEST_F(GravityGunTest, TakingAPickupSwitchesItsReachOnAgain) {
    SceneObject& reach = SceneObject::create("Reach", Ref(crate->transform()));
    SphereCollider& sphere = reach.addComponent<SphereCollider>([](SphereCollider& it) { it.setTrigger(true); });
    crate->addComponent<pickUpObject>([](pickUpObject& it) { it.usePickupIconOnScreen = false; });
    runFrames(1);
    // Switched off after the pickup has had its first frame, so that finding it on at the end is
    // the work of the grab.
    sphere.setEnabled(false);
    takeCrate();
    EXPECT_TRUE(sphere.enabled());
}

}  // namespace
}  // namespace Velmora
