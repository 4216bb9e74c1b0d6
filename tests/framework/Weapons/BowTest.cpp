/*
 * Drives a bow through its public calls and checks its state, its events and the arrows it has
 * just fired. The first fixture builds an archer with three arrow types and puts hand-made arrows
 * in the current type's fired list, so no real shot is needed to see what a release does to them.
 * The second fixture adds a grabbed bow and switches the bow mode on; its tests then go through
 * aiming, pulling, firing and putting away. Game time moves on just where a test runs frames, so
 * the waits between calls are part of what is tested. The last part checks the arrow panel and the
 * counting of arrows in an inventory.
 */
#include "engine/Core/Time.h"
#include "engine/Rendering/Texture.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/timeBullet.h"
#include "framework/Projectiles/arrowProjectile.h"
#include "framework/Weapons/arrowManager.h"
#include "framework/Weapons/bowHolderSystem.h"
#include "framework/Weapons/bowSystem.h"
#include "framework/Weapons/simpleWeaponSystem.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora {
namespace {

using namespace engine;

/// An archer with a bow in hand and three arrow types, each with its own firing component.
class BowTest : public testing::ShootingRange {
protected:
    // The order of these members matters: each initializer uses objects made above it, such as the
    // bow object that hangs below the archer and the bow system that points at the controller.
    SceneObject& archer = SceneObject::create("Archer");
    // The controller is added disabled, and the tests write `canMove` and `playerOnGround` on it
    // by hand.
    playerController& controller =
        archer.addComponent<playerController>([](playerController& controller) { controller.setEnabled(false); });
    SceneObject& bowObject = SceneObject::create("Bow", Ref(archer.transform()));
    bowHolderSystem& holder = bowObject.addComponent<bowHolderSystem>();
    bowSystem& bow = archer.addComponent<bowSystem>([this](bowSystem& bow) {
        bow.mainPlayerController = Ref(controller);
        // The ids differ from the list indexes on purpose: 4, 7 and 9 sit at indexes 0, 1 and 2.
        // Tests select by id but read the list by index, so type 7 is
        // `bowWeaponSystemInfoList[1]`.
        for (const int id : {4, 7, 9}) {
            SceneObject& weapon = SceneObject::create("Arrows " + std::to_string(id), Ref(archer.transform()));
            bowSystem::bowWeaponSystemInfo type;
            type.Name = "Type " + std::to_string(id);
            type.bowWeaponID = id;
            type.mainSimpleWeaponSystem = Ref(weapon.addComponent<simpleWeaponSystem>());
            type.usePullBowMultipliers = true;
            bow.bowWeaponSystemInfoList.add(type);
        }
    });

    // The lambda runs once, while the fixture is built. The arrow component goes on the template
    // so that each arrow taken from it has a companion to read the drop and the surface list from.
    Ref<SceneObject> arrowTemplate = [this] {
        const Ref<SceneObject> arrow = makeBulletTemplate();
        arrow->addComponent<arrowProjectile>();
        return arrow;
    }();

