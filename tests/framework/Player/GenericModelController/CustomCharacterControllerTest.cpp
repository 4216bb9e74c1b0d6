/*
 * Puts a player character into other bodies and back, and checks what each switch hands over and
 * what it restores. The manager on the hero looks up an entry by name, and the entry's body then
 * drives the hero's one animator, capsule and controller, so leaving has to undo what entering
 * changed. Orders, triggers, toggles, random draws and a delayed start all end in the same active
 * state of a manager. The shared scene logs its events in a recorder, which lets the tests check
 * their order. A second kind of controller, driven by code, enters its body without a manager
 * entry.
 */
#include <set>

#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Random.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/AI/customOrderBehaviorToShapeShiftCharacter.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/closeCombatSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/Player/CharacterBuilder/genericRagdollBuilder.h"
#include "framework/Player/GenericModelController/VLMCharacterController.h"
#include "framework/Player/GenericModelController/basicAnimatorController.h"
#include "framework/Player/GenericModelController/customCharacterControllerManager.h"
#include "framework/Player/GenericModelController/customCharacterControllerSystem.h"
#include "framework/Player/GenericModelController/setCustomCharacterStateTriggerSystem.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Player/ragdollActivator.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/GenericModelController/CreatureGraph.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::creatureGraph;
using testing::Recorder;

// The character's own graph shares no parameter with the creature graph, and the two are separate
// assets, so comparing graphs tells whose animation is playing.
constexpr const char* humanGraph = R"(
type: AnimatorGraph
floats: {Forward: 0, Turn: 0}
bools: [OnGround]
clips: [{name: Stand, loop: true, length: 1}]
layers: [{states: [{name: Stand}]}]
)";

// A character with its own mesh, and three bodies beside it: a wolf that changes the capsule and hides the character
// from AI, a bear, and a second entry named "Wolf" further down that is disabled.
constexpr const char* scene = R"(
objects:
  Log: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
  Rig: {cameraControllerManager: }
  Hero:
    Rigidbody: {mass: 70, useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.4, center: [0, 0.9, 0]}
    Animator: {graph: human.yaml}
    playerInputManager: {playerControllerManager: .}
    playerController: {playerInput: ., rayDistance: 1.1, characterMeshObject: HumanMesh}
    playerComponentsManager: {mainCustomCharacterControllerManager: .}
    customCharacterControllerManager:
      mainPlayerController: .
      mainAnimator: .
      originalAnimatorController: human.yaml
      customCharacterControllerParent: .
      mainCapsuleCollider: .
      useEventsOnStateChange: true
      eventOnCustomCharacterEnter: {Log.note: enter}
      eventOnCustomCharacterExit: {Log.note: exit}
      characterControllerStateInfoList:
        - Name: Wolf
          customCharacterController: Wolf
          eventOnStateStart: {Log.note: wolf start}
          eventOnStateEnd: {Log.note: wolf end}
          useEventToSendCharacterObjectOnStateChange: true
          eventToSendCharacterObjectOnStart: {Log.noteObject: }
        - Name: Bear
          customCharacterController: Bear
          eventOnStateStart: {Log.note: bear start}
          eventOnStateEnd: {Log.note: bear end}
          overrideHiddenFromAIAttacksValue: true
          hiddenFromAIAttacksValue: false
        - {Name: Wolf, stateEnabled: false, customCharacterController: Bear}
    children:
      HumanMesh: {}
  Wolf:
    basicAnimatorController:
      mainAnimator: Hero
      originalAnimatorController: creature.yaml
      originalAvatar: WolfBones
      characterMeshesList: [WolfMesh]
      characterObject: .
      charactetPositionOffset: [0, 0.25, 0]
      characterRotationOffset: [0, 90, 0]
      setCapsuleColliderValues: true
      capsuleColliderCenter: [0, 0.5, 0.2]
      capsuleColliderRadius: 0.5
      capsuleColliderHeight: 1.6
      capsuleColliderDirection: 2
      useRootMotion: false
      noRootWalkMovementSpeed: 3
      characterRadius: 0.6
      hiddenFromAIAttacks: true
    children:
      WolfMesh: {active: false}
      WolfBones: {}
  Bear:
    customCharacterControllerSystem:
      mainAnimator: Hero
      originalAnimatorController: creature.yaml
      characterMeshesList: [BearMesh]
      hiddenFromAIAttacks: true
    children:
      BearMesh: {active: false}
)";

// The members below are initialized in the order of their declaration and before the constructor
// body runs. Most of them are references into the spawned scene, so reordering them can break the
// fixture.
class CustomCharacterControllerTest : public EngineTest {
protected:
    static Ref<SceneObject> spawnScene() {
        // Both graphs have to be provided before the spawn, since the scene text refers to them by
        // file name.
        ContentFiles::provide("human.yaml", humanGraph);
        ContentFiles::provide("creature.yaml", creatureGraph);
        return spawnFromText(scene);
    }

