/*
 * Follows a player taking control of other objects and giving it back. Taking control either uses
 * an object's own controller or puts a plain body inside a copy of the template controller, moves
 * the main camera to that controller's orbit camera and pauses the player; stopping undoes these
 * steps in turn. The camera is either moved at once or flown there, and in a flight control begins
 * only on arrival, while the player resumes only when the camera is home. Tests read this progress
 * from usingOverride, launchingCamera and playerComponentsPaused.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/OverrideSystem/objectToOverrideSystem.h"
#include "framework/OverrideSystem/overrideCameraController.h"
#include "framework/OverrideSystem/overrideController.h"
#include "framework/OverrideSystem/overrideElementControlSystem.h"
#include "framework/OverrideSystem/overrideInputManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A player that can possess things, a camera rig whose camera point holds the main camera, and the template of the
/// controller that drives plain bodies: a rolling ball with an orbit camera.
class PossessionTest : public EngineTest {
protected:
    // Each object is built from those declared before it, as with the camera, which hangs under
    // the camera point, which hangs under the rig. Changing the order of these members would use
    // references that are not yet set.
    Recorder& log = make<Recorder>();
    SceneObject& player = SceneObject::create("Player");
    overrideElementControlSystem& possession = player.addComponent<overrideElementControlSystem>();
    SceneObject& rigObject = SceneObject::create("Rig");
    Transform& cameraPoint = SceneObject::create("Camera Point", rigObject.transform()).transform();
    Transform& mainCamera = SceneObject::create("Main Camera", cameraPoint).transform();
    SceneObject& controllerTemplate = SceneObject::createTemplate("Ball Controller");

    // Wires the possession system by hand to the player, the rig and the template. No smooth
    // transition is asked for, so unless a test turns it on, control is taken and given back
    // within a single call.
    PossessionTest() {
        playerCamera& rig = rigObject.addComponent<playerCamera>();
        rig.mainCameraTransform = cameraPoint;
        rig.setEnabled(false);  // Only its transforms and its pause switch take part.
        cameraPoint.setLocalPosition({0, 2, -4});
        player.addComponent<playerComponentsManager>().mainOverrideElementControlSystem = possession;
        possession.playerCameraManager = rig;
        possession.playerCameraTransform = rigObject.transform();
        possession.mainCamera = mainCamera;
        possession.mainPlayerTransform = player.transform();
        possession.defaultOverrideController = controllerTemplate;
        buildControllerTemplate();
        // Lets the possession system get its first frame over with. Control taken during that
        // frame is a cut even when flights are on, which would upset the tests that expect a
        // flight.
        runFrames(1);
    }

    // Builds the ball with its input manager, its controller and an orbit camera below it, all
    // linked to one another.
    void buildControllerTemplate() {
        Rigidbody& body = controllerTemplate.addComponent<Rigidbody>();
        // Kept still until someone drives it; taking control is what makes the copy's body
        // dynamic.
        body.setKinematic(true);
        body.setUseGravity(false);  // Nothing to roll on here.
        controllerTemplate.addComponent<SphereCollider>();
        overrideInputManager& input = controllerTemplate.addComponent<overrideInputManager>();
        overrideController& controller = controllerTemplate.addComponent<overrideController>();
        controller.overrideInput = input;
        SceneObject& orbit = SceneObject::create("Orbit", controllerTemplate.transform());
        overrideCameraController& camera = orbit.addComponent<overrideCameraController>();
        camera.targetToFollow = controllerTemplate.transform();
        camera.pivotTransform = SceneObject::create("Pivot", orbit.transform()).transform();
        camera.cameraTransform = SceneObject::create("Camera Place", *camera.pivotTransform).transform();
        // The distance of 5 is the camera's resting distance, and the first test expects a copy of
        // the template to keep it.
        camera.cameraTransform->setLocalPosition({0, 0, -5});
        camera.controllerRadius = 0.5f;
        camera.overrideInput = input;
        input.overrideCameraControllerManager = camera;
    }

    /// A crate that can be possessed, with a body of its own.
    SceneObject& crate(Vec3 position = {10, 0, 0}) {
        // Mass, drag, gravity and frozen axes are set to particular values so that a test can tell
        // the body handed back after control from a freshly made default one.
        SceneObject& made = SceneObject::create("Crate");
        made.transform().setPosition(position);
        made.addComponent<BoxCollider>();
        Rigidbody& body = made.addComponent<Rigidbody>();
        body.setMass(3);
        body.drag = 0.5f;
        body.setUseGravity(false);
        body.setFrozen(FrozenAxes::rotation);
        // The marker that allows the object to be possessed; without it, or an allowed tag, the
        // request is refused.
        made.addComponent<objectToOverrideSystem>();
        return made;
    }
    // Empty until a plain body is possessed for the first time, and after that the same object is
    // kept between possessions, switched off while not in use.
    Ref<SceneObject> controllerCopy() const { return possession.currentOverrideControllerObject; }
};

// Goes through one whole possession of a plain body: what is swapped on the way in, what is given
// back on the way out, and what is kept for the next time.
TEST_F(PossessionTest, APlainBodyIsDrivenThroughTheControllerAndGetsItsOwnBodyBackAtTheEnd) {
    SceneObject& box = crate();
    ASSERT_TRUE(possession.overrideElementControl(box));
    ASSERT_TRUE(controllerCopy());
    // A cut: control begins in the same call.
    EXPECT_TRUE(possession.usingOverride);
    EXPECT_TRUE(possession.isDefaultController);
    ASSERT_TRUE(controllerCopy());
    // The crate loses its own body while it hangs under the controller, so the two move as one,
    // driven by the controller's body alone.
    EXPECT_FALSE(box.getComponent<Rigidbody>());
    EXPECT_EQ(box.transform().parent(), Ref<Transform>(controllerCopy()->transform()));
    EXPECT_TRUE(isNear(controllerCopy()->transform().position(), {10, 0, 0}));
    const Ref<overrideCameraController> orbit = possession.currentOverrideCameraController;
    ASSERT_TRUE(orbit);
    // The main camera is moved under the orbit camera's place with no offset, so from here the
    // orbit camera alone decides where the view is.
    EXPECT_EQ(mainCamera.parent(), orbit->cameraTransform);
    EXPECT_EQ(mainCamera.localPosition(), Vec3::zero);
    EXPECT_TRUE(orbit->cameraActive);
    EXPECT_TRUE(controllerCopy()->getComponent<overrideInputManager>()->inputEnabled);
    runFrames(2);  // The copy's orbit camera keeps the distance it was made with.
    EXPECT_NEAR(orbit->currentCameraDistance, 5, 1e-3f);
    EXPECT_TRUE(isNear(orbit->cameraTransform->localPosition(), {0, 0, -5}));

    const Ref<Rigidbody> driver = controllerCopy()->getComponent<Rigidbody>();
    EXPECT_FALSE(driver->isKinematic());
    // The speed is given to the controller's body but is read further down from the crate's new
    // body, which shows that it is carried over when control ends.
    driver->setVelocity({0, 0, 6});
    possession.stopCurrentOverrideControl();

    EXPECT_FALSE(possession.usingOverride);
    // The copy is switched off and not destroyed, and the crate has to leave it first or it would
    // be hidden along with it.
    EXPECT_FALSE(controllerCopy()->active());
    EXPECT_EQ(box.transform().parent(), nullptr);
    const Ref<Rigidbody> back = box.getComponent<Rigidbody>();
    ASSERT_TRUE(back);
    // A body thrown while controlled keeps flying, with the mass, drag and locks it had.
    EXPECT_TRUE(isNear(back->velocity(), {0, 0, 6}));
    EXPECT_EQ(back->mass(), 3);
    EXPECT_EQ(back->drag, 0.5f);
    EXPECT_FALSE(back->usesGravity());
    EXPECT_EQ(back->frozen(), FrozenAxes::rotation);
    EXPECT_EQ(mainCamera.parent(), Ref<Transform>(cameraPoint));
    EXPECT_EQ(mainCamera.localPosition(), Vec3::zero);
    EXPECT_FALSE(possession.playerComponentsPaused);

    // The controller is made once and used again.
    const Ref<SceneObject> firstCopy = controllerCopy();
    // A different crate goes into the same copy, so nothing left from the first possession may
    // stay on it.
    ASSERT_TRUE(possession.overrideElementControl(crate({-5, 0, 0})));
    EXPECT_EQ(controllerCopy(), firstCopy);
    EXPECT_TRUE(controllerCopy()->active());
    possession.stopCurrentOverrideControl();
}

// The sheathed weapon and the stored shield are objects of their own that the melee manager keeps
// track of, so hiding the player has to reach them through that manager, and both must show again
// at the end.
TEST_F(PossessionTest, APlayerHiddenWhileInControlHidesItsSheathedMeleeWeaponsAndShieldToo) {
    using Manager = meleeWeaponsGrabbedManager;
    player.addComponent<Rigidbody>();
    player.addComponent<CapsuleCollider>();
    possession.playerControllerManager = player.addComponent<playerController>();
    possession.hidePlayerWhileControlling = true;
    // The player object is set in the setup function, so the manager already has it when it first
    // runs.
    Manager& melee = player.addComponent<Manager>([&](Manager& made) { made.playerGameObject = player; });
    possession.mainMeleeWeaponsGrabbedManager = melee;
    const Shared<Manager::meleeWeaponGrabbedInfo> axe = makeShared<Manager::meleeWeaponGrabbedInfo>();
    // The entries must look like things the player really has: a weapon that is carried, and a
    // shield that is both carried and the current one.
    axe->carryingWeapon = true;
    axe->weaponMesh = SceneObject::create("Axe On The Back", player.transform());
    melee.meleeWeaponGrabbedInfoList.add(axe);
    const Shared<Manager::shieldGrabbedInfo> round = makeShared<Manager::shieldGrabbedInfo>();
    round->carryingShield = true;
    round->isCurrentShield = true;
    round->shieldStored = SceneObject::create("Round Shield", player.transform());
    melee.shieldGrabbedInfoList.add(round);
    runFrames(1);

    ASSERT_TRUE(possession.overrideElementControl(crate()));
    EXPECT_FALSE(axe->weaponMesh->active());
    EXPECT_FALSE(round->shieldStored->active());
    possession.stopCurrentOverrideControl();
    EXPECT_TRUE(axe->weaponMesh->active());
    EXPECT_TRUE(round->shieldStored->active());
}

// When the object already holds a controller, no copy of the template is made. The hierarchy is
// turned over instead: the controller leaves the box and becomes its parent, and at the end it
// becomes its child again.
TEST_F(PossessionTest, ABodyWithItsOwnControllerHasItDetachedAndPutBackKinematic) {
    SceneObject& box = crate();
    SceneObject& own = SceneObject::create("Own Controller", box.transform());
    own.addComponent<Rigidbody>().setKinematic(true);
    own.addComponent<overrideController>();
    own.addComponent<overrideInputManager>();
    ASSERT_TRUE(possession.overrideElementControl(box));
    EXPECT_TRUE(possession.controllerFoundOnMesh);
    // The character under control is the controller found inside the box, not the box that was
    // asked for.
    EXPECT_EQ(possession.currentCharacter, Ref<SceneObject>(own));
    EXPECT_EQ(box.transform().parent(), Ref<Transform>(own.transform()));
    EXPECT_FALSE(own.getComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(controllerCopy());

    possession.stopCurrentOverrideControl();
    EXPECT_EQ(own.transform().parent(), Ref<Transform>(box.transform()));
    // Back under the box, the controller's body must be kinematic again, or two free bodies would
    // move against each other. The box has its own body back by then.
    EXPECT_TRUE(own.getComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(box.getComponent<Rigidbody>());
}

TEST_F(PossessionTest, ATagStandsInForTheMarkerAndTheMarkerCanNameAnotherObject) {
    SceneObject& drone = SceneObject::create("Drone");
    drone.addComponent<overrideInputManager>();
    // The drone has an input manager of its own, but with neither a marker nor an allowed tag it
    // is refused, and no state is changed.
    EXPECT_FALSE(possession.overrideElementControl(drone));
    EXPECT_FALSE(possession.usingOverride);

    drone.setTag("Possessable");
    // The tag counts only with this switch on and the tag in the allowed list.
    possession.useTagsToCheck = true;
    possession.allowedTagsToControl = {"Possessable"};
    EXPECT_TRUE(possession.overrideElementControl(drone));
    possession.stopCurrentOverrideControl();

    SceneObject& remote = SceneObject::create("Remote");
    remote.addComponent<overrideInputManager>();
    SceneObject& turret = SceneObject::create("Turret");
    overrideInputManager& turretInput = turret.addComponent<overrideInputManager>();
    // The marker on one object may point to another: asking for the remote gives control of the
    // turret, and stopping must switch off the turret's input.
    remote.addComponent<objectToOverrideSystem>().objectToOverride = turret;
    EXPECT_TRUE(possession.overrideElementControl(remote));
    EXPECT_EQ(possession.currentCharacter, Ref<SceneObject>(turret));
    EXPECT_TRUE(turretInput.inputEnabled);
    possession.stopCurrentOverrideControl();
    EXPECT_FALSE(turretInput.inputEnabled);

    // The marker can also forbid control, and the request then fails although the remote has
    // worked before.
    remote.getComponent<objectToOverrideSystem>()->canBeOverriden = false;
    EXPECT_FALSE(possession.overrideElementControl(remote));
}

// Covers both flights. While the camera is under way, launchingCamera is on and usingOverride is
// off; on arrival the two change over, and the camera ends with no offset from its new parent.
TEST_F(PossessionTest, AFlightEndsWithinTheOrbitReachAndOnlyThenBeginsControl) {
    possession.useSmoothTransition = true;
    possession.launchCameraSpeed = 1;  // 20 s by time: the orbit camera's reach ends it long before.
    possession.backCameraSpeed = 20;
    SceneObject& box = crate({0, 0, 20});
    // A true result means that the request was accepted, not that control has begun; with a
    // flight, control is still off when the call returns.
    ASSERT_TRUE(possession.overrideElementControl(box));
    EXPECT_TRUE(possession.launchingCamera);
    EXPECT_FALSE(possession.usingOverride);
    possession.inputStopOverrideControl();  // Ignored until control is on.
    EXPECT_TRUE(runUntil([&] { return possession.usingOverride; }, 5s));
    EXPECT_FALSE(possession.launchingCamera);
    EXPECT_EQ(mainCamera.localPosition(), Vec3::zero);

    possession.launchCameraSpeed = 40;
    possession.stopCurrentOverrideControl();
    // On the way back the order is reversed: control ends at once, while the player stays paused
    // until the camera is home. Code that waits for the player must watch playerComponentsPaused
    // and not usingOverride.
    EXPECT_FALSE(possession.usingOverride);
    EXPECT_TRUE(possession.playerComponentsPaused);  // Resumed only when the camera is home.
    EXPECT_TRUE(runUntil([&] { return !possession.playerComponentsPaused; }, 5s));
    EXPECT_EQ(mainCamera.parent(), Ref<Transform>(cameraPoint));
    // The crate's body was given back as control ended and is still there after the flight.
    EXPECT_TRUE(box.getComponent<Rigidbody>());
}

// Flights are switched on for the whole test, yet the possession made at the start of the game is
// immediate, because there is no view yet to fly from. Later ones must fly.
TEST_F(PossessionTest, TheControlTakenInTheFirstFrameCutsAndLaterOnesFly) {
    SceneObject& box = crate();
    possession.useSmoothTransition = true;
    possession.launchCameraSpeed = 20;
    possession.backCameraSpeed = 20;
    possession.startControllingCharacter = true;
    // The object is named in advance, and the system takes it by itself in its first frame, with
    // no call from the test.
    possession.characterToControlAtStart = box;
    possession.startFunctionCalled = false;  // As for a player whose first frame is still to come.
    runFrames(1);
    EXPECT_TRUE(possession.usingOverride);
    EXPECT_TRUE(possession.startFunctionCalled);

    possession.stopCurrentOverrideControl();
    // The camera has to be home before the next request, so that the second possession starts from
    // a settled state.
    EXPECT_TRUE(runUntil([&] { return !possession.playerComponentsPaused; }, 5s));
    ASSERT_TRUE(possession.overrideElementControl(crate({0, 0, -10})));
    EXPECT_FALSE(possession.usingOverride);
    EXPECT_TRUE(possession.launchingCamera);
    EXPECT_TRUE(runUntil([&] { return possession.usingOverride; }, 5s));
    possession.stopCurrentOverrideControl();
    EXPECT_TRUE(runUntil([&] { return !possession.playerComponentsPaused; }, 5s));
}

TEST_F(PossessionTest, StoppingWhatAnAbilityStartedTakesASecondStop) {
    ASSERT_TRUE(possession.overrideElementControl(crate()));
    // With this mark set, the first stop leaves control on and the second one ends it.
    possession.setCurrentOverrideActivatedByAbilityState(true);
    possession.stopCurrentOverrideControl();
    EXPECT_TRUE(possession.usingOverride);
    // Pausing blocks only the stop that comes from the player's input. The direct call below still
    // ends control, so a caller that must end it does not depend on the pause.
    possession.setInputStopOverrideControlPausedState(true);
    possession.inputStopOverrideControl();
    EXPECT_TRUE(possession.usingOverride);
    possession.stopCurrentOverrideControl();
    EXPECT_FALSE(possession.usingOverride);
}

// The recorded order is fixed by the last check. On taking control the system's own event comes
// first and the object's named event second; on stopping, the player's named event comes before
// the system's own event.
TEST_F(PossessionTest, FiresTheNamedEventsOnTheObjectAndThePlayer) {
    SceneObject& box = SceneObject::create("Drone");
    box.addComponent<overrideInputManager>();
    objectToOverrideSystem& marker = box.addComponent<objectToOverrideSystem>();
    marker.useRemoteEventsOnObjectOnStart = true;
    // The names link the marker to the entries of the two event systems below; a name is looked up
    // on the object for the start and on the player for the end.
    marker.remoteEventNameListOnObjectOnStart = {"Glow"};
    marker.useRemoteEventsOnPlayerOnEnd = true;
    marker.remoteEventNameListOnPlayerOnEnd = {"Welcome Back"};
    remoteEventSystem& boxEvents = box.addComponent<remoteEventSystem>();
    boxEvents.eventInfoList.add({});
    boxEvents.eventInfoList.back().Name = "Glow";
    boxEvents.eventInfoList.back().eventToActive.subscribe(&log, [this] { log.note("glow"); });
    remoteEventSystem& playerEvents = player.addComponent<remoteEventSystem>();
    playerEvents.eventInfoList.add({});
    playerEvents.eventInfoList.back().Name = "Welcome Back";
    playerEvents.eventInfoList.back().eventToActive.subscribe(&log, [this] { log.note("welcome"); });
    // The player's named events are sent through this reference, so it has to be set before
    // control ends.
    possession.mainRemoteEventSystem = playerEvents;
    possession.useEventsOnStateChange = true;
    possession.evenOnStateEnabled.subscribe(&log, [this] { log.note("on"); });
    possession.eventOnStateDisabled.subscribe(&log, [this] { log.note("off"); });

    ASSERT_TRUE(possession.overrideElementControl(box));
    possession.stopCurrentOverrideControl();
    EXPECT_EQ(log.heard, (List<std::string>{"on", "glow", "welcome", "off"}));
}

// A plain body is driven through a copy of the template, which is then the character under
// control. The named events must still go to the crate, because its marker and its event entries
// are on the crate and not on the copy.
TEST_F(PossessionTest, APlainBodyHearsItsOwnNamedEventsRatherThanItsController) {
    SceneObject& box = crate();
    objectToOverrideSystem& marker = *box.getComponent<objectToOverrideSystem>();
    marker.useRemoteEventsOnObjectOnStart = true;
    marker.remoteEventNameListOnObjectOnStart = {"Glow"};
    marker.useRemoteEventsOnObjectOnEnd = true;
    marker.remoteEventNameListOnObjectOnEnd = {"Dim"};
    remoteEventSystem& boxEvents = box.addComponent<remoteEventSystem>();
    for (const char* name : {"Glow", "Dim"}) {
        boxEvents.eventInfoList.add({});
        boxEvents.eventInfoList.back().Name = name;
        // The loop variable is captured by value because the event fires long after the loop is
        // over; the text it points to is a literal and lives as long as the program.
        boxEvents.eventInfoList.back().eventToActive.subscribe(&log, [this, name] { log.note(name); });
    }

    ASSERT_TRUE(possession.overrideElementControl(box));
    // Makes sure that the case really uses the template controller, without which the test would
    // prove nothing.
    ASSERT_TRUE(possession.isDefaultController);
    possession.stopCurrentOverrideControl();
    EXPECT_EQ(log.heard, (List<std::string>{"Glow", "Dim"}));
}

// With a speed of 0, a duration worked out as distance over speed would have no end. Control must
// begin, and the player resume, within 0.2 s in each direction.
TEST_F(PossessionTest, AFlightWithoutSpeedsIsOverAtOnceRatherThanNever) {
    // The speeds are left at 0: each part of the flight has no length.
    possession.useSmoothTransition = true;
    SceneObject& box = crate({0, 0, 20});
    ASSERT_TRUE(possession.overrideElementControl(box));
    EXPECT_TRUE(runUntil([&] { return possession.usingOverride; }, 0.2s));
    EXPECT_EQ(mainCamera.localPosition(), Vec3::zero);
    possession.stopCurrentOverrideControl();
    EXPECT_TRUE(runUntil([&] { return !possession.playerComponentsPaused; }, 0.2s));
    EXPECT_EQ(mainCamera.parent(), Ref<Transform>(cameraPoint));
    // The camera must land exactly on its point in the rig and not stay where the skipped flight
    // began.
    EXPECT_TRUE(isNear(mainCamera.localPosition(), Vec3::zero));

    // The short way back to a player who reappears beside the object, likewise.
    possession.hidePlayerWhileControlling = true;
    // Together with the hiding above, this selects the other way home, in which the player appears
    // near the object and the camera has only a short way to go. It has its own timing, so a speed
    // of 0 is checked there as well.
    possession.reapearCloseToControllerObject = true;
    ASSERT_TRUE(possession.overrideElementControl(crate({0, 0, -20})));
    EXPECT_TRUE(runUntil([&] { return possession.usingOverride; }, 0.2s));
    possession.stopCurrentOverrideControl();
    EXPECT_TRUE(runUntil([&] { return !possession.playerComponentsPaused; }, 0.2s));
    EXPECT_TRUE(isNear(mainCamera.localPosition(), Vec3::zero));
}

// The ray starts at the player and is 30 long, so the crate, 10 ahead, is well within reach.
// Aiming at it takes control in the same call, since flights are off.
TEST_F(PossessionTest, AimsAtWhatLiesAheadAndKeepsTemporaryObjectsOnce) {
    possession.raycastPosition = player.transform();
    possession.raycastDistance = 30;
    possession.layer = LayerMask::all;
    crate({0, 0, 10});
    possession.checkElementToControl();
    EXPECT_TRUE(possession.usingOverride);
    possession.stopCurrentOverrideControl();

    SceneObject& spawned = SceneObject::create("Sphere");
    possession.addNewTemporalObject(spawned);
    possession.addNewTemporalObject(spawned);
    // Adding the same object twice leaves one entry, so a single removal is enough to take it off
    // the list.
    EXPECT_EQ(possession.temporalObjectList.count(), 1);
    EXPECT_TRUE(possession.checkIfTemporalObjectOnList(spawned));
    possession.removeNewTemporalObject(spawned);
    EXPECT_FALSE(possession.checkIfTemporalObjectOnList(spawned));
}

// Here control is started through the object's marker and not by the player, as when sitting down
// in a seat. The player's stop input is held off for as long as the seat keeps control.
TEST_F(PossessionTest, ASeatHoldsTheControlAgainstTheStopInput) {
    SceneObject& box = crate();
    objectToOverrideSystem& marker = *box.getComponent<objectToOverrideSystem>();
    // The marker needs to know the player before it can start control, because it is that player's
    // possession system which takes over.
    marker.setCurrentPlayer(player);
    marker.setOverrideControlExternally(true);
    EXPECT_TRUE(possession.usingOverride);
    EXPECT_TRUE(possession.checkForExternalObjectsToDriveOrRideEnabled);
    possession.inputStopOverrideControl();
    EXPECT_TRUE(possession.usingOverride);
    marker.setOverrideControlExternally(false);
    EXPECT_FALSE(possession.usingOverride);
    // Releasing the seat must also lift the pause on the stop input, or the player could not leave
    // the next object by that input.
    EXPECT_FALSE(possession.inputStopOverrideControlPaused);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

/// The authored rolling controller and crate, on a floor.
// At a death the modes manager ends whatever its character possesses.
TEST_F(PossessionTest, TheModesManagerEndsThePossessionWhenItLeavesRemoteControl) {
    // Possession is started directly on the system, so the character's controller does not know of
    // it yet; the test depends on that gap.
    ASSERT_TRUE(possession.overrideElementControl(crate()));
    SceneObject& character = SceneObject::create("Character");
    playerController& controller = character.addComponent<playerController>();
    playerStatesManager& states = character.addComponent<playerStatesManager>();
    // The states manager asks this controller whether something is being possessed, and ends it
    // through the possession system set on the next line.
    states.playerManager = controller;
    states.overrideElementManager = possession;
    runFrames(1);
    states.disableVehicleDrivenRemotely();
    EXPECT_TRUE(possession.usingOverride);  // the controller is not overriding anything
    // Only with this state set does the manager stop the possession; the same call just above left
    // it running.
    controller.setOverridingElementState(true);
    states.disableVehicleDrivenRemotely();
    EXPECT_FALSE(possession.usingOverride);
}

// Sets up possession with the project's authored ball controller in place of the one built in
// code, over a wide floor whose top is at height 0. The camera point carries the rig component
// itself here, so there is no separate rig object.
class AuthoredPossessionTest : public EngineTest {
protected:
    SceneObject& player = SceneObject::create("Player");
    overrideElementControlSystem& possession = player.addComponent<overrideElementControlSystem>();
    Transform& rigPoint = SceneObject::create("Camera Point").transform();
    Transform& mainCamera = SceneObject::create("Main Camera", rigPoint).transform();
    SceneObject& floor = SceneObject::create("Floor");

    AuthoredPossessionTest() {
        loadProject();  // The layers that the templates name.
        playerCamera& rig = rigPoint.object().addComponent<playerCamera>();
        rig.mainCameraTransform = rigPoint;
        rig.setEnabled(false);
        possession.playerCameraManager = rig;
        possession.mainCamera = mainCamera;
        possession.defaultOverrideController = loadTemplate("framework/camera/rollingBallController.yaml");
        floor.addComponent<BoxCollider>().setSize({60, 1, 60});
        floor.transform().setPosition({0, -0.5f, 0});
        runFrames(1);
    }
};

// The crate is let go at height 0.9 and given half a second to settle before it is taken. The test
// then drives it, jumps, and lets it fall back as an ordinary crate.
TEST_F(AuthoredPossessionTest, ACrateRollsInItsBallJumpsAndDropsBackAsACrate) {
    const Ref<SceneObject> box = instantiate(loadTemplate("framework/props/possessableCrate.yaml"), {0, 0.9f, 5}, {});
    run(0.5s);
    ASSERT_TRUE(possession.overrideElementControl(box));
    // Kept in a reference, because the test still looks at the ball after control has ended.
    const Ref<SceneObject> ball = possession.currentOverrideControllerObject;
    ASSERT_TRUE(ball);
    const Ref<overrideController> controller = ball->getComponent<overrideController>();
    EXPECT_TRUE(controller->controllerEnabled);
    run(0.5s);
    // Half a second lets the ball settle on the floor; a jump asked for before it is on the ground
    // would be ignored.
    EXPECT_TRUE(controller->onGround);
    EXPECT_NEAR(possession.currentOverrideCameraController->currentCameraDistance, 5, 0.01f);

    controller->inputJump();
    run(0.3s);
    EXPECT_GT(ball->transform().position().y, 1.2f);
    // Gives the jump time to come down again, so that the crate is not let go at the top of it.
    run(1.5s);

    possession.stopCurrentOverrideControl();
    EXPECT_FALSE(ball->active());
    ASSERT_TRUE(box->getComponent<Rigidbody>());
    // The mass comes from the crate's own template, so the new body must have copied it from the
    // one removed at the start.
    EXPECT_EQ(box->getComponent<Rigidbody>()->mass(), 15);
    run(1s);
    // Height 0.5 means that the crate rests on the floor, whose top is at 0, and has not kept the
    // ball's height or sunk in.
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.1f);
}

TEST_F(AuthoredPossessionTest, TheAuthoredPlayerTakesACrateAndComesBack) {
    spawnFromText(R"(
objects:
  Player: framework/characters/player.yaml
  Crate: {from: framework/props/possessableCrate.yaml, position: [0, 0.5, 6]}
)");
    run(1s);
    overrideElementControlSystem& player = *findObject("Character")->getComponent<overrideElementControlSystem>();
    // Hiding and the debug log are switched on so that the test can read from the log when the
    // character is hidden and when it is shown.
    player.hidePlayerWhileControlling = true;
    player.showDebugPrint = true;
    ASSERT_TRUE(player.overrideElementControl(findObject("Crate")));
    // The logged state is the reverse of what it seems to say: True is logged once when the
    // character is hidden on taking control, and False once when it is shown again at the end.
    EXPECT_EQ(timesLogged("setting character visible state True"), 1);
    EXPECT_TRUE(runUntil([&] { return player.usingOverride; }, 5s));
    EXPECT_FALSE(findObject("Character")->getComponent<playerController>()->canMove);
    run(1s);
    player.stopCurrentOverrideControl();
    // The player moves again only once the camera is home, so the test waits for the pause to end
    // before it reads canMove.
    EXPECT_TRUE(runUntil([&] { return !player.playerComponentsPaused; }, 5s));
    EXPECT_TRUE(findObject("Character")->getComponent<playerController>()->canMove);
    EXPECT_TRUE(findObject("Crate")->getComponent<Rigidbody>());
    EXPECT_EQ(timesLogged("setting character visible state False"), 1);
}

}  // namespace
}  // namespace Velmora