    /// An arrow as the current type's weapon has just fired it, with 10 damage.
    Ref<projectileSystem> arrowJustFired() {
        // A type must be selected before this is called, because the arrow is recorded on
        // `currentSimpleWeaponSystem`. The assignment replaces the whole list, so a release then
        // works on this one arrow.
        const Ref<projectileSystem> arrow = take(makeShot(), {0, 1, 0}, Vec3::forward, arrowTemplate);
        bow.currentSimpleWeaponSystem->lastProjectilesSystemListFired = {arrow};
        return arrow;
    }
};

TEST_F(BowTest, ThePullScalesTheDamageAndTheDropOfTheArrowsJustFired) {
    struct Case {
        float pull;  ///< Seconds.
        float damageCap;
        float damage;
        float drop;
    };
    for (const Case test : {Case{0, 10, 10, 30}, Case{2, 10, 12, 10}, Case{3, 10, 13, 1}, Case{2.5f, 10, 12.5f, 5},
                            Case{6, 1.5f, 15, 1}}) {
        bow.setCurrentBowWeaponSystemByID(7);
        bow.currentBowWeaponSystemInfo()->maxPullBowDamageRateMultiplier = test.damageCap;
        run(0.1s);
        bow.setPullBowState(true);
        // A pull of 0 runs no frames, so press and release fall at the same moment and the arrow
        // gets the full drop of 30.
        if (test.pull > 0) run(std::chrono::duration<double>(test.pull));
        // The arrow has to exist before the release, since it is the release that rescales the
        // arrows in the fired list.
        const Ref<projectileSystem> arrow = arrowJustFired();
        bow.setPullBowState(false);

        EXPECT_NEAR(arrow->currentProjectileInfo->projectileDamage, test.damage, 0.05f) << test.pull;
        EXPECT_NEAR(arrow->getComponent<arrowProjectile>()->currentArrowDownForce, test.drop, 0.2f) << test.pull;
        // The release also clears the recorded pull time, so the next case does not inherit the
        // length of this pull.
        EXPECT_EQ(bow.lastTimePullBow, 0);
        destroyNow(Ref(arrow->object()));
    }
}

// Two ways to leave an arrow unscaled. With multipliers on, the release comes without a pull; with
// multipliers off, a full second of pull comes first, which by the rule of the previous test would
// have given 11 damage and a drop of 20. In both the arrow keeps its 10 damage and its drop of 1.
TEST_F(BowTest, AReleaseWithoutAPullOrATypeWithoutMultipliersLeavesTheArrowsAlone) {
    for (const bool multipliers : {true, false}) {
        bow.setCurrentBowWeaponSystemByID(4);
        bow.currentBowWeaponSystemInfo()->usePullBowMultipliers = multipliers;
        const Ref<projectileSystem> arrow = arrowJustFired();
        if (!multipliers) {
            bow.setPullBowState(true);
            run(1s);
        }
        bow.setPullBowState(false);
        EXPECT_EQ(arrow->currentProjectileInfo->projectileDamage, 10);
        EXPECT_EQ(arrow->getComponent<arrowProjectile>()->currentArrowDownForce, 1);
        destroyNow(Ref(arrow->object()));
    }
}

// The arrow itself knows nothing of surfaces when it is made. The flag and the list set on the
// type must have reached its companion component by the time the pull is released, even when the
// pull took no time.
TEST_F(BowTest, ATypeWithSurfaceReactionsHandsItsListToTheArrows) {
    bow.setCurrentBowWeaponSystemByID(9);
    bowSystem::bowWeaponSystemInfo& type = *bow.currentBowWeaponSystemInfo();
    type.checkSurfaceTypeDetected = true;
    type.arrowSurfaceTypeInfoList = {{.Name = "Stone", .isObstacle = true}};
    run(0.1s);
    bow.setPullBowState(true);
    const Ref<projectileSystem> arrow = arrowJustFired();
    bow.setPullBowState(false);
    const Ref<arrowProjectile> companion = arrow->getComponent<arrowProjectile>();
    EXPECT_TRUE(companion->checkSurfaceTypeDetected);
    ASSERT_EQ(companion->arrowSurfaceTypeInfoList.size(), 1u);
    EXPECT_EQ(companion->arrowSurfaceTypeInfoList[0].Name, "Stone");
}

// Both counters listen to type 4 alone. Selecting 4 raises its first event, and selecting 9 raises
// its second one, because the type that was current is told that it is no longer selected.
TEST_F(BowTest, SelectingATypeSwitchesItsWeaponOnAndTheOthersOff) {
    int selected = 0, unselected = 0;
    bow.bowWeaponSystemInfoList[0].useEventOnBowSelected = true;
    const Connection selecting = bow.bowWeaponSystemInfoList[0].eventOnBowSelected.connect([&] { ++selected; });
    const Connection unselecting = bow.bowWeaponSystemInfoList[0].eventOnBowUnselected.connect([&] { ++unselected; });

    bow.setCurrentBowWeaponSystemByID(4);
    bow.setCurrentBowWeaponSystemByID(9);
    EXPECT_EQ(bow.currentBowWeaponID, 9);
    EXPECT_EQ(bow.currentSimpleWeaponSystem, bow.bowWeaponSystemInfoList[2].mainSimpleWeaponSystem);
    EXPECT_TRUE(bow.bowWeaponSystemInfoList[2].isCurrentBowWeapon);
    EXPECT_FALSE(bow.bowWeaponSystemInfoList[0].isCurrentBowWeapon);
    EXPECT_FALSE(bow.bowWeaponSystemInfoList[0].mainSimpleWeaponSystem->enabled());
    EXPECT_TRUE(bow.bowWeaponSystemInfoList[2].mainSimpleWeaponSystem->enabled());
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(unselected, 1);
}

TEST_F(BowTest, TheArrowTypeInputCyclesTheHoldersListOnlyWhileNotAiming) {
    holder.canUseMultipleArrowType = true;
    holder.bowWeaponIDList = {4, 7, 9};
    bow.bowActive = true;
    bow.setCurrentBowWeaponSystemByID(4);

    // The aim flag is set directly, without loading the bow, to show that this flag alone blocks
    // the change of arrows.
    bow.aimingBowActive = true;
    bow.inputChangeArrowType();
    EXPECT_EQ(bow.currentBowWeaponID, 4);
    bow.aimingBowActive = false;

    List<int> ids;
    for (int press = 0; press < 3; ++press) {
        bow.inputChangeArrowType();
        ids.add(bow.currentBowWeaponID);
    }
    // Starting from 4, three presses step through the holder's list and wrap round at its end: 7,
    // 9, then 4 again.
    EXPECT_EQ(ids, (List<int>{7, 9, 4}));
    EXPECT_EQ(bow.getCurrentBowHolderSystem(), Ref(holder));

    // A character that cannot move counts as unable to use the input, so the press is dropped and
    // type 4 stays.
    controller.canMove = false;
    bow.inputChangeArrowType();
    EXPECT_EQ(bow.currentBowWeaponID, 4);
}

TEST_F(BowTest, TheHolderForwardsItsEvents) {
    int fired = 0;
    const Connection firing = holder.eventOnFireArrow.connect([&] { ++fired; });
    bow.checkBowHolderFireArrow();
    EXPECT_EQ(fired, 1);
    // A holder that was given no id answers 0, which is none of the three types of this fixture.
    EXPECT_EQ(holder.getBowWeaponID(), 0);
}

/// The archer holds the bow in the hands and the mode is on.
class DrawnBowTest : public BowTest {
protected:
    grabbedObjectMeleeAttackSystem& melee = archer.addComponent<grabbedObjectMeleeAttackSystem>();
    SceneObject& hand = SceneObject::create("Hand", Ref(archer.transform()));
    int startAims = 0, endAims = 0, cancels = 0;
    Connection startAiming = holder.eventOnStartAim.connect([this] { ++startAims; });
    Connection endAiming = holder.eventOnEndAim.connect([this] { ++endAims; });
    Connection cancelling = holder.eventOnCancelBowAction.connect([this] { ++cancels; });