    CustomCharacterControllerTest() {
        // The camera links are not part of the scene text; they are set here, before the two
        // frames in which the components first run.
        controller.playerCameraManager = findComponent<cameraControllerManager>();
        controller.playerCameraTransform = findObject("Rig")->transform();
        runFrames(2);
    }

    // Must stay the first member: every lookup after it needs the objects that this call creates.
    Ref<SceneObject> stage = spawnScene();
    Recorder& log = *findComponent<Recorder>();
    Ref<SceneObject> hero = findObject("Hero");
    playerController& controller = *hero->getComponent<playerController>();
    customCharacterControllerManager& manager = *hero->getComponent<customCharacterControllerManager>();
    Animator& animator = *hero->getComponent<Animator>();
    CapsuleCollider& capsule = *hero->getComponent<CapsuleCollider>();
    Ref<SceneObject> wolf = findObject("Wolf");
    // Held by the base type, through which the tests reach the settings and inputs that the wolf
    // shares with other bodies.
    customCharacterControllerBase& wolfBody = *wolf->getComponent<customCharacterControllerBase>();
    // The creature meshes start inactive, so a lookup has to include inactive objects to find
    // them.
    Ref<SceneObject> wolfMesh = findObject("WolfMesh", Inactive::Include);
    Ref<SceneObject> bearMesh = findObject("BearMesh", Inactive::Include);
    Ref<SceneObject> humanMesh = findObject("HumanMesh");
};

TEST_F(CustomCharacterControllerTest, EnteringABodyHandsTheCharacterItsAnimationMeshesAndShape) {
    // Kept before the switch, because leaving the body has to give back this very graph.
    const Shared<AnimatorGraph> ownGraph = animator.graph();
    manager.setCustomCharacterControllerState("Wolf");

    EXPECT_TRUE(manager.isCustomCharacterControllerActive());
    EXPECT_EQ(manager.currentCharacterControllerName, "Wolf");
    EXPECT_TRUE(controller.usingGenericModelActive);
    EXPECT_TRUE(controller.isCustomCharacterControllerActive());
    EXPECT_EQ(animator.graph(), wolfBody.originalAnimatorController);
    EXPECT_EQ(animator.skeleton(), findObject("WolfBones")->transform());
    EXPECT_TRUE(wolfMesh->active());
    EXPECT_FALSE(humanMesh->active());

    // The body becomes a child of the character and takes its offsets from there: 0.25 up, and a
    // yaw of 90 degrees that turns its forward to the character's right.
    EXPECT_EQ(wolf->transform().parent(), hero->transform());
    EXPECT_TRUE(isNear(wolf->transform().position(), hero->transform().position() + Vec3{0, 0.25f, 0}));
    EXPECT_TRUE(isNear(wolf->transform().localRotation() * Vec3::forward, Vec3::right));
    EXPECT_FLOAT_EQ(capsule.height(), 1.6f);
    EXPECT_FLOAT_EQ(capsule.radius(), 0.5f);
    // Direction 2 in the body's settings is the Z axis, which lays the capsule along the length of
    // the animal.
    EXPECT_EQ(capsule.axis(), CapsuleAxis::Z);
    EXPECT_TRUE(isNear(capsule.center(), {0, 0.5f, 0.2f}));
    EXPECT_FALSE(controller.useRootMotionActive);
    EXPECT_FLOAT_EQ(controller.noRootWalkMovementSpeed, 3);
    EXPECT_FLOAT_EQ(controller.characterRadius, 0.6f);
    EXPECT_TRUE(controller.stealthModeActive);
    // The entry's own start event comes first, then the event that sends the character object,
    // noted by its name, and last the manager's general enter event.
    EXPECT_EQ(log.heard, (List<std::string>{"wolf start", "Wolf", "enter"}));

    manager.disableCustomCharacterControllerState();
    EXPECT_FALSE(manager.isCustomCharacterControllerActive());
    EXPECT_EQ(manager.currentCharacterControllerName, "");
    EXPECT_FALSE(controller.usingGenericModelActive);
    EXPECT_FALSE(controller.isCustomCharacterControllerActive());
    EXPECT_EQ(animator.graph(), ownGraph);
    // The hero's animator had no skeleton of its own before the visit, so restoring it means
    // clearing it.
    EXPECT_FALSE(animator.skeleton());
    EXPECT_FALSE(wolfMesh->active());
    EXPECT_TRUE(humanMesh->active());
    // The wolf was a root object before the visit and is one again, so it no longer follows the
    // character.
    EXPECT_FALSE(wolf->transform().parent());
    EXPECT_FLOAT_EQ(capsule.height(), 1.8f);
    EXPECT_FLOAT_EQ(capsule.radius(), 0.4f);
    EXPECT_EQ(capsule.axis(), CapsuleAxis::Y);
    EXPECT_TRUE(controller.useRootMotionActive);
    // The character sets no radius in the scene; the 0.6 of the wolf must not stay behind.
    EXPECT_FLOAT_EQ(controller.characterRadius, 0);
    EXPECT_FALSE(controller.stealthModeActive);
    EXPECT_EQ(log.heard.back(), "exit");
    EXPECT_EQ(log.count("wolf end"), 1);
}

