/*
 * Checks the daily work of playerWeaponsManager on a complete character: choosing a weapon by
 * digit, by next and previous or by swipe, drawing and holstering it, aiming, changing the view,
 * and handling a weapon in each hand. The scene text is built from one character and four weapon
 * blocks, and no frame runs before a test asks for it, so fields can be set before the manager
 * starts. Tests then send input or call the manager, step the game, and read the manager's state
 * beside the flags of the weapons. With useQuickDrawWeapon a single weapon is drawn at once;
 * without it, or with a pair, the tests wait for the movement to end.
 */
#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Input/InputFeed.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GameManager/gameManager.h"
#include "framework/Input/inputManager.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A character with the parts that the manager works with, and its weapons below it.
constexpr const char* character = R"(
objects:
  Hero:
    playerController: {playerCameraManager: ., playerInput: .}
    playerCamera: {}
    playerInputManager: {}
    IKSystem: {weaponsManager: ., playerControllerManager: .}
    playerComponentsManager: {mainPlayerController: ., mainPlayerCamera: ., mainPlayerInputManager: .,
                              mainIKSystem: ., mainPlayerWeaponsManager: .}
    playerWeaponsManager:
      weaponsSlotsAmount: 5
      weaponsModeActive: true
      weaponsParent: Weapons
      weaponsTransformInThirdPerson: Third Person Pose
      weaponsTransformInFirstPerson: First Person Pose
      thirdPersonParent: .
      firstPersonParent: Eye
      temporalParentForWeapons: Outside
      weaponsList: [Weapons/*]
    children:
      Third Person Pose: {position: [0, 1, 0]}
      First Person Pose: {position: [0.2, -0.2, 0.4]}
      Eye: {position: [0, 1.7, 0]}
      Outside: {}
      Weapons:
        children:
WEAPONS
)";

// One weapon: its holster, its handling part and, below it, its firing part with its mesh.
std::string weaponNamed(const std::string& name, int key, bool owned, const std::string& extra = "") {
    // The placeholders are the name, the number key, the owned flag and one extra field line for
    // IKWeaponSystem, such as extraRotation: 30. Doubled braces come out as single ones in the
    // scene text. The left hand's record is an alias of the right hand's, so both start with the
    // same poses and the same Grip.
    return fmt::format(R"(
          {0}:
            IKWeaponSystem:
              weaponEnabled: {2}
              weaponsManager: ../..
              weaponGameObject: ./Body
              weaponSystemManager: ./Body
              thirdPersonWeaponInfo:
                keepPosition: ./Holster
                walkPosition: ./Walk
                aimPosition: ./Aim
                rightHandDualWeaopnInfo: &hand
                  keepPosition: ./Holster
                  walkPosition: ./Walk
                  aimPosition: ./Aim
                  handsInfo: [{{Name: Grip, position: ./Grip, waypointFollower: ./Grip Follower}}]
                leftHandDualWeaponInfo: *hand
              firstPersonWeaponInfo: {{keepPosition: ./Holster, walkPosition: ./Walk, aimPosition: ./Aim}}
              {3}
            children:
              Holster: {{position: [0, 1.2, -0.2]}}
              Walk: {{position: [0.2, 1.1, 0.3]}}
              Aim: {{position: [0, 1.4, 0.4]}}
              Grip: {{position: [0, 1.1, 0.35]}}
              Grip Follower: {{}}
              Body:
                playerWeaponSystem:
                  weaponsManager: ../../..
                  playerControllerGameObject: ../../..
                  playerCameraGameObject: ../../..
                  IKWeaponManager: ..
                  weaponSettings: {{Name: {0}, numberKey: {1}, ammoName: {0} Rounds, clipSize: 10, ammoPerClip: 10,
                                   remainAmmo: 20, weaponMesh: ./Mesh}}
                children:
                  Mesh: {{}}
)",
                       name, key, owned ? "true" : "false", extra);
}

// Three owned weapons on keys 1, 2 and 4 of five slots, and a fourth on key 3 that the character does not own.
std::string characterWithWeapons() {
    // Rifle turns the body by 30 degrees and Pistol is held in one hand, which lets the tests tell
    // from targetRotation which of them is current. The blocks are not in key order: Shotgun on
    // key 4 stands before Launcher on key 3.
    std::string weapons = weaponNamed("Rifle", 1, true, "extraRotation: 30") +
                          weaponNamed("Pistol", 2, true, "usingWeaponAsOneHandWield: true") +
                          weaponNamed("Shotgun", 4, true) + weaponNamed("Launcher", 3, false);
    std::string scene = character;
    // The 7 is the length of the placeholder. The search minds upper and lower case, so the
    // Weapons object and the paths to it are not touched.
    scene.replace(scene.find("WEAPONS"), 7, weapons);
    return scene;
}

// The constructor runs no frames, unlike a fixture that settles first. A test that changes
// ownership, number keys or start options has to do so before its first runFrames or run, because
// the first weapon is chosen at the start.
class PlayerWeaponsManagerTest : public EngineTest {
protected:
    // The two references below look into this scene, so it has to be spawned first and has to stay
    // declared above them.
    Ref<SceneObject> stage = spawnFromText(characterWithWeapons());
    playerWeaponsManager& weapons = *findComponent<playerWeaponsManager>();
    playerController& controller = *findComponent<playerController>();

    static IKWeaponSystem& weapon(const std::string& name) { return *findObject(name)->getComponent<IKWeaponSystem>(); }
    std::string current() const {
        return weapons.currentIKWeapon ? weapons.currentIKWeapon->getWeaponSystemName() : "";
    }
    static void pressDigit(int digit) {
        // The keys are counted on from Digit0, so 2 gives Digit2. The two frames after the tap
        // give the manager time to read the key and act on it.
        InputFeed::tap(Key(int(Key::Digit0) + digit));
        runFrames(2);
    }
    // Digits count only from half a second after the last animated reload, and the game starts as if one had ended.
    static void pastTheStartOfTheGame() { run(0.6s); }
    bool drawn() const { return weapons.carryingWeaponInThirdPerson || weapons.carryingWeaponInFirstPerson; }
};

TEST_F(PlayerWeaponsManagerTest, AtStartTheOwnedWeaponWithTheLowestKeyIsCurrentAndNothingIsDrawn) {
    runFrames(2);
    EXPECT_TRUE(weapons.anyWeaponAvailable);
    EXPECT_EQ(current(), "Rifle");
    // The index is one less than the number key, so key 1 gives 0.
    EXPECT_EQ(weapons.choosedWeapon, 0);
    EXPECT_TRUE(weapon("Rifle").currentWeapon);
    EXPECT_FALSE(weapon("Pistol").currentWeapon);
    EXPECT_FALSE(drawn());
    EXPECT_TRUE(weapons.initialWeaponChecked);
    // The rifle turns the body, the one-hand pistol would not.
    EXPECT_EQ(weapons.targetRotation, 30);
}

TEST_F(PlayerWeaponsManagerTest, TheSlotCountGainsTheZeroKeyOnlyUpToNine) {
    // Up to nine authored slots gain one: 9 becomes 10 and 0 becomes 1. From ten on the number is
    // kept, so 10 and 12 stay as they are.
    for (const auto& [authored, atStart] : {std::pair{9, 10}, {10, 10}, {0, 1}, {12, 12}}) {
        SceneObject& other = SceneObject::create("Other");
        // The function sets the slot count on the new component before the first frame, so the
        // start-up code works with the authored number and not with the default.
        playerWeaponsManager& manager = other.addComponent<playerWeaponsManager>(
            [authored](playerWeaponsManager& m) { m.weaponsSlotsAmount = authored; });
        runFrames(1);
        EXPECT_EQ(manager.weaponsSlotsAmount, atStart) << authored;
    }
}

TEST_F(PlayerWeaponsManagerTest, QueriesCompareNamesExactlyExceptForTheAmmunition) {
    runFrames(1);
    EXPECT_TRUE(weapons.checkIfWeaponEnabledByName("Pistol"));
    EXPECT_FALSE(weapons.checkIfWeaponEnabledByName("pistol"));
    EXPECT_FALSE(weapons.checkIfWeaponEnabledByName("Launcher"));
    EXPECT_TRUE(weapons.checkIfWeaponExists("Launcher"));
    EXPECT_TRUE(weapons.checkIfWeaponCanBePicked("Launcher"));
    EXPECT_FALSE(weapons.checkIfWeaponCanBePicked("Rifle"));
    EXPECT_TRUE(weapons.moreThanOneWeaponAvailable());
    // The ammunition is authored as Pistol Rounds, so this matches only because letter case is
    // ignored here. An unknown ammunition name gives an empty string, and an unknown weapon name
    // gives -1 as the amount.
    EXPECT_EQ(weapons.getWeaponNameByAmmoName("pistol ROUNDS"), "Pistol");
    EXPECT_EQ(weapons.getWeaponNameByAmmoName("Arrows"), "");
    EXPECT_EQ(weapons.getAmmoAmountToMaximumLimit("Crossbow"), -1);
}

TEST_F(PlayerWeaponsManagerTest, AmmunitionForTheCurrentWeaponIsTruncatedTowardZero) {
    runFrames(1);
    playerWeaponSystem& rifle = *weapon("Rifle").weaponSystemManager;
    const int before = rifle.weaponSettings.remainAmmo;
    // From 20 rounds, 2.9 adds 2 and gives 22, and -2.9 then takes 2 and gives 20 again. Rounding
    // down would have taken 3 and ended at 19.
    weapons.addAmmoToCurrentWeapon(2.9f);
    EXPECT_EQ(rifle.weaponSettings.remainAmmo, before + 2);
    weapons.addAmmoToCurrentWeapon(-2.9f);
    EXPECT_EQ(rifle.weaponSettings.remainAmmo, before);
    // Adding by name does not ask whether the weapon is owned: Launcher goes from 20 to 25.
    weapons.AddAmmo(5, "Launcher");
    EXPECT_EQ(weapon("Launcher").weaponSystemManager->weaponSettings.remainAmmo, 25);
}

TEST_F(PlayerWeaponsManagerTest, ADigitSelectsAHolsteredWeaponAndASecondPressDrawsIt) {
    weapons.useQuickDrawWeapon = true;
    pastTheStartOfTheGame();
    pressDigit(2);
    EXPECT_EQ(current(), "Pistol");
    EXPECT_FALSE(weapon("Rifle").currentWeapon);
    EXPECT_FALSE(drawn());
    pressDigit(2);
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    // The drawn weapon's own key never puts it away.
    pressDigit(2);
    pressDigit(2);
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
}

TEST_F(PlayerWeaponsManagerTest, ADigitOfAnotherWeaponWhileOneIsDrawnChangesItInOneCallWithQuickDraw) {
    weapons.useQuickDrawWeapon = true;
    pastTheStartOfTheGame();
    // Rifle is current from the start, yet its key has to be pressed twice: the first press counts
    // as the selection and the second draws it.
    pressDigit(1);
    pressDigit(1);
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    pressDigit(4);
    EXPECT_EQ(current(), "Shotgun");
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    EXPECT_FALSE(weapons.changingWeapon);
    EXPECT_FALSE(weapon("Rifle").currentWeapon);
}

TEST_F(PlayerWeaponsManagerTest, AQuickAccessSlotAskedToSkipTheDoubleSelectionDrawsOnTheFirstPress) {
    weapons.useQuickDrawWeapon = true;
    pastTheStartOfTheGame();
    // The selection by slot follows the same rule of two presses as the digits, even for the
    // weapon that is already current. The flag that skips the rule must be off again after the
    // call, or later presses would draw at once too.
    EXPECT_FALSE(weapons.checkWeaponToSelectOnQuickAccessSlots("Rifle", false)) << "the first press only selects";
    EXPECT_FALSE(drawn());
    weapons.checkWeaponToSelectOnQuickAccessSlots("Pistol", true);
    EXPECT_FALSE(weapons.changeToWeaponWithoutDoubleSelectionActive) << "only for the one call";
    runFrames(2);
    EXPECT_EQ(current(), "Pistol");
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    EXPECT_FALSE(weapons.checkWeaponToSelectOnQuickAccessSlots("Launcher", true)) << "not owned";
}

TEST_F(PlayerWeaponsManagerTest, DigitsAreIgnoredJustAfterAnAnimatedReloadAndDuringAChange) {
    runFrames(2);
    // The digit is refused twice for different reasons: first because the reload is running, then
    // because it ended less than half a second ago. Only after the wait does the same key select
    // Pistol.
    weapons.setReloadingWithAnimationActiveState(true);
    pressDigit(2);
    EXPECT_EQ(current(), "Rifle");
    weapons.setReloadingWithAnimationActiveState(false);
    pressDigit(2);
    EXPECT_EQ(current(), "Rifle");
    run(0.5s);
    pressDigit(2);
    EXPECT_EQ(current(), "Pistol");

    // This flag alone stands for a holster movement in progress, so no real movement is needed to
    // show that the digit is dropped.
    weapons.keepingWeapon = true;
    pressDigit(4);
    EXPECT_EQ(current(), "Pistol");
}

TEST_F(PlayerWeaponsManagerTest, NextAndPreviousWalkTheKeysWithWrapAround) {
    runFrames(2);
    // Keys 1, 2 and 4 of six slots once the zero key is counted.
    struct Step {
        bool next;
        const char* expected;
    };
    // Going on from Pistol skips key 3, since Launcher is not owned, and reaches Shotgun on key 4.
    // From there the search passes the empty slots and wraps round to Rifle. The second half walks
    // the same ring backwards.
    for (const Step& step : {Step{true, "Pistol"},
                             {true, "Shotgun"},
                             {true, "Rifle"},
                             {false, "Shotgun"},
                             {false, "Pistol"},
                             {false, "Rifle"}}) {
        if (step.next)
            weapons.chooseNextWeapon(false, true);
        else
            weapons.choosePreviousWeapon(false, true);
        EXPECT_EQ(current(), step.expected);
        EXPECT_FALSE(drawn());
    }
}

TEST_F(PlayerWeaponsManagerTest, OfTwoWeaponsOnOneKeyNextTakesTheLaterAndPreviousTheEarlier) {
    // The key is changed before the first frame, so Pistol and Shotgun share key 2 from the start.
    // Pistol comes earlier in the weapons list, which is what decides between them: next ends on
    // Shotgun, previous on Pistol.
    weapon("Shotgun").weaponSystemManager->weaponSettings.numberKey = 2;
    runFrames(2);
    weapons.chooseNextWeapon(false, true);
    EXPECT_EQ(current(), "Shotgun");
    weapons.setWeaponByName("Rifle");
    weapons.choosePreviousWeapon(false, true);
    EXPECT_EQ(current(), "Pistol");
}

TEST_F(PlayerWeaponsManagerTest, ASwipeLongerThanTheLimitChangesToTheWeaponOnThatSide) {
    spawnFromText(R"(
objects:
  Game: {gameManager: {useTouchControls: true}}
  Bindings: {inputManager: {mainGameManager: Game}}
)");
    // The player's input gets its touch setting through the input manager and the game manager, so
    // it has to be linked to the ones spawned here before the first frames run.
    findComponent<playerInputManager>()->input = findComponent<inputManager>();
    weapons.useQuickDrawWeapon = true;
    weapons.minSwipeDist = 100;
    runFrames(2);
    weapons.drawOrKeepWeapon(true);
    ASSERT_TRUE(findComponent<playerInputManager>()->isUsingTouchControls());
    // A swipe needs a frame between press and release, so that the start position is taken at 400
    // before the finger moves. The panel state is set again for each swipe because it is cleared
    // when the finger lifts.
    auto swipe = [&](float dx) {
        InputFeed::moveMouseTo({400, 300});
        InputFeed::press(Key::MouseLeft);
        weapons.setTouchingMenuPanelState(true);
        runFrames(1);
        InputFeed::moveMouseTo({400 + dx, 300});
        InputFeed::release(Key::MouseLeft);
        runFrames(1);
    };
    // Rightwards goes back a weapon, leftwards on; exactly the limit is not a swipe.
    for (const auto& [dx, expected] : {std::pair{100.0f, "Rifle"},
                                       {-101.0f, "Pistol"},
                                       {-100.0f, "Pistol"},
                                       {150.0f, "Rifle"},
                                       {150.0f, "Shotgun"}}) {
        // The steps build on each other. 100 leaves Rifle, -101 goes on to Pistol, -100 changes
        // nothing, 150 goes back to Rifle, and another 150 wraps round to Shotgun.
        swipe(dx);
        EXPECT_EQ(current(), expected) << dx;
        EXPECT_FALSE(weapons.fingerPressingTouchPanel);
    }
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
}

TEST_F(PlayerWeaponsManagerTest, TheAutomaticHolsterCountsFromTheLastUse) {
    weapons.useQuickDrawWeapon = true;
    weapons.keepWeaponAfterDelayThirdPerson = true;
    weapons.keepWeaponDelay = 1;
    runFrames(2);
    weapons.drawOrKeepWeapon(true);
    run(0.6s);
    // At the next check 1.2 seconds have passed since the draw but only 0.6 since this use, so the
    // weapon is still out. Another 0.5 seconds bring it to 1.1, past the delay of 1.
    weapons.setLastTimeUsed();
    run(0.6s);
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    run(0.5s);
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
}

TEST_F(PlayerWeaponsManagerTest, TheAutomaticHolsterNeverFiresWhileAimedOrWhileAShotIsHeld) {
    weapons.useQuickDrawWeapon = true;
    weapons.keepWeaponAfterDelayThirdPerson = true;
    weapons.keepWeaponDelay = 1;
    runFrames(2);
    for (bool* held : {&weapons.aimingInThirdPerson, &weapons.shootingSingleWeapon}) {
        // The pass before ended with the weapon in its holster, so it is drawn again for the
        // second flag.
        weapons.drawOrKeepWeapon(true);
        *held = true;
        run(1.5s);
        EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
        *held = false;
        // Two frames are enough, because the delay of 1 second already ran out during the 1.5
        // seconds in which the flag was held. Letting go does not start a new delay.
        runFrames(2);
        EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
    }
}

TEST_F(PlayerWeaponsManagerTest, AnAIsRequestToDrawIsRetriedUntilAWeaponIsDrawn) {
    weapons.usedByAI = true;
    weapons.useQuickDrawWeapon = true;
    // A character that cannot move may not draw, which keeps the request open. It has to stay set
    // over the frames until movement is allowed, and be cleared once the weapon is out, or it
    // would be carried out again later.
    controller.canMove = false;
    runFrames(2);
    weapons.drawCurrentWeaponWhenItIsReady(true);
    runFrames(3);
    EXPECT_TRUE(weapons.drawWhenItIsReady);
    EXPECT_FALSE(drawn());
    controller.canMove = true;
    runFrames(2);
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    EXPECT_FALSE(weapons.drawWhenItIsReady);

    weapons.keepCurrentWeaponWhenItIsReady(true);
    runFrames(2);
    EXPECT_FALSE(drawn());
    EXPECT_FALSE(weapons.keepWhenItIsReady);
}

TEST_F(PlayerWeaponsManagerTest, TheExtraYawBlendsBackToZeroWithinASecondAndAZeroTargetEndsAtOnce) {
    runFrames(2);
    weapons.targetRotation = 0;
    // No frame runs before the check, so a target of zero has to be reached inside the call and
    // not by a blend over time.
    weapons.checkSetExtraRotationCoroutine(true);
    EXPECT_EQ(weapons.extraRotation, 0);

    weapons.targetRotation = 30;
    weapons.checkSetExtraRotationCoroutine(true);
    run(1.1s);
    EXPECT_EQ(weapons.extraRotation, 30);
    // The yaw is applied to the weapon with the opposite sign, and -30 degrees reads back as 330.
    EXPECT_NEAR(weapon("Rifle").transform().localEulerAngles().y, 330, 1e-3);
    weapons.checkSetExtraRotationCoroutine(false);
    // The blend back takes up to a second, so at 0.5 there is still some yaw left, and at 1.1 it
    // must be exactly zero and not merely close to it.
    run(0.5s);
    EXPECT_GT(weapons.extraRotation, 0);
    run(0.6s);
    EXPECT_EQ(weapons.extraRotation, 0);
}

TEST_F(PlayerWeaponsManagerTest, AChangeInFirstPersonHolstersTheOldWeaponThenDrawsTheNewOne) {
    findComponent<playerCamera>()->firstPersonActive = true;
    pastTheStartOfTheGame();
    pressDigit(1);
    pressDigit(1);
    ASSERT_TRUE(weapons.carryingWeaponInFirstPerson);
    // The draw takes time here, since quick draw is off. Without this wait the next digit would
    // come during the movement and be ignored.
    ASSERT_TRUE(runUntil([&] { return !weapon("Rifle").isWeaponMoving(); }, 3s));

    pressDigit(2);
    EXPECT_TRUE(weapons.weaponsAreMoving());
    EXPECT_TRUE(weapon("Rifle").isWeaponMoving()) << "the rifle goes away first";
    EXPECT_FALSE(weapon("Pistol").carrying);
    // Waiting for the manager and not for one weapon covers both halves of the change, the
    // holstering of Rifle and the drawing of Pistol.
    ASSERT_TRUE(runUntil([&] { return !weapons.weaponsAreMoving(); }, 3s));
    EXPECT_EQ(current(), "Pistol");
    EXPECT_TRUE(weapons.carryingWeaponInFirstPerson);
    EXPECT_TRUE(weapon("Pistol").carrying);
    EXPECT_FALSE(weapon("Rifle").carrying);
    EXPECT_FALSE(weapon("Rifle").currentWeapon);
}

TEST_F(PlayerWeaponsManagerTest, DyingDuringAChangeFinishesItWithoutDrawingAndRevivalKeepsTheNewWeapon) {
    findComponent<playerCamera>()->firstPersonActive = true;
    pastTheStartOfTheGame();
    pressDigit(1);
    pressDigit(1);
    ASSERT_TRUE(runUntil([&] { return !weapon("Rifle").isWeaponMoving(); }, 3s));
    pressDigit(2);
    // The digit has already run two frames, so the change is under way when the character dies. It
    // still has to run to its end, or the manager would count as moving for good, but the new
    // weapon stays in its holster.
    weapons.setDeadState(true);
    ASSERT_TRUE(runUntil([&] { return !weapons.weaponsAreMoving(); }, 3s));
    EXPECT_EQ(current(), "Pistol");
    EXPECT_FALSE(drawn());
    EXPECT_FALSE(weapons.canMove);

    // A yaw other than zero is put in by hand so that its reset on revival can be seen.
    weapons.extraRotation = 12;
    weapons.setDeadState(false);
    runFrames(1);
    EXPECT_TRUE(weapons.canMove);
    EXPECT_EQ(weapons.extraRotation, 0);
    EXPECT_EQ(current(), "Pistol");
}

TEST_F(PlayerWeaponsManagerTest, AViewChangeRedrawsInFirstPersonThroughAChangeAndInThirdPersonAtOnce) {
    weapons.useQuickDrawWeapon = true;
    runFrames(2);
    // As a player's saver does once its weapons are known.
    weapons.initializePlayerWeaponsValues();
    weapons.drawOrKeepWeapon(true);
    ASSERT_TRUE(weapons.carryingWeaponInThirdPerson);

    findComponent<playerCamera>()->firstPersonActive = true;
    // The parent changes to the eye within the call, while the weapon is put away and drawn again
    // by a change that takes several frames. That is why the parent is checked before the wait and
    // the drawn state after it.
    weapons.setCurrentWeaponsParent(true);
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
    EXPECT_EQ(weapons.weaponsParent->parent(), Ref(findObject("Eye")->transform()));
    EXPECT_TRUE(weapons.changingWeapon);
    ASSERT_TRUE(runUntil([&] { return !weapons.weaponsAreMoving(); }, 3s));
    EXPECT_TRUE(weapons.carryingWeaponInFirstPerson);
    EXPECT_EQ(current(), "Rifle");

    findComponent<playerCamera>()->firstPersonActive = false;
    // On the way back nothing is waited for: all that follows has to be true when the call
    // returns. The position (0, 1, 0) is that of Third Person Pose.
    weapons.setCurrentWeaponsParent(false);
    EXPECT_FALSE(weapons.carryingWeaponInFirstPerson);
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    EXPECT_FALSE(weapons.weaponsAreMoving());
    EXPECT_EQ(weapons.weaponsParent->parent(), Ref(findObject("Hero")->transform()));
    EXPECT_EQ(weapons.weaponsParent->localPosition(), Vec3(0, 1, 0));
}

TEST_F(PlayerWeaponsManagerTest, AnAICharacterPlacesItsWeaponsAtStartAndAnInventoryCharacterOwnsNoneUntilPicked) {
    weapons.usedByAI = true;
    runFrames(2);
    EXPECT_EQ(weapons.weaponsParent->localPosition(), Vec3(0, 1, 0));
    weapons.initializePlayerWeaponsValues();
    const Transform& rifle = weapon("Rifle").weaponGameObject->transform();
    EXPECT_EQ(rifle.parent(), Ref(findObject("Rifle")->transform()));
    // The mesh's parent object lies at the position of Holster, so the start-up placement has put
    // the weapon away and not left it at its own origin.
    EXPECT_EQ(rifle.localPosition(), Vec3(0, 1.2f, -0.2f));

    // Picked weapons go to the inventory in this mode, so initialising again takes ownership away
    // even from the three weapons that the scene marks as owned.
    weapons.storePickedWeaponsOnInventory = true;
    weapons.initializePlayerWeaponsValues();
    for (const char* name : {"Rifle", "Pistol", "Shotgun", "Launcher"})
        EXPECT_FALSE(weapon(name).weaponEnabled) << name;
}

// Without any weapon owned the view is still followed, so that the first weapon picked up is drawn for the view that
// the camera is in.
TEST_F(PlayerWeaponsManagerTest, ACharacterWithoutWeaponsStillFollowsTheView) {
    // Ownership is taken away before the first frame, so the start-up selection finds nothing to
    // choose.
    for (const char* name : {"Rifle", "Pistol", "Shotgun"}) weapon(name).weaponEnabled = false;
    runFrames(2);
    ASSERT_FALSE(weapons.anyWeaponAvailable);
    EXPECT_TRUE(weapons.isThirdPersonView);
    findComponent<playerCamera>()->firstPersonActive = true;
    runFrames(1);
    EXPECT_FALSE(weapons.isThirdPersonView);
}

TEST_F(PlayerWeaponsManagerTest, ANamedStartWeaponIsDrawnAtOnceOnlyWhenAsked) {
    for (const bool drawAtStart : {true, false}) {
        SCOPED_TRACE(drawAtStart);
        // The first character has to be gone before the next is spawned, so that findComponent can
        // only find the new manager. From here on the fixture's own references belong to the
        // destroyed character, which is why the loop works with its local one.
        destroyNow(*stage);
        stage = spawnFromText(characterWithWeapons());
        playerWeaponsManager& manager = *findComponent<playerWeaponsManager>();
        manager.useQuickDrawWeapon = true;
        manager.startGameWithCurrentWeapon = true;
        manager.avaliableWeaponList = {"Rifle", "Pistol", "Shotgun"};
        manager.weaponToStartName = "Pistol";
        manager.drawInitialWeaponSelected = drawAtStart;
        runFrames(2);
        EXPECT_EQ(manager.currentWeaponName, "Pistol");
        EXPECT_EQ(manager.carryingWeaponInThirdPerson, drawAtStart);
        EXPECT_EQ(manager.targetRotation, 0) << "the pistol is held in one hand";
    }
}

TEST_F(PlayerWeaponsManagerTest, AThirdPersonDrawGoesThroughTheHandsAndAHolsterTellsThemToLetGo) {
    runFrames(2);
    IKSystem& ik = *findComponent<IKSystem>();
    weapons.drawOrKeepWeapon(true);
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    EXPECT_TRUE(weapon("Rifle").weaponSystemManager->carryingWeaponInThirdPerson);
    EXPECT_TRUE(ik.usingWeapons);
    // The clock has not moved since the draw, so the time must have been written by that same
    // call.
    EXPECT_EQ(weapons.lastTimeDrawWeapon, Time::now());

    weapons.drawOrKeepWeapon(false);
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
    EXPECT_FALSE(weapon("Rifle").weaponSystemManager->carryingWeaponInThirdPerson);
}

TEST_F(PlayerWeaponsManagerTest, TheWeaponPivotRestsHalfWayRoundUnlessTheCharacterRunsInFreeFire) {
    const Ref<Transform> pivot = SceneObject::create("Pivot").transform();
    pivot->setParent(findObject("Rifle")->transform());
    // The pivot is set before the first frame and hangs below Rifle, so its local yaw is measured
    // against the weapon. Three seconds let the rotation come to rest near 180.
    weapon("Rifle").thirdPersonWeaponInfo->weaponPivotPoint = pivot;
    weapons.useQuickDrawWeapon = true;
    weapons.pivotPointRotationActive = true;
    weapons.pivotPointRotationActiveOnCurrentWeapon = true;
    runFrames(2);
    weapons.drawOrKeepWeapon(true);
    run(3s);
    EXPECT_NEAR(pivot->localEulerAngles().y, 180, 0.5f);
}

// Adds to the character what an aim in third person needs. The weapon blocks give hands only to
// the records for pairs, so the single-weapon record starts without any, and an aim is refused
// until the hands below are in place.
class AimingTest : public PlayerWeaponsManagerTest {
protected:
    // The rifle drawn at once with both hands where it is aimed from.
    void drawTheRifleWithHandsInPlace() {
        // Quick draw has to be on before the draw, and the hands are added only afterwards,
        // already marked as in position. An aim can therefore start in the next call without any
        // frames in between. Each hand gets its own transforms, since the hand code moves and
        // reads them separately from the weapon.
        weapons.useQuickDrawWeapon = true;
        runFrames(2);
        weapons.drawOrKeepWeapon(true);
        IKWeaponInfo& view = *weapon("Rifle").thirdPersonWeaponInfo;
        for (const char* side : {"Right", "Left"}) {
            const Shared<IKWeaponsPosition> hand = makeShared<IKWeaponsPosition>();
            hand->Name = side;
            hand->handTransform = SceneObject::create(std::string(side) + " Hand").transform();
            hand->waypointFollower = SceneObject::create(std::string(side) + " Follower").transform();
            hand->position = view.aimPosition;
            hand->elbowInfo.position = SceneObject::create(std::string(side) + " Elbow").transform();
            hand->elbowInfo.elbowOriginalPosition = SceneObject::create(std::string(side) + " Elbow Rest").transform();
            hand->handMovementSpeed = 2;
            hand->handInPositionToAim = true;
            view.handsInfo.add(hand);
        }
    }
    // What the fire input does to a drawn weapon that is not aimed.
    void aimByFiring() {
        // The three flags have to be set before the aim starts, because they mark it as one that
        // came from firing and should end by itself. A plain aimCurrentWeapon(true) stays until it
        // is stopped.
        weapons.aimingWeaponFromShooting = true;
        weapons.usingFreeFireMode = true;
        weapons.checkToKeepWeaponAfterAimingWeaponFromShooting = true;
        weapons.aimCurrentWeapon(true);
    }
};

TEST_F(AimingTest, AnAimStartedByFiringEndsAfterTheStopDelayButNotDuringAnAnimatedReload) {
    drawTheRifleWithHandsInPlace();
    aimByFiring();
    ASSERT_TRUE(weapons.aimingInThirdPerson);
    EXPECT_TRUE(controller.isPlayerAiming());
    // The two waits enclose the stop delay: the aim still holds after 0.7 seconds and is over by
    // 0.9.
    run(0.7s);
    EXPECT_TRUE(weapons.aimingInThirdPerson);
    run(0.2s);
    EXPECT_FALSE(weapons.aimingInThirdPerson);
    EXPECT_FALSE(weapons.checkToKeepWeaponAfterAimingWeaponFromShooting);

    aimByFiring();
    // The reload holds the aim for 2 seconds, more than twice the delay. Once it has ended, the
    // aim runs out within a second as usual.
    weapons.setReloadingWithAnimationActiveState(true);
    run(2s);
    EXPECT_TRUE(weapons.aimingInThirdPerson);
    weapons.setReloadingWithAnimationActiveState(false);
    run(1s);
    EXPECT_FALSE(weapons.aimingInThirdPerson);
}

TEST_F(AimingTest, TheAimInputTakesAFreeFireAimOverAndKeepsIt) {
    drawTheRifleWithHandsInPlace();
    aimByFiring();
    // The same call that began the free aim turns it into a lasting one when the input flag is
    // set. The 2 seconds that follow are well past the stop delay, so an aim still counted as free
    // fire would have ended.
    weapons.aimModeInputPressed = true;
    weapons.aimCurrentWeapon(true);
    EXPECT_FALSE(weapons.usingFreeFireMode);
    run(2s);
    EXPECT_TRUE(weapons.aimingInThirdPerson);
}

TEST_F(AimingTest, HolsteringWhileAimedLeavesTheAimFirst) {
    drawTheRifleWithHandsInPlace();
    weapons.aimCurrentWeapon(true);
    ASSERT_TRUE(weapons.aimingInThirdPerson);
    // No stop of the aim is asked for here. Holstering has to undo it in the manager, the
    // controller and the camera alike, or the character would go on aiming without a weapon in
    // hand.
    weapons.drawOrKeepWeapon(false);
    EXPECT_FALSE(weapons.aimingInThirdPerson);
    EXPECT_FALSE(controller.isPlayerAiming());
    EXPECT_FALSE(findComponent<playerCamera>()->aimingInThirdPerson);
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
}

TEST_F(AimingTest, WithoutTheHandsInPlaceTheAimIsRefused) {
    weapons.useQuickDrawWeapon = true;
    runFrames(2);
    weapons.drawOrKeepWeapon(true);
    weapons.aimCurrentWeapon(true);
    EXPECT_FALSE(weapons.aimingInThirdPerson);
}

TEST_F(AimingTest, AnAIsAimRequestsAreRetriedUntilMet) {
    // Set before the helper runs its first frames, so that the manager starts as one for an AI
    // character.
    weapons.usedByAI = true;
    drawTheRifleWithHandsInPlace();
    weapons.aimCurrentWeaponWhenItIsReady(true);
    runFrames(2);
    EXPECT_TRUE(weapons.aimingInThirdPerson);
    EXPECT_FALSE(weapons.aimWhenItIsReady);
    weapons.stopAimCurrentWeaponWhenItIsReady(true);
    runFrames(2);
    EXPECT_FALSE(weapons.aimingInThirdPerson);
    EXPECT_FALSE(weapons.stopAimWhenItIsReady);
}

TEST_F(AimingTest, TheAimInputDrawsAndAimsAHolsteredWeaponOnlyWhenAskedTo) {
    drawTheRifleWithHandsInPlace();
    weapons.drawOrKeepWeapon(false);
    weapons.checkTypeView();
    weapons.inputAimWeapon();
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
    // Without this option the input leaves a holstered weapon alone. With it, one call has to both
    // draw and aim, as no frame runs before the checks.
    weapons.drawAndAimWeaponIfFireButtonPressed = true;
    weapons.inputAimWeapon();
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    EXPECT_TRUE(weapons.aimingInThirdPerson);
}

TEST_F(AimingTest, ACrouchingCharacterThatCannotStandUpNeitherAimsNorDraws) {
    drawTheRifleWithHandsInPlace();
    // In the air the crouch toggle does nothing, so the character stays crouched.
    struct Case {
        bool crouchWithWeapons, weaponForbidsCrouch, aims;
    };
    // The aim needs both rules to allow crouching. Only the first case passes: the controller
    // permits it and the weapon does not forbid it. The second fails on the controller's rule, the
    // third on the weapon's.
    for (const auto& [crouchWithWeapons, weaponForbidsCrouch, aims] :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        controller.crouching = true;
        controller.canCrouchWhenUsingWeaponsOnThirdPerson = crouchWithWeapons;
        weapons.ignoreCrouchWhileWeaponActive = weaponForbidsCrouch;
        weapons.aimCurrentWeapon(true);
        EXPECT_EQ(weapons.aimingInThirdPerson, aims) << crouchWithWeapons << weaponForbidsCrouch;
        // Standing up and leaving the aim after each case gives the next one the same start, so a
        // refusal cannot be hidden by an aim left over from before.
        controller.crouching = false;
        weapons.aimCurrentWeapon(false);
        ASSERT_FALSE(weapons.aimingInThirdPerson);
    }

    // The draw asks only the controller's rule, not the weapon's.
    weapons.drawOrKeepWeapon(false);
    controller.crouching = true;
    controller.canCrouchWhenUsingWeaponsOnThirdPerson = false;
    weapons.drawOrKeepWeapon(true);
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
    controller.canCrouchWhenUsingWeaponsOnThirdPerson = true;
    weapons.ignoreCrouchWhileWeaponActive = true;
    weapons.drawOrKeepWeapon(true);
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
}

TEST_F(PlayerWeaponsManagerTest, APairIsDrawnOnePerHandAndGivenUpForOneOfItsWeapons) {
    weapons.useQuickDrawWeapon = true;
    runFrames(2);
    // The first name goes to the right hand and the second to the left. Each weapon also stores
    // the name of its partner, so both links have to be kept in step when a pair is made or given
    // up.
    weapons.changeDualWeapons("Rifle", "Pistol");
    EXPECT_TRUE(weapons.changingDualWeapon);
    ASSERT_TRUE(runUntil([&] { return !weapons.weaponsAreMoving(); }, 3s));
    EXPECT_TRUE(weapons.usingDualWeapon);
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    EXPECT_EQ(weapons.currentRightIKWeapon, Ref(weapon("Rifle")));
    EXPECT_EQ(weapons.currentLeftIkWeapon, Ref(weapon("Pistol")));
    EXPECT_EQ(weapon("Rifle").linkedDualWeaponName, "Pistol");
    EXPECT_EQ(weapon("Pistol").linkedDualWeaponName, "Rifle");
    EXPECT_TRUE(weapon("Rifle").usingRightHandDualWeapon);
    EXPECT_FALSE(weapon("Pistol").usingRightHandDualWeapon);
    EXPECT_TRUE(weapons.isPlayerCarringWeapon());
    EXPECT_EQ(weapons.targetRotation, 0) << "a pair turns no extra yaw";

    // False keeps the left hand's weapon, here Pistol, and puts the right hand's away.
    weapons.keepDualWeaponAndDrawSingle(false);
    ASSERT_TRUE(runUntil([&] { return !weapons.weaponsAreMoving(); }, 3s));
    EXPECT_FALSE(weapons.usingDualWeapon);
    EXPECT_EQ(current(), "Pistol");
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
    EXPECT_TRUE(weapon("Pistol").carryingWeapon);
    EXPECT_FALSE(weapon("Rifle").carryingWeapon);
    EXPECT_FALSE(weapons.currentRightIKWeapon);
    EXPECT_FALSE(weapon("Rifle").weaponConfiguredAsDualWeapon);
    // Pistol's number key is 2, and the index for pairs follows the key.
    EXPECT_EQ(weapons.chooseDualWeaponIndex, 2);
}

TEST_F(PlayerWeaponsManagerTest, ADroppedPairLeavesAPickupForEachHandAndEndsThePair) {
    spawnFromText(R"(
objects:
  Rifle Pickup: {active: false}
  Pistol Pickup: {active: false}
)");
    weapon("Rifle").weaponPrefabModel = findObject("Rifle Pickup", Inactive::Include);
    weapon("Pistol").weaponPrefabModel = findObject("Pistol Pickup", Inactive::Include);
    // The hands that the weapons go back from into their holsters.
    for (const char* name : {"Rifle", "Pistol"}) {
        IKWeaponInfo& record = *weapon(name).thirdPersonWeaponInfo;
        // Both records of each weapon are filled, so the test does not depend on which hand a
        // weapon ends up in.
        for (const dualWeaponInfo* hand : {&record.rightHandDualWeaopnInfo, &record.leftHandDualWeaponInfo})
            hand->handsInfo[0]->handTransform = Ref(findObject("Hero/Eye")->transform());
    }
    weapons.canDropWeapons = true;
    weapons.useQuickDrawWeapon = true;
    runFrames(2);
    weapons.changeDualWeapons("Rifle", "Pistol");
    ASSERT_TRUE(runUntil([&] { return !weapons.weaponsAreMoving(); }, 3s));
    ASSERT_TRUE(weapons.usingDualWeapon);
    // The current weapon of the pair goes first, then the other hand's.
    const std::string first = current();
    const std::string second = first == "Rifle" ? "Pistol" : "Rifle";

    weapons.dropWeapon();
    EXPECT_FALSE(weapons.usingDualWeapon);
    EXPECT_FALSE(weapon("Rifle").isWeaponEnabled());
    EXPECT_FALSE(weapon("Pistol").isWeaponEnabled());
    EXPECT_FALSE(weapon("Rifle").weaponConfiguredAsDualWeapon);
    // The two pickup models are inactive, so a search without Inactive::Include finds a pickup
    // only if the drop has left an active one.
    EXPECT_TRUE(findObject(first + " Pickup"));
    ASSERT_TRUE(weapons.getLastWeaponDroppedObject());
    EXPECT_EQ(weapons.getLastWeaponDroppedObject()->name(), second + " Pickup");
    // Shotgun is what remains, since the pair is gone and Launcher was never owned.
    EXPECT_EQ(weapons.getNumberOfWeaponsAvailable(), 1);
}

TEST_F(PlayerWeaponsManagerTest, APairWhoseWeaponIsNotOwnedWarnsAndGoesOnWithWhatItFound) {
    weapons.useQuickDrawWeapon = true;
    runFrames(2);
    // Launcher is in the list but not owned, so the pair cannot be completed. Right keeps the
    // Rifle it found, left stays empty, and Rifle must not be marked as part of a pair that does
    // not exist.
    weapons.changeDualWeapons("Rifle", "Launcher");
    EXPECT_EQ(timesLogged("Warning: dual weapon selected not located for right weapon"), 1);
    EXPECT_EQ(timesLogged("Warning: dual weapon selected not located for left weapon"), 1);
    EXPECT_EQ(weapons.currentRightIKWeapon, Ref(weapon("Rifle")));
    EXPECT_FALSE(weapons.currentLeftIkWeapon);
    EXPECT_FALSE(weapon("Rifle").weaponConfiguredAsDualWeapon);
}

TEST_F(PlayerWeaponsManagerTest, ADigitWhileAPairIsDrawnPutsThePairAwayAndDrawsThatWeapon) {
    weapons.useQuickDrawWeapon = true;
    pastTheStartOfTheGame();
    weapons.changeDualWeapons("Rifle", "Pistol");
    ASSERT_TRUE(runUntil([&] { return !weapons.weaponsAreMoving(); }, 3s));
    // Shotgun belongs to neither hand, and one press is enough while a pair is drawn. The manager
    // has to put both weapons away before it draws the new one, hence the second wait, and neither
    // of the two may still count as carried afterwards.
    pressDigit(4);
    ASSERT_TRUE(runUntil([&] { return !weapons.weaponsAreMoving(); }, 3s));
    EXPECT_FALSE(weapons.usingDualWeapon);
    EXPECT_EQ(current(), "Shotgun");
    EXPECT_TRUE(weapon("Shotgun").carryingWeapon);
    EXPECT_FALSE(weapon("Rifle").carryingWeapon);
    EXPECT_FALSE(weapon("Pistol").carryingWeapon);
    EXPECT_FALSE(weapon("Pistol").currentWeapon);
}

}  // namespace
}  // namespace Velmora
