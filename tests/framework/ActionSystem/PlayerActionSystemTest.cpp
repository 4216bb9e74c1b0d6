/*
 * Plays whole actions on a character with a body, an animator and a skeleton, and checks what it
 * holds while an action runs and gives back afterwards. The fixture supplies the animator graph, a
 * floor and a shared Recorder; the helpers wire characters and one-step actions to it, so the
 * order of its notes shows the order of the hand-over. Most tests shape the step, let the scene
 * run briefly, offer the action with setPlayerActionActive, start it with playCurrentAnimation
 * unless the step needs no button, and wait on isActionActive. Custom actions come in by name
 * instead, once an entry is added and updateActionList called. Tests that spawn a hero for each
 * case destroy it at the end of the round.
 */
#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Random.h"
#include "framework/ActionSystem/actionSystem.h"
#include "framework/ActionSystem/activateActionOnCharactersOnScene.h"
#include "framework/ActionSystem/customActionSystemTrigger.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/damageHitReactionSystem.h"
#include "framework/Health/health.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/AnimatorIK/IKFootSystem.h"
#include "framework/Player/AnimatorIK/handsOnSurfaceIKSystem.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// Locomotion for the controller (4 m/s, 180 degrees a second at full turn), and two actions: a vault that carries the
// body 2 m forward in its second, played by state name, and a roll that carries it 3 m, reached through "ActionID" 7.
// Both go back to standing at their end.
constexpr const char* graph = R"(
type: AnimatorGraph
floats: {Forward: 0, Turn: 0, Jump: 0, JumpLeg: 0, Horizontal Action: 0, Vertical Action: 0}
ints: {ActionID: 0}
bools: [OnGround, Crouch, Moving, Action Active]
clips:
  - {name: Stand, loop: true, length: 1}
  - {name: Stride, length: 1}
layers:
  - states:
      - name: Grounded
        blend: [Turn, Forward]
        motions:
          - {clip: Stand, at: [0, 0]}
          - {clip: Stand, at: [0, 1], velocity: [0, 0, 4]}
          - {clip: Stand, at: [1, 0], turn: 180}
          - {clip: Stand, at: [-1, 0], turn: -180}
      - {name: Vault, clip: Stride, velocity: [0, 0, 2]}
      - {name: Roll, clip: Stride, velocity: [0, 0, 3]}
    transitions:
      - {from: [Grounded], to: Roll, when: ActionID == 7, fade: 0.05}
      - {from: [Vault, Roll], to: Grounded, fade: 0.05}
)";

// Heroes get a layer apart from the standard one, which is the only one in the controller's mask
// and in the push's ray mask. That keeps a character's own capsule out of both.
constexpr int characterLayer = 8;

/// A camera that is always in first person.
class FirstPersonCamera : public cameraControllerManager {
public:
    bool isFirstPersonActive() override { return true; }
};

// Holds the stage that the tests share. The floor's top lies at y = 0 (centre at -0.5, height 1),
// so heroes are placed by their feet. The Rig lends each hero a camera manager and a transform to
// take directions from, and the Log collects the notes of every hero and action spawned here.
class PlayerActionSystemTest : public EngineTest {
protected:
    PlayerActionSystemTest() {
        // Provided before any hero exists, because the hero's Animator names the graph by this
        // file name.
        ContentFiles::provide("actions.yaml", graph);
        spawnFromText(R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [80, 1, 80]}}
  Rig: {cameraControllerManager: }
  Log: {Recorder: }
)");
    }

    /// A character on a real body and animator, with a skeleton whose left hand target matching can place.
    playerController& spawnHero(Vec3 at = Vec3::zero) {
        // Gravity is off and rotation frozen, so physics neither pulls this body down nor tips it
        // over. The shoulder sits at height 1 + 0.2 + 0.3 = 1.5 m, and its turn of 90 degrees
        // about z lays the arm sideways: two bones of 0.3 m put the hand 0.6 m out from the
        // shoulder, at about (-0.8, 1.5, 0) from the feet.
        const Ref<SceneObject> hero = spawnFromText(R"(
Rigidbody: {mass: 70, useGravity: false, freezeRotation: true}
CapsuleCollider: {height: 1.8, radius: 0.4}
Animator: {graph: actions.yaml}
playerInputManager: {playerControllerManager: .}
playerController: {playerInput: ., mainPlayerActionSystem: ., rayDistance: 1.1}
playerActionSystem: {actionIDAnimatorName: ActionID}
playerComponentsManager: {mainPlayerController: ., mainPlayerActionSystem: ., mainPlayerInputManager: .}
children:
  Hips:
    position: [0, 1, 0]
    children:
      Spine:
        position: [0, 0.2, 0]
        children:
          LeftUpperArm:
            position: [-0.2, 0.3, 0]
            rotation: [0, 0, 90]
            children: {LeftLowerArm: {position: [0, 0.3, 0], children: {LeftHand: {position: [0, 0.3, 0]}}}}
)");
        // The running number keeps heroes apart by name, Hero1 first. The remote event test
        // compares a recorded object name with that of its own hero.
        hero->setName(fmt::format("Hero{}", ++heroes));
        hero->setLayer(characterLayer);
        hero->transform().setPosition(at);
        playerController& controller = *hero->getComponent<playerController>();
        controller.layer = LayerMask::of(Layers::standard);
        // At this point the Rig's manager is what the scene offers. A test that wants another view
        // replaces it after the spawn, as the first-person test does.
        controller.playerCameraManager = findComponent<cameraControllerManager>();
        controller.playerCameraTransform = findObject("Rig")->transform();
        playerActionSystem& player = *hero->getComponent<playerActionSystem>();
        // The hero notes "paused" and "resumed", the action "started" and "ended", all into one
        // list, so that a single comparison shows how the two sides interleave. The callbacks
        // capture the fixture, which lives for the whole test.
        player.eventOnStartAction.subscribe(&log(), [this] { log().note("paused"); });
        player.eventOnEndAction.subscribe(&log(), [this] { log().note("resumed"); });
        return controller;
    }

    /// An action of one step that plays the state of `state` for `duration` seconds and then hands control back.
    actionSystem& spawnAction(const std::string& state, float duration) {
        // The action object stands at its authored place and has no collider: nothing offers it by
        // contact, so each test makes the offer itself.
        const Ref<SceneObject> made = spawnFromText("actionSystem: {useEventsOnStartEndAction: true}");
        actionSystem& action = *made->getComponent<actionSystem>();
        action.eventOnStartAction.subscribe(&log(), [this] { log().note("started"); });
        action.eventOnEndAction.subscribe(&log(), [this] { log().note("ended"); });
        actionInfo step;
        // Name identifies the step: getCurrentActionName reports it and interrupt lists are
        // matched against it. actionName is the animator state to play. They start out the same
        // here, but the chained tests change Name alone, to tell two steps apart that play the
        // same state.
        step.Name = state;
        step.useActionName = true;
        step.actionName = state;
        step.animationDuration = duration;
        // Makes the end of the step the end of the action. The chained tests clear it and set
        // increaseActionIndexAfterComplete, so that the end of one step leads to the next.
        step.resumePlayerAfterAction = true;
        // From here on the step is the list's own, and tests change it through actionInfoList[0].
        // A reference taken that way holds only until the list grows, since adding may move the
        // entries.
        action.actionInfoList.add(step);
        return action;
    }

    /// A camera rig with a third-person and an aiming state, handed to the character through its hub.
    static playerCamera& giveCameraRig(playerController& hero) {
        // The rig starts in "Third Person", the state that the camera test expects back after the
        // action. The mouse wheel movement is authored as on, so that its return at the end can be
        // told from a value that merely stayed off.
        const Ref<SceneObject> rig = spawnFromText(R"(
playerCamera:
  pivotCameraTransform: Pivot
  mainCamera: Lens
  currentStateName: Third Person
  moveCameraPositionWithMouseWheelActive: true
  playerCameraStates:
    - {Name: Third Person, camPositionOffset: [0.5, 0.3, -3], pivotPositionOffset: [0, 1.5, 0]}
    - {Name: Aim Right, camPositionOffset: [0.7, 0.2, -1.5], pivotPositionOffset: [0, 1.5, 0]}
children:
  Pivot:
    children:
      Lens: {Camera: {fieldOfView: 60}}
)");
        playerCamera& camera = *rig->getComponent<playerCamera>();
        // Wired in both directions: the camera gets the hero's input and controller, and the
        // hero's hub gets the camera. The tests do this before they offer an action.
        camera.playerInput = hero.getPlayerInput();
        camera.playerControllerManager = hero;
        hero.object().getComponent<playerComponentsManager>()->mainPlayerCamera = camera;
        return camera;
    }

    // A bare transform to aim at. It has no collider, so it blocks neither the body nor a ray.
    static Ref<SceneObject> marker(const char* name, Vec3 position) {
        const Ref<SceneObject> made = spawnFromText("{}");
        made->setName(name);
        made->transform().setPosition(position);
        return made;
    }

    static playerActionSystem& actions(playerController& hero) {
        return *hero.object().getComponent<playerActionSystem>();
    }
    static Ref<SceneObject> objectOf(playerController& hero) { return Ref<SceneObject>(hero.object()); }
    static Vec3 at(const playerController& hero) { return hero.transform().position(); }
    // The name has to be one of the skeleton's bones, because the result of the search is
    // dereferenced unchecked.
    static Transform& bone(playerController& hero, const char* name) { return *hero.transform().findDescendant(name); }
    Recorder& log() const { return *findObject("Log")->getComponent<Recorder>(); }

    // Counted up before use, for the names of the heroes.
    int heroes = 0;
};