    // The grabbed object has to be the bow, and the holder has to have its id, before the mode is
    // switched on: drawing looks up the holder and selects the arrow type from it. The derived
    // tests therefore all start with type 7 current.
    DrawnBowTest() {
        melee.currentGrabbedObjectTransform = Ref(bowObject.transform());
        melee.carryingObject = true;
        holder.bowWeaponID = 7;
        bow.mainGrabbedObjectMeleeAttackSystem = Ref(melee);
        bow.useDrawHolsterActionAnimations = false;
        bow.activateAimingStateOnPlayerControllerEnabled = false;  // The bare controller has no camera to aim with.
        bow.positionToPlaceArrow = Ref(hand.transform());
        bow.arrowMeshPrefab = Ref(SceneObject::createTemplate("Hand Arrow"));
        run(1s);
        bow.setBowActiveState(true);
    }
};

TEST_F(DrawnBowTest, DrawingTheBowSelectsTheHoldersArrowType) {
    EXPECT_TRUE(bow.bowActive);
    EXPECT_EQ(bow.currentBowHolderSystem, Ref(holder));
    EXPECT_EQ(bow.currentBowWeaponID, 7);
    EXPECT_TRUE(bow.bowWeaponSystemInfoList[1].isCurrentBowWeapon);
}

// The flags and the hand arrow change within the call, but the upper body needs time: the rotation
// is checked after 1.1 s, when it has reached 90 degrees, and again 1.1 s after the release, when
// it is back at 0. The hand arrow is switched off rather than destroyed, which is why its
// reference can be kept.
TEST_F(DrawnBowTest, AimingLoadsAnArrowInTheHandAndTurnsTheUpperBodyReleasingUndoesIt) {
    bow.inputSetAimBowState(true);
    EXPECT_TRUE(bow.bowLoadedActive);
    EXPECT_TRUE(bow.aimingBowActive);
    EXPECT_TRUE(bow.aimInputPressedDown);
    EXPECT_EQ(startAims, 1);
    ASSERT_TRUE(bow.arrowMesh);
    EXPECT_EQ(bow.arrowMesh->transform().parent(), Ref(hand.transform()));
    EXPECT_TRUE(bow.arrowMesh->active());

    run(1.1s);
    EXPECT_NEAR(bow.targetRotation, 90, 1e-3f);
    bow.inputSetAimBowState(false);
    EXPECT_FALSE(bow.bowLoadedActive || bow.aimingBowActive);
    EXPECT_FALSE(bow.arrowMesh->active());
    EXPECT_EQ(endAims, 1);
    run(1.1s);
    EXPECT_NEAR(bow.targetRotation, 0, 1e-3f);

    // The same hand arrow comes back with the next load.
    const Ref<SceneObject> first = bow.arrowMesh;
    bow.inputSetAimBowState(true);
    EXPECT_EQ(bow.arrowMesh, first);
    EXPECT_TRUE(first->active());
}

// A release counts only if its press was recorded in `aimInputPressedDown`. The first press is
// dropped, so its release just logs a line and raises no end event. The second press is recorded,
// so its release works even though the character can no longer move, and the log count stays at 1.
TEST_F(DrawnBowTest, WhileTheInputIsUnusableAPressIsDroppedAndOnlyARecordedPressIsReleased) {
    controller.canMove = false;
    bow.inputSetAimBowState(true);
    EXPECT_FALSE(bow.bowLoadedActive);
    bow.inputSetAimBowState(false);
    EXPECT_EQ(timesLogged("no input down pressed before, cancelling"), 1);
    EXPECT_EQ(endAims, 0);

    controller.canMove = true;
    bow.inputSetAimBowState(true);
    controller.canMove = false;  // Taken over mid-aim: letting go still ends the aim.
    bow.inputSetAimBowState(false);
    EXPECT_FALSE(bow.bowLoadedActive || bow.aimInputPressedDown);
    EXPECT_EQ(endAims, 1);
    EXPECT_EQ(timesLogged("no input down pressed before, cancelling"), 1);
}

// The waits bracket two limits. After aiming, a shot is refused at 1.4 s and accepted at 1.55 s;
// after a shot, the next is refused at 1.8 s and accepted at 2.05 s. The last attempt comes when
// both waits are long over, so the missing pull is what refuses it.
TEST_F(DrawnBowTest, AShotNeedsALoadedPulledBowTheAimTimeAndTheTimeSinceTheLastShot) {
    int shots = 0;
    const Connection shooting = bow.eventOnFireArrow.connect([&] { ++shots; });

    bow.inputFireArrow();  // Not loaded.
    bow.inputSetAimBowState(true);
    bow.setPullBowState(true);
    run(1.4s);
    bow.inputFireArrow();
    EXPECT_EQ(shots, 0);
    run(0.15s);
    bow.inputFireArrow();
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(bow.arrowIsFired);

    // Letting go and pulling again takes no game time, so the 1.8 s below still count from the
    // first shot.
    bow.setPullBowState(false);
    bow.setPullBowState(true);
    run(1.8s);
    bow.inputFireArrow();
    EXPECT_EQ(shots, 1);
    run(0.25s);
    bow.inputFireArrow();
    EXPECT_EQ(shots, 2);

    bow.setPullBowState(false);
    run(3s);
    bow.inputFireArrow();  // Not pulling.
    EXPECT_EQ(shots, 2);
}

TEST_F(DrawnBowTest, WithoutInventoryArrowsTheAimIsRefusedAndTheLastShotEndsTheAimAfterItsDelay) {
    arrowManager& arrows = archer.addComponent<arrowManager>();  // No inventory: no arrows.
    const Connection none =
        arrows.eventOnArrowsNotFoundOnInventory.connect([this] { bow.setArrowsAvailableToFireState(false); });
    bow.mainArrowManager = Ref(arrows);
    bow.arrowsManagedByInventory = true;
    bow.bowWeaponSystemInfoList[1].checkArrowsOnInventory = true;
    // Type 7 is already current from the drawing. Selecting it again after its settings have
    // changed makes it look for arrows and find none; the aim is then refused and the press is not
    // even recorded.
    bow.setCurrentBowWeaponSystemByID(7);
    bow.inputSetAimBowState(true);
    EXPECT_FALSE(bow.bowLoadedActive || bow.aimInputPressedDown);

    // Endless arrows still load; the inventory type taken under the loaded bow shoots its last arrow.
    bow.setCurrentBowWeaponSystemByID(9);
    bow.inputSetAimBowState(true);
    ASSERT_TRUE(bow.bowLoadedActive);
    // The refusal happens when aiming starts, so a bow already loaded with endless arrows stays
    // loaded through this switch. The 1.6 s then cover the time an aim needs before it may shoot.
    bow.setCurrentBowWeaponSystemByID(7);
    bow.setPullBowState(true);
    run(1.6s);
    bow.inputFireArrow();
    ASSERT_TRUE(bow.arrowIsFired);
    EXPECT_TRUE(bow.cancelBowCoroutineActive);
    // The end of the aim is delayed after the last shot: the bow is still loaded 0.4 s later and
    // no longer at 0.6 s.
    run(0.4s);
    EXPECT_TRUE(bow.bowLoadedActive);
    run(0.2s);
    EXPECT_FALSE(bow.bowLoadedActive || bow.cancelBowCoroutineActive);
}

// Putting the bow away has to undo everything that aiming set, including the recorded press and
// the hand arrow. The bow was never pulled, so the holder hears one cancel besides the end of the
// aim.
TEST_F(DrawnBowTest, PuttingALoadedBowAwayEndsTheAimAndCancelsAnUnpulledShot) {
    bow.inputSetAimBowState(true);
    bow.setBowActiveState(false);
    EXPECT_FALSE(bow.bowActive || bow.bowLoadedActive || bow.aimingBowActive || bow.aimInputPressedDown);
    EXPECT_EQ(endAims, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(bow.currentBowHolderSystem, nullptr);
    EXPECT_FALSE(bow.currentSimpleWeaponSystem->enabled());
    EXPECT_FALSE(bow.arrowMesh->active());

    // Operations of a bow that is away do nothing.
    bow.inputSetAimBowState(true);
    EXPECT_FALSE(bow.bowLoadedActive);
}

TEST_F(DrawnBowTest, LandingWithTheStopOnLandingSetEndsTheAim) {
    bow.stopAimBowOnLanding = true;
    controller.playerOnGround = false;
    // These frames let the bow see the character in the air before the aim begins, so that the
    // later change of `playerOnGround` is a landing.
    run(0.1s);
    bow.inputSetAimBowState(true);
    run(0.1s);
    EXPECT_TRUE(bow.bowLoadedActive);
    controller.playerOnGround = true;
    run(0.1s);
    EXPECT_FALSE(bow.bowLoadedActive);
    // The recorded press goes with the aim, although the input was never released.
    EXPECT_FALSE(bow.aimInputPressedDown);
}

// Slow motion depends on where the aim starts: on the ground nothing happens, in the air it begins
// at once. Landing ends the slow motion but not the aim, since `stopAimBowOnLanding` is not set
// here.
TEST_F(DrawnBowTest, AimingBegunInTheAirSlowsTheCharacterUntilItLands) {
    bow.activateBulletTimeOnAir = true;
    bow.bulletTimeScale = 0.2f;
    bow.animationSpeedOnBulletTime = 0.5f;
    controller.playerOnGround = true;
    bow.inputSetAimBowState(true);
    EXPECT_FALSE(bow.bulletTimeOnAirActive);  // On the ground.
    bow.inputSetAimBowState(false);

    controller.playerOnGround = false;
    bow.inputSetAimBowState(true);
    EXPECT_TRUE(bow.bulletTimeOnAirActive);
    run(0.2s);
    controller.playerOnGround = true;
    run(0.1s);
    EXPECT_FALSE(bow.bulletTimeOnAirActive);
    EXPECT_TRUE(bow.bowLoadedActive);
}

TEST_F(DrawnBowTest, AimingInTheAirSlowsTheWholeGameThroughTheScenesBulletTimeUntilTheLanding) {
    make<timeBullet>([](timeBullet& slowMotion) { slowMotion.timeBulletEnabled = true; });
    bow.activateBulletTimeOnAir = true;
    bow.bulletTimeScale = 0.2f;
    controller.playerOnGround = false;
    bow.inputSetAimBowState(true);
    EXPECT_FLOAT_EQ(Time::scale(), 0.2f);
    // The physics step shrinks along with the time scale, 0.02 × 0.2 = 0.004, so the number of
    // steps per real second stays the same. Both values must come back after the landing.
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.004f);
    run(0.2s);
    controller.playerOnGround = true;
    ASSERT_TRUE(runUntil([&] { return !bow.bulletTimeOnAirActive; }, 1s));
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);
}

