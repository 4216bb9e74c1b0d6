/*
 * Follows shots from launch to removal: flight, hits, pooling, homing, seeking, timers, delayed
 * hits, abilities and sticking to surfaces. A test fills a record, hands it to a shot and then
 * lets simulated time run, checking just before and just after the moment something is due. Shots
 * from fire are already on their way, while those from take wait for initializeProjectile or
 * rayCastShoot, which leaves room to change them first. Where a test needs the inner state of
 * steering or of the swept ray, it uses a probe on a plain ball in place of the usual bullet.
 */
#include "engine/Physics/Physics.h"
#include "framework/Projectiles/projectileSystem.h"
#include "tests/framework/Projectiles/shootingRange.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::hitTarget;

/// Shows the bookkeeping of steering and of the swept ray.
class projectileProbe : public projectileSystem {
public:
    // The rate in use at this moment, including what nearness adds; rotationSpeed is the base it
    // grows from.
    float turnRate() const { return currentRotationSpeed; }
    // Stays at zero until the first cast, which the tests use to tell whether a ray was cast at
    // all.
    float lastSweptRayTime() const { return lastTimeRaycastCheckingActive; }
    Ref<Transform> steeringTarget() const { return currentTargetTransform; }
};

// Adds a hand-built shot to the shooting range for tests that read protected state. The probe gets
// its record but is not started, so each test decides whether to call initializeProjectile or just
// to set an enemy.
class ProjectileTest : public testing::ShootingRange {
protected:
    /// A probe on an object of its own: a slow, untriggered ball of 0.5 m radius.
    projectileProbe& makeProbe(Shared<projectileInfo> info, Vec3 position = {0, 1, 0}) {
        SceneObject& ball = SceneObject::create("Probe");
        ball.setLayer(shotLayer);
        ball.transform().setPosition(position);
        // Without gravity, the probe moves only as the projectile code drives it.
        ball.addComponent<Rigidbody>().setUseGravity(false);
        ball.addComponent<SphereCollider>([](SphereCollider& shape) {
            // This radius is what a step is measured against when the swept ray decides whether a
            // step is short.
            shape.setRadius(0.5f);
            shape.setTrigger(true);
        });
        projectileProbe& probe = ball.addComponent<projectileProbe>();
        probe.setProjectileInfo(info);
        return probe;
    }
};

// A hit ends the flight at once but not the object: the mesh is hidden and the body held still
// while the shot lingers.
TEST_F(ProjectileTest, AFlyingShotDamagesWhatItHitsStopsAndGoesAfterItsLinger) {
    hitTarget& target = makeTarget("Target", {0, 1, 10});
    const Ref<projectileSystem> shot = fire(makeShot());

    ASSERT_TRUE(runUntil([&] { return target.hitsTaken > 0; }, 2s));
    EXPECT_EQ(target.damageTaken, 10);
    EXPECT_TRUE(shot->isProjectileUsed());
    EXPECT_TRUE(shot->getProjectileRigibody()->isKinematic());
    EXPECT_FALSE(shot->bulletMesh->active());

    // The linger is 0.5 s, so the shot is still there after 0.4 s and gone after 0.6 s.
    run(0.4s);
    EXPECT_TRUE(shot);
    run(0.2s);
    EXPECT_FALSE(shot);
    // The shot stayed at the target during its linger without hurting it a second time.
    EXPECT_EQ(target.hitsTaken, 1);
}

// Goes through one full turn of the pool: hit, reset, parking, and a second use that must work
// like the first.
TEST_F(ProjectileTest, APooledShotIsParkedAboveTheWorldAndHandedOutAgain) {
    hitTarget& target = makeTarget("Target", {0, 1, 5});
    Shared<projectileInfo> info = makeShot();
    info->projectilesPoolEnabled = true;
    const Ref<projectileSystem> shot = fire(info);

    ASSERT_TRUE(runUntil([&] { return !shot->object().active(); }, 2s));
    EXPECT_EQ(shot->transform().position(), Vec3(0, 3000, 0));
    // The hit made the body kinematic, so the pool has to undo that or the next flight would not
    // move.
    EXPECT_FALSE(shot->getProjectileRigibody()->isKinematic());
    // The shot lets go of its record, so the next user has to supply one, as the second fire does.
    EXPECT_EQ(shot->currentProjectileInfo, nullptr);
    EXPECT_TRUE(shot->projectileRemovedPreviously);

    Shared<projectileInfo> second = makeShot();
    second->projectilesPoolEnabled = true;
    const Ref<projectileSystem> again = fire(second);
    // Getting the same component back proves reuse; the checks after it prove that the marks of
    // the first life are gone.
    EXPECT_EQ(again, shot);
    EXPECT_FALSE(again->projectileRemovedPreviously);
    EXPECT_TRUE(again->bulletMesh->active());
    // The count runs over both lives, so two means that each flight hit once.
    ASSERT_TRUE(runUntil([&] { return target.hitsTaken == 2; }, 2s));
}