// The vault of a play scene: walk onto its mark, match the hand on the ledge, carry on by root motion, hand back.
TEST_F(PlayerActionSystemTest, AVaultTakesItsPlaceMatchesTheHandAndGivesControlBack) {
    playerController& hero = spawnHero();
    actionSystem& vault = spawnAction("Vault", 1);
    const Ref<SceneObject> mark = marker("Mark", {0, 0, 1});
    const Ref<SceneObject> ledge = marker("Ledge", {-0.5f, 1.1f, 2.2f});
    actionInfo& step = vault.actionInfoList[0];
    // The character is first moved from z = 0 to the mark at z = 1, and startAction turns true
    // only when that is done. This is why the position is compared right after the wait for
    // startAction below.
    step.usePositionToAdjustPlayer = true;
    step.positionToAdjustPlayer = mark->transform();
    step.adjustPlayerPositionSpeed = 4;
    step.adjustPlayerPositionRotationDuring = true;
    step.matchTargetTransform = ledge->transform();
    step.mainAvatarTarget = BodyPart::LeftHand;
    // Position is matched in full on each axis and rotation not at all, so the test is about where
    // the hand lands, not how it is turned. Matching covers the first half of the one-second clip
    // and leaves the rest to root motion.
    step.matchTargetPositionWeightMask = Vec3::one;
    step.matchTargetRotationWeightMask = 0;
    step.matchStartValue = 0;
    step.matchEndValue = 0.5f;
    run(0.3s);

    // Leaves a stale id behind. The graph starts ActionID at 0, so without this the later check
    // for 0 would pass even if the step wrote nothing.
    actions(hero).setNewActionIDExternally(5);
    vault.setPlayerActionActive(objectOf(hero));
    EXPECT_TRUE(actions(hero).actionFound);
    EXPECT_FALSE(actions(hero).isActionActive());  // a button starts it
    // Takes the place of the button press. The hold on the character begins here, while
    // startAction, awaited next, marks the beginning of the step itself.
    actions(hero).playCurrentAnimation();
    EXPECT_TRUE(hero.isActionActive());
    EXPECT_FALSE(hero.canPlayerMove());

    ASSERT_TRUE(runUntil([&] { return actions(hero).startAction; }, 2s));
    EXPECT_TRUE(isNear(at(hero), {0, 0, 1}, 0.02f));
    EXPECT_TRUE(hero.getCharacterAnimator()->getBool("Action Active"));
    EXPECT_EQ(hero.getCharacterAnimator()->getInt("ActionID"), 0);  // a step without an id writes 0
    // Matching has to be seen to begin before its end is awaited: the second wait alone would be
    // met at once, in the time before matching starts.
    ASSERT_TRUE(runUntil([&] { return hero.getCharacterAnimator()->isMatchingTarget(); }, 0.5s));
    ASSERT_TRUE(runUntil([&] { return !hero.getCharacterAnimator()->isMatchingTarget(); }, 1s));
    // Read as soon as matching ends, because root motion then carries the hand on at 2 m/s: 0.05 s
    // later it would already be 0.1 m away, which is the whole tolerance.
    EXPECT_TRUE(isNear(bone(hero, "LeftHand").position(), ledge->transform().position(), 0.1f));

    ASSERT_TRUE(runUntil([&] { return !actions(hero).isActionActive(); }, 2s));
    // The vault began at the mark, z = 1, so being past 2 shows that the body itself travelled
    // during the step.
    EXPECT_GT(at(hero).z, 2);
    EXPECT_FALSE(hero.isActionActive());
    EXPECT_TRUE(hero.canPlayerMove());
    EXPECT_FALSE(hero.getCharacterAnimator()->getBool("Action Active"));
    // Each side's order matters to listeners: the character is paused before the action reports
    // its start, and it is resumed before the action reports its end.
    EXPECT_EQ(log().heard, (List<std::string>{"paused", "started", "resumed", "ended"}));
}

TEST_F(PlayerActionSystemTest, ARollStartsByNameInAnyCaseAndMovesTheCharacterByRootMotion) {
    playerController& hero = spawnHero();
    actionSystem& roll = spawnAction("Roll", 1);
    // Reaches the state through the graph's transition on ActionID 7 instead of by its name, which
    // is the other way a step can choose its animation.
    roll.actionInfoList[0].useActionName = false;
    roll.actionInfoList[0].useActionID = true;
    roll.actionInfoList[0].actionID = 7;
    // With no button to wait for, the call by name below is enough to start the step, and
    // isActionActive is true right after it.
    roll.actionInfoList[0].useInteractionButtonToActivateAnimation = false;
    roll.actionInfoList[0].actionUsesMovement = true;
    customActionStateInfo entry;
    entry.Name = "Roll";
    entry.categoryName = "Dodge";
    entry.mainActionSystem = roll;
    actions(hero).customActionStateCategoryInfoList.add({"Moves", {entry}});
    // Called after the entry is added and before the action is asked for by name, as in each test
    // that uses custom actions.
    actions(hero).updateActionList(true);
    run(0.3s);

    hero.activateCustomAction("rOLL");
    EXPECT_TRUE(actions(hero).isActionActive());
    // The name comes back as it was authored, not in the spelling it was asked for with.
    EXPECT_EQ(hero.getCurrentActionName(), "Roll");
    EXPECT_TRUE(hero.getCurrentActionCategoryActive());
    ASSERT_TRUE(runUntil([&] { return hero.getCharacterAnimator()->currentState().is("Roll"); }, 1s));
    ASSERT_TRUE(runUntil([&] { return !actions(hero).isActionActive(); }, 3s));
    EXPECT_GT(at(hero).z, 2);
    // The id has to be back at 0 when the roll ends. Left at 7, it would meet the condition of the
    // graph's transition from Grounded again and start a second roll.
    EXPECT_EQ(hero.getCharacterAnimator()->getInt("ActionID"), 0);
    EXPECT_TRUE(hero.canPlayerMove());
}