TEST_F(DrawnBowTest, TheFireInputAloneAimsAndShootsAfterItsDelayThenLetsTheAimGo) {
    bow.canFireBowWithoutAimEnabled = true;
    bow.delayToFireBowWithoutAim = 2;
    int shots = 0;
    const Connection shooting = bow.eventOnFireArrow.connect([&] { ++shots; });
    bow.inputFireArrow();
    EXPECT_TRUE(bow.fireArrowWithoutAimActive);
    EXPECT_TRUE(bow.bowLoadedActive);
    // Firing without aiming loads the bow but still needs a pull before an arrow can leave, so the
    // test pulls by hand. The shot has to come within 3 s, which leaves room for the delay of 2.
    bow.setPullBowState(true);
    ASSERT_TRUE(runUntil([&] { return shots == 1; }, 3s));
    EXPECT_TRUE(bow.stopAimAfterFiringArrowWithoutAimActive);
    ASSERT_TRUE(runUntil([&] { return !bow.bowLoadedActive; }, 1s));
    EXPECT_FALSE(bow.fireArrowWithoutAimActive);
}

// Runs the same steps with arrows in use and not in use. In the second pass the manager hides the
// panel at start and then touches nothing, so the icon, the count and the endless icon keep the
// state they were created in; that is why many expectations are simply `enabled` or `!enabled`.
TEST_F(BowTest, TheArrowPanelShowsTheTypeIconAndEitherTheCountOrTheEndlessIcon) {
    for (const bool enabled : {true, false}) {
        SceneObject& panel = SceneObject::create("Arrow Panel");
        RawPicture& icon = SceneObject::create("Icon", Ref(panel.transform())).addComponent<RawPicture>();
        Label& count = SceneObject::create("Count", Ref(panel.transform())).addComponent<Label>();
        SceneObject& endless = SceneObject::create("Endless", Ref(panel.transform()));
        arrowManager& arrows = archer.addComponent<arrowManager>([&](arrowManager& arrows) {
            arrows.useArrowsEnabled = enabled;
            arrows.arrowInfoPanel = Ref(panel);
            arrows.arrowTypeIcon = Ref(icon);
            arrows.arrowAmountText = Ref(count);
            arrows.infiniteArrowsIcon = Ref(endless);
        });
        bow.mainArrowManager = Ref(arrows);
        runFrames(1);
        EXPECT_EQ(panel.active(), enabled);  // Hidden at start when arrows are not used.

        // A type without inventory arrows shows the endless icon instead of a count.
        const Shared<Texture> picture = makeShared<Texture>();
        bow.bowWeaponSystemInfoList[0].bowIcon = picture;
        bow.bowWeaponSystemInfoList[0].showArrowTypeIcon = false;
        bow.setCurrentBowWeaponSystemByID(4);
        EXPECT_EQ(icon.texture, enabled ? picture : nullptr);
        // True for different reasons: with arrows in use the icon was switched on, otherwise it
        // was left as created. `active()` reads the object's own flag, so it holds even though the
        // panel above it is hidden.
        EXPECT_EQ(endless.active(), true);
        EXPECT_EQ(count.object().active(), !enabled);
        EXPECT_FALSE(panel.active());

        arrows.setArrowTypeIcon(nullptr, false);
        EXPECT_EQ(icon.enabled(), !enabled);
        EXPECT_EQ(endless.active(), !enabled);
        // The panel and the manager go before the next pass, which builds its own of both on the
        // same archer.
        destroyNow(Ref(panel));
        destroyNow(Ref<Component>(arrows));
    }
}

