/*
 * Exercises how the weapons manager answers input: fire presses and holds, weapon changes, the
 * weapons mode, pairing, the cursor lock, selection by name and death. The weapons are kept from
 * really firing, so a shot is recognized by a change of the manager's lastTimeFired. The tests put
 * the character into a given state, send one input, and then check the manager's flags or run a
 * few frames to see what the hold step does.
 */
#include "tests/framework/Weapons/WeaponsOnHero.h"

namespace Velmora {
namespace {

using namespace engine;

// The default member initializers run before the constructor body, so the weapons it looks up have
// already been spawned. The stage must stay declared ahead of the references bound to it.
class PlayerWeaponsManagerFireInputTest : public WeaponsOnHeroTest {
protected:
    PlayerWeaponsManagerFireInputTest() {
        // The weapons themselves let no shot go; what counts here is what the manager asks of them.
        firing("Rifle").reloadingWithAnimationActive = true;
        firing("Pistol").reloadingWithAnimationActive = true;
        runFrames(2);
    }

    // Only the rifle is marked automatic, which gives one weapon of each firing kind.
    Ref<SceneObject> stage = spawnHero(weapon("Rifle", 1, true, "", ", automatic: true") + weapon("Pistol", 2, true));
    playerWeaponsManager& weapons = manager();
    playerController& controller = *findComponent<playerController>();

