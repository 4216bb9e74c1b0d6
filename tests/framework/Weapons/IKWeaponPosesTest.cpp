/*
 * Checks how the weapon moves between its walk, run, aim and wall poses, how a surface ahead
 * affects firing and the cursor, and how long the update loop lives. The tests draw the weapon at
 * once, change the state of the rifle, its firing part or the character, let time run and compare
 * the weapon with a pose. A move takes 1 / speed seconds, and the waits are chosen around that
 * value. The last two tests instead query the rifle through a condition component and through its
 * weapon-object base class.
 */
#include "framework/ConditionSystem/simpleFireWeaponsConditionSystem.h"
#include "tests/framework/Weapons/RifleOnBiped.h"

namespace Velmora {
namespace {

using namespace engine;

class IKWeaponPosesTest : public RifleOnBipedTest {};

TEST_F(IKWeaponPosesTest, TheMoveToPoseTakesOneOverItsSpeedAndFollowsALaterTarget) {
    drawAtOnce();
    ASSERT_TRUE(weaponAt(*walk));
    rifle->weaponPositionTarget = aim->localPosition();
    rifle->weaponRotationTarget = aim->localRotation();
    // At speed 10 the move lasts 0.1 s, so the checks after 0.05 s and 0.11 s enclose its end.
    rifle->activateMoveWeaponToPositionCoroutine(10);
    run(0.05s);
    EXPECT_FALSE(weaponAt(*aim, 0.01f));
    run(0.06s);
    EXPECT_TRUE(weaponAt(*aim));
    EXPECT_FALSE(rifle->weaponMovement.isRunning());

    // A target written while the motion runs redirects it, still from where it started.
    rifle->activateMoveWeaponToPositionCoroutine(5);
    // The move was started towards the aim pose, where the weapon already is. At speed 5 it lasts
    // 0.2 s, so after 0.25 s only the new target can explain the run pose.
    rifle->weaponPositionTarget = runPose->localPosition();
    rifle->weaponRotationTarget = runPose->localRotation();
    run(0.25s);
    EXPECT_TRUE(weaponAt(*runPose));
}

TEST_F(IKWeaponPosesTest, AWallAheadOfTheAimedWeaponPullsItBackAndStopsTheShot) {
    drawAtOnce();
    IKWeaponInfo& third = *rifle->thirdPersonWeaponInfo;
    third.checkSurfaceCollision = true;
    third.hideCursorOnCollision = true;
    weapons.weaponCursor = SceneObject::create("Cursor");
    weapons.weaponCursorActive = true;
    rifle->aimOrDrawWeaponThirdPerson(true);
    // Aiming is held in two places: the call above moves the weapon, while this flag on the firing
    // part lets the surface ray run, as the next test shows.
    gun->aimingInThirdPerson = true;
    run(0.3s);
    ASSERT_TRUE(weaponAt(*aim));
    EXPECT_TRUE(rifle->weaponCanFire());

    // A trigger in front decides nothing.
    const Ref<BoxCollider> glass = box("Glass", {0.2f, 1.4f, 0.9f}, {2, 2, 0.1f}, true);
    // The glass has the place and size of the brick used below, so being a trigger is the only
    // difference between them.
    run(0.2s);
    EXPECT_FALSE(rifle->surfaceDetected);
    destroyNow(glass->object());

    const Ref<BoxCollider> brick = box("Brick", {0.2f, 1.4f, 0.9f}, {2, 2, 0.1f});
    // Detection, the block on firing and the hidden cursor are expected after 0.05 s, before the
    // pull-back of 0.1 s can have finished.
    run(0.05s);
    EXPECT_TRUE(rifle->surfaceDetected);
    EXPECT_FALSE(rifle->weaponCanFire());
    EXPECT_FALSE(weapons.weaponCursor->active());
    EXPECT_TRUE(rifle->cursorHidden);
    run(0.15s);
    EXPECT_TRUE(weaponAt(*wall)) << "At the collision speed of 10 the move takes 0.1 s.";

    destroyNow(brick->object());
    run(0.2s);
    EXPECT_FALSE(rifle->surfaceDetected);
    EXPECT_TRUE(rifle->weaponCanFire());
    EXPECT_TRUE(weapons.weaponCursor->active());
    EXPECT_TRUE(weaponAt(*aim));
}

TEST_F(IKWeaponPosesTest, TheThirdPersonRayRunsOnlyWhileAiming) {
    drawAtOnce();
    rifle->thirdPersonWeaponInfo->checkSurfaceCollision = true;
    // The wall stands there throughout, so the aiming flag alone accounts for the change between
    // the two checks.
    box("Brick", {0.2f, 1.4f, 0.9f}, {2, 2, 0.1f});
    run(0.2s);
    EXPECT_FALSE(rifle->surfaceDetected) << "Carried, not aimed.";
    gun->aimingInThirdPerson = true;
    run(0.05s);
    EXPECT_TRUE(rifle->surfaceDetected);
}

TEST_F(IKWeaponPosesTest, WalkAndRunPosesChangeOnlyOnAChangeAndMayLeaveTheWeaponWhileCrouching) {
    drawAtOnce();
    rifle->walkOrRunWeaponPosition(true);
    EXPECT_TRUE(rifle->weaponInRunPosition);
    run(0.15s);
    EXPECT_TRUE(weaponAt(*runPose));

    // The same state again starts nothing.
    rifle->weaponTransform->setLocalPosition(walk->localPosition());
    // The weapon was put back at the walk pose by hand while the run flag stayed set. A new move
    // would carry it to the run pose within the wait, so staying put shows that none began.
    rifle->walkOrRunWeaponPosition(true);
    run(0.15s);
    EXPECT_TRUE(isNear(weaponTransform().localPosition(), walk->localPosition()));

    // Crouching with a weapon that allows it: the flags and the cursor change, the weapon stays.
    rifle->ignoreCrouchWhileWeaponActive = false;
    controller.crouching = true;
    // The cursor follows the run state: the change to walking shows it, and the change to running
    // hides it and sets cursorHidden.
    rifle->thirdPersonWeaponInfo->hideCursorOnRun = true;
    weapons.weaponCursor = SceneObject::create("Cursor");
    weapons.weaponCursorActive = true;
    rifle->walkOrRunWeaponPosition(false);
    run(0.15s);
    EXPECT_FALSE(rifle->weaponInRunPosition);
    EXPECT_TRUE(weapons.weaponCursor->active());
    EXPECT_TRUE(isNear(weaponTransform().localPosition(), walk->localPosition()));
    rifle->walkOrRunWeaponPosition(true);
    EXPECT_FALSE(weapons.weaponCursor->active());
    EXPECT_TRUE(rifle->cursorHidden);
}

TEST_F(IKWeaponPosesTest, TheUpdateLoopEndsFiveSecondsAfterTheWeaponStopsBeingCurrent) {
    drawAtOnce();
    ASSERT_TRUE(rifle->isWeaponUpdateActive());
    // The loop outlives the weapon's current state by 5 s, so it still runs at 4.9 s and is gone
    // at 5.1 s. Disabling the component below ends it without that delay.
    rifle->setCurrentWeaponState(false);
    run(4.9s);
    EXPECT_TRUE(rifle->isWeaponUpdateActive());
    run(0.2s);
    EXPECT_FALSE(rifle->isWeaponUpdateActive());
    rifle->activateWeaponUpdate();
    EXPECT_TRUE(rifle->isWeaponUpdateActive());
    rifle->setEnabled(false);
    EXPECT_FALSE(rifle->isWeaponUpdateActive());
    rifle->activateWeaponUpdate();
    EXPECT_FALSE(rifle->isWeaponUpdateActive()) << "Nothing starts while the component is off.";
}

TEST_F(IKWeaponPosesTest, AWeaponConditionAsksTheWeaponForTheCharactersView) {
    simpleFireWeaponsConditionSystem& check = make<simpleFireWeaponsConditionSystem>();
    check.mainIKWeaponSystem = rifle;
    // One view check is on at a time. With the camera in first person, the same state passes the
    // first-person check and fails the third-person one.
    check.checkIfFirstPersonActive = true;
    EXPECT_FALSE(check.checkConditionResult());
    camera.firstPersonActive = true;
    EXPECT_TRUE(check.checkConditionResult());
    check.checkIfFirstPersonActive = false;
    check.checkIfThirdPersonActive = true;
    EXPECT_FALSE(check.checkConditionResult());
}

TEST_F(IKWeaponPosesTest, AsAWeaponObjectItAnswersFromItsFiringPart) {
    runFrames();
    gun->weaponSettings.ammoName = "Rifle Rounds";
    // This is the number of rounds now in the magazine, which is why the magazine query returns
    // it.
    gun->weaponSettings.clipSize = 17;
    // The calls go through the base class, as they would from code that knows only a general
    // weapon object.
    weaponObjectInfo& weapon = *rifle;
    EXPECT_TRUE(weapon.isFireWeapon());
    EXPECT_FALSE(weapon.isMeleeWeapon());
    EXPECT_EQ(weapon.getWeaponName(), "Rifle");
    EXPECT_EQ(weapon.getWeaponAmmoName(), "Rifle Rounds");
    EXPECT_EQ(weapon.getProjectilesInWeaponMagazine(), 17);
    EXPECT_EQ(weapon.getAmmoText(), gun->getCurrentAmmoText());
    weapon.setWeaponRemainAmmoAmount(12);
    EXPECT_EQ(gun->weaponSettings.remainAmmo, 12);
}

}  // namespace
}  // namespace Velmora