class ArrowManagerTest : public EngineTest {};

// Fire arrows lie in two slots, 2 and 1, so the count has to add up slots of the same name and
// gives 3. Spending one leaves 2, and the regular arrows between them must stay untouched.
TEST_F(ArrowManagerTest, CountsTheArrowsOfTheCurrentTypeOverTheInventoryAndSpendsThem) {
    inventoryManager& inventory = make<inventoryManager>();
    for (const auto& [name, amount] : {std::pair{"Fire Arrow", 2}, {"Regular Arrow", 2}, {"Fire Arrow", 1}}) {
        const Shared<inventoryInfo> slot = makeShared<inventoryInfo>();
        slot->Name = name;
        slot->amount = amount;
        inventory.inventoryList.add(slot);
    }
    Label& count = SceneObject::create("Arrows").addComponent<Label>();
    arrowManager& arrows = make<arrowManager>([&](arrowManager& it) {
        it.mainInventoryManager = Ref(inventory);
        it.arrowAmountText = Ref(count);
        it.currentArrowInventoryObjectName = "Fire Arrow";
    });
    int found = 0;
    const Connection counted = arrows.eventOnArrowsFoundOnInventory.connect([&] { ++found; });
    runFrames(1);
    EXPECT_EQ(count.text, "3");
    arrows.useArrowFromInventory(1);
    EXPECT_EQ(count.text, "2");
    // The event is raised once over the first count and the spending together.
    EXPECT_EQ(found, 1);
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Regular Arrow"), 2);
}

}  // namespace
}  // namespace Velmora
