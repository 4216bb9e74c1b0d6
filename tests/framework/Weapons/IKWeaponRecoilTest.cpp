/*
 * Checks the motions laid over the weapon's pose: sway from input, breathing at rest, the recoil
 * kick, and the noise and shake that a shot gives the camera. Sway moves the mesh below the
 * weapon, while recoil moves the weapon itself, so the tests watch different transforms. Sway
 * advances with each call to setWeaponSway, after setCurrentSwayInfo has selected the record to
 * use. The recoil and the sway reset advance with time instead, so those tests let frames run.
 */
#include "framework/Camera/headBob.h"
#include "tests/framework/Weapons/RifleOnBiped.h"

namespace Velmora {
namespace {

using namespace engine;

class IKWeaponRecoilTest : public RifleOnBipedTest {
protected:
    IKWeaponInfo& third = *rifle->thirdPersonWeaponInfo;
    Transform& mesh() { return gun->weaponSettings.weaponMesh->transform(); }

    /// Camera x and y, movement forward and sideways; on the ground, not running, not shooting.
    void sway(float mouseX, float mouseY, float vertical, float horizontal, bool thirdPerson, int steps = 1) {
        // One call takes the mesh only part of the way to its goal, so tests that expect a settled
        // value ask for hundreds of steps. No frames run between the calls.
        for (int step = 0; step < steps; ++step)
            rifle->setWeaponSway(mouseX, mouseY, vertical, horizontal, false, false, true, false, false, thirdPerson,
                                 true);
    }
};

TEST_F(IKWeaponRecoilTest, CameraInputAtTheThresholdGivesNoSwayAndJustAboveItDoes) {
    useFirstPerson();
    IKWeaponSystem::weaponSwayInfo& walk = rifle->firstPersonSwayInfo;
    walk.useSway = walk.usePositionSway = walk.useRotationSway = true;
    drawInFirstPerson();
    rifle->setCurrentSwayInfo(true);
    ASSERT_TRUE(rifle->currentlyUsingSway);

    // The limit of 0.2 itself is excluded, and the negative input shows that the size of the input
    // counts, not its sign.
    sway(0.2f, -0.2f, 0, 0, false, 5);
    EXPECT_TRUE(isNear(mesh().localPosition(), Vec3::zero));
    EXPECT_LT(angle(mesh().localRotation(), Quat::identity), 1e-3f);

    // The expected values are 0.21 × 0.02 = 0.0042 m to the left and a roll of 0.21 × 30 = 6.3
    // degrees.
    sway(0.21f, 0, 0, 0, false, 200);
    // x = −0.21 × 0.02 and roll = 0.21 × 30 degrees, approached at the reset rates.
    EXPECT_NEAR(mesh().localPosition().x, -0.21f * 0.02f, 1e-4f);
    EXPECT_NEAR(mesh().localPosition().y, 0, 1e-6f);
    EXPECT_NEAR(angle(mesh().localRotation(), Quat::euler(0, 0, 0.21f * 30)), 0, 0.05f);

    // A camera turn of more than a full unit counts as one, and the offset stops at its limit.
    walk.swayPositionHorizontal = 1;
    rifle->setCurrentSwayInfo(true);
    // With the factor raised to 1 the wanted offset goes beyond the maximum, so the limit decides
    // where the mesh stops. As with x, a positive input gives a negative offset.
    sway(0, 5, 0, 0, false, 400);
    EXPECT_NEAR(mesh().localPosition().y, -walk.swayPositionMaxAmount, 1e-4f);
}

TEST_F(IKWeaponRecoilTest, InThirdPersonOnlyWalkingForwardAndBackSwaysTheMesh) {
    IKWeaponSystem::weaponSwayInfo& walk = rifle->thirdPersonSwayInfo;
    walk.useSway = walk.usePositionSway = walk.useRotationSway = walk.useBobRotation = true;
    // The sideways part is not zero, so strafing would visibly shift the mesh if it were applied
    // in third person.
    walk.movingExtraPosition = {0.04f, 0, 0.05f};
    drawAtOnce();
    rifle->setCurrentSwayInfo(true);

    sway(1, 1, 0, 1, true, 200);  // Camera turns and strafing.
    EXPECT_TRUE(isNear(mesh().localPosition(), Vec3::zero)) << "No sideways extra offset, no camera sway.";
    EXPECT_LT(angle(mesh().localRotation(), Quat::identity), 1e-3f) << "No roll from strafing.";

    sway(0, 0, 1, 0, true, 300);
    EXPECT_TRUE(isNear(mesh().localPosition(), {0, 0, 0.05f}));
    EXPECT_NEAR(angle(mesh().localRotation(), Quat::euler(15, 0, 0)), 0, 0.05f) << "Walking forward pitches it.";
    sway(0, 0, -1, 0, true, 300);
    EXPECT_TRUE(isNear(mesh().localPosition(), {0, 0, -0.05f}));

    // Holding the weapon without IK until aimed switches the third-person sway off.
    third.deactivateIKIfNotAiming = true;
    const Vec3 before = mesh().localPosition();
    // The mesh rests at z = -0.05, and walking forward would draw it towards +0.05; fifty steps
    // that change nothing show the sway is off.
    sway(0, 0, 1, 0, true, 50);
    EXPECT_TRUE(isNear(mesh().localPosition(), before));
}

TEST_F(IKWeaponRecoilTest, AfterSecondsWithoutInputTheWeaponBreathes) {
    IKWeaponSystem::weaponSwayInfo& walk = rifle->thirdPersonSwayInfo;
    walk.useSway = walk.usePositionSway = true;
    rifle->useWeaponIdle = true;
    rifle->timeToActiveWeaponIdle = 0.5f;
    rifle->idlePositionAmount = {0, 0.01f, 0};
    rifle->idleSpeed = {0, 3, 0};
    drawAtOnce();
    rifle->setCurrentSwayInfo(true);

    // A step of movement followed by one without input sets playerMoving and clears it again. The
    // wait of 0.5 s then has to pass before breathing starts, so the first check still finds it
    // off.
    sway(0, 0, 0.5f, 0, true);
    EXPECT_TRUE(rifle->playerMoving);
    sway(0, 0, 0, 0, true);
    EXPECT_FALSE(rifle->playerMoving);
    EXPECT_FALSE(rifle->idleActive);
    run(0.55s);
    sway(0, 0, 0, 0, true);
    EXPECT_TRUE(rifle->idleActive);
    // The offset is a sine of the game time with amplitude 0.01 and speed 3. The wanted offset is
    // read here, not the mesh, which only approaches it.
    EXPECT_NEAR(rifle->currentSwayPosition.y, 0.01f * std::sin(3 * Time::now()), 1e-5f);
    rifle->setWeaponMovingState(true);
    sway(0, 0, 0, 0, true);
    EXPECT_FALSE(rifle->idleActive) << "Not during a pose change.";
}

TEST_F(IKWeaponRecoilTest, AShotKicksTheWeaponBackUpwardAndItReturnsToItsAimPose) {
    third.aimRecoilPosition = pose("Aim Recoil", {0.2f, 1.45f, 0.4f});
    third.useExtraRandomRecoil = true;
    third.extraRandomRecoilPosition = {0.02f, 0.03f, 0.04f};
    third.extraRandomRecoilRotation = {5, 6, 7};
    drawAtOnce();
    rifle->aiming = true;
    // These flags are set by hand so that the shot has something to clear.
    rifle->meleeAtacking = true;
    rifle->weaponInRunPosition = true;

    // Each shot draws a new random offset, so many shots are needed to probe the limits: sideways
    // either way up to 2 cm, upward up to 3 cm and backward up to 4 cm.
    for (int shot = 0; shot < 200; ++shot) {
        rifle->startRecoil(true);
        const Vec3 p = rifle->recoilRandomPosition;
        const Vec3 r = rifle->recoilRandomRotation;
        ASSERT_TRUE(p.x >= -0.02f && p.x <= 0.02f && p.y >= 0 && p.y <= 0.03f && p.z >= -0.04f && p.z <= 0)
            << "Never down and never forward: " << p.x << ", " << p.y << ", " << p.z;
        ASSERT_TRUE(r.x >= -5 && r.x <= 0 && std::abs(r.y) <= 6 && std::abs(r.z) <= 7) << "Never pitched down.";
    }
    EXPECT_FALSE(rifle->meleeAtacking) << "A shot ends a bash.";
    EXPECT_FALSE(rifle->weaponInRunPosition);
    EXPECT_TRUE(rifle->isWeaponOnRecoil());

    // The offset is the one drawn by the last of the 200 shots, the only kick that gets to run its
    // course. Kick and return each take half of 1 / speed: 0.5 / 5 = 0.1 s and 0.5 / 4 = 0.125 s.
    const Vec3 kickTarget = third.aimRecoilPosition->localPosition() + rifle->recoilRandomPosition;
    // The kick at recoil speed 5 takes 0.1 s: six steps, the first as the shot starts it. The return at 4 takes 0.125
    // s.
    runFrames(5);
    EXPECT_TRUE(isNear(weaponTransform().localPosition(), kickTarget, 0.01f));
    run(0.2s);
    EXPECT_FALSE(rifle->isWeaponOnRecoil());
    EXPECT_TRUE(weaponAt(*third.aimPosition));

    third.weaponHasRecoil = false;
    rifle->startRecoil(true);
    EXPECT_FALSE(rifle->isWeaponOnRecoil());
    // The first switch is restored so that the manager's pause alone can account for the missing
    // recoil.
    third.weaponHasRecoil = true;
    weapons.pauseRecoilOnWeaponActive = true;
    rifle->startRecoil(true);
    EXPECT_FALSE(rifle->isWeaponOnRecoil());
}

TEST_F(IKWeaponRecoilTest, ASwayResetWithTheMeshAtTheWeaponEndsOneSecondAfterItsDuration) {
    IKWeaponSystem::weaponSwayInfo& walk = rifle->thirdPersonSwayInfo;
    walk.useSway = walk.usePositionSway = true;
    walk.movingExtraPosition = {0, 0, 0.05f};
    drawAtOnce();
    rifle->setCurrentSwayInfo(true);
    sway(0, 0, 1, 0, true, 100);
    ASSERT_GT(mesh().localPosition().z, 0.01f);

    // The mesh is 5 cm from the weapon object, so the duration is 1 / aimMovementSpeed = 0.1 s; the weapon itself is
    // away from its origin, so the reset only ends by its time limit.
    rifle->resetSwayValue();
    run(0.2s);
    EXPECT_TRUE(isNear(mesh().localPosition(), Vec3::zero)) << "The mesh is back within its duration.";
    // The mesh is already home, but the reset still runs, so twenty forward steps must leave it
    // there.
    const Vec3 rest = mesh().localPosition();
    sway(0, 0, 1, 0, true, 20);
    EXPECT_TRUE(isNear(mesh().localPosition(), rest)) << "No sway while the reset runs.";
    // This makes 0.95 s in all, still short of the limit of 0.1 + 1 = 1.1 s; the next wait brings
    // it to 1.25 s.
    run(0.75s);
    EXPECT_TRUE(rifle->resetingWeaponSwayValue);
    run(0.3s);
    EXPECT_FALSE(rifle->resetingWeaponSwayValue);
}

TEST_F(IKWeaponRecoilTest, AShotHandsTheCameraANoiseDrawnFromTheRanges) {
    drawAtOnce();
    rifle->setShotCameraNoise();
    EXPECT_FALSE(camera.addNoiseToCamera) << "Off without useShotCameraNoise.";

    rifle->useShotCameraNoise = true;
    // The two ranges have opposite signs and do not overlap, so swapped components could not pass.
    rifle->verticalShotCameraNoiseAmount = {1, 2};
    rifle->horizontalShotCameraNoiseAmount = {-4, -3};
    rifle->setShotCameraNoise();
    EXPECT_TRUE(camera.addNoiseToCamera);
    EXPECT_TRUE(camera.shotCameraNoise.x >= -4 && camera.shotCameraNoise.x <= -3) << "Horizontal first.";
    EXPECT_TRUE(camera.shotCameraNoise.y >= 1 && camera.shotCameraNoise.y <= 2);
}

TEST_F(IKWeaponRecoilTest, WithOneRecordForBothViewsAFirstPersonShotShakesByTheThirdPersonRecord) {
    headBob& bob = SceneObject::create("Head Bob").addComponent<headBob>([](headBob& made) {
        // The names given here must match the states added to the list below, since states are
        // looked up by name.
        made.headBobEnabled = true;
        made.externalShakeEnabled = true;
        made.staticIdleName = "Static Idle";
        made.externalForceStateName = "External Force";
        made.currentState = "Static Idle";
    });
    for (const char* name : {"Static Idle", "External Force"}) {
        Shared<headBob::bobStates> state = makeShared<headBob::bobStates>();
        state->Name = name;
        state->enableBobIn = headBob::viewTypes::both;
        bob.bobStatesList.add(state);
    }
    // The state is read from the list at each call, so the result reflects what the last shake
    // wrote into it; a missing state would give zero.
    const auto shakeSpeed = [&]() -> Vec3 {
        for (const Shared<headBob::bobStates>& state : bob.bobStatesList)
            if (state->Name == "External Force") return state->eulSpeed;
        return {};
    };
    run(1.05s);  // A head bob takes no state in its first second.
    weapons.headBobManager = bob;
    weapons.useCameraShakeOnShootEnabled = true;
    weapons.carryingWeaponInFirstPerson = true;
    // The records differ in their first value, 10 against 30, so the speed found in the shake
    // state tells which of them was used.
    rifle->firstPersonshotShakeInfo = {10, 5, 0.1f, {}, {1, 0, 0}};
    rifle->thirdPersonshotShakeInfo = {30, 5, 0.1f, {}, {1, 0, 0}};
    rifle->useShotShakeInFirstPerson = false;

    rifle->checkWeaponCameraShake();
    EXPECT_FALSE(bob.externalShakingActive) << "First-person shot shake is off.";

    rifle->sameValueBothViews = true;
    rifle->checkWeaponCameraShake();
    EXPECT_TRUE(bob.externalShakingActive);
    EXPECT_EQ(shakeSpeed(), Vec3(30, 30, 30)) << "The third-person record, whatever the view's own flag says.";
}

}  // namespace
}  // namespace Velmora