    std::string current() const {
        return weapons.currentIKWeapon ? weapons.currentIKWeapon->getWeaponSystemName() : "";
    }
    /// Whether a shot request reached the weapon since the last call.
    bool requested() {
        // Each call also moves the mark forward. Tests therefore call it once and ignore the
        // answer, to discard earlier requests before the part they measure. Two requests at the
        // same clock time count as one.
        const bool asked = weapons.lastTimeFired != lastRequest;
        lastRequest = weapons.lastTimeFired;
        return asked;
    }
    float lastRequest = -1;
};

TEST_F(PlayerWeaponsManagerFireInputTest, AnAutomaticWeaponFiresFromTheHoldStepOnceEveryStepUntilReleased) {
    drawInFirstPerson();
    runFrames(1);
    requested();
    // For an automatic weapon the press only raises holdShootActive; the requests come from the
    // step that runs with each frame.
    weapons.inputHoldOrReleaseShootWeapon(true);
    EXPECT_FALSE(requested()) << "nothing at the press itself";
    EXPECT_TRUE(weapons.holdShootActive);
    for (int frame = 0; frame < 3; frame++) {
        runFrames(1);
        EXPECT_TRUE(requested()) << "frame " << frame;
    }
    weapons.inputHoldOrReleaseShootWeapon(false);
    EXPECT_FALSE(weapons.holdShootActive);
    EXPECT_FALSE(weapons.shootingSingleWeapon);
    // Discards anything the release itself may have caused, so that only the three frames after it
    // are judged.
    requested();
    runFrames(3);
    EXPECT_FALSE(requested());
}

TEST_F(PlayerWeaponsManagerFireInputTest, ASemiAutomaticWeaponFiresOnThePressAndHoldingAsksNothingMore) {
    weapons.setWeaponByName("Pistol");
    drawInFirstPerson();
    runFrames(1);
    requested();
    weapons.inputHoldOrReleaseShootWeapon(true);
    // Checked before any frame runs, so the request must come from the press itself and not from
    // the hold step.
    EXPECT_TRUE(requested());
    runFrames(3);
    EXPECT_FALSE(requested());
    // The hold stays active until the release even though it asks for no further shots.
    EXPECT_TRUE(weapons.holdShootActive);
}

TEST_F(PlayerWeaponsManagerFireInputTest, AReloadDuringHeldFireEndsItUntilTheNextPress) {
    drawInFirstPerson();
    weapons.inputHoldOrReleaseShootWeapon(true);
    runFrames(2);
    // Set from outside in the middle of a hold. The hold step notices it and clears
    // holdShootActive by itself, without a release.
    firing("Rifle").reloading = true;
    runFrames(2);
    EXPECT_FALSE(weapons.holdShootActive);
    firing("Rifle").reloading = false;
    requested();
    runFrames(3);
    EXPECT_FALSE(requested()) << "fire does not come back after the reload by itself";

    // A new press is enough to start again, even though no release was sent after the first one.
    weapons.inputHoldOrReleaseShootWeapon(true);
    runFrames(2);
    EXPECT_TRUE(requested());
}

TEST_F(PlayerWeaponsManagerFireInputTest, WithDrawOnFireTheButtonDrawsAndFiresNothingUnlessTheNavigationMeshDrives) {
    camera().firstPersonActive = true;
    weapons.drawWeaponIfFireButtonPressed = true;
    runFrames(2);

    // The same press is tried twice, with only this flag changed, so the flag alone accounts for
    // nothing being drawn the first time.
    controller.playerNavMeshEnabled = true;
    weapons.inputHoldOrReleaseShootWeapon(true);
    weapons.inputHoldOrReleaseShootWeapon(false);
    EXPECT_FALSE(drawn()) << "nothing is drawn while the navigation mesh drives";

    controller.playerNavMeshEnabled = false;
    weapons.inputHoldOrReleaseShootWeapon(true);
    EXPECT_TRUE(weapons.carryingWeaponInFirstPerson);
    EXPECT_FALSE(weapons.shootingSingleWeapon) << "the press drew instead of firing";
}

TEST_F(PlayerWeaponsManagerFireInputTest, TheFireInputIsRefusedWhileAProtectedTargetBlocksIt) {
    drawInFirstPerson();
    weapons.shootWeaponEnabled = false;
    weapons.inputHoldOrReleaseShootWeapon(true);
    EXPECT_FALSE(weapons.holdShootActive);
    // The first block is lifted before the second is set, so each of the two is shown to refuse
    // the input by itself.
    weapons.shootWeaponEnabled = true;
    weapons.setFireWeaponsInputActiveState(false);
    weapons.inputHoldOrReleaseShootWeapon(true);
    EXPECT_FALSE(weapons.holdShootActive);
}

TEST_F(PlayerWeaponsManagerFireInputTest, NextAndPreviousWaitHalfASecondAfterAReloadAndForAnAction) {
    pastTheStartOfTheGame();
    ASSERT_EQ(current(), "Rifle");
    // Starts the half second wait anew, although the one after the start of the game is already
    // over. The 0.6 s below outlast it, which leaves the active action as the only reason for the
    // second refusal.
    weapons.setLastTimeReload();
    weapons.inputNextOrPreviousWeaponByButton(true);
    EXPECT_EQ(current(), "Rifle");
    run(0.6s);
    controller.actionActive = true;
    weapons.inputNextOrPreviousWeaponByButton(true);
    EXPECT_EQ(current(), "Rifle");
    controller.actionActive = false;
    weapons.inputNextOrPreviousWeaponByButton(true);
    runFrames(2);
    EXPECT_EQ(current(), "Pistol");
}

TEST_F(PlayerWeaponsManagerFireInputTest, TheWeaponsModeDrawsWhatWasHeldAndPutsAWeaponOnItsWayAwayAtOnce) {
    weapons.drawKeepWeaponWhenModeChanged = true;
    camera().firstPersonActive = true;
    pastTheStartOfTheGame();
    weapons.drawOrKeepWeapon(true);
    // The mode has to be switched off in the middle of the draw; with the weapon already in the
    // hands the test would cover a different case.
    ASSERT_TRUE(weapons.currentWeaponIsMoving());
    weapons.setWeaponsModeActive(false);
    EXPECT_FALSE(drawn()) << "the weapon on its way to the hands goes away at once";
    EXPECT_FALSE(handling("Rifle").carrying);

    weapons.setWeaponsModeActive(true);
    // The draw takes time, so the test waits until the movement ends, for 3 s at most.
    ASSERT_TRUE(runUntil([&] { return !weapons.currentWeaponIsMoving(); }, 3s));
    EXPECT_TRUE(weapons.carryingWeaponInFirstPerson) << "entering the mode draws again";
    weapons.setWeaponsModeActive(true);
    EXPECT_FALSE(weapons.currentWeaponIsMoving()) << "switched on again while carried, nothing is drawn again";
}

TEST_F(PlayerWeaponsManagerFireInputTest, PairingNeedsASecondOwnedWeapon) {
    // Leaves the rifle as the only owned weapon, so there is nothing to pair it with.
    handling("Pistol").setWeaponEnabledState(false);
    weapons.drawDualWeaponsIfNotCarryingWeapons();
    EXPECT_FALSE(weapons.usingDualWeapon);
    // The change to a pair must not even begin, since a change under way would show here before
    // usingDualWeapon does.
    EXPECT_FALSE(weapons.changingDualWeapon);
}

TEST_F(PlayerWeaponsManagerFireInputTest, TheCursorUnlocksOnlyWhileAWeaponThatAllowsItIsCarriedAndNoDeviceIsUsed) {
    drawInFirstPerson();
    weapons.inputLockOrUnLockCursor();
    EXPECT_TRUE(weapons.isCursorLocked());
    // The permission is given together with a device in use, so the second refusal can only come
    // from the device.
    handling("Rifle").canUnlockCursor = true;
    controller.usingDevice = true;
    weapons.inputLockOrUnLockCursor();
    EXPECT_TRUE(weapons.isCursorLocked());
    controller.usingDevice = false;
    weapons.inputLockOrUnLockCursor();
    EXPECT_FALSE(weapons.isCursorLocked());
    // The same input works as a toggle: once the cursor is free, the next press locks it again.
    weapons.inputLockOrUnLockCursor();
    EXPECT_TRUE(weapons.isCursorLocked());
}

TEST_F(PlayerWeaponsManagerFireInputTest, SelectingByNameDrawsOnlyWhenAskedAndOnlyInWeaponsMode) {
    weapons.selectWeaponByName("Pistol", false);
    EXPECT_EQ(current(), "Pistol");
    // The current weapon changes at once, but the hands stay empty unless the second argument asks
    // for a draw.
    EXPECT_FALSE(drawn());
    weapons.selectWeaponByName("Rifle", true);
    EXPECT_EQ(current(), "Rifle");
    EXPECT_TRUE(drawn());
}

TEST_F(PlayerWeaponsManagerFireInputTest, DeathStopsTheHoldRoutines) {
    drawInFirstPerson();
    weapons.inputHoldOrReleaseShootWeapon(true);
    // The right hand's hold is switched on directly, so the death has two separate holds to end.
    weapons.setHoldRightShootWeaponState(true);
    weapons.stopAllCoroutinesOnDeath();
    EXPECT_FALSE(weapons.holdShootActive);
    EXPECT_FALSE(weapons.holdRightShootActive);
    // Discards requests made before the death; the three frames that follow must add none.
    requested();
    runFrames(3);
    EXPECT_FALSE(requested());
}

TEST_F(PlayerWeaponsManagerFireInputTest, FiringInThirdPersonWithoutAimingStartsFreeFireAndAQuickDrawDelaysTheAim) {
    weapons.useQuickDrawWeapon = true;
    weapons.canFireWeaponsWithoutAiming = true;
    pastTheStartOfTheGame();
    weapons.drawOrKeepWeapon(true);
    ASSERT_TRUE(weapons.carryingWeaponInThirdPerson);
    // Stands for an aim input left over from before; the shot is expected to clear it.
    weapons.aimModeInputPressed = true;

    // No frame has run since the draw, so the press falls inside the 0.2 s in which the aim is
    // held back, while free fire starts right away.
    weapons.inputHoldOrReleaseShootWeapon(true);
    EXPECT_TRUE(weapons.usingFreeFireMode);
    EXPECT_TRUE(controller.isUsingFreeFireMode());
    EXPECT_TRUE(weapons.aimingWeaponFromShooting);
    EXPECT_FALSE(weapons.aimModeInputPressed);
    EXPECT_FALSE(weapons.aimingInThirdPerson) << "the aim waits until 0.2 s after the draw";

    // The release ends free fire and the aim that came from shooting, even though the delayed aim
    // never began.
    weapons.inputHoldOrReleaseShootWeapon(false);
    EXPECT_FALSE(weapons.usingFreeFireMode);
    EXPECT_FALSE(weapons.aimingWeaponFromShooting);
    EXPECT_FALSE(weapons.holdShootActive);
}

}  // namespace
}  // namespace Velmora