// Each round changes the owner, the layers and the turn rate of the spawned shell. Round two then
// finds the template's values again, so the shell must work on a fresh copy of the record and not
// on the template's own.
TEST_F(ProjectileTest, AShellThatKeepsItsOwnRecordHasItBackFreshAfterThePool) {
    // A turret's shell: the template carries the record, and the turret only names the owner and the layers.
    const Ref<SceneObject> shellTemplate = makeBulletTemplate();
    projectileSystem& authored = *shellTemplate->getComponent<projectileSystem>();
    // This flag makes the shell keep its own record when setProjectileInfo is called.
    authored.useCustomValues = true;
    authored.rotationSpeed = 25;
    authored.currentProjectileInfo = makeShot();
    authored.currentProjectileInfo->owner = nullptr;
    authored.currentProjectileInfo->projectileDamage = 7;
    // With no owner and no layers in the template, the shell can hit something only through what
    // the two setters below supply.
    authored.currentProjectileInfo->targetToDamageLayer = LayerMask::none;
    authored.currentProjectileInfo->projectilesPoolEnabled = true;

    hitTarget& target = makeTarget("Target", {0, 1, 5});
    for (int round = 1; round <= 2; ++round) {
        const Ref<SceneObject> bullet = VLM_PoolingSystem::Spawn(shellTemplate, {0, 1, 0}, Quat::identity, 3);
        const Ref<projectileSystem> shell = bullet->getComponent<projectileSystem>();
        // The reset comes before the values are checked and changed; without it, round two would
        // still see the changes from round one.
        shell->checkToResetProjectile();
        shell->setProjectileInfo(makeShot());  // Ignored: the shell keeps its own.
        ASSERT_NE(shell->currentProjectileInfo, nullptr);
        EXPECT_EQ(shell->currentProjectileInfo->owner, nullptr) << "round " << round;
        EXPECT_EQ(shell->rotationSpeed, 25) << "round " << round;
        shell->setProjectileOnwer(shooter);
        shell->setTargetToDamageLayer(targetLayers);
        // Changed on purpose, so that finding 25 again in round two proves the reset.
        shell->rotationSpeed = 80;
        shell->initializeProjectile();

        ASSERT_TRUE(runUntil([&] { return !bullet->active(); }, 2s)) << "round " << round;
        // The totals are 7 and then 14. The 7 comes from the shell's record, as the usual shot
        // would deal 10.
        EXPECT_EQ(target.damageTaken, 7.0f * round);
    }
}

// The shot is taken but not started, so the grace time already counts from the moment it is set
// up. The 0.06 s wait passes its 0.05 s.
TEST_F(ProjectileTest, ALaunchedShotPassesWhatItTouchesInItsFirstTwentiethOfASecond) {
    const Ref<Collider> wall = makeTarget("Wall", {0, 1, 1}).getComponent<Collider>();
    Shared<projectileInfo> launched = makeShot();
    launched->launchProjectile = true;
    const Ref<projectileSystem> grenade = take(launched, {0, 1, 0}, Vec3::forward);
    EXPECT_FALSE(grenade->canActivateEffect(wall));
    run(0.06s);
    EXPECT_TRUE(grenade->canActivateEffect(wall));

    Shared<projectileInfo> instant = makeShot();
    instant->launchProjectile = true;
    // A shot that hits by ray has no such grace time and may act at once.
    instant->useRayCastShoot = true;
    EXPECT_TRUE(take(instant, {0, 1, 0}, Vec3::forward)->canActivateEffect(wall));

    // Its own shooter is never hit, unless the shot allows it.
    const Ref<Collider> shooterCollider = shooter->getComponent<Collider>();
    // The instant shot is used here because it has no grace time, which leaves its owner as the
    // reason for the refusal.
    EXPECT_FALSE(take(instant, {0, 1, 0}, Vec3::forward)->canActivateEffect(shooterCollider));
    instant->allowDamageForProjectileOwner = true;
    EXPECT_TRUE(take(instant, {0, 1, 0}, Vec3::forward)->canActivateEffect(shooterCollider));
}