// The delay is waited before the step begins and counted once more in its end, as content relies on.
TEST_F(PlayerActionSystemTest, AStepEndsAfterItsDurationOverSpeedsAndTheDelayAndNeverWithTheAnimatorStopped) {
    // For the first case the duration of 2 s is divided by the step's speed of 2 and the
    // animator's 0.5, which gives 2 s again, and the delay of 0.5 s is added: 2.5 s. In the second
    // the animator's speed is 0, so the step's time does not advance.
    struct Case {
        float animatorSpeed;
        float endsAfter;  // seconds after the step began; 0 for never
    } const cases[] = {{0.5f, 2.5f}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animatorSpeed);
        // Each case has its own spot: x = 20 for a speed of 0.5 and x = 10 for 0.
        playerController& hero = spawnHero({c.animatorSpeed * 20 + 10, 0, 0});
        actionSystem& action = spawnAction("Vault", 2);
        actionInfo& step = action.actionInfoList[0];
        step.animationSpeed = 2;
        step.delayToPlayAnimation = 0.5f;
        step.ignoreAnimationTransitionCheck = true;
        step.useActionName = false;
        hero.setOverrideAnimationSpeedActiveState(true);
        hero.setAnimSpeedMultiplierValue(c.animatorSpeed);
        run(0.3s);
        action.setPlayerActionActive(objectOf(hero));
        actions(hero).playCurrentAnimation();
        ASSERT_TRUE(runUntil([&] { return actions(hero).startAction; }, 1s));
        // The clock starts when the step begins, after the delay has been waited once. The 0.5 s
        // inside the expected 2.5 s is therefore the delay's second count.
        const float began = Time::now();
        // The 4 s leave room for the 2.5 s of the first case, and for the second they stand for
        // "never".
        const bool ended = runUntil([&] { return !actions(hero).isActionActive(); }, 4s);
        if (c.endsAfter == 0) {
            EXPECT_FALSE(ended);
        } else {
            ASSERT_TRUE(ended);
            EXPECT_NEAR(Time::now() - began, c.endsAfter, 0.05f);
        }
        // In the second case the action is still playing here, so it is stopped before its
        // character is destroyed.
        actions(hero).stopAllActions();
        destroyNow(hero.object());
    }
}

TEST_F(PlayerActionSystemTest, AnOfferThatCannotInterruptWaitsForTheResumeAndTheRunningOneIsNotOfferedAgain) {
    playerController& hero = spawnHero();
    actionSystem& first = spawnAction("Vault", 0.5f);
    actionSystem& second = spawnAction("Roll", 0.5f);
    // The second action needs no button, so once its turn comes it must start by itself. It is
    // also not allowed to interrupt, as canInterruptOtherActionActive is left alone, and that is
    // what makes it wait.
    second.actionInfoList[0].useInteractionButtonToActivateAnimation = false;
    run(0.3s);
    first.setPlayerActionActive(objectOf(hero));
    actions(hero).playCurrentAnimation();
    first.setIgnorePlayerListValue(true);
    first.setPlayerActionActive(objectOf(hero));  // the running one again: nothing
    second.setPlayerActionActive(objectOf(hero));
    EXPECT_EQ(actions(hero).getCurrentActionSystem(), Ref<actionSystem>(first));
    EXPECT_TRUE(actions(hero).actionFoundWaitingResume);

    // The waiting action becomes the current one when the first, half a second long, gives control
    // back, with no further call from here.
    ASSERT_TRUE(runUntil([&] { return actions(hero).getCurrentActionSystem() == Ref<actionSystem>(second); }, 2s));
    EXPECT_TRUE(actions(hero).isActionActive());  // it plays at once, as no button starts it
    EXPECT_FALSE(actions(hero).actionFoundWaitingResume);
    // One start for each action. A third would mean that offering the running action again had
    // restarted it.
    EXPECT_EQ(log().count("started"), 2);
}

// The player's HUD and the markers on the screen go for the action and come back after it.
TEST_F(PlayerActionSystemTest, AnActionThatHidesTheHudHidesTheMarkersTooUntilItEnds) {
    playerController& hero = spawnHero();
    menuPause& pause = make<menuPause>();
    const Ref<SceneObject> markers = marker("Markers", {});
    // The parent object of the markers is what gets switched off, so its active state tells
    // whether they show.
    pause.dynamicUIElementsParent = markers;
    pause.eventToEnableOrDisableAllPlayerHUD.subscribe(&log(), [this](bool shown) { log().noteBool(shown); });
    actions(hero).pauseManager = pause;
    actionSystem& action = spawnAction("Vault", 0.3f);
    action.actionInfoList[0].disableHUDOnAction = true;
    run(0.3s);
    action.setPlayerActionActive(objectOf(hero));
    actions(hero).playCurrentAnimation();
    ASSERT_TRUE(runUntil([&] { return actions(hero).isActionActive(); }, 1s));
    EXPECT_FALSE(markers->active());
    EXPECT_TRUE(pause.ignoreChangeHUDElements) << "menus leave the hidden HUD alone meanwhile";
    ASSERT_TRUE(runUntil([&] { return !actions(hero).isActionActive(); }, 2s));
    EXPECT_TRUE(markers->active());
    EXPECT_FALSE(pause.ignoreChangeHUDElements);
    // One message each way: the HUD is told once to go and once to come back, so a listener that
    // counts or toggles stays in step.
    EXPECT_EQ(log().count("False"), 1);
    EXPECT_EQ(log().count("True"), 1);
}

// Past the last step there is no record to play: the action ends instead of reading beyond its list.
TEST_F(PlayerActionSystemTest, ChainedStepsPlayInTurnAndTheLastOneEndsTheAction) {
    playerController& hero = spawnHero();
    actionSystem& action = spawnAction("Vault", 0.3f);
    actionInfo& first = action.actionInfoList[0];
    // The step neither hands control back nor stops the chain: its end moves the index on. The
    // copy below inherits both settings, so after the second step the index would point past the
    // list, which is the case under test.
    first.resumePlayerAfterAction = false;
    first.increaseActionIndexAfterComplete = true;
    first.ignoreAnimationTransitionCheck = true;
    actionInfo second = first;
    // Only the label changes. The copy still plays the state "Vault", and the name is how the wait
    // below recognises the second step.
    second.Name = "Roll";
    action.actionInfoList.add(second);
    run(0.3s);
    action.setPlayerActionActive(objectOf(hero));
    actions(hero).playCurrentAnimation();
    ASSERT_TRUE(runUntil([&] { return actions(hero).getCurrentActionName() == "Roll"; }, 2s));
    EXPECT_TRUE(actions(hero).isActionActive());
    ASSERT_TRUE(runUntil([&] { return !actions(hero).isActionActive(); }, 2s));
    EXPECT_FALSE(hero.isActionActive());
    EXPECT_TRUE(hero.canPlayerMove());
    EXPECT_EQ(log().count("resumed"), 1);
    EXPECT_EQ(log().count("paused"), 2);  // once for each step
}