TEST_F(CustomCharacterControllerTest, AShapeShiftOrderPutsTheFriendIntoTheNamedBodyAndAnotherTakesItBack) {
    // One order names a body to enter; the other only asks for the regular character and needs no
    // name.
    customOrderBehaviorToShapeShiftCharacter& toWolf =
        *spawnFromText(
             "objects: {Order: {customOrderBehaviorToShapeShiftCharacter: {customCharacterNameToConfigure: Wolf}}}")
             ->getComponent<customOrderBehaviorToShapeShiftCharacter>();
    customOrderBehaviorToShapeShiftCharacter& back =
        *spawnFromText("objects: {Order: {customOrderBehaviorToShapeShiftCharacter: {setRegularCharacter: true}}}")
             ->getComponent<customOrderBehaviorToShapeShiftCharacter>();
    // An order is handed just the transform of the friend and reaches the friend's manager from
    // it.
    const Ref<Transform> friendTransform = Ref(hero->transform());

    // A disabled order must leave the friend alone even though its name matches an entry.
    toWolf.changeEnabled = false;
    toWolf.activateOrder(friendTransform);
    EXPECT_FALSE(manager.isCustomCharacterControllerActive());

    toWolf.changeEnabled = true;
    toWolf.activateOrder(friendTransform);
    EXPECT_EQ(manager.currentCharacterControllerName, "Wolf");
    back.activateOrder(friendTransform);
    EXPECT_FALSE(manager.isCustomCharacterControllerActive());
    back.activateOrder(friendTransform);
    EXPECT_EQ(log.count("wolf end"), 1) << "a regular body stays as it is";
}

TEST_F(CustomCharacterControllerTest, LeavingABodyKeepsItsMeshListForTheNextVisit) {
    manager.setCustomCharacterControllerState("Wolf");
    manager.disableCustomCharacterControllerState();
    // On leaving, the controller's list is emptied while the body's own list keeps its one mesh.
    // If the two were the same list, the second visit would find nothing to show.
    EXPECT_EQ(wolfBody.characterMeshesList.count(), 1);
    EXPECT_TRUE(controller.externalCharacterMeshList.empty());

    manager.setCustomCharacterControllerState("Wolf");
    EXPECT_TRUE(wolfMesh->active());
    // The controller's own show and hide requests act on the body's meshes while it is in the body.
    controller.setCharacterMeshObjectState(false);
    EXPECT_FALSE(wolfMesh->active());
    // Hiding the character while it is in a body must not bring its own mesh back.
    EXPECT_TRUE(humanMesh->active() == false);
}

TEST_F(CustomCharacterControllerTest, SwitchingBetweenBodiesLeavesTheFirstBeforeEnteringTheSecond) {
    manager.setCustomCharacterControllerState("Wolf");
    // Cleared so that the log holds only what the following requests cause.
    log.heard.clear();
    manager.setCustomCharacterControllerState("Wolf");
    EXPECT_TRUE(log.heard.empty()) << "the active body is asked for again";

    manager.setCustomCharacterControllerState("Bear");
    // The old body is ended completely, with its end event and the general exit, before the new
    // one starts. The bear's entry does not send the character object, so no name appears between
    // its start and enter.
    EXPECT_EQ(log.heard, (List<std::string>{"wolf end", "exit", "bear start", "enter"}));
    EXPECT_EQ(manager.currentCharacterControllerName, "Bear");
    EXPECT_FALSE(wolfMesh->active());
    EXPECT_TRUE(bearMesh->active());
    // The flags in the list have to move with the switch, so that one entry at most is marked as
    // current here.
    EXPECT_FALSE(manager.characterControllerStateInfoList[0].isCurrentCharacterController);
    EXPECT_TRUE(manager.characterControllerStateInfoList[1].isCurrentCharacterController);
    // The entry's own stealth value wins over the body's.
    EXPECT_FALSE(controller.stealthModeActive);

    // An unknown name still ends the body that was active.
    manager.setCustomCharacterControllerState("Dragon");
    EXPECT_FALSE(bearMesh->active());
    EXPECT_EQ(manager.currentCharacterControllerName, "");
    EXPECT_EQ(log.heard.back(), "exit");
}