// Steps shorter than the ball's radius cannot skip past anything, so the ray is left out unless a
// custom rate asks for it.
TEST_F(ProjectileTest, ShortStepsCastTheSweptRayOnlyAtTheCustomRate) {
    // A rate of zero means no casts on short steps; 0.1 asks for one at most every 0.1 s.
    for (const float rate : {0.0f, 0.1f}) {
        Shared<projectileInfo> info = makeShot();
        info->projectileSpeed = 1;  // 2 cm a step, well inside the ball's 0.5 m.
        info->useRaycastCheckingOnRigidbody = true;
        info->customRaycastCheckingRate = rate;
        projectileProbe& probe = makeProbe(info);
        probe.initializeProjectile();

        List<float> casts;
        for (int frame = 0; frame < 60; ++frame) {
            runFrames(1);
            // The time of the last cast stays the same between casts, so each new value stands for
            // one cast.
            if (probe.lastSweptRayTime() > 0 && (casts.empty() || casts.back() != probe.lastSweptRayTime()))
                casts.add(probe.lastSweptRayTime());
        }
        if (rate == 0) {
            EXPECT_TRUE(casts.empty());
            continue;
        }
        // Sixty steps of 0.02 s make 1.2 s. Each cast waits for the first step past its time, so
        // somewhat fewer than twelve fit, and eight leaves a margin.
        EXPECT_GE(casts.count(), 8);
        // The small allowance covers float rounding in the difference of two times.
        for (int index = 1; index < casts.count(); ++index) EXPECT_GT(casts[index] - casts[index - 1], 0.1f - 1e-4f);
    }
}

TEST_F(ProjectileTest, AFastShotFindsAThinWallWithTheSweptRay) {
    // The wall is 1 cm thick against 6 m a step, so the shot would have to stop inside it by luck
    // for the trigger to notice.
    hitTarget& target = makeTarget("Wall", {0, 1, 8}, {2, 2, 0.01f});
    Shared<projectileInfo> info = makeShot();
    info->projectileSpeed = 300;  // 6 m a step: the trigger alone would step over the wall.
    info->useRaycastCheckingOnRigidbody = true;
    fire(info);
    run(0.2s);
    EXPECT_EQ(target.hitsTaken, 1);
}

// Covers two separate gains: a passing one from being close, read through turnRate, and a lasting
// one from circling, which doubles rotationSpeed itself.
TEST_F(ProjectileTest, AHomingShotTurnsFasterNearItsTargetAndWhileItCircles) {
    SceneObject& near = SceneObject::create("Near");
    near.transform().setPosition({0, 1, 0.5f});
    Shared<projectileInfo> info = makeShot();
    info->isHommingProjectile = true;
    // At zero speed the probe stays where it is, so its distance to the target keeps the value the
    // expected rates are worked out from.
    info->projectileSpeed = 0;
    projectileProbe& probe = makeProbe(info);
    // Without this offset, the distance is exactly the 0.5 m between the two objects.
    probe.targetPositionOffset = 0;
    probe.setEnemy(Ref(near));
    runFrames(3);
    EXPECT_NEAR(probe.turnRate(), 12, 1e-3f);  // 1 / 0.5 m on top of the turn rate.

    // Flying straight at a far target, its up axis stands square to the way there: it counts as circling.
    SceneObject& far = SceneObject::create("Far");
    // At 100 m the target is too far for nearness to play a part.
    far.transform().setPosition({0, 1, 100});
    projectileProbe& circling = makeProbe(info);
    circling.setEnemy(Ref(far));
    run(0.7s);
    // The base rate is 10 at 0.7 s, has doubled by 0.9 s and has doubled again by 1.75 s.
    EXPECT_EQ(circling.rotationSpeed, 10);
    run(0.2s);
    EXPECT_EQ(circling.rotationSpeed, 20);
    run(0.85s);
    EXPECT_EQ(circling.rotationSpeed, 40);
}

