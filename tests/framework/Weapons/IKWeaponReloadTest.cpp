/*
 * Checks first-person reloads, shots and bashes as the rifle, the firing part's ammunition
 * settings and a weapon animator carry them out together. The constructor builds arms whose
 * animator graph offers the needed state names and links the rifle and the weapon animator to each
 * other. Requests enter through the rifle or through the animator component, and the results are
 * read from the playing state, the round counts and the flags on both sides. All tests but the
 * last switch the animator on through useAnimator first; the last one covers a reload that follows
 * a curve without it.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorGraph.h"
#include "engine/Content/Content.h"
#include "framework/Others/BezierSpline.h"
#include "framework/Weapons/weaponAnimatorSystem.h"
#include "tests/framework/Weapons/RifleOnBiped.h"

namespace Velmora {
namespace {

using namespace engine;

/// The rifle in first person, with arms that carry an animator of the weapon's state names.
class IKWeaponReloadTest : public RifleOnBipedTest {
protected:
    IKWeaponReloadTest() {
        useFirstPerson();
        SceneObject& arms = SceneObject::create("Arms", Ref(gun->transform()));
        armsAnimator = arms.addComponent<Animator>();
        // The states are bare names without any motion, which is enough to see which one is
        // requested.
        armsAnimator->setGraph(assetFromText<AnimatorGraph>(R"(type: AnimatorGraph
layers: [{states: [{name: Idle}, {name: Walk}, {name: Run}, {name: Shoot}, {name: Aim Shoot},
  {name: Reload With Ammo}, {name: Reload Without Ammo}, {name: Reload Close}, {name: Draw}, {name: Holster},
  {name: Aim In}, {name: Aim Out}, {name: Melee Attack}, {name: No Ammo}, {name: Shoot Last Projectile}]}]
)"));
        animator = rifle->object().addComponent<weaponAnimatorSystem>([&](weaponAnimatorSystem& made) {
            made.mainIKWeaponSystem = rifle;
            made.weaponAnimator = armsAnimator;
        });
        // The link has to be made in both directions: the rifle passes requests to the animator
        // component, which in turn reports to the rifle.
        rifle->mainWeaponAnimatorSystem = animator;
    }

    IKWeaponInfo& first = *rifle->firstPersonWeaponInfo;
    weaponInfo& settings = gun->weaponSettings;
    Ref<Animator> armsAnimator;
    Ref<weaponAnimatorSystem> animator;

    /// The state fading in, or else the one playing.
    bool playing(const char* state) const {
        // During a fade the current state is still the old one, so a check made just after a
        // request would otherwise miss the new state.
        return armsAnimator->isInTransition() ? armsAnimator->nextState().is(state)
                                              : armsAnimator->currentState().is(state);
    }
    void useAnimator() {
        rifle->useWeaponAnimatorFirstPerson = true;
        // The weapon is drawn before the animator component is told that it is in first person. A
        // test that has switched this state off calls the helper again before its next animated
        // reload.
        drawInFirstPerson();
        animator->setWeaponInFirstPersonStateActiveState(true);
    }
    void loadRounds(int magazineSize, int inMagazine, int reserve) {
        settings.weaponUsesAmmo = true;
        // ammoPerClip is the capacity of the magazine, while clipSize is the number of rounds in
        // it at the moment.
        settings.ammoPerClip = magazineSize;
        settings.clipSize = inMagazine;
        settings.remainAmmo = reserve;
    }
    Ref<BezierSpline> reloadCurve() {
        SceneObject& made = SceneObject::create("Reload Curve", Ref(hero->transform()));
        made.transform().setLocalPosition({0.25f, 1.4f, 0.35f});
        return made.addComponent<BezierSpline>([](BezierSpline& curve) {
            // Four evenly spaced points in a line make one curve segment that descends 0.3 m at a
            // steady rate, so the height tells how far along it the weapon is.
            curve.points = {{0, 0, 0}, {0, -0.1f, 0}, {0, -0.2f, 0}, {0, -0.3f, 0}};
            curve.modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
        });
    }
};

TEST_F(IKWeaponReloadTest, ARoundByRoundReloadLoadsNoMoreThanTheReserveAndTakesItsTime) {
    useAnimator();
    animator->reloadProjectilesOneByOne = true;
    animator->reloadProjectileOpenDuration = 0.2f;
    animator->reloadWithAmmoDuration = 0.3f;
    animator->reloadProjectileCloseDuration = 0.2f;
    animator->useReloadProjectileClose = true;
    int rounds = 0;
    animator->eventOnReloadProjectileOneByone.subscribe(hero.get(), [&] { ++rounds; });
    // Six rounds would fit but only two are left, which makes the reload 0.2 + 2 × 0.3 + 0.2 = 1.0
    // s long.
    loadRounds(6, 0, 2);

    rifle->checkReloadAnimatorState(true);
    runFrames();
    EXPECT_TRUE(playing("Reload With Ammo")) << "Even with an empty magazine.";
    EXPECT_FLOAT_EQ(settings.reloadTimeFirstPerson, 0.2f + 2 * 0.3f + 0.2f) << "Only the two rounds of the reserve.";
    // Opening and both rounds take 0.8 s, so this moment falls in the closing phase, and the next
    // wait goes past the end at 1.0 s.
    run(0.85s);
    EXPECT_TRUE(playing("Reload Close"));
    run(0.2s);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(settings.clipSize, 2);
    EXPECT_EQ(settings.remainAmmo, 0);
    EXPECT_FALSE(animator->reloadActive);
    EXPECT_FALSE(rifle->reloadAnimatorActive);
    EXPECT_TRUE(playing("Idle"));

    // A full magazine opens and closes at once.
    loadRounds(6, 6, 10);
    // There is no round to load, so only opening and closing remain: 0.2 + 0.2 = 0.4 s.
    rifle->checkReloadAnimatorState(true);
    EXPECT_FLOAT_EQ(settings.reloadTimeFirstPerson, 0.4f);
    run(0.45s);
    EXPECT_FALSE(animator->reloadActive);
    EXPECT_EQ(settings.clipSize, 6);
}

TEST_F(IKWeaponReloadTest, AnAnimatedReloadCutShortByLeavingFirstPersonFreesAimingAndSwitching) {
    first.useReloadMovement = true;
    useAnimator();
    animator->reloadProjectilesOneByOne = true;
    animator->reloadProjectileOpenDuration = 0.2f;
    animator->reloadWithAmmoDuration = 0.3f;
    loadRounds(6, 0, 10);

    rifle->reloadWeaponFirstPerson();
    // The first round is in after 0.2 + 0.3 = 0.5 s and the second is due at 0.8 s, so exactly one
    // has been loaded here.
    run(0.6s);
    ASSERT_EQ(settings.clipSize, 1);
    ASSERT_TRUE(rifle->isReloadingWeapon());
    // Put away mid-reload: the animator stops where it is, and the reload with it.
    animator->setWeaponInFirstPersonStateActiveState(false);
    EXPECT_FALSE(rifle->isReloadingWeapon());
    EXPECT_FALSE(rifle->reloadAnimatorActive);
    // Six rounds would have been in by 0.2 + 6 × 0.3 = 2.0 s after the start. The wait reaches 2.6
    // s, so a reload still going on would show in the count.
    run(2s);
    EXPECT_EQ(settings.clipSize, 1) << "No more rounds go in.";

    // A new reload replaces a running one and is not cut short by it.
    useAnimator();
    rifle->reloadWeaponFirstPerson();
    runFrames();
    // The second request comes while the first reload runs. Ending the old one must not clear the
    // flags that now belong to the new one.
    rifle->reloadWeaponFirstPerson();
    EXPECT_TRUE(rifle->isReloadingWeapon());
    EXPECT_TRUE(rifle->reloadAnimatorActive);
}

TEST_F(IKWeaponReloadTest, TheSwayPicksTheGaitAndTheMagazineGoesToTheHandThatDoesNotDraw) {
    rifle->firstPersonSwayInfo.useSway = true;
    useAnimator();
    rifle->setCurrentSwayInfo(true);
    rifle->useWeaponIdle = true;
    rifle->setWeaponSway(0, 0, 1, 0, false, false, true, false, false, false, true);
    runFrames();
    EXPECT_TRUE(playing("Walk"));
    // The fifth argument says that the character runs, and it is the only difference from the
    // walking call above.
    rifle->setWeaponSway(0, 0, 1, 0, true, false, true, false, false, false, true);
    runFrames();
    EXPECT_TRUE(playing("Run"));
    rifle->setWeaponSway(0, 0, 0, 0, false, false, true, false, false, false, true);
    runFrames();
    EXPECT_TRUE(playing("Idle"));

    const Ref<Transform> magazine = marker("Magazine", {1, 1, 1});
    const Ref<Transform> inHand = marker("Magazine In Hand", {0.05f, 0, 0.1f});
    // The magazine gives up its own position of (1, 1, 1) and takes the marker's local position
    // under its new parent, the left hand.
    rifle->placeMagazineInPlayerHand(magazine, inHand);
    EXPECT_EQ(magazine->parent(), rifle->leftHandMountPoint);
    EXPECT_TRUE(isNear(magazine->localPosition(), {0.05f, 0, 0.1f}));
}

TEST_F(IKWeaponReloadTest, TheLastRoundPlaysItsShotForHalfTheTimeThenTheEmptyIdle) {
    useAnimator();
    animator->checkIfNoAmmoRemain = true;
    // The last round's shot lasts half of this, 0.1 s, so each wait of 0.12 s ends just after it.
    animator->shootDuration = 0.2f;
    // One round in the magazine and none in reserve is what makes the next shot the last one.
    loadRounds(6, 1, 0);

    animator->setShootState(true);
    runFrames();
    EXPECT_TRUE(playing("Shoot Last Projectile"));
    animator->setWalkState(true);
    EXPECT_FALSE(animator->walkCurrentlyActive) << "Gait requests during a shot are dropped.";
    run(0.12s);
    EXPECT_FALSE(animator->shootActive);
    EXPECT_TRUE(playing("No Ammo"));

    // Aimed, the aim comes back and the empty idle waits for the next idle request.
    animator->setAimState(true);
    animator->setShootState(true);
    run(0.12s);
    EXPECT_TRUE(animator->aimActive);
    // The weapon is known to be empty, but the shot's state stays on until an idle request comes,
    // which then gives the empty idle in place of the normal one.
    EXPECT_TRUE(animator->noAmmoActive);
    EXPECT_TRUE(playing("Shoot Last Projectile"));
    animator->setIdleState(true);
    runFrames();
    EXPECT_TRUE(playing("No Ammo"));
}

TEST_F(IKWeaponReloadTest, AnAnimatedShotReplacesTheRecoilAndABashWhileReloadingIsRefused) {
    animator->useAnimationForRecoilWithAim = true;
    // A recoil pose is assigned on purpose: if the usual kick ran beside the animation, the weapon
    // would leave its aimed position.
    first.aimRecoilPosition = pose("First Aim Recoil", {0, 1.55f, 0.2f});
    useAnimator();
    rifle->aimOrDrawWeaponFirstPerson(true);
    ASSERT_TRUE(runUntil([&] { return weaponAt(*first.aimPosition, 0.01f); }, 2s));
    const Vec3 aimed = weaponTransform().localPosition();

    rifle->startRecoil(false);
    runFrames(3);
    EXPECT_TRUE(rifle->shootAnimatorActive);
    EXPECT_TRUE(playing("Aim Shoot"));
    EXPECT_TRUE(isNear(weaponTransform().localPosition(), aimed)) << "The animation is the recoil.";
    run(0.15s);
    EXPECT_FALSE(rifle->shootAnimatorActive);
    EXPECT_FALSE(rifle->isWeaponOnRecoil());

    // The weapon is lowered and at rest before the bash is requested, because aiming refuses a
    // bash by itself. The reload is then the only reason left.
    rifle->aimOrDrawWeaponFirstPerson(false);
    ASSERT_TRUE(runUntil([&] { return !rifle->isWeaponMoving(); }, 2s));
    first.useMeleeAttack = true;
    first.meleeAttackPosition = pose("First Bash", {0.2f, 1.4f, 0.6f});
    first.meleeAttackStartMovementSpeed = 5;
    animator->setReloadState(true);
    rifle->walkOrMeleeAttackWeaponPosition();
    EXPECT_FALSE(rifle->isMeleeAtacking()) << "The animator refuses the bash.";
    EXPECT_FALSE(animator->meleeAttackCurrentlyActive);
}

TEST_F(IKWeaponReloadTest, ABashTimesItselfByARandomEntryOrByTheAnimatorWhenTheListIsEmpty) {
    useAnimator();
    first.useMeleeAttack = true;
    first.meleeAttackPosition = pose("First Bash", {0.2f, 1.4f, 0.6f});
    weapons.mainCameraTransform = marker("Eye", {0, 1.2f, 0.3f}, true);
    animator->useMultipleMeleeAttacks = true;
    // The total equals the three phases, 3 × 0.1 = 0.3 s, and the wait of 0.35 s goes past it.
    animator->meleeAttackAnimationDuration = 0.3f;
    animator->meleeAttackStartDuration = 0.1f;
    animator->meleeAttackMiddleDuration = 0.1f;
    animator->meleeAttackEndDuration = 0.1f;

    // No entries: the animator's own timings serve.
    rifle->walkOrMeleeAttackWeaponPosition();
    runFrames();
    EXPECT_TRUE(rifle->isMeleeAtacking());
    EXPECT_TRUE(playing("Melee Attack"));
    EXPECT_FLOAT_EQ(animator->getMeleeAttackEndDuration(), 0.1f);
    run(0.35s);
    EXPECT_FALSE(rifle->isMeleeAtacking());
    EXPECT_FALSE(animator->meleeAttackCurrentlyActive);

    // One entry: it times the bash, and the state played is still the animator's own.
    animator->meleeAttackAnimatorNameList = {{"Kick", 0.6f, 0.2f, 0.2f, 0.2f}};
    // With a single entry the random choice has just one outcome. Its name, Kick, is not a state
    // of the graph, so only its timings can take effect.
    rifle->walkOrMeleeAttackWeaponPosition();
    runFrames();
    EXPECT_TRUE(playing("Melee Attack"));
    // This lies between the animator's 0.3 s and the entry's 0.6 s, so a bash still running here
    // must be using the entry.
    run(0.45s);
    EXPECT_TRUE(rifle->isMeleeAtacking()) << "The entry's 0.6 s, not the animator's 0.3 s.";
    EXPECT_TRUE(animator->meleeAttackCurrentlyActive);
    run(0.3s);
    EXPECT_FALSE(rifle->isMeleeAtacking());
    EXPECT_FALSE(animator->meleeAttackCurrentlyActive);
}

TEST_F(IKWeaponReloadTest, AReloadCutShortFreesAimingAndAFinishedOneFollowsItsCurve) {
    first.useReloadMovement = true;
    first.reloadSpline = reloadCurve();
    first.reloadDuration = 0.5f;
    drawInFirstPerson();

    // Away from its walk pose the weapon first goes back there; aiming in the meantime cuts the reload short.
    weaponTransform().setLocalPosition(weaponTransform().localPosition() + Vec3{0, -0.3f, 0});
    // The weapon was lowered by 0.3 m, so the reload begins with a move back to the walk pose.
    // That gives the aim request a phase to interrupt before the curve is reached.
    rifle->reloadWeaponFirstPerson();
    runFrames(2);
    EXPECT_TRUE(rifle->isReloadingWeapon());
    EXPECT_TRUE(rifle->isWeaponMoving());
    rifle->aimOrDrawWeaponFirstPerson(true);
    EXPECT_FALSE(rifle->reloadingWeapon);
    EXPECT_FALSE(rifle->isReloadingWeapon());

    // At the walk pose already, the reload goes straight to the curve, runs for its duration and ends.
    rifle->aimOrDrawWeaponFirstPerson(false);
    // Waiting until the weapon is at its walk pose and at rest lets the next reload skip the move
    // back, so the timing below covers the curve alone.
    ASSERT_TRUE(runUntil([&] { return weaponAt(*first.walkPosition, 0.005f) && !rifle->isWeaponMoving(); }, 2s));
    rifle->reloadWeaponFirstPerson();
    // Three frames are about a tenth of the 0.5 s, or some 3 cm along the curve, which is within
    // the 5 cm allowed.
    runFrames(3);
    EXPECT_TRUE(rifle->reloadingWeapon);
    EXPECT_LT(distance(weaponTransform().position(), first.reloadSpline->GetPoint(0)), 0.05f);
    // About 0.4 s of 0.5 s have passed, so the weapon should be some 0.24 m below the start, well
    // beyond the 0.15 m asked for.
    run(0.35s);
    EXPECT_TRUE(rifle->reloadingWeapon);
    EXPECT_LT(weaponTransform().position().y, first.reloadSpline->GetPoint(0).y - 0.15f) << "Down along the curve.";
    run(0.2s);
    EXPECT_FALSE(rifle->reloadingWeapon);
    // The weapon stays at the end of the curve, 0.3 m below its start, and no further move is
    // under way.
    EXPECT_TRUE(isNear(weaponTransform().position(), first.reloadSpline->GetPoint(1)));
    EXPECT_FALSE(rifle->isWeaponMoving());
}

}  // namespace
}  // namespace Velmora
