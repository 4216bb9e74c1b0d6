/*
 * Exercises the grab that holds a crate at a distance before the camera, from aiming and weight
 * checks through holding, zooming and throwing to the release. The tests share one crate and one
 * grabber: frames are run so that the grabber finds the crate, an input method is called directly,
 * and the state of both is read back. A throw needs a settled grab, so those tests run about 0.6 s
 * between the grab and the launch. Doors, event lists and pickups are covered by adding their
 * components to the same crate.
 */
#include "engine/Physics/ConfigurableJoint.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Ui/Label.h"
#include "framework/Devices/movableDoor.h"
#include "framework/GrabObjects/grabObjectProperties.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/Input/playerInputManager.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Powers/launchedObjects.h"
#include "tests/framework/GrabObjects/grabber.h"

namespace Velmora {
namespace {

/// The grabber's regular grab: a crate before the camera.
class GrabObjectsTest : public GrabberTest {
protected:
    // The third argument is the object's weight of 10, which the grabber compares with its
    // strength. The rigidbody's mass stays at the 5 kg set by crate().
    SceneObject& box = crate("Crate", {0, 1.5f, 3}, 10);
    SceneObject& weightPanel = SceneObject::create("Weight Panel");
    Label& weightText = SceneObject::create("Weight", Ref(weightPanel.transform())).addComponent<Label>();