// Both setEnemy calls wait 0.5 s on their own, and the later one does not cancel the earlier. The
// first target is taken at 0.5 s and the second at 0.7 s, with checks at 0.4, 0.6 and 0.8 s.
TEST_F(ProjectileTest, ASeekerTakesItsTargetAfterTheWaitAndTheLastOneWins) {
    hitTarget& first = makeTarget("First", {5, 1, 5});
    hitTarget& second = makeTarget("Second", {-5, 1, 5});
    SceneObject& chest = SceneObject::create("Chest", Ref(second.transform()));
    // The second target has a separate place to shoot at. The record then names the target object,
    // while the steering follows this point.
    second.aimPoint = Ref(chest.transform());
    Shared<projectileInfo> info = makeShot();
    info->isSeeker = true;
    info->waitTimeToSearchTarget = 0.5f;
    projectileProbe& seeker = makeProbe(info);

    seeker.setEnemy(Ref(first.object()));
    run(0.2s);
    seeker.setEnemy(Ref(second.object()));
    run(0.2s);
    EXPECT_EQ(info->target, nullptr);
    run(0.2s);
    EXPECT_EQ(info->target, Ref(first.object()));
    // The first target has no such point set here, so the steering follows its own transform.
    EXPECT_EQ(seeker.steeringTarget(), Ref(first.transform()));
    run(0.2s);
    EXPECT_EQ(info->target, Ref(second.object()));
    EXPECT_EQ(seeker.steeringTarget(), Ref(chest.transform()));  // Its place to shoot.
}

// Both timers run out at 0.3 s, but with different results: the plain shot is removed, while the
// explosive counts as used and then waits its own 0.4 s before the blast at 0.7 s.
TEST_F(ProjectileTest, WhenTheTimerRunsOutAnExplosiveBlowsUpAndAPlainShotGoes) {
    // Placed 2 m to the side, inside the blast radius of 3 m and out of the way of the shots going
    // up.
    hitTarget& bystander = makeTarget("Bystander", {2, 1, 0}, {0.5f, 0.5f, 0.5f});
    Shared<projectileInfo> plain = makeShot();
    plain->noImpactDisableTimer = 0.3f;
    const Ref<projectileSystem> dud = fire(plain, {0, 1, 0}, Vec3::up);

    Shared<projectileInfo> explosive = makeShot();
    // Without speed the grenade stays by the bystander, so the distance at the blast is known.
    explosive->projectileSpeed = 0;
    explosive->noImpactDisableTimer = 0.3f;
    explosive->isExplosive = true;
    explosive->explosionRadius = 3;
    explosive->explosionDamage = 25;
    explosive->useExplosionDelay = true;
    explosive->explosionDelay = 0.4f;
    const Ref<projectileSystem> grenade = fire(explosive, {0, 1, 0}, Vec3::up);

    run(0.35s);
    EXPECT_FALSE(dud);
    EXPECT_TRUE(grenade->isProjectileUsed());
    EXPECT_EQ(bystander.hitsTaken, 0);
    // At 0.75 s the blast is just over.
    run(0.4s);
    EXPECT_EQ(bystander.hitsTaken, 1);
    EXPECT_EQ(bystander.damageTaken, 25);
    run(0.6s);
    EXPECT_FALSE(grenade);
    EXPECT_EQ(bystander.hitsTaken, 1);  // Once per life.
}

TEST_F(ProjectileTest, AnInstantShotWithADistanceDelayResolvesWhenItsBulletWouldArrive) {
    struct Case {
        float maxDelay;
        float expectedDelay;
    };
    for (const Case& test : {Case{0, 0.5f}, Case{0.2f, 0.2f}}) {
        hitTarget& target = makeTarget("Target", {0, 1, 50});
        Shared<projectileInfo> info = makeShot();
        info->useRaycastShootDelay = true;
        info->getDelayWithDistance = true;
        info->delayWithDistanceSpeed = 100;
        info->maxDelayWithDistance = test.maxDelay;
        const Ref<projectileSystem> shot = take(info, {0, 1, 0}, Vec3::forward);
        shot->rayCastShoot(target.getComponent<Collider>(), {0, 1, 49.9f}, Vec3::forward);

        // Looks 0.05 s before the expected moment and then 0.05 s after it, which pins the delay
        // down from both sides.
        run(std::chrono::duration<double>(test.expectedDelay - 0.05));
        EXPECT_EQ(target.hitsTaken, 0) << test.maxDelay;
        run(0.1s);
        EXPECT_EQ(target.hitsTaken, 1) << test.maxDelay;
        destroyNow(Ref(target.object()));
    }
}

