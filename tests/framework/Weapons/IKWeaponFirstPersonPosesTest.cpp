/*
 * Checks which pose a weapon held in first person settles at as the character meets a wall,
 * carries it low, jumps, lands or crouches, and when a wall hides the cursor. The pose tests draw
 * the weapon, change the controller, the scene or a flag, and run long enough for the update loop
 * to react and finish the move. The cursor test instead calls the rifle directly, with the wall
 * flags set by hand.
 */
#include "tests/framework/Weapons/RifleOnBiped.h"

namespace Velmora {
namespace {

using namespace engine;

class IKWeaponFirstPersonPosesTest : public RifleOnBipedTest {
protected:
    IKWeaponFirstPersonPosesTest() { useFirstPerson(); }
    // Bound before the constructor's body switches the view, so the base class must already have
    // made the first-person record.
    IKWeaponInfo& first = *rifle->firstPersonWeaponInfo;
};

TEST_F(IKWeaponFirstPersonPosesTest, TheWallRayWaitsAfterAShotAndTheLowerCarryNeedsNoRay) {
    first.checkSurfaceCollision = true;
    drawInFirstPerson();
    ASSERT_TRUE(weaponAt(*first.walkPosition, 0.01f)) << "The draw stops within 1 cm.";

    weapons.lastTimeFired = Time::now();
    box("Brick", {0.25f, 1.4f, 0.9f}, {2, 2, 0.1f});
    // The checks fall 0.3 s and 0.5 s after the shot, on either side of the 0.4 s wait.
    run(0.3s);
    EXPECT_FALSE(rifle->surfaceDetected) << "Within 0.4 s of the last shot.";
    run(0.2s);
    EXPECT_TRUE(rifle->surfaceDetected);
    run(0.15s);
    EXPECT_TRUE(weaponAt(*first.surfaceCollisionPosition));

    // Carried low, the weapon goes to its lower pose whatever is ahead, and stays there.
    weapons.carryWeaponInLowerPositionActive = true;
    rifle->walkOrSurfaceCollision(false);
    run(0.3s);
    // The brick is still ahead, so the wall stays detected while the lower pose wins over the wall
    // pose.
    EXPECT_TRUE(rifle->surfaceDetected);
    EXPECT_TRUE(weaponAt(*first.lowerWeaponPosition));
}

TEST_F(IKWeaponFirstPersonPosesTest, AJumpLiftsTheWeaponAndTheLandingHoldsItBeforeItReturns) {
    first.useJumpPositions = true;
    controller.playerOnGround = true;
    drawInFirstPerson();

    controller.playerOnGround = false;
    rifle->setPlayerOnJumpStartState(true);
    run(0.4s);
    EXPECT_TRUE(rifle->isWeaponItJumpStart());
    EXPECT_FALSE(rifle->playerOnJumpStart) << "Consumed by the update loop.";
    EXPECT_TRUE(weaponAt(*first.jumpStartPosition)) << "At the jump start speed of 3 the move takes 1/3 s.";

    controller.playerOnGround = true;
    rifle->setPlayerOnJumpEndState(true);
    run(0.4s);
    EXPECT_TRUE(weaponAt(*first.jumpEndPosition));
    EXPECT_TRUE(rifle->isjumpingOnProcess());
    run(0.3s);
    EXPECT_TRUE(rifle->isjumpingOnProcess()) << "Still held at the landing pose for 0.4 s.";
    EXPECT_TRUE(weaponAt(*first.jumpEndPosition));
    // The move to the landing pose and the 0.4 s hold together end between 0.7 and 0.85 s after
    // the landing.
    run(0.15s);
    EXPECT_FALSE(rifle->isjumpingOnProcess());
    EXPECT_FALSE(rifle->isWeaponItJumpEnd());
    run(0.35s);
    EXPECT_TRUE(weaponAt(*first.walkPosition));
}

TEST_F(IKWeaponFirstPersonPosesTest, CrouchingMovesTheWeaponUnlessAWallHoldsIt) {
    first.useCrouchPosition = true;
    first.checkSurfaceCollision = true;
    drawInFirstPerson();
    controller.crouching = true;
    run(0.3s);
    EXPECT_TRUE(rifle->crouchingActive);
    EXPECT_TRUE(weaponAt(*first.crouchPosition)) << "At the crouch speed of 5 the move takes 0.2 s.";

    controller.crouching = false;
    run(0.3s);
    EXPECT_TRUE(weaponAt(*first.walkPosition));

    box("Brick", {0.25f, 1.4f, 0.9f}, {2, 2, 0.1f});
    run(0.3s);
    ASSERT_TRUE(rifle->surfaceDetected);
    ASSERT_TRUE(weaponAt(*first.surfaceCollisionPosition));
    // The crouch is still taken over into crouchingActive; just the move to its pose is held back.
    controller.crouching = true;
    run(0.3s);
    EXPECT_TRUE(rifle->crouchingActive);
    EXPECT_TRUE(weaponAt(*first.surfaceCollisionPosition));
}

TEST_F(IKWeaponFirstPersonPosesTest, WithTwoWeaponsTheCursorChangesOnlyWhenBothAreBlocked) {
    first.hideCursorOnCollision = true;
    drawInFirstPerson();
    weapons.weaponCursor = SceneObject::create("Cursor");
    weapons.weaponCursorActive = true;
    IKWeaponSystem& other = SceneObject::create("Pistol").addComponent<IKWeaponSystem>();
    other.setEnabled(false);
    weapons.currentRightIKWeapon = rifle;
    weapons.currentLeftIkWeapon = other;
    rifle->usingDualWeapon = true;

    rifle->surfaceDetected = true;
    // With one weapon of the pair blocked, the request to hide is ignored and cursorHidden stays
    // down too, so the flag keeps matching the cursor.
    rifle->setWeaponRegularCursorState(true);
    EXPECT_TRUE(weapons.weaponCursor->active());
    EXPECT_FALSE(rifle->cursorHidden);
    other.surfaceDetected = true;
    rifle->setWeaponRegularCursorState(true);
    EXPECT_FALSE(weapons.weaponCursor->active());
    EXPECT_TRUE(rifle->cursorHidden);
}

}  // namespace
}  // namespace Velmora