    void SetUp() override {
        // The base set-up runs first; the values below are then laid over the grabber that the
        // base fixture has already built.
        GrabberTest::SetUp();
        grabber.aiming = true;
        grabber.useObjectToGrabFoundShader = true;
        grabber.showCurrentObjectWeight = true;
        grabber.useInfiniteStrength = false;
        // Equal to the crate's weight on purpose, so that the first test sits exactly on the
        // limit: 10 against 10 is taken, 11 is refused.
        grabber.strengthAmount = 10;
        grabber.weightPanel = Ref(weightPanel);
        grabber.currentObjectWeightText = Ref(weightText);
        grabber.regularWeightTextColor = Color::white;
        grabber.tooHeavyWeightTextColor = Color(1, 0, 0, 1);
        // The panel starts hidden, so a test that finds it active knows that aiming has switched
        // it on.
        weightPanel.setActive(false);
    }
    Rigidbody& body() { return *box.getComponent<Rigidbody>(); }
};

TEST_F(GrabObjectsTest, AimingOutlinesTheCrateShowsItsWeightAndAHeavierOneIsRefused) {
    // The grabber looks for objects while frames run, so aiming has no result before this call.
    runFrames();
    EXPECT_TRUE(grabber.objectFocus);
    EXPECT_TRUE(box.getComponent<outlineObjectSystem>()->isOutlineActive());
    EXPECT_EQ(box.getComponent<MeshRenderer>()->materials[0]->shading, Shading::Outline);
    EXPECT_TRUE(weightPanel.active());
    EXPECT_EQ(weightText.text, "10Kg");
    EXPECT_EQ(weightText.color, Color::white);

    // The weight that equals the strength is taken.
    grabber.inputGrabObject();
    EXPECT_EQ(grabber.getGrabbedObject(), Ref(box));
    EXPECT_EQ(box.tag(), "Held");
    // The held crate leaves the standard layer, which is the one in the grabber's search mask. Tag
    // and layer both have to return on the drop, or the crate could not be found and grabbed
    // again.
    EXPECT_EQ(box.layer(), Layers::ignoreRaycast);
    EXPECT_FALSE(body().usesGravity());
    EXPECT_TRUE(box.getComponent<grabbedObjectState>()->isGrabbed());
    EXPECT_EQ(box.getComponent<MeshRenderer>()->materials[0]->shading, Shading::Transparent);
    EXPECT_FALSE(weightPanel.active());
    // Gives the grab time to settle before the crate is let go.
    run(0.6s);
    grabber.dropObject();
    EXPECT_EQ(box.tag(), "Crate");
    EXPECT_EQ(box.layer(), Layers::standard);
    EXPECT_TRUE(body().usesGravity());
    runFrames();
    EXPECT_FALSE(box.getComponent<grabbedObjectState>()) << "the marker goes outside a zero-gravity room";

    // One unit more is refused, and shown in the heavy colour.
    box.getComponent<grabObjectProperties>()->objectWeight = 11;
    // The released crate has its gravity back and may have moved, so it is put before the camera
    // again and stopped. Clearing the found object makes the next frames find it anew, with its
    // new weight.
    box.transform().setPosition({0, 1.5f, 3});
    body().setVelocity(Vec3::zero);
    grabber.currentObjectToGrabFound = nullptr;
    runFrames();
    EXPECT_EQ(weightText.text, "11Kg");
    EXPECT_EQ(weightText.color, Color(1, 0, 0, 1));
    grabber.inputGrabObject();
    EXPECT_FALSE(grabber.isGrabbedObject());
    EXPECT_EQ(box.tag(), "Crate");

    // Looking away clears the outline and the panel.
    lookAt({10, 1.5f, 0});
    runFrames();
    EXPECT_FALSE(grabber.objectFocus);
    EXPECT_FALSE(box.getComponent<outlineObjectSystem>()->isOutlineActive());
    EXPECT_FALSE(weightPanel.active());
}

TEST_F(GrabObjectsTest, AGrabFromAfarSettlesOnlyWithinReachAndIsDroppedOnceOutOfReach) {
    // Seven metres is beyond the 4 m at which a held object counts as within reach, yet the grab
    // itself succeeds. Being out of reach ends a grab only after it has settled, otherwise a
    // distant crate would be dropped before it arrives.
    box.transform().setPosition({0, 1.5f, 7});
    runFrames();
    grabber.inputGrabObject();
    ASSERT_TRUE(grabber.isGrabbedObject());
    EXPECT_EQ(grabber.currentMaxDistanceHeld, 4);
    run(0.4s);
    EXPECT_FALSE(grabber.grabbed);
    EXPECT_TRUE(grabber.isGrabbedObject()) << "out of reach, but not settled";
    EXPECT_LT(box.transform().position().z, 6.5f) << "pulled toward the hold point";
    run(1s);
    EXPECT_TRUE(grabber.grabbed);
    // A hold distance of 3 plus the crate's scale of 0.5 gives 3.5.
    EXPECT_NEAR(box.transform().position().z, 3.5f, 0.1f) << "the hold distance and the crate's size";

    // The camera moves along with the character, so the crate at about 3.5 is now some 13.5 m
    // away, far over the limit of 4.
    hero.transform().setPosition({0, 0, -10});
    runFrames();
    EXPECT_FALSE(grabber.isGrabbedObject());
}

// The threshold is exclusive: a charge of 300 lets the crate fall, while 301 throws it and has an
// extra 10 added, which gives 311.
TEST_F(GrabObjectsTest, AChargeAboveTheThresholdThrowsWithTheExtraForceAndBelowItTheCrateFalls) {
    struct Case {
        float charge;
        bool thrown;
    };
    for (const Case& test : {Case{300, false}, Case{301, true}}) {
        SCOPED_TRACE(test.charge);
        // Each case starts from the same place and at rest, because the velocity measured after
        // the launch must come from the launch alone.
        box.transform().setPosition({0, 1.5f, 3});
        body().setVelocity(Vec3::zero);
        grabber.currentObjectToGrabFound = nullptr;
        runFrames();
        grabber.inputGrabObject();
        run(0.6s);
        ASSERT_TRUE(grabber.grabbed);
        // Writing the charge directly gives an exact value on either side of the threshold, which
        // holding the input over a number of frames could not.
        grabber.holdTimer = test.charge;
        grabber.launchObject();
        EXPECT_FALSE(grabber.isGrabbedObject());
        EXPECT_EQ(bool(box.getComponent<launchedObjects>()), test.thrown);
        EXPECT_EQ(grabber.holdTimer, test.thrown ? 311 : 300);
        // The force acts during a physics step, so one is run by hand before the velocity is read.
        // The mass cancels out: mass times 311 over one step, divided by the mass, is 311 times
        // the step. With a step of 0.02 s that would be 6.22 m/s.
        Physics::simulate(Time::physicsStep());
        // A force of the body's mass times the charge for one step.
        EXPECT_NEAR(body().velocity().z, test.thrown ? 311 * Time::physicsStep() : 0, 0.3f);
        // A throw leaves this component on the crate. It is removed so that a case after a throw
        // does not read as thrown because of the previous one.
        if (const Ref<launchedObjects> launched = box.getComponent<launchedObjects>()) destroy(launched);
        runFrames();
    }
}

TEST_F(GrabObjectsTest, HoldingTheLaunchInputChargesAfterTheGrabInputDelayAndShowsTheSlider) {
    runFrames();
    grabber.inputGrabObject();
    // Called straight after the grab, before it has settled, so the input must not start a charge.
    grabber.inputHoldToLaunchObject();
    EXPECT_FALSE(grabber.holdingLaunchInputActive) << "not settled yet";
    run(0.6s);
    grabber.inputHoldToLaunchObject();
    run(0.3s);
    // The charge grows by 1500 a second, so 0.3 s gives 450. The tolerance of 30 equals 0.02 s of
    // charging. As 450 is above the threshold of 300, the release below throws the crate.
    EXPECT_NEAR(grabber.holdTimer, 0.3f * 1500, 30);
    grabber.inputReleaseToLaunchObject();
    EXPECT_FALSE(grabber.isGrabbedObject());
    EXPECT_TRUE(box.getComponent<launchedObjects>());
}

TEST_F(GrabObjectsTest, CheckIfDropObjectKeepsARegularGrabButDropsTheNamedObject) {
    runFrames();
    grabber.inputGrabObject();
    run(0.6s);
    // Without an argument the call leaves a regular grab alone; given the held object, it ends the
    // grab and also raises the event with that object.
    grabber.checkIfDropObject();
    EXPECT_TRUE(grabber.isGrabbedObject());
    List<Ref<SceneObject>> asked;
    grabber.useEventOnCheckIfDropObject = true;
    Connection heard = grabber.eventOnCheckIfDropObject.connect([&](Ref<SceneObject> o) { asked.add(o); });
    grabber.checkIfDropObject(Ref(box));
    EXPECT_FALSE(grabber.isGrabbedObject());
    EXPECT_EQ(asked, List<Ref<SceneObject>>{Ref(box)});
}

// Zooming in and out changes holdDistance inside the input call itself, as no frame runs between
// the calls below. The loops are long enough to run into each limit and stay there.
TEST_F(GrabObjectsTest, ZoomingInFixedPositionStopsAtTheFarAndTheNearLimits) {
    grabber.grabInFixedPosition = true;
    grabber.canUseZoomWhileGrabbed = true;
    grabber.zoomSpeed = 100;
    grabber.closestHoldDistanceInFixedPosition = 1;
    runFrames();
    grabber.inputGrabObject();
    ASSERT_TRUE(grabber.regularObject);
    const float reach = grabber.currentMaxDistanceHeld;
    EXPECT_NEAR(reach, 3 + 3, 0.01f) << "its distance from the camera plus the hold distance";
    // Some steps nearer come first, so that the following steps outward really travel to the far
    // limit instead of starting on it.
    for (int frame = 0; frame < 20; ++frame) grabber.inputZoomObject(false);
    for (int frame = 0; frame < 60; ++frame) grabber.inputZoomObject(true);
    EXPECT_EQ(grabber.holdDistance, reach);
    for (int frame = 0; frame < 200; ++frame) grabber.inputZoomObject(false);
    // The 1 at the end is closestHoldDistanceInFixedPosition as set above, so the near limit
    // shifts with that setting.
    EXPECT_NEAR(grabber.holdDistance, grabber.orignalHoldDistance - reach + 1, 1e-4f);
}

TEST_F(GrabObjectsTest, AGrabbedDoorSwingsAboutItsJointAxisWithinItsLimits) {
    ConfigurableJoint& joint = box.addComponent<ConfigurableJoint>();
    // With the joint's axis pointing up, the swing shows as a change of the y angle, which is the
    // one checked below.
    joint.axis = Vec3::up;
    joint.secondaryAxis = Vec3::forward;
    box.addComponent<movableDoor>([](movableDoor& it) {
        it.rotationSpeed = 1000;
        it.limitXAxis = {90, 270};
    });
    playerInputManager& input = hero.addComponent<playerInputManager>();
    // Lets the test supply the mouse movement through manualMouseVerticalInput.
    input.manualControlActive = true;
    grabber.playerInput = Ref(input);
    struct Swing {
        float from, mouse, to;
    };
    // Both swings are pushed onto a limit: from 0 an input of 120 ends at 90, and from 100 an
    // input of 100 ends at 270.
    for (const Swing swing : {Swing{0, 120, 90}, Swing{100, 100, 270}}) {
        SCOPED_TRACE(swing.from);
        box.transform().setEulerAngles({0, swing.from, 0});
        runFrames();
        grabber.inputGrabObject();
        ASSERT_TRUE(grabber.usingDoor);
        input.manualMouseVerticalInput = swing.mouse;
        runFrames();
        // The input goes back to zero before the angle is read, so the door must rest at its limit
        // without being pushed.
        input.manualMouseVerticalInput = 0;
        runFrames(3);
        EXPECT_NEAR(box.transform().localEulerAngles().y, swing.to, 0.1f);
        grabber.dropObject();
    }
}

// With the component's default settings the grab list is raised and the drop list is not. The
// second half reverses both switches and expects the opposite.
TEST_F(GrabObjectsTest, AGrabbedObjectRaisesItsGrabAndDropListsOnlyWhenTheyAreOn) {
    grabObjectEventSystem& events = box.addComponent<grabObjectEventSystem>();
    List<std::string> heard;
    events.eventOnGrab.subscribe(&events, [&] { heard.push_back("grabbed"); });
    events.eventOnDrop.subscribe(&events, [&] { heard.push_back("dropped"); });
    runFrames();
    grabber.inputGrabObject();
    ASSERT_TRUE(grabber.isGrabbedObject());
    grabber.dropObject();
    ASSERT_FALSE(grabber.isGrabbedObject());
    EXPECT_EQ(heard, List<std::string>{"grabbed"}) << "the drop list is off unless asked for";

    heard.clear();
    events.useEventOnGrab = false;
    events.useEventOnDrop = true;
    // Lets the grabber find the released crate again before the next grab.
    runFrames(2);
    grabber.inputGrabObject();
    ASSERT_TRUE(grabber.isGrabbedObject());
    grabber.dropObject();
    EXPECT_EQ(heard, List<std::string>{"dropped"});
}

TEST_F(GrabObjectsTest, GrabbingAPickupSwitchesItsReachOnAgain) {
    // A pickup whose detection sphere was switched off while it lay somewhere out of reach.
    SceneObject& reach = SceneObject::create("Reach", Ref(box.transform()));
    SphereCollider& sphere = reach.addComponent<SphereCollider>([](SphereCollider& it) { it.setTrigger(true); });
    box.addComponent<pickUpObject>([](pickUpObject& it) { it.usePickupIconOnScreen = false; });
    runFrames();
    // Switched off after the first frames, with nothing but the grab between here and the check,
    // so the grab must be what turns the sphere on.
    sphere.setEnabled(false);
    grabber.inputGrabObject();
    ASSERT_TRUE(grabber.isGrabbedObject());
    EXPECT_TRUE(sphere.enabled());
}

}  // namespace
}  // namespace Velmora