TEST_F(CustomCharacterControllerTest, ATogglePausedOrNotReturnsToTheOwnBodyWhateverTheName) {
    manager.toggleCustomCharacterController("Wolf");
    EXPECT_EQ(manager.currentCharacterControllerName, "Wolf");
    // With a body active, a toggle means going back, so asking for the bear while being the wolf
    // does not lead to the bear.
    manager.toggleCustomCharacterController("Bear");
    EXPECT_FALSE(manager.isCustomCharacterControllerActive());

    // The pause blocks the ordinary toggle only. The external one goes through in spite of it and
    // leaves the pause set.
    manager.setToggleCustomCharacterControllerPausedState(true);
    manager.toggleCustomCharacterController("Bear");
    EXPECT_FALSE(manager.isCustomCharacterControllerActive());
    manager.toggleCustomCharacterControllerExternally("Bear");
    EXPECT_EQ(manager.currentCharacterControllerName, "Bear");
    EXPECT_TRUE(manager.toggleCustomCharacterControllerPaused);
}

TEST_F(CustomCharacterControllerTest, TheLaterOfTwoEnabledEntriesOfOneNameIsEntered) {
    // Entry 2 is also named Wolf but holds the bear's body, so the mesh that appears shows which
    // of the two entries was taken. The search does not stop at the first match: entry 0 matches
    // as well, yet entry 2 wins.
    manager.characterControllerStateInfoList[2].stateEnabled = true;
    manager.setCustomCharacterControllerState("Wolf");
    EXPECT_TRUE(bearMesh->active());
    EXPECT_FALSE(wolfMesh->active());
    EXPECT_TRUE(manager.characterControllerStateInfoList[2].isCurrentCharacterController);
}