TEST_F(PlayerActionSystemTest, TimedEventsFireAtTheirDelaysFromTheStepOrFromEachOther) {
    // Three events with a delay of 1 s each. Accumulative delays count from the event before, so
    // they fire at 1, 2 and 3 s; otherwise each counts from the beginning of the step and all
    // three fire at 1 s.
    struct Case {
        bool accumulative;
        List<float> firedAt;
    } const cases[] = {{true, {1, 2, 3}}, {false, {1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accumulative);
        playerController& hero = spawnHero({c.accumulative ? 10.0f : 20.0f, 0, 0});
        actionSystem& action = spawnAction("Vault", 5);
        actionInfo& step = action.actionInfoList[0];
        step.useEventInfoList = true;
        step.useAccumulativeDelay = c.accumulative;
        step.ignoreAnimationTransitionCheck = true;
        List<float> fired;
        for (int index = 0; index < 3; ++index) {
            eventInfo entry;
            entry.delayToActivate = 1;
            step.eventInfoList.add(entry);
        }
        run(0.3s);
        action.setPlayerActionActive(objectOf(hero));
        actions(hero).playCurrentAnimation();
        ASSERT_TRUE(runUntil([&] { return actions(hero).startAction; }, 1s));
        const float began = Time::now();
        // Subscribed once the step has begun, because the listeners measure from `began`; the
        // first event is still a second away. They hold references to locals of this round, so the
        // run below lasts past the last event, at 3 s, before the round ends.
        for (int index = 0; index < 3; ++index)
            action.actionInfoList[0].eventInfoList[index].eventToUse.subscribe(&log(),
                                                                               [&] { fired.add(Time::now() - began); });
        run(3.2s);
        ASSERT_EQ(fired.count(), 3);
        for (int index = 0; index < 3; ++index) EXPECT_NEAR(fired[index], c.firedAt[index], 0.05f);
        actions(hero).stopAllActions();
        destroyNow(hero.object());
    }
}

TEST_F(PlayerActionSystemTest, ATimedEventWhoseListenerAddsToItsListStillFiresItsRemoteEventAndSendsThePlayer) {
    // Both ways of counting the delays are tried, as each has to cope with a list that changes
    // under it.
    for (const bool accumulative : {true, false}) {
        SCOPED_TRACE(accumulative);
        playerController& hero = spawnHero({accumulative ? 10.0f : 20.0f, 0, 0});
        remoteEventSystem& remote = hero.object().addComponent<remoteEventSystem>();
        remote.eventInfoList.add({});
        remote.eventInfoList[0].Name = "Kick";
        remote.eventInfoList[0].eventToActive.subscribe(&log(), [this] { log().note("remote Kick"); });
        actions(hero).mainRemoteEventSystem = Ref(remote);

        actionSystem& action = spawnAction("Vault", 5);
        actionInfo& step = action.actionInfoList[0];
        step.useEventInfoList = true;
        step.useAccumulativeDelay = accumulative;
        step.ignoreAnimationTransitionCheck = true;
        eventInfo kick;
        kick.delayToActivate = 0.5f;
        kick.useRemoteEvent = true;
        kick.remoteEventName = "Kick";
        kick.sendCurrentPlayerOnEvent = true;
        step.eventInfoList.add(kick);
        run(0.3s);
        action.setPlayerActionActive(objectOf(hero));
        actions(hero).playCurrentAnimation();
        ASSERT_TRUE(runUntil([&] { return actions(hero).startAction; }, 1s));

        // The listener grows the list well past its room, so that its entries move while the first one fires.
        List<eventInfo>& events = action.actionInfoList[0].eventInfoList;
        // The listener refers to the list, which stays where it is, and not to an entry, which
        // moves when the list grows. The code that fires the event is under the same rule: the
        // remote event and the sending of the player come after this call, so they must not rely
        // on a reference to the entry taken before it.
        events[0].eventToUse.subscribe(&log(), [&events] {
            eventInfo later;
            // Far beyond the end of the test, so that the added entries do not fire and the notes
            // come from the first one alone.
            later.delayToActivate = 100;
            for (int added = 0; added < 64; ++added) events.add(later);
        });
        events[0].eventToSendCurrentPlayer.subscribe(&log(), &Recorder::noteObject);
        // Drops the "paused" and "started" of the beginning, which leaves just the notes of the
        // timed event to compare.
        log().heard.clear();
        // Long enough for the event at 0.5 s. The list then holds the first entry and the 64 added
        // ones, and the remote event is noted before the player is sent.
        run(0.7s);
        EXPECT_EQ(events.count(), 65);
        EXPECT_EQ(log().heard, (List<std::string>{"remote Kick", hero.object().name()}));
        actions(hero).stopAllActions();
        destroyNow(hero.object());
    }
}

TEST_F(PlayerActionSystemTest, AnActionRefusesACharacterTooFarOrFacingAwayButMayBeFacedFromBehind) {
    // The limits are 1 m and 30 degrees, and the opposite facing counts too. A yaw of 170 is 10
    // degrees off the opposite direction and passes; 90 is 90 degrees off both ways and fails; the
    // last case faces the right way but stands 3 m off.
    struct Case {
        Vec3 position;
        float yaw;
        bool plays;
    } const cases[] = {{{0, 0, 0}, 0, true}, {{0, 0, 0}, 170, true}, {{0, 0, 0}, 90, false}, {{0, 0, 3}, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        playerController& hero = spawnHero(c.position);
        hero.transform().setEulerAngles({0, c.yaw, 0});
        actionSystem& action = spawnAction("Vault", 0.2f);
        action.transform().setPosition(Vec3::zero);
        action.useMinDistanceToActivateAction = true;
        action.minDistanceToActivateAction = 1;
        action.useMinAngleToActivateAction = true;
        action.minAngleToActivateAction = 30;
        action.checkOppositeAngle = true;
        run(0.2s);
        action.setPlayerActionActive(objectOf(hero));
        actions(hero).playCurrentAnimation();
        EXPECT_EQ(actions(hero).isActionActive(), c.plays);
        // Lets the action of 0.2 s run out. Hero and action are then both destroyed, so the next
        // case finds no earlier action at the origin.
        run(0.6s);
        destroyNow(hero.object());
        destroyNow(action.object());
    }
}

TEST_F(PlayerActionSystemTest, OfferingTracksTheCharactersInsideAndTheStepIndexStaysInItsList) {
    playerController& one = spawnHero();
    playerController& two = spawnHero({5, 0, 0});
    actionSystem& action = spawnAction("Vault", 0.2f);
    action.useEventsOnPlayerInsideOutside = true;
    action.eventOnPlayerInside.subscribe(&log(), [&] { log().note("inside"); });
    action.eventOnPlayerOutside.subscribe(&log(), [&] { log().note("outside"); });
    // Only the first character in and the last one out are announced. The repeated offer of the
    // same character and the arrival of the second add nothing, and when the first leaves, the
    // second still keeps the action occupied.
    action.setPlayerActionActive(objectOf(one));
    action.setPlayerActionActive(objectOf(one));
    action.setPlayerActionActive(objectOf(two));
    action.setPlayerActionDeactivate(objectOf(one));
    EXPECT_EQ(log().heard, (List<std::string>{"inside"}));
    action.setPlayerActionDeactivate(objectOf(two));
    EXPECT_EQ(log().heard, (List<std::string>{"inside", "outside"}));
    EXPECT_FALSE(actions(one).actionFound);

    // With a single step in the list, the index can be nothing but 0: moving on past the end
    // leaves it there, and a negative value is brought up to it.
    action.increaseCurrentActionInfoIndex();
    EXPECT_EQ(action.getCurrentActionInfoIndex(), 0);
    action.setCurrentActionInfoIndex(-3);
    EXPECT_EQ(action.getCurrentActionInfoIndex(), 0);
}

TEST_F(PlayerActionSystemTest, CustomActionsFollowTheirProbabilityCategoryIdOrderAndAirVariant) {
    playerController& hero = spawnHero();
    playerActionSystem& player = actions(hero);
    actionSystem& a = spawnAction("Vault", 0.1f);
    actionSystem& b = spawnAction("Roll", 0.1f);
    actionSystem& c = spawnAction("Vault", 0.1f);
    // These actions start without a button and without asking for ground under the character. The
    // air variant at the end of the test needs the latter, since the hero then counts as airborne.
    for (actionSystem* action : {&a, &b, &c}) {
        action->actionInfoList[0].useInteractionButtonToActivateAnimation = false;
        action->actionInfoList[0].checkIfPlayerOnGround = false;
        action->actionInfoList[0].ignoreAnimationTransitionCheck = true;
    }
    customActionStateInfo ordered;
    ordered.Name = "Combo";  // only a list to choose from, no main action
    ordered.useRandomActionSystemList = true;
    // Goes through the list in order instead of drawing from it, and begins again after the last:
    // four rounds over three actions give a, b, c, a.
    ordered.followActionsOrder = true;
    ordered.randomActionSystemList = {a, b, c};
    customActionStateInfo chance;
    chance.Name = "Chance";
    // The entry has a category of its own. While it plays, getCurrentActionCategoryActive reports
    // this one and not "All", the group in which the entry is stored.
    chance.categoryName = "Luck";
    chance.mainActionSystem = a;
    chance.useProbabilityToActivateAction = true;
    customActionStateInfo air;
    air.Name = "Jump";
    air.mainActionSystem = a;
    air.useActionOnAir = true;
    air.mainActionSystemOnAir = b;
    player.customActionStateCategoryInfoList.add({"All", {ordered, chance, air}});
    player.updateActionList(true);
    run(0.3s);

    List<Ref<actionSystem>> played;
    for (int round = 0; round < 4; ++round) {
        player.activateCustomAction("Combo");
        played.add(player.getCurrentActionSystem());
        // Each round waits for its action to end, so that the next call does not meet a running
        // one.
        ASSERT_TRUE(runUntil([&] { return !player.isActionActive(); }, 1s));
    }
    EXPECT_EQ(played, (List<Ref<actionSystem>>{a, b, c, a}));

    // Probability 0 starts only on a draw of 0, and a failed draw leaves the running category alone.
    Random::seed(7);
    // The fixed seed makes the 300 draws the same on every run. The bounds below ask that a start
    // at probability 0 be possible but rare: from 1 to 11 times.
    int starts = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        player.activateCustomAction("Chance");
        if (player.isActionActive()) {
            ++starts;
            EXPECT_EQ(player.getCurrentActionCategoryActive(), "Luck");
            ASSERT_TRUE(runUntil([&] { return !player.isActionActive(); }, 1s));
        } else {
            // The category is empty between actions, and a call that loses its draw must leave it
            // so, or the character would report a category with nothing playing.
            EXPECT_EQ(player.getCurrentActionCategoryActive(), "");
        }
    }
    EXPECT_GT(starts, 0);
    EXPECT_LT(starts, 12);
    // The lookup takes any case, and its result has to exist, as it is dereferenced at once. With
    // a probability of 1 a single call is expected to start the action.
    player.getCustomActionByName("chance")->probablityToActivateAction = 1;
    player.activateCustomAction("Chance");
    EXPECT_TRUE(player.isActionActive());
    ASSERT_TRUE(runUntil([&] { return !player.isActionActive(); }, 1s));

    // In a movement context without a variant of its own, an action is refused.
    player.setCurrentCustomActionCategoryID(3);
    player.activateCustomAction("Jump");
    EXPECT_FALSE(player.isActionActive());
    // Back to the context in which the entry may play, so that the last part tests the air variant
    // and nothing else.
    player.setCurrentCustomActionCategoryID(0);

    hero.setPlayerOnGroundState(false);
    // The hero still stands on the floor, so the ground check is held; it could otherwise put the
    // grounded state back.
    hero.setCheckOnGroungPausedState(true);
    player.activateCustomAction("Jump");
    EXPECT_EQ(player.getCurrentActionSystem(), Ref<actionSystem>(b));
    player.stopAllActions();
}

TEST_F(PlayerActionSystemTest, ATriggerStartsTheNamedActionOnlyForACharacterFacingItsWay) {
    // The trigger allows 30 degrees either way along its facing or against it. A yaw of 170 is 10
    // degrees off the opposite direction, while 90 lies 90 degrees from both.
    struct Case {
        float yaw;
        bool plays;
    } const cases[] = {{170, true}, {90, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        playerController& hero = spawnHero({c.yaw / 10, 0, 0});
        hero.transform().setEulerAngles({0, c.yaw, 0});
        actionSystem& roll = spawnAction("Roll", 0.2f);
        roll.actionInfoList[0].useInteractionButtonToActivateAnimation = false;
        customActionStateInfo entry;
        entry.Name = "Roll";
        entry.mainActionSystem = roll;
        actions(hero).customActionStateCategoryInfoList.add({"Moves", {entry}});
        actions(hero).updateActionList(true);
        const Ref<SceneObject> zone = spawnFromText(R"(
customActionSystemTrigger:
  activateActionOnEnter: true
  actionToActivateName: roll
  useMinAngleToActivateAction: true
  minAngleToActivateAction: 30
  checkOppositeAngle: true
)");
        run(0.3s);
        // The zone has no collider, so the entering is reported by hand. The trigger asks for
        // "roll" while the entry is called "Roll": names match in any case here too.
        zone->getComponent<customActionSystemTrigger>()->setPlayerOnEnter(objectOf(hero));
        EXPECT_EQ(actions(hero).isActionActive(), c.plays);
        run(0.6s);
        destroyNow(hero.object());
        destroyNow(zone);
    }
}

TEST_F(PlayerActionSystemTest, ActivatingOnAllCharactersReachesThoseWithinTheDistanceIncludedItsEdge) {
    // The distance is measured from `near`, which is at 0 m itself. The second stands exactly on
    // the limit of 4 m and still counts, and the third is half a metre beyond it.
    playerController& near = spawnHero({0, 0, 0});
    playerController& edge = spawnHero({4, 0, 0});
    playerController& far = spawnHero({-4.5f, 0, 0});
    // Every hero gets its own action and its own entry under the shared name, since the call
    // reaches each character by that name.
    for (playerController* hero : {&near, &edge, &far}) {
        actionSystem& roll = spawnAction("Roll", 0.2f);
        roll.actionInfoList[0].useInteractionButtonToActivateAnimation = false;
        customActionStateInfo entry;
        entry.Name = "Cheer";
        entry.mainActionSystem = roll;
        actions(*hero).customActionStateCategoryInfoList.add({"Moves", {entry}});
        actions(*hero).updateActionList(true);
    }
    const Ref<SceneObject> caller = spawnFromText(R"(
activateActionOnCharactersOnScene:
  characterActionInfoList: [{Name: Cheer, activateAction: true, useMaxDistance: true, maxDistance: 4}]
)");
    auto& everyone = *caller->getComponent<activateActionOnCharactersOnScene>();
    everyone.playerTransform = near.transform();
    run(0.3s);
    everyone.activateActionOnCharacters("Cheer");
    EXPECT_TRUE(actions(near).isActionActive());
    EXPECT_TRUE(actions(edge).isActionActive());
    EXPECT_FALSE(actions(far).isActionActive());
}

// The push stops 0.6 m short of what its ray hits, here a wall 2.6 m ahead of the ray's start.
TEST_F(PlayerActionSystemTest, APushAlongADirectionStopsShortOfTheWallAndAWalkWithoutATargetStartsAtOnce) {
    playerController& hero = spawnHero();
    // The wall's face is at 3.1 - 0.5 = 2.6 m, so the push should end at 2.6 - 0.6 = 2 m. The ray
    // reaches 10 m, so it is the hit and not the ray's length that sets the end.
    spawnFromText("{position: [0, 1, 3.1], BoxCollider: {size: [4, 2, 1]}}");
    actionSystem& action = spawnAction("Vault", 2);
    actionInfo& step = action.actionInfoList[0];
    step.useActionName = false;
    step.movePlayerOnDirection = true;
    step.movePlayerDirection = Vec3::forward;
    step.movePlayerOnDirectionRaycastDistance = 10;
    step.movePlayerOnDirectionSpeed = 4;
    // The wall is on the standard layer and the hero is not, so the ray passes the character's own
    // capsule and finds the wall.
    step.movePlayerOnDirectionLayermask = LayerMask::of(Layers::standard);
    step.usePlayerWalkTarget = true;  // with no target to walk to
    run(0.3s);
    action.setPlayerActionActive(objectOf(hero));
    actions(hero).playCurrentAnimation();
    EXPECT_TRUE(actions(hero).isActionActive());
    // The push has to be seen running before its end is awaited, because the flag is also false
    // before it starts.
    ASSERT_TRUE(runUntil([&] { return actions(hero).movePlayerOnDirectionActive; }, 1s));
    ASSERT_TRUE(runUntil([&] { return !actions(hero).movePlayerOnDirectionActive; }, 2s));
    EXPECT_NEAR(at(hero).z, 2, 0.05f);
}

// A name that no entry has used to play the entry chosen before it; now it does nothing.
TEST_F(PlayerActionSystemTest, AnUnknownNameOnAllCharactersDoesNothing) {
    playerController& hero = spawnHero();
    actionSystem& roll = spawnAction("Roll", 0.2f);
    roll.actionInfoList[0].useInteractionButtonToActivateAnimation = false;
    customActionStateInfo entry;
    entry.Name = "Cheer";
    entry.mainActionSystem = roll;
    actions(hero).customActionStateCategoryInfoList.add({"Moves", {entry}});
    actions(hero).updateActionList(true);
    const Ref<SceneObject> caller = spawnFromText(R"(
activateActionOnCharactersOnScene:
  characterActionInfoList: [{Name: Cheer, activateAction: true}, {Name: Wave}]
)");
    auto& everyone = *caller->getComponent<activateActionOnCharactersOnScene>();
    run(0.3s);
    // The index keeps its initial 0, which is also where "Cheer" sits. That the hero stays idle
    // shows that the entry at this index was not played in place of the unknown one.
    everyone.activateActionOnCharacters("Unknown");
    EXPECT_EQ(everyone.currentCharacterActionInfoIndex, 0);
    EXPECT_FALSE(actions(hero).isActionActive());
    // "Wave" is found, so the index moves to it, but the entry does not ask for activation and
    // nothing starts. "Cheer" afterwards shows that the same hero could have played all along.
    everyone.activateActionOnCharacters("Wave");
    EXPECT_EQ(everyone.currentCharacterActionInfoIndex, 1);
    EXPECT_FALSE(actions(hero).isActionActive());
    everyone.activateActionOnCharacters("Cheer");
    EXPECT_TRUE(actions(hero).isActionActive());
}

TEST_F(PlayerActionSystemTest, ACharacterThatDiesDuringAnActionStaysStillAndDropsTheActionWaitingForIt) {
    playerController& hero = spawnHero();
    actionSystem& first = spawnAction("Vault", 5);
    actionSystem& second = spawnAction("Roll", 0.5f);
    second.actionInfoList[0].useInteractionButtonToActivateAnimation = false;
    run(0.3s);
    first.setPlayerActionActive(objectOf(hero));
    actions(hero).playCurrentAnimation();
    second.setPlayerActionActive(objectOf(hero));
    ASSERT_TRUE(actions(hero).actionFoundWaitingResume);
    // Set by hand, as this hero has no health component. The stop below reads it and takes a
    // different course: the waiting action is dropped instead of offered, the stopped one stays
    // current, and the character gets no movement back although no action is active any more.
    hero.isDead = true;
    actions(hero).stopAllActions();
    EXPECT_FALSE(actions(hero).isActionActive());
    EXPECT_FALSE(actions(hero).actionFoundWaitingResume);
    EXPECT_EQ(actions(hero).getCurrentActionSystem(), Ref<actionSystem>(first));
    EXPECT_FALSE(hero.canPlayerMove());
    EXPECT_FALSE(hero.isActionActive());
}

// Stopping an action gives way to the one that waited for it, which plays to its own end.
TEST_F(PlayerActionSystemTest, StoppingAnActionLetsTheWaitingOnePlayToItsEnd) {
    playerController& hero = spawnHero();
    actionSystem& first = spawnAction("Vault", 5);
    actionSystem& second = spawnAction("Roll", 0.5f);
    second.actionInfoList[0].useInteractionButtonToActivateAnimation = false;
    // Clears the current action when the step ends, which is why getCurrentActionSystem is empty
    // at the end of the test.
    second.actionInfoList[0].removeActionOnEnd = true;
    run(0.3s);
    first.setPlayerActionActive(objectOf(hero));
    actions(hero).playCurrentAnimation();
    second.setPlayerActionActive(objectOf(hero));
    run(0.2s);
    // The first action would have lasted 5 s. Stopping it hands the character to the waiting one,
    // which starts within this very call because it needs no button.
    actions(hero).stopAllActions();
    EXPECT_EQ(actions(hero).getCurrentActionSystem(), Ref<actionSystem>(second));
    EXPECT_TRUE(actions(hero).isActionActive());
    ASSERT_TRUE(runUntil([&] { return !actions(hero).isActionActive(); }, 2s));
    EXPECT_FALSE(actions(hero).getCurrentActionSystem());  // removed at its end
    EXPECT_TRUE(hero.canPlayerMove());
}

// In first person an action is refused unless it may play there; then it keeps the view and its own duration.
TEST_F(PlayerActionSystemTest, InFirstPersonAnActionPlaysOnlyWhereAllowedAndTimesItselfFromThePhysicsStep) {
    playerController& hero = spawnHero();
    const Ref<cameraControllerManager> camera = hero.object().addComponent<FirstPersonCamera>();
    // Both the controller and the action system hold a reference to the camera manager. They are
    // pointed at the same one, so that they agree on the view.
    hero.playerCameraManager = camera;
    actions(hero).mainCameraControllerManager = camera;
    actionSystem& action = spawnAction("Vault", 3);
    // Takes the place of the 3 s given to spawnAction while the view is in first person, so an end
    // after half a second shows which of the two was used.
    action.actionInfoList[0].actionDurationOnFirstPerson = 0.5f;
    action.actionInfoList[0].ignoreAnimationTransitionCheck = true;
    run(0.3s);
    action.setPlayerActionActive(objectOf(hero));
    actions(hero).playCurrentAnimation();
    EXPECT_FALSE(actions(hero).isActionActive());

    // The refused offer is still there, so the same press plays it once the action allows first
    // person and no longer asks for the change to third person.
    action.actionsCanBeUsedOnFirstPerson = action.ignoreChangeToThirdPerson = true;
    actions(hero).playCurrentAnimation();
    EXPECT_TRUE(actions(hero).actionActivatedOnFirstPerson);
    ASSERT_TRUE(runUntil([&] { return actions(hero).startAction; }, 1s));
    const float began = Time::now();
    ASSERT_TRUE(runUntil([&] { return !actions(hero).isActionActive(); }, 2s));
    EXPECT_NEAR(Time::now() - began, 0.5f, 0.05f);
}

// The controller turns the character by the override turn amount until it faces within the step's angle.
TEST_F(PlayerActionSystemTest, TheCharacterTurnsToTheStepsFacingBeforeItBeginsAndAFacingAlreadyReachedEndsAtOnce) {
    // A facing 90 degrees away has to be turned to. One of 3 degrees already lies within the
    // step's minRotationAngle, so there is nothing to turn.
    struct Case {
        float targetYaw;
        bool turns;
    } const cases[] = {{90, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetYaw);
        playerController& hero = spawnHero({c.targetYaw / 10, 0, 0});
        actionSystem& action = spawnAction("Vault", 0.5f);
        const Ref<SceneObject> facing = marker("Facing", Vec3::zero);
        facing->transform().setEulerAngles({0, c.targetYaw, 0});
        actionInfo& step = action.actionInfoList[0];
        step.setPlayerFacingDirection = true;
        step.playerFacingDirectionTransform = facing->transform();
        step.ignoreAnimationTransitionCheck = true;
        run(0.3s);
        action.setPlayerActionActive(objectOf(hero));
        actions(hero).playCurrentAnimation();
        // Two frames are enough for a needed turn to be under way and for a needless one to have
        // ended.
        runFrames(2);
        EXPECT_EQ(actions(hero).isRotatingTowardFacingDirection(), c.turns);
        ASSERT_TRUE(runUntil([&] { return actions(hero).startAction; }, 3s));
        // The turn may stop anywhere inside the step's angle, so the limit is that angle and one
        // degree more for the last step of the turn.
        EXPECT_LE(std::abs(signedAngle(hero.transform().forward(), facing->transform().forward(), Vec3::up)),
                  step.minRotationAngle + 1);
        EXPECT_FALSE(actions(hero).isRotatingTowardFacingDirection());
        ASSERT_TRUE(runUntil([&] { return !actions(hero).isActionActive(); }, 2s));
        destroyNow(hero.object());
    }
}

// The offered action interrupts by the running action's category when it tests categories, by the running step's
// name otherwise, and never by the one list when it tests the other.
TEST_F(PlayerActionSystemTest, AnActionInterruptsByCategoryOrByStepNameButNotByTheListItDoesNotTest) {
    // The running action has the category "Climb" and the step name "Vault". The second case tests
    // categories and lists "Swim", so it must wait even though "Vault" is in its other list; the
    // fourth tests names and lists "Roll", so its matching "Climb" does not help either.
    struct Case {
        bool byCategory;
        List<std::string> categories;
        List<std::string> names;
        bool takesOver;
    } const cases[] = {{true, {"Climb"}, {}, true},
                       {true, {"Swim"}, {"Vault"}, false},
                       {false, {}, {"Vault"}, true},
                       {false, {"Climb"}, {"Roll"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.takesOver);
        playerController& hero = spawnHero({c.takesOver ? 10.0f : 20.0f, 0, c.names.count() * 5.0f});
        actionSystem& running = spawnAction("Vault", 5);
        running.categoryName = "Climb";
        actionSystem& offered = spawnAction("Roll", 0.5f);
        offered.canInterruptOtherActionActive = true;
        offered.useCategoryToCheckInterrupt = c.byCategory;
        offered.actionCategoryListToInterrupt = c.categories;
        offered.actionListToInterrupt = c.names;
        offered.eventOnInterrupOtherActionActive.subscribe(&log(), [this] { log().note("interrupts"); });
        run(0.3s);
        running.setPlayerActionActive(objectOf(hero));
        actions(hero).playCurrentAnimation();
        offered.setPlayerActionActive(objectOf(hero));
        EXPECT_EQ(actions(hero).getCurrentActionSystem() == Ref<actionSystem>(offered), c.takesOver);
        // An offer that does not take over is not lost: it is kept for the resume.
        EXPECT_EQ(actions(hero).actionFoundWaitingResume, !c.takesOver);
        EXPECT_EQ(log().count("interrupts"), c.takesOver ? 1 : 0);
        // Where the offered action was waiting, the stop makes it current, but it needs a button
        // and so stays idle while the hero is destroyed.
        actions(hero).stopAllActions();
        destroyNow(hero.object());
        log().heard.clear();
    }
}

// The resume offers the action that waited, which becomes the current one; the stop events are still the stopped
// step's own.
TEST_F(PlayerActionSystemTest, StoppingFiresTheStoppedStepsEventsAndNotThoseOfTheActionWaitingForIt) {
    playerController& hero = spawnHero();
    actionSystem& first = spawnAction("Vault", 5);
    actionSystem& second = spawnAction("Roll", 0.5f);  // waits for a button once offered
    for (actionSystem* action : {&first, &second}) {
        actionInfo& step = action->actionInfoList[0];
        step.useEventIfActionStopped = true;
        // Both steps report their stop, each under its own name. The name is copied into the
        // listener, so the note does not depend on the step staying where it is in the list.
        step.eventIfActionStopped.subscribe(&log(), [this, name = step.Name] { log().note(name + " stopped"); });
    }
    // Two timed events that are still to come when the action stops; only the one that asks is called then, with the
    // listeners that code added to it.
    actionInfo& vault = first.actionInfoList[0];
    vault.useEventInfoList = true;
    for (const bool onStop : {true, false}) {
        eventInfo entry;
        // Long after the stop, so if either event is heard it is because of the stop and not
        // because its time came.
        entry.delayToActivate = 100;
        entry.callThisEventIfActionStopped = onStop;
        vault.eventInfoList.add(entry);
    }
    // Subscribed on the entries in the list, after both have been added: the local entry is gone
    // by then, and a further add could move the ones in the list.
    vault.eventInfoList[0].eventToUse.subscribe(&log(), [this] { log().note("called on the stop"); });
    vault.eventInfoList[1].eventToUse.subscribe(&log(), [this] { log().note("called though it did not ask"); });
    run(0.3s);
    first.setPlayerActionActive(objectOf(hero));
    actions(hero).playCurrentAnimation();
    second.setPlayerActionActive(objectOf(hero));
    ASSERT_TRUE(actions(hero).actionFoundWaitingResume);
    actions(hero).stopAllActions();
    EXPECT_EQ(actions(hero).getCurrentActionSystem(), Ref<actionSystem>(second));
    EXPECT_EQ(log().count("Vault stopped"), 1);
    EXPECT_EQ(log().count("Roll stopped"), 0);
    EXPECT_EQ(log().count("called on the stop"), 1);
    EXPECT_EQ(log().count("called though it did not ask"), 0);
}

// The reactions are paused by the first step of a chain and given back at its end, whatever the last step says.
TEST_F(PlayerActionSystemTest, TheHitReactionsThatAChainPausedAtItsStartComeBackAtItsEnd) {
    playerController& hero = spawnHero();
    damageHitReactionSystem& reactions = hero.object().addComponent<damageHitReactionSystem>();
    health& life = hero.object().addComponent<health>([&](health& made) {
        made.healthAmount = 100;
        made.mainDamageHitReactionSystem = reactions;
    });
    // Completes the way from the character to its reactions: the hub knows the health, and the
    // health knows the reaction system.
    hero.object().getComponent<playerComponentsManager>()->mainHealth = life;
    actionSystem& action = spawnAction("Vault", 0.3f);
    actionInfo& first = action.actionInfoList[0];
    first.resumePlayerAfterAction = false;
    first.increaseActionIndexAfterComplete = true;
    first.ignoreAnimationTransitionCheck = true;
    actionInfo second = first;
    second.Name = "Roll";
    // Set after the copy was taken, so the second step does not ask for the pause, and before the
    // add, which may move the entries and leave `first` pointing nowhere. The pause must therefore
    // outlast the step that asked for it.
    first.disableDamageReactionDuringAction = true;
    action.actionInfoList.add(second);
    run(0.3s);
    action.setPlayerActionActive(objectOf(hero));
    actions(hero).playCurrentAnimation();
    EXPECT_TRUE(reactions.damageReactionPaused);
    ASSERT_TRUE(runUntil([&] { return actions(hero).getCurrentActionName() == "Roll"; }, 2s));
    EXPECT_TRUE(reactions.damageReactionPaused);
    ASSERT_TRUE(runUntil([&] { return !actions(hero).isActionActive(); }, 2s));
    EXPECT_FALSE(reactions.damageReactionPaused);
}

// A custom action without an action system used to play whatever action the character had been offered.
TEST_F(PlayerActionSystemTest, ACustomActionWithNoActionSystemPlaysNotTheActionOfferedByAnother) {
    playerController& hero = spawnHero();
    actionSystem& ledge = spawnAction("Vault", 0.5f);
    customActionStateInfo empty;
    // The entry has a name and nothing to play. The ledge's offer is present at the same time, so
    // playing simply what is current would start the wrong action.
    empty.Name = "Wave";
    actions(hero).customActionStateCategoryInfoList.add({"Moves", {empty}});
    actions(hero).updateActionList(true);
    run(0.3s);
    ledge.setPlayerActionActive(objectOf(hero));
    ASSERT_TRUE(actions(hero).actionFound);
    hero.activateCustomAction("Wave");
    EXPECT_FALSE(actions(hero).isActionActive());
    actions(hero).playCurrentAnimation();  // the ledge's own button still plays it
    EXPECT_TRUE(actions(hero).isActionActive());
}

// Stopping everything, as a death does, also ends a custom action that its own name can no longer stop.
TEST_F(PlayerActionSystemTest, StoppingEverythingEndsACustomActionDisabledWhileItPlays) {
    playerController& hero = spawnHero();
    actionSystem& roll = spawnAction("Roll", 5);
    customActionStateInfo entry;
    entry.Name = "Roll";
    entry.mainActionSystem = roll;
    actions(hero).customActionStateCategoryInfoList.add({"Moves", {entry}});
    actions(hero).updateActionList(true);
    run(0.3s);
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // Switched on at the start of each round, because the entry must be enabled to be started
        // by name.
        actions(hero).enableOrDisableCustomActionByName("Roll", true);
        hero.activateCustomAction("Roll");
        ASSERT_TRUE(actions(hero).isActionActive());
        // In the second round the entry is disabled in mid-play, so the stop cannot rely on
        // finding it by name. The first round is the same without that and must give the same
        // result.
        actions(hero).enableOrDisableCustomActionByName("Roll", enabled);
        actions(hero).stopAllActions();
        EXPECT_FALSE(actions(hero).isActionActive());
        EXPECT_FALSE(hero.isActionActive());
        EXPECT_TRUE(hero.canPlayerMove());
        EXPECT_EQ(log().count("resumed"), 1);  // once, by whichever way
        log().heard.clear();
        run(0.2s);
    }
}

// An offer that starts once the character moves waits quietly; the others are reported as detected at once.
TEST_F(PlayerActionSystemTest, AnOfferIsReportedAsDetectedUnlessItsStartWaitsForItsCondition) {
    // The offer that does not wait starts within the call that makes it. The other starts during a
    // later step, so right after the offer it is neither reported nor active.
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits);
        playerController& hero = spawnHero({waits ? 10.0f : 20.0f, 0, 0});
        actions(hero).useEventOnActionDetected = true;
        actions(hero).eventOnActionDetected.subscribe(&log(), [this] { log().note("detected"); });
        actionSystem& action = spawnAction("Vault", 0.3f);
        action.actionInfoList[0].useInteractionButtonToActivateAnimation = false;
        action.actionInfoList[0].checkConditionsToStartActionOnUpdate = waits;
        run(0.3s);
        action.setPlayerActionActive(objectOf(hero));
        EXPECT_EQ(log().count("detected"), waits ? 0 : 1);
        EXPECT_EQ(actions(hero).isActionActive(), !waits);
        run(0.1s);
        EXPECT_TRUE(actions(hero).isActionActive());  // without playerMovingToStartAction it starts on the step
        actions(hero).stopAllActions();
        destroyNow(hero.object());
        log().heard.clear();
    }
}

