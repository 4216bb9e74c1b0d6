/*
 * Checks a bullet's fake trail on its own and as part of a delayed instant shot. The fixture hangs
 * a streak under a bullet, and the tests send it to a fixed hit point. They then let game time run
 * and look at position, flags and whether the object still lives. Most expectations are taken
 * shortly before and shortly after a deadline, so the durations passed to the run calls belong
 * together with the times set on the trail. The last test starts the trail through the projectile
 * that owns it.
 */
#include "engine/Rendering/TrailRenderer.h"
#include "framework/Projectiles/fakeProjectileTrailSystem.h"
#include "framework/Projectiles/projectileSystem.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora {
namespace {

using namespace engine;

class FakeProjectileTrailTest : public testing::ShootingRange {
protected:
    /// A streak under a bullet at the muzzle, sent toward a point 10 m ahead.
    fakeProjectileTrailSystem& makeStreak(float travelTime) {
        // The bullet stands at the same height as the hit point, so the path runs along z only and
        // z alone tells how far the streak has come.
        SceneObject& bullet = SceneObject::create("Bullet");
        bullet.transform().setPosition({0, 1, 0});
        SceneObject& streak = SceneObject::create("Streak", Ref(bullet.transform()));
        TrailRenderer& band = streak.addComponent<TrailRenderer>();
        band.time = 1;
        return streak.addComponent<fakeProjectileTrailSystem>([&](fakeProjectileTrailSystem& trail) {
            trail.mainTrail = Ref(band);
            // Despite its name, the multiplier holds a duration in seconds: 0.5 gives a
            // half-second flight, and 0 puts the streak at its goal at once.
            trail.speedMultiplier = travelTime;
        });
    }

    static constexpr Vec3 hitPoint{0, 1, 10};
};

TEST_F(FakeProjectileTrailTest, TravelsToTheHitPointInItsTravelTime) {
    fakeProjectileTrailSystem& streak = makeStreak(0.5f);
    streak.instantiateFakeProjectileTrail(hitPoint);
    // The launch detaches the streak from its bullet, so the bullet can move or vanish without
    // dragging the trail along.
    EXPECT_EQ(streak.transform().parent(), nullptr);
    run(0.25s);
    // Half of the 0.5 s has passed, so z is about 5 of 10. The tolerance of 0.2 absorbs the frame
    // steps.
    EXPECT_NEAR(streak.transform().position().z, 5, 0.2f);
    run(0.3s);
    EXPECT_TRUE(isNear(streak.transform().position(), hitPoint));

    fakeProjectileTrailSystem& instant = makeStreak(0);
    instant.instantiateFakeProjectileTrail(hitPoint);
    runFrames(1);
    EXPECT_TRUE(isNear(instant.transform().position(), hitPoint));
}

TEST_F(FakeProjectileTrailTest, AnInstantTrailStartedInAPauseIsAtItsEndWhenTheGameGoesOn) {
    // Time stands still before the streak is made, so its launch and first frames see no elapsed
    // time. A travel time of 0 must still end at the hit point once the scale is 1 again.
    Time::setScale(0);
    runFrames(1);
    fakeProjectileTrailSystem& streak = makeStreak(0);
    streak.instantiateFakeProjectileTrail(hitPoint);
    runFrames(2);
    Time::setScale(1);
    runFrames(2);
    EXPECT_TRUE(isNear(streak.transform().position(), hitPoint));
}

TEST_F(FakeProjectileTrailTest, AnUnstoppedTrailWaitsAtTheEndUntilItsTimeIsUp) {
    // The two streaks differ only in their time limit, so the one without it shows that the end of
    // the other comes from the limit and not from arriving.
    fakeProjectileTrailSystem& kept = makeStreak(0.1f);
    kept.instantiateFakeProjectileTrail(hitPoint);
    fakeProjectileTrailSystem& limited = makeStreak(0.1f);
    limited.instantiateFakeProjectileTrail(hitPoint);
    limited.setDestroyTrailAfterTimeState(true);
    limited.changeDestroyForSetActiveFunction(true);

    // Both arrived after 0.1 s. The limit is bracketed between 4.9 and 5.1 s after launch.
    run(4.9s);
    EXPECT_TRUE(limited.object().active());
    run(0.2s);
    EXPECT_FALSE(limited.object().active());  // Put away, not destroyed, and ready again.
    EXPECT_FALSE(limited.trailActive);
    EXPECT_TRUE(kept.trailActive);
    EXPECT_TRUE(isNear(kept.transform().position(), hitPoint));
}

TEST_F(FakeProjectileTrailTest, AStoppedTrailShrinksAwayAtItsSpeed) {
    fakeProjectileTrailSystem& streak = makeStreak(0.1f);
    // The reference is taken while the streak lives. It reads false once the object is destroyed,
    // whereas using the component after that would be invalid.
    const Ref<SceneObject> streakObject = Ref(streak.object());
    streak.instantiateFakeProjectileTrail(hitPoint);
    run(0.2s);
    streak.stopTrailMovement();
    // Stopping starts a fade instead of removing the object at once: it is still there 0.2 s after
    // the stop and gone by 0.3 s.
    run(0.2s);
    EXPECT_TRUE(streakObject);
    run(0.1s);
    EXPECT_FALSE(streakObject);
}

TEST_F(FakeProjectileTrailTest, ATrailThatIsSwitchedOffNeverShows) {
    fakeProjectileTrailSystem& streak = makeStreak(0.1f);
    // The switch is set before the launch, which then deactivates the whole object and leaves the
    // trail marked as not running.
    streak.trailEnabled = false;
    streak.instantiateFakeProjectileTrail(hitPoint);
    EXPECT_FALSE(streak.object().active());
    EXPECT_FALSE(streak.trailActive);
}

TEST_F(FakeProjectileTrailTest, ADelayedInstantShotDrivesItsTrailOverTheDelay) {
    testing::hitTarget& target = makeTarget("Target", {0, 1, 10});
    Shared<projectileInfo> info = makeShot();
    info->projectilesPoolEnabled = true;
    info->useRaycastShootDelay = true;
    info->raycastShootDelay = 0.4f;
    info->useFakeProjectileTrails = true;
    const Ref<projectileSystem> shot = take(info, {0, 1, 0}, Vec3::forward);
    // The streak must be a child of the shot before the trail is created, as nothing else here
    // links the two.
    SceneObject& streakObject = SceneObject::create("Streak", Ref(shot->transform()));
    fakeProjectileTrailSystem& streak = streakObject.addComponent<fakeProjectileTrailSystem>();

    // The trail is created first, so that the shot has one to drive when it is given its hit. The
    // end point lies 0.1 m in front of the target's centre.
    shot->creatFakeProjectileTrail({0, 1, 9.9f});
    EXPECT_TRUE(streak.disableInsteadOfDestroyActive);
    shot->rayCastShoot(target.getComponent<Collider>(), {0, 1, 9.9f}, Vec3::forward);
    // The shot hands its delay to the trail as travel time, so streak and damage arrive together:
    // at 0.3 s of 0.4 s it still moves and nothing is hit, at 0.45 s both are done.
    EXPECT_EQ(streak.speedMultiplier, 0.4f);
    EXPECT_FALSE(shot->bulletMesh->active());
    run(0.3s);
    EXPECT_TRUE(streak.movementActive);
    EXPECT_EQ(target.hitsTaken, 0);
    run(0.15s);
    EXPECT_EQ(target.hitsTaken, 1);
    EXPECT_FALSE(streak.movementActive);
}

}  // namespace
}  // namespace Velmora