TEST_F(CustomCharacterControllerTest, ARandomSwitchCanDrawEveryBodyTheLastIncluded) {
    // Renamed so that the third entry can be told from the first in the set of drawn names.
    manager.characterControllerStateInfoList[2].Name = "Wolf Again";
    manager.characterControllerStateInfoList[2].stateEnabled = true;
    std::set<std::string> drawn;
    // With even odds, 60 draws miss a given one of three bodies with a chance of (2/3)^60, about 3
    // in 100 billion, so a missing name points to the range of the draw and not to bad luck.
    for (int draw = 0; draw < 60; draw++) {
        manager.setRandomCustomCharacterControllerState();
        drawn.insert(manager.currentCharacterControllerName);
        // Each draw starts from the character's own body, so a repeated name is entered again like
        // any other.
        manager.disableCustomCharacterControllerState();
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Wolf", "Bear", "Wolf Again"}));

    // With no entries there is nothing to draw, and the request has to end quietly in the
    // character's own body.
    manager.characterControllerStateInfoList.clear();
    manager.setRandomCustomCharacterControllerState();
    EXPECT_FALSE(manager.isCustomCharacterControllerActive());
}

TEST_F(CustomCharacterControllerTest, ATriggerSwitchesTheCharacterItIsHandedOrReturnsIt) {
    setCustomCharacterStateTriggerSystem& trigger = make<setCustomCharacterStateTriggerSystem>();
    trigger.customCharacterNameToConfigure = "Bear";
    // The ground has no manager, so handing it to the trigger must change nothing, for it or for
    // the hero.
    trigger.checkCustomCharacterToActivate(findObject("Ground"));
    EXPECT_FALSE(manager.isCustomCharacterControllerActive());
    trigger.checkCustomCharacterToActivate(hero);
    EXPECT_EQ(manager.currentCharacterControllerName, "Bear");

    // The name is still Bear here: the wish for the regular character takes precedence over it.
    trigger.setRegularCharacter = true;
    trigger.checkCustomCharacterToActivate(hero);
    EXPECT_FALSE(manager.isCustomCharacterControllerActive());
    trigger.triggerEnabled = false;
    // Set back to false so that the disabled trigger is the only reason why the bear is not
    // entered.
    trigger.setRegularCharacter = false;
    trigger.checkCustomCharacterToActivate(hero);
    EXPECT_FALSE(manager.isCustomCharacterControllerActive());
}

TEST_F(CustomCharacterControllerTest, TheGameCanStartInABody) {
    spawnFromText(R"(
objects:
  Starter:
    customCharacterControllerManager:
      startGameWithCustomCharacterController: true
      customCharacterControllerToStartName: Bear
      characterControllerStateInfoList: [{Name: Bear}]
)");
    customCharacterControllerManager& starter =
        *findObject("Starter")->getComponent<customCharacterControllerManager>();
    // The spawned manager has no character of its own. It borrows the hero's controller and
    // animator and the bear's body, and all three must be set before the first frame runs.
    starter.mainPlayerController = controller;
    starter.mainAnimator = animator;
    starter.characterControllerStateInfoList[0].customCharacterController =
        findObject("Bear")->getComponent<customCharacterControllerBase>();
    // The start body is entered after a short delay: not yet at 0.1 s, but by 0.3 s in total.
    run(0.1s);
    EXPECT_FALSE(starter.isCustomCharacterControllerActive());
    run(0.2s);
    EXPECT_TRUE(starter.isCustomCharacterControllerActive());
    EXPECT_TRUE(bearMesh->active());
}

// The locomotion state of a driver: 0 until the first ground report; ground → 1; jump → 2; leaving the ground from
// 1 → 3, from 2 stays 2; landing → 1.
TEST_F(CustomCharacterControllerTest, TheDriversLocomotionStateFollowsGroundAndJumps) {
    manager.setCustomCharacterControllerState("Bear");
    customCharacterControllerSystem& bear = *findObject("Bear")->getComponent<customCharacterControllerSystem>();
    const auto state = [&] { return animator.getInt("State"); };
    // Entering the body may already have reported the ground. Driver and animator are both put
    // back to 0 so that the sequence starts from the state before the first report.
    bear.currentState = 0;
    animator.setInt("State", 0);

    // The jump flag chooses the call that is made; the ground value is passed on only in steps
    // without a jump.
    struct Step {
        const char* what;
        bool jump;
        bool ground;
        int expected;
    };
    // The same report of no ground is given twice with different results: after landing it turns 1
    // into 3, after a jump it leaves 2 as it is. That keeps a rising jump from being taken for a
    // fall off an edge.
    for (const Step& step :
         {Step{"land", false, true, 1}, Step{"walk off", false, false, 3}, Step{"land", false, true, 1},
          Step{"jump", true, true, 2}, Step{"rise", false, false, 2}, Step{"land", false, true, 1}}) {
        if (step.jump)
            bear.activateJumpAnimatorState();
        else
            bear.updateOnGroundValue(step.ground);
        EXPECT_EQ(state(), step.expected) << step.what;
        // The driver keeps its own copy of the state beside the animator's parameter, and the two
        // must not drift apart.
        EXPECT_EQ(bear.currentState, step.expected) << step.what;
    }

    bear.updateTurnAmountInputValue(1);
    bear.updateForwardAmountInputValue(0.5f);
    bear.updatePlayerUsingInputValue(true);
    // The axes are given time to reach their inputs over 50 updates and are compared within 0.01.
    for (int step = 0; step < 50; step++) bear.updateCharacterControllerState();
    EXPECT_NEAR(animator.getFloat("Horizontal"), 1, 0.01f);
    EXPECT_NEAR(animator.getFloat("Vertical"), 0.5f, 0.01f);
    // The last step above was a landing, so the driver still counts as grounded.
    EXPECT_TRUE(animator.getBool("Grounded"));
    EXPECT_TRUE(animator.getBool("Movement"));
}

// A ridden body is fed by its rider; the controller hands it only the values that it asks for.
TEST_F(CustomCharacterControllerTest, TheControllerFeedsABodyOnlyTheValuesItAsksFor) {
    manager.setCustomCharacterControllerState("Wolf");
    // These calls stand in for a rider. The wolf has not asked for the controller's values, so the
    // three frames must not overwrite them with those of the idle character.
    wolfBody.updateForwardAmountInputValue(0.8f);
    wolfBody.updateTurnAmountInputValue(1.2f);
    wolfBody.updatePlayerUsingInputValue(true);
    runFrames(3);
    EXPECT_FLOAT_EQ(wolfBody.forwardAmount, 0.8f);
    EXPECT_FLOAT_EQ(wolfBody.turnAmount, 1.2f);
    EXPECT_TRUE(wolfBody.playerUsingInput);

    // The character stands still, without input.
    wolfBody.updateForwardAmountInputValueFromPlayerController = true;
    wolfBody.updateTurnAmountInputValueFromPlayerController = true;
    wolfBody.updateUsingInputValueFromPlayerController = true;
    runFrames(3);
    // The values given by hand are gone: once asked to, the controller writes its own axes and
    // input state over them.
    EXPECT_FLOAT_EQ(wolfBody.forwardAmount, 0);
    EXPECT_FLOAT_EQ(wolfBody.turnAmount, 0);
    EXPECT_FALSE(wolfBody.playerUsingInput);
}

// A creature rig whose controller takes its axes from code, as a ridden wolf does.
TEST_F(CustomCharacterControllerTest, AControllerDrivenByCodeEntersItsBodyByItselfAndTakesOnlyGivenAxes) {
    spawnFromText(R"(
objects:
  Mount:
    position: [5, 0, 0]
    Rigidbody: {mass: 50, useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1, radius: 0.4}
    Animator: {graph: human.yaml}
    playerInputManager: {playerControllerManager: .}
    VLMCharacterController:
      playerInput: .
      rayDistance: 1.1
      characterMeshObject: MountMesh
      mainCustomCharacterControllerBase: MountBody
    children:
      MountMesh: {}
      MountBody:
        basicAnimatorController:
          mainAnimator: Mount
          originalAnimatorController: creature.yaml
          characterMeshesList: [MountBodyMesh]
          setCapsuleColliderValues: true
          capsuleColliderHeight: 1.2
          capsuleColliderRadius: 0.45
          capsuleColliderDirection: 2
        children: {MountBodyMesh: {active: false}}
)");
    VLMCharacterController& mount = *findComponent<VLMCharacterController>();
    // As in the fixture, the camera links are set before the mount runs its first frame.
    mount.playerCameraManager = findComponent<cameraControllerManager>();
    mount.playerCameraTransform = findObject("Rig")->transform();
    Animator& mountAnimator = *findObject("Mount")->getComponent<Animator>();

    // The body is entered by a delayed start, still pending at 0.2 s and done by 0.4 s.
    run(0.2s);
    EXPECT_FALSE(mount.isCustomCharacterControllerActive());
    run(0.2s);
    EXPECT_TRUE(mount.isCustomCharacterControllerActive());
    EXPECT_TRUE(mount.characterInitialized);
    // The mount has no manager. Its controller enters the body it refers to, and the same handover
    // takes place: graph, meshes and capsule.
    EXPECT_EQ(mountAnimator.graph(),
              findObject("MountBody")->getComponent<basicAnimatorController>()->originalAnimatorController);
    EXPECT_TRUE(findObject("MountBodyMesh", Inactive::Include)->active());
    EXPECT_FALSE(findObject("MountMesh", Inactive::Include)->active());
    EXPECT_EQ(mount.transform().object().getComponent<CapsuleCollider>()->axis(), CapsuleAxis::Z);

    mount.setCustomAxisValues({-0.3f, 0.7f});
    // The raw axes keep only the sign of each value: -0.3 becomes -1 and 0.7 becomes 1.
    EXPECT_EQ(mount.customRawAxisValues, (Vec2{-1, 1}));
    // Given axes take effect only through these setters, which copy them to the values that the
    // controller reads.
    mount.setMainAxisValues();
    mount.setMainRawAxisValues();
    EXPECT_EQ(mount.getAxisValues(), (Vec2{-0.3f, 0.7f}));
    EXPECT_TRUE(mount.isPlayerUsingInput());
    // Now by way of the AI setters: zero axes have to clear the earlier input, or the mount would
    // go on moving after its rider lets go.
    mount.setCustomAxisValues({0, 0});
    mount.setAIMainAxisValues();
    mount.setMainAIRawAxisValues();
    EXPECT_FALSE(mount.isPlayerUsingInput());

    // Re-enabling does not enter the body a second time.
    mount.setEnabled(false);
    mount.setEnabled(true);
    EXPECT_TRUE(mount.characterInitialized);
}

TEST_F(CustomCharacterControllerTest, TheSetupPreviewShowsTheStartBodyAndTheCapsuleCanBeCopiedIntoIt) {
    // The preview has no name parameter; it shows the body that is configured as the start body.
    manager.customCharacterControllerToStartName = "Wolf";
    manager.toggleCharacterModelMeshOnEditor(true);
    EXPECT_TRUE(manager.genericModelVisibleOnEditor);
    EXPECT_TRUE(wolfMesh->active());
    EXPECT_FALSE(humanMesh->active());
    manager.toggleCharacterModelMeshOnEditor(true);
    EXPECT_TRUE(wolfMesh->active()) << "the same state again changes nothing";

    // The copy goes from the character to the body and replaces the wolf's 1.6, 0.5 and direction
    // 2. The values are those of the character's own capsule, although the wolf is being
    // previewed. Direction 1 is the Y axis.
    manager.setCapsuleValuesFromMainCharacter();
    EXPECT_FLOAT_EQ(wolfBody.capsuleColliderHeight, 1.8f);
    EXPECT_FLOAT_EQ(wolfBody.capsuleColliderRadius, 0.4f);
    EXPECT_EQ(wolfBody.capsuleColliderDirection, 1);

    manager.toggleCharacterModelMeshOnEditor(false);
    EXPECT_FALSE(wolfMesh->active());
    EXPECT_TRUE(humanMesh->active());
}

// After the visit: the configured mode, the mode from before the visit, or the body's mode left as it is.
TEST_F(CustomCharacterControllerTest, ThePlayerModeAfterABodyIsTheConfiguredOneThePreviousOneOrTheBodys) {
    // The modes are filled in by the callback that receives the new component, so it has its
    // controller and its three modes before the first frame.
    playerStatesManager& modes = hero->addComponent<playerStatesManager>([&](playerStatesManager& made) {
        made.playerManager = controller;
        for (const char* name : {"Weapons", "Combat", "Powers"}) {
            playerStatesManager::playerMode mode;
            mode.nameMode = name;
            made.playersMode.add(std::move(mode));
        }
    });
    manager.mainPlayerStatesManager = modes;
    runFrames(1);
    modes.setPlayerModeByName("Weapons");

    // A row switches two settings: whether the mode is changed at all on leaving, and if so,
    // whether the configured name is used instead of the remembered one.
    struct Case {
        const char* what;
        bool setOnRegular;
        bool setNew;
        const char* after;
    };
    for (const Case& given : {Case{"configured", true, true, "Powers"}, Case{"previous", true, false, "Weapons"},
                              Case{"left as the body's", false, false, "Combat"}}) {
        // Every case starts in Weapons and without a remembered mode, so that no result is carried
        // over from the case before.
        modes.setPlayerModeByName("Weapons");
        manager.previousCharacterModeName.clear();
        manager.setCharacterModeOnRegularState = given.setOnRegular;
        manager.setNewCharacterModeOnRegularState = given.setNew;
        manager.newCharacterModeOnRegularState = "Powers";
        manager.setCustomCharacterControllerState("Wolf");
        // The wolf's entry names no mode in the scene, and entering it still puts the player into
        // Combat. This makes the three outcomes differ: Powers, Weapons or Combat.
        EXPECT_EQ(modes.getCurrentPlayersModeName(), "Combat") << given.what;
        manager.disableCustomCharacterControllerState();
        EXPECT_EQ(modes.getCurrentPlayersModeName(), given.after) << given.what;
    }
}

TEST_F(CustomCharacterControllerTest, ABodyChangesTheCameraStatesUnlessItAppliesAIValues) {
    // The camera needs all four states by name, the two regular ones and the two of the wolf,
    // since the switch refers to them by name only.
    playerCamera& camera = *spawnFromText(R"(
{playerCamera: {currentStateName: Third Person,
               playerCameraStates: [{Name: Third Person}, {Name: First Person}, {Name: Wolf View}, {Name: Wolf Eyes}]}}
)")
                                ->getComponent<playerCamera>();
    runFrames(1);
    manager.mainPlayerCamera = camera;
    wolfBody.setNewCameraStates = true;
    wolfBody.newCameraStateThirdPerson = "Wolf View";
    wolfBody.newCameraStateFirstPerson = "Wolf Eyes";

    manager.setCustomCharacterControllerState("Wolf");
    // The view changes at once to the third person state of the body. Both defaults are replaced
    // as well, so that a later change of view stays within the wolf's states.
    EXPECT_EQ(camera.currentStateName, "Wolf View");
    EXPECT_EQ(camera.defaultThirdPersonStateName, "Wolf View");
    EXPECT_EQ(camera.defaultFirstPersonStateName, "Wolf Eyes");
    manager.disableCustomCharacterControllerState();
    // The scene's original names come back, both for the current view and for the two defaults.
    EXPECT_EQ(camera.currentStateName, "Third Person");
    EXPECT_EQ(camera.defaultThirdPersonStateName, "Third Person");
    EXPECT_EQ(camera.defaultFirstPersonStateName, "First Person");

    // An AI body keeps the camera as it is, unless the manager ignores the body's AI values.
    wolfBody.setAIValues = true;
    manager.setCustomCharacterControllerState("Wolf");
    EXPECT_EQ(camera.defaultThirdPersonStateName, "Third Person");
    manager.disableCustomCharacterControllerState();
    manager.ignoreSetAIValues = true;
    manager.setCustomCharacterControllerState("Wolf");
    // Ignoring the AI values clears the flag on the body itself, so the body keeps this change
    // after the switch.
    EXPECT_FALSE(wolfBody.setAIValues);
    EXPECT_EQ(camera.defaultThirdPersonStateName, "Wolf View");
}

// A body spawned from its template the first time it is wanted: it is driven by the character's animator and its
// ragdoll becomes an extra ragdoll of the character.
constexpr const char* spawnedBody = R"(
basicAnimatorController:
  originalAnimatorController: creature.yaml
  characterMeshesList: [Fur]
  charactetPositionOffset: [0, 0, 0]
children:
  Fur: {active: false}
  Skeleton:
    genericRagdollBuilder: {ragdollName: Beast, pelvis: Pelvis, leftHips: LeftThigh, leftKnee: LeftShin,
                            rightHips: RightThigh, rightKnee: RightShin, leftArm: LeftShoulder,
                            leftElbow: LeftForeleg, rightArm: RightShoulder, rightElbow: RightForeleg,
                            middleSpine: Chest, head: Head, characterBody: ..}
    children:
      Pelvis:
        position: [0, 0.6, -0.4]
        children:
          LeftThigh: {position: [-0.15, 0, 0], children: {LeftShin: {position: [0, -0.3, 0]}}}
          RightThigh: {position: [0.15, 0, 0], children: {RightShin: {position: [0, -0.3, 0]}}}
          Chest:
            position: [0, 0, 0.8]
            children:
              Head: {position: [0, 0.2, 0.3]}
              LeftShoulder: {position: [-0.15, 0, 0], children: {LeftForeleg: {position: [0, -0.3, 0]}}}
              RightShoulder: {position: [0.15, 0, 0], children: {RightForeleg: {position: [0, -0.3, 0]}}}
)";