// What a step holds of the camera, the head and the IK while it plays, and how all of it comes back: the camera state
// the action changed goes back to the one before it.
TEST_F(PlayerActionSystemTest, AnActionHoldsTheCameraHeadAndLimbsAsItsStepAsksAndGivesThemBack) {
    playerController& hero = spawnHero();
    playerCamera& camera = giveCameraRig(hero);
    // Switched off: only what the action writes into them is looked at here.
    const Ref<SceneObject> body = spawnFromText("{}");
    headTrack& head = body->addComponent<headTrack>();
    IKFootSystem& feet = body->addComponent<IKFootSystem>();
    handsOnSurfaceIKSystem& hands = body->addComponent<handsOnSurfaceIKSystem>();
    headBob& bob = body->addComponent<headBob>([](headBob& made) { made.headBobEnabled = true; });
    // Disabled before the scene runs on, so that their own updates do not write over the values
    // compared below.
    for (Component* part : std::initializer_list<Component*>{&head, &feet, &hands, &bob}) part->setEnabled(false);
    playerActionSystem& player = actions(hero);
    player.headTrackManager = head;
    player.IKFootManager = feet;
    player.handsOnSurfaceIKManager = hands;
    player.headBobManager = bob;
    actionSystem& action = spawnAction("Vault", 0.5f);
    actionInfo& step = action.actionInfoList[0];
    step.pausePlayerCameraRotationInput = step.pausePlayerCameraActionsInput = true;
    step.ignorePivotCameraCollision = true;
    // Two separate requests: change the state when the action starts, and go back to the one
    // before it when it ends. The state to return to is "Third Person", in which the rig began.
    step.useNewCameraStateOnActionStart = step.setPreviousCameraStateOnActionEnd = true;
    step.newCameraStateNameOnActionStart = "Aim Right";
    run(0.3s);

    action.setPlayerActionActive(objectOf(hero));
    player.playCurrentAnimation();
    ASSERT_TRUE(player.isActionActive());
    EXPECT_FALSE(camera.cameraCanRotate);
    EXPECT_FALSE(camera.cameraActionsInputEnabled);
    EXPECT_TRUE(camera.pausePlayerCameraViewChange);
    EXPECT_FALSE(camera.moveCameraPositionWithMouseWheelActive);
    EXPECT_TRUE(camera.ignorePivotCameraCollisionActive);
    EXPECT_EQ(camera.getCurrentStateName(), "Aim Right");
    EXPECT_TRUE(head.externalHeadTrackPauseActive && head.useSmoothHeadTrackDisable);
    EXPECT_TRUE(feet.IKFootPaused);
    EXPECT_TRUE(hands.adjustHandsPaused && hands.smoothBusyDisableActive);
    EXPECT_FALSE(bob.headBobCanBeUsed);

    ASSERT_TRUE(runUntil([&] { return !player.isActionActive(); }, 2s));
    EXPECT_TRUE(camera.cameraCanRotate);
    EXPECT_TRUE(camera.cameraActionsInputEnabled);
    EXPECT_FALSE(camera.pausePlayerCameraViewChange);
    EXPECT_TRUE(camera.moveCameraPositionWithMouseWheelActive);  // as authored
    EXPECT_FALSE(camera.ignorePivotCameraCollisionActive);
    EXPECT_EQ(camera.getCurrentStateName(), "Third Person");
    EXPECT_FALSE(head.externalHeadTrackPauseActive);
    EXPECT_FALSE(feet.IKFootPaused);
    EXPECT_FALSE(hands.adjustHandsPaused || hands.smoothBusyDisableActive);
    EXPECT_TRUE(bob.headBobCanBeUsed);
    EXPECT_TRUE(bob.stopHeadMovementsActive);  // still for half a second more
    run(0.6s);
    EXPECT_FALSE(bob.stopHeadMovementsActive);
}

// A death during the action leaves the camera unable to turn and forgets the state it would have gone back to.
TEST_F(PlayerActionSystemTest, ACharacterThatDiesDuringAnActionKeepsItsCameraStillInTheActionsState) {
    playerController& hero = spawnHero();
    playerCamera& camera = giveCameraRig(hero);
    actionSystem& action = spawnAction("Vault", 5);
    actionInfo& step = action.actionInfoList[0];
    step.pausePlayerCameraRotationInput = true;
    step.useNewCameraStateOnActionStart = step.setPreviousCameraStateOnActionEnd = true;
    step.newCameraStateNameOnActionStart = "Aim Right";
    run(0.3s);
    action.setPlayerActionActive(objectOf(hero));
    actions(hero).playCurrentAnimation();
    // Decides what the stop does with the camera. For a living character the same settings give
    // the turning and the earlier state back; here both are withheld, and the remembered name is
    // emptied so that no later end can bring that state back.
    hero.isDead = true;
    actions(hero).stopAllActions();
    EXPECT_FALSE(camera.cameraCanRotate);
    EXPECT_EQ(camera.getCurrentStateName(), "Aim Right");
    EXPECT_EQ(actions(hero).previousCameraStateName, "");
}

}  // namespace
}  // namespace Velmora