// With an ability, the shot neither hurts the target itself nor counts as used. It calls the named
// function on its own object, or nothing when the name is empty.
TEST_F(ProjectileTest, AShotWithAnAbilityHandsItsHitsToItOrDoesNothingWithoutAName) {
    hitTarget& target = makeTarget("Target", {0, 1, 3});
    for (const std::string name : {"", "ping"}) {
        Shared<projectileInfo> info = makeShot();
        info->projectileWithAbility = true;
        const Ref<projectileSystem> shot = take(info, {0, 1, 0}, Vec3::forward);
        shot->abilityFunctionName = name;
        // The recorder sits on the shot's own object, where the named function is looked for, and
        // must be there before the shot starts.
        testing::Recorder& ability = shot->object().addComponent<testing::Recorder>();
        shot->initializeProjectile();
        run(0.3s);
        EXPECT_EQ(target.hitsTaken, 0);
        EXPECT_FALSE(shot->isProjectileUsed());
        EXPECT_EQ(ability.count("ping"), name.empty() ? 0 : 1);
        // The shot is not used up by its hit, so it is removed by hand before the next pass.
        destroyNow(Ref(shot->object()));
    }
}

// The second collider decides the outcome: without it the arrow disappears with its target, and
// with it the arrow becomes a loose body and falls.
TEST_F(ProjectileTest, AStuckShotGoesWhenWhatItSticksInDiesOrDropsWithItsSecondCollider) {
    for (const bool dropsAway : {false, true}) {
        hitTarget& target = makeTarget("Dummy", {0, 1, 4});
        target.object().addComponent<Rigidbody>().setKinematic(true);
        Shared<projectileInfo> info = makeShot();
        info->adhereToSurface = true;
        info->scorchRayCastDistance = 2;
        // Thirty seconds is far longer than the test, so an arrow that disappears does so because
        // of the death and not because its linger ended.
        info->impactDisableTimer = 30;
        const Ref<projectileSystem> arrow = take(info, {0, 1, 0}, Vec3::forward);
        if (dropsAway) {
            // The stuck mesh is taken by its index, so this depends on the order of the bullet's
            // children.
            SceneObject& stuckMesh = arrow->transform().child(1).object();
            arrow->secondaryBulletMeshCollider =
                Ref(stuckMesh.addComponent<SphereCollider>([](SphereCollider& shape) { shape.setRadius(0.05f); }));
        }
        // Started after the collider is set, so that the arrow already has it when it strikes.
        arrow->initializeProjectile();

        ASSERT_TRUE(runUntil([&] { return arrow->projectileAttachedToSurface; }, 2s));
        EXPECT_EQ(arrow->transform().parent(), Ref(target.transform()));
        EXPECT_TRUE(arrow->secondaryBulletMesh->active());
        EXPECT_NEAR(arrow->transform().position().z, 4 - 0.1f - 0.03f, 1e-3f);  // Just off the face.

        // The target is marked dead but keeps its object, so the arrow must notice the death
        // itself rather than lose its parent.
        target.dead = true;
        runFrames(2);
        if (!dropsAway) {
            EXPECT_FALSE(arrow);
        } else {
            ASSERT_TRUE(arrow);
            EXPECT_EQ(arrow->transform().parent(), nullptr);
            EXPECT_FALSE(arrow->getProjectileRigibody()->isKinematic());
            EXPECT_TRUE(arrow->getProjectileRigibody()->usesGravity());
            // A dropped arrow lives on, so it is destroyed here to keep it out of what follows.
            destroyNow(Ref(arrow->object()));
        }
        destroyNow(Ref(target.object()));
        runFrames(1);
    }
}

}  // namespace
}  // namespace Velmora