TEST_F(CustomCharacterControllerTest, ABodyIsSpawnedFromItsTemplateOnceAndItsRagdollRegistered) {
    // Has to come before the template is loaded by this name.
    ContentFiles::provide("beast.yaml", spawnedBody);
    ragdollActivator& ragdoll = hero->addComponent<ragdollActivator>();
    manager.mainRagdollActivator = ragdoll;
    // The ragdoll is built while the template is set up.
    const Ref<SceneObject> beastTemplate = loadTemplate("beast.yaml");
    beastTemplate->getComponentInChildren<genericRagdollBuilder>(Inactive::Include)->buildRagdoll();
    // The new entry is added at the end of the list, which is why the checks read the last one.
    manager.addNewCustomCharacterControllerToSpawn(beastTemplate, "Beast");

    manager.setCustomCharacterControllerState("Beast");
    const customCharacterControllerManager::characterControllerStateInfo& entry =
        manager.characterControllerStateInfoList.back();
    // The checks below go through the spawned object, so there is no point in continuing without
    // it.
    ASSERT_TRUE(entry.customCharacterInstantiatedObject);
    const Ref<SceneObject> beast = entry.customCharacterInstantiatedObject;
    // The object is named after the template's file, the entry and the ragdoll are named Beast;
    // the switch goes by the name of the entry.
    EXPECT_EQ(beast->name(), "beast");
    // The template leaves mainAnimator unset, because it cannot know its character. It is filled
    // in when the body is spawned.
    EXPECT_EQ(entry.customCharacterController->mainAnimator, animator);
    EXPECT_EQ(animator.graph(), entry.customCharacterController->originalAnimatorController);
    EXPECT_TRUE(beast->transform().findDescendant("Fur")->object().active());
    ASSERT_EQ(ragdoll.extraRagdollsInfoList.count(), 1);
    EXPECT_EQ(ragdoll.extraRagdollsInfoList[0].Name, "Beast");
    // One part for each bone given to the builder: pelvis, chest and head make 3, and two thighs,
    // shins, shoulders and forelegs make 8 more.
    EXPECT_EQ(ragdoll.extraRagdollsInfoList[0].bodyParts.count(), 11);

    manager.disableCustomCharacterControllerState();
    EXPECT_TRUE(beast) << "a body outlives the visit";
    manager.setCustomCharacterControllerState("Beast");
    // The second visit has to reuse the same object. A new spawn would leave the first one behind
    // in the scene.
    EXPECT_EQ(manager.characterControllerStateInfoList.back().customCharacterInstantiatedObject, beast);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

using namespace engine;

TEST_F(CustomCharacterControllerTest, ABodyTakesTheFistsUnderItsOwnBoneWithItsCombatTypeAndGivesThemBack) {
    SceneObject& fist = SceneObject::create("Fist", Ref(hero->transform()));
    // An offset that is not zero, so that both the move to the bone and the way back can be seen.
    fist.transform().setLocalPosition({0.2f, 1.2f, 0.3f});
    fist.addComponent<SphereCollider>([](SphereCollider& shape) { shape.setTrigger(true); });
    fist.addComponent<hitCombat>();
    closeCombatSystem& combat = hero->addComponent<closeCombatSystem>();
    combat.addCombatPlace("RightHand", 10, Ref(fist), colliderPlace::right_arm);
    // Called after the combat place is added, so that the new fist is among the collected hit
    // triggers.
    combat.udpateHitCombatInfo();
    manager.mainCloseCombatSystem = Ref(combat);
    wolfBody.combatTypeID = 2;
    wolfBody.parentForCombatDamageTriggers = findObject("WolfBones")->transform();

    manager.setCustomCharacterControllerState("Wolf");
    EXPECT_EQ(combat.combatTypeID, 2);
    EXPECT_EQ(fist.transform().parent(), wolfBody.parentForCombatDamageTriggers);
    // Under the bone the fist loses its offset and sits exactly on it, so its hits follow the
    // wolf's animation.
    EXPECT_TRUE(isNear(fist.transform().localPosition(), Vec3::zero));

    manager.disableCustomCharacterControllerState();
    // Leaving restores the combat type, the parent and the old local position. Putting back the
    // parent alone would leave the fist at the wrong place on the character.
    EXPECT_EQ(combat.combatTypeID, 0);
    EXPECT_EQ(fist.transform().parent(), Ref(hero->transform()));
    EXPECT_TRUE(isNear(fist.transform().localPosition(), {0.2f, 1.2f, 0.3f}));
}

}  // namespace
}  // namespace Velmora
