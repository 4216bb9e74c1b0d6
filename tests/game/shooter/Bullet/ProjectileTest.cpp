/*
 * Checks the launch arithmetic by itself, then flies projectiles made from the shipped templates
 * at crates, cars, NPCs and the player. A shot's way is the same throughout: `load` provides a
 * template with some fields changed, `fire` takes an instance from the pool and initializes it,
 * and the flight is over when the instance becomes inactive. Damage, speed, effects and the hits
 * announced by the damage service are read after that. Most targets stand at z 5, in lanes told
 * apart by x.
 */
#include "engine/Puppet/Puppet.h"
#include "engine/Puppet/PuppetBalance.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Bullet/BallisticsUtils.h"
#include "game/shooter/Grenade/ChickenGrenade.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/DamageRegistrationHelper.h"
#include "tests/game/shooter/Bullet/FiringRangeTest.h"

using namespace engine;
using namespace Brackwater;
using enum BulletOwnerType;

namespace {

TEST(BallisticsUtilsTest, FindsBothArcsAndShootsStraightAtWhatIsAboveOrBelow) {
    using enum BallisticTrajectoryType;
    // Yaw 90 turns forward to x, and the negative pitch raises it, so 11.27 degrees at speed 16
    // gives about (15.69, 3.13, 0).
    const auto atDegrees = [](float elevation) { return Quat::euler({-elevation, 90, 0}) * Vec3::forward * 16; };
    // The two angles for a level distance of 10 add up to 90 degrees, the low and the high arc. At
    // speed 16 the level reach is 256 / 9.81, about 26.1, so 30 cannot be reached; the expected
    // angle is then arctan(256 / (9.81 * 30)) = 41.02, the formula with its negative root taken as
    // 0. A target straight above, straight below or at the muzzle itself has no arc, and the shot
    // goes vertically.
    const struct {
        BallisticTrajectoryType type;
        Vec3 offset;
        Vec3 velocity;
    } cases[] = {
        {Low, {10, 0, 0}, atDegrees(11.27f)}, {High, {10, 0, 0}, atDegrees(78.73f)},
        {Low, {10, 3, 0}, atDegrees(28.75f)}, {Low, {30, 0, 0}, atDegrees(41.02f)},  // out of reach
        {Low, {0, 5, 0}, {0, 16, 0}},         {High, {0, -5, 0}, {0, -16, 0}},
        {Low, {0, 0, 0}, {0, 16, 0}},
    };
    // A muzzle away from the origin shows that only the offset to the target counts.
    const Vec3 muzzle(3, 1, -2);
    for (const auto& shot : cases)
        EXPECT_TRUE(isNear(BallisticsUtils::LaunchVelocity(shot.type, muzzle, muzzle + shot.offset, 16, 9.81f),
                           shot.velocity, 0.02f));
}

class ProjectileTest : public FiringRangeTest {
protected:
    /// From a shipped template; `changes` are fields of its projectile of that class.
    static Ref<AbstractProjectile> load(const std::string& base, const std::string& type, const std::string& changes) {
        // The counter gives each template a path of its own, so that one test can hold several
        // variants without one replacing another.
        static int made = 0;
        const std::string path = fmt::format("tests/shot{}.yaml", ++made);
        ContentFiles::provide(path, fmt::format("{{from: game/projectiles/{}.yaml, {}: {{{}}}}}", base, type, changes));
        return loadTemplate(path)->getComponent<AbstractProjectile>();
    }
    // A shot is critical when its roll is above the chance, so the default of 1 rules criticals
    // out. Passing other changes replaces this default, and a test that needs exact damage then
    // has to name the chance again.
    static Ref<AbstractProjectile> bullet(const std::string& changes = "_criticalChance: 1") {
        return load("enemyBullet", "RangeProjectile",
                    "_baseDamage: 20, _force: 100, _speed: 100, _distance: 100, " + changes);
    }

    AbstractProjectile& fire(Ref<AbstractProjectile> shell, Vec3 from, Vec3 to, BulletOwnerType owner = Player,
                             Vec3 velocity = {}) {
        // Assigning the new connection drops the one from the shot before, so a hit is counted
        // once however many shots have been fired.
        hitCounter = service<DamageRegistrationHelper>().OnHitHealthObject.connect([this] { ++hits; });
        AbstractProjectile& shot = *pool().Get(shell, nullptr, false);
        // The instance may have flown before, so its pose and flight data are set anew for each
        // shot.
        shot.transform().setPose(from, Quat::lookRotation(to - from));
        shot.Initialize(object("Shooter").transform(), owner, nullptr, from, to, velocity);
        return shot;
    }
    /// Shoots along z at chest height, and waits for the end of the flight.
    void shootAlong(Ref<AbstractProjectile> shell, float x, BulletOwnerType owner = Player) {
        land(fire(shell, {x, 1.25f, -5}, {x, 1.25f, 50}, owner));
    }
    // The end of a flight is the instance becoming inactive, not its destruction: it stays in the
    // pool, and the reference remains good for the wait.
    static void land(AbstractProjectile& shot) {
        ASSERT_TRUE(runUntil([&] { return !shot.object().active(); }));
    }

    // The box is centred at the height of `shootAlong`, with its near face at z 4.5. Without
    // gravity it stays in its lane until something pushes it. `more` adds components or fields to
    // the object.
    static std::string crate(const std::string& name, float x, const std::string& more = "") {
        return fmt::format(
            "  {}: {{layer: Prop, position: [{}, 1.25, 5], BoxCollider: , "
            "Rigidbody: {{mass: 10, useGravity: false}}, {}}}\n",
            name, x, more);
    }
    /// A car whose shots meet its drawn body, a shape beside a hull that rays pass through: to a shot, the car.
    static std::string cagedCar(const std::string& name, float x) {
        return fmt::format(
            "  {}: {{layer: Prop, position: [{}, 1.25, 5], BoxCollider: {{letsRaysThrough: true}}, "
            "Rigidbody: {{mass: 10, useGravity: false}}, ObjectHealth: , VehicleBody: {{enabled: false}}, "
            "children: {{Tub: {{layer: Prop, BoxCollider: {{size: [0.6, 0.6, 0.6], meetsOnlyRays: true}}}}}}}}\n",
            name, x);
    }
    static constexpr char dummy[] =
        "  Dummy: {from: game/npcs/dummy.yaml, with: {toughness: 1}, position: [0, 0, 5]}\n";

    // Counts what the damage service announces from the first `fire` on; tests with several cases
    // set it back themselves.
    int hits = 0;
    Connection hitCounter;
};

TEST_F(ProjectileTest, AMissEndsWithItsRangeOrItsLifetimeAndTheInstanceFliesAsFarAgain) {
    enterRange();
    const auto secondsOfFlight = [&](Ref<AbstractProjectile> shell) {
        const float start = Time::now();
        shootAlong(shell, 0);
        return Time::now() - start;
    };
    const Ref<AbstractProjectile> shell = bullet();
    // A range of 100 at a speed of 100 takes 1 s. The second flight uses the same instance, so a
    // distance carried over from the first would shorten it.
    EXPECT_NEAR(secondsOfFlight(shell), 1, 0.03f);
    EXPECT_NEAR(secondsOfFlight(shell), 1, 0.03f);
    EXPECT_EQ(findComponents<AbstractProjectile>(Inactive::Include).count(), 1);
    // Whichever limit comes first ends the flight: 0.3 s of life against 1 s of range. A lifetime
    // of 0 ends it almost at once and does not mean unlimited.
    EXPECT_NEAR(secondsOfFlight(bullet("_lifeTime: 0.3")), 0.3f, 0.04f);
    EXPECT_LT(secondsOfFlight(bullet("_lifeTime: 0")), 0.04f);
}

TEST_F(ProjectileTest, AShotIsCriticalWhenItsRollIsAboveTheChance) {
    enterRange();
    const auto meanDamage = [&](const std::string& changes) {
        const Ref<AbstractProjectile> shell = bullet(changes);
        // Single damages are 20 or 40, so with three in four critical the mean of 300 shots strays
        // by about 0.5. The tolerance of 1.5 is three times that.
        constexpr int shots = 300;
        int sum = 0;
        for (int count = 0; count < shots; ++count) {
            AbstractProjectile& shot = fire(shell, Vec3::up, {0, 1, 9});
            sum += shot.Damage();
            shot.TryRemove();
            // Frames pass between the shots here, in contrast to the next test, where all are
            // fired within one frame.
            runFrames();
        }
        return static_cast<float>(sum) / shots;
    };
    // Rolls above 0.25 are three in four: 0.75 * 40 + 0.25 * 20 = 35. The next two lines hold the
    // ends: a chance of 1 never gives a critical shot, and a multiplier of 0 does not wipe out the
    // damage.
    EXPECT_NEAR(meanDamage("_criticalChance: 0.25, _criticalMultiplier: 2"), 35, 1.5f);
    EXPECT_EQ(meanDamage("_criticalChance: 1, _criticalMultiplier: 2"), 20);
    EXPECT_EQ(meanDamage("_criticalChance: 0, _criticalMultiplier: 0"), 20);
}

TEST_F(ProjectileTest, ShotsFiredInOneFrameRollTheirCriticalsApart) {
    enterRange();
    // Raiders that fire in step must not all be critical together: the clocks stand still within a frame.
    const auto criticalShare = [&](float chance) {
        const Ref<AbstractProjectile> shell =
            bullet(fmt::format("_criticalChance: {}, _criticalMultiplier: 2", chance));
        constexpr int shots = 400;
        int criticals = 0;
        for (int count = 0; count < shots; ++count) {
            AbstractProjectile& shot = fire(shell, Vec3::up, {0, 1, 9});
            // 40 is the base damage of 20 times the multiplier of 2, so it marks a critical shot.
            if (shot.Damage() == 40) ++criticals;
            shot.TryRemove();
        }
        // Frames run only after the last shot; inside the loop they would let the clocks move on
        // between the rolls.
        runFrames();
        return static_cast<float>(criticals) / shots;
    };
    for (const float chance : {0.5f, 0.25f}) {
        SCOPED_TRACE(chance);
        // The share of criticals is the complement of the chance: a chance of 0.25 should give
        // about 0.75.
        EXPECT_NEAR(criticalShare(chance), 1 - chance, 0.06f);
    }
}

TEST_F(ProjectileTest, WhatABulletDoesToAnObjectDependsOnItsOwner) {
    const std::string armoured = "ObjectHealth: {armorFactor: 0.5}";
    enterRange(crate("Plain", 0) + crate("Plain2", 3) + crate("Armoured", 6, armoured) +
               crate("Armoured2", 9, armoured) + crate("Car", 12, "ObjectHealth: , VehicleBody: {enabled: false}") +
               cagedCar("CagedCar", 15));
    // The armour factor counts twice, next to the 0.35 that a bullet's damage is scaled by for
    // objects: 20 * 0.25 * 0.35 = 1.75, which leaves 98.25.
    const float armouredTwice = 100 - 20 * 0.5f * 0.5f * 0.35f;
    // The order of the cases matters for "Car", which is shot twice: each bullet takes 20 * 0.35 =
    // 7, so it goes from 100 to 93 and then to 86.
    const struct {
        const char* target;
        BulletOwnerType owner;
        // Speed along z after the shot. An enemy's force of 100 on a mass of 10 gives 10 to a
        // crate, but leaves a car at rest.
        float speed;
        // Empty for the plain crates, which have no `ObjectHealth` to ask.
        std::optional<float> health;
        // Shots of the player at something with health are announced; those of an enemy are not,
        // even where they do damage.
        int hits;
    } cases[] = {
        {"Plain", Player, 0.2f, {}, 0},
        {"Plain2", Enemy, 10, {}, 0},
        {"Armoured", Player, 0, armouredTwice, 1},
        {"Armoured2", Enemy, 10, armouredTwice, 0},
        {"Car", Player, 0, 93, 1},
        {"Car", Enemy, 0, 86, 0},
        {"CagedCar", Player, 0, 93, 1},
    };
    for (const auto& shot : cases) {
        SCOPED_TRACE(shot.target);
        hits = 0;
        shootAlong(bullet(), object(shot.target).transform().position().x, shot.owner);
        EXPECT_NEAR(velocityOf(shot.target).z, shot.speed, 0.01f);
        EXPECT_EQ(hits, shot.hits);
        if (shot.health) {
            EXPECT_FLOAT_EQ(healthOf(shot.target), *shot.health);
        }
    }
}

TEST_F(ProjectileTest, TheImpactSticksToSurfacesOfTheDecalLayersForItsDuration) {
    enterRange(crate("Crate", 0));
    shootAlong(bullet("_decalLayers: Earth"), 0);
    EXPECT_TRUE(effects("bulletImpact").empty());

    // The first bullet has set the crate moving, so its near face is measured afresh, and the
    // crate is made kinematic to hold it there for the second.
    const Vec3 face = object("Crate").transform().position() + Vec3::back * 0.5f;
    get<Rigidbody>("Crate").setKinematic(true);
    shootAlong(bullet("_decalLayers: Prop"), 0);
    const Ref<ParticleSystem> impact = effects("bulletImpact").front();
    EXPECT_EQ(impact->transform().parent(), object("Crate").transform());
    // The effect lies 0.01 in front of the face and looks back towards the shooter.
    EXPECT_TRUE(isNear(impact->transform().position(), face + Vec3::back * 0.01f));
    EXPECT_TRUE(isNear(impact->transform().forward(), Vec3::back));
    run(4.1s);
    EXPECT_FALSE(impact->object().active());
}

TEST_F(ProjectileTest, AShotThatFliesOnPastItsAimPointMeetsTheFrontOfWhatStandsBeyond) {
    // As a stray shot that has gone over the head of the man that it was aimed at, and meets the wall behind him.
    enterRange(crate("Crate", 0));
    get<Rigidbody>("Crate").setKinematic(true);
    // The aim point is at z 0 and the crate's face at 4.5, so the hit has to be found on the part
    // of the flight beyond the aim point.
    land(fire(bullet("_decalLayers: Prop"), {0, 1.25f, -5}, {0, 1.25f, 0}));
    ASSERT_EQ(effects("bulletImpact").count(), 1);
    const Ref<ParticleSystem> impact = effects("bulletImpact").front();
    const Vec3 face = object("Crate").transform().position() + Vec3::back * 0.5f;
    EXPECT_TRUE(isNear(impact->transform().position(), face + Vec3::back * 0.01f));
    EXPECT_TRUE(isNear(impact->transform().forward(), Vec3::back));
}

TEST_F(ProjectileTest, ABulletWoundsAnNpcAndACriticalOneKnocksItDown) {
    enterRange(dummy);
    shootAlong(bullet(), 0);
    // 100 - 20 = 80, and the tethrig stays active. The critical shot below does 20 * 2 = 40, which
    // leaves 40 and ends that.
    EXPECT_EQ(npc("Dummy").Hp(), 80);
    EXPECT_GT(hits, 0);
    EXPECT_TRUE(npc("Dummy").IsActiveTethrig());

    shootAlong(bullet("_criticalChance: 0, _criticalMultiplier: 2"), 0);
    EXPECT_EQ(npc("Dummy").Hp(), 40);
    EXPECT_FALSE(npc("Dummy").IsActiveTethrig());
}

TEST_F(ProjectileTest, ARocketThatHitsNothingExplodesWhereItsRangeEnds) {
    enterRange(dummy + crate("Crate", 2, "ObjectHealth: , SphereCollider: ") + crate("Far", 9, "ObjectHealth: ") +
               crate("Wall", -30));
    const Ref<AbstractProjectile> rocket =
        load("rocket", "ExplodingProjectile", "_baseDamage: 30, _speed: 50, _distance: 12, _explosionForce: 20");
    shootAlong(rocket, -30);
    // The wall's face is at z 4.5, and the blast is placed 0.01 in front of it.
    EXPECT_TRUE(isNear(effects("rocketBlast").front()->transform().position(), {-30, 1.25f, 4.49f}));

    // Lane 1 runs between the dummy at 0 and the crate at 2, so the rocket meets neither and
    // explodes at -5 + 12 = 7.
    shootAlong(rocket, 1);
    EXPECT_TRUE(isNear(effects("rocketBlast").back()->transform().position(), {1, 1.25f, 7}));
    // The crate has a box and a sphere, so the blast takes 30 twice: 100 - 60 = 40. The dummy, for
    // all its parts, loses 30 once.
    EXPECT_EQ(healthOf("Crate"), 40) << "once for each of its colliders";
    EXPECT_GT(velocityOf("Crate").y, 0);
    EXPECT_EQ(healthOf("Far"), 100);
    EXPECT_EQ(npc("Dummy").Hp(), 70);
    // One hit is announced for the whole blast, although it hurt both the crate and the dummy.
    EXPECT_EQ(hits, 1);

    // The blast loosens the dummy's pins to 0.6 without felling it, and they are back at 1 within
    // 1.1 s.
    EXPECT_FLOAT_EQ(npc("Dummy").tethrig->pinWeight(), 0.6f);
    run(1.1s);
    EXPECT_EQ(npc("Dummy").tethrig->pinWeight(), 1);
}

TEST_F(ProjectileTest, AForceProjectileThrowsAndDamagesWhatItHits) {
    enterRange(crate("Mine", 0, "ObjectHealth: ") + crate("Theirs", 3, "ObjectHealth: ") + cagedCar("Car", 6));
    const Ref<AbstractProjectile> glove =
        load("boxingGlove", "ForceProjectile", "_baseDamage: 20, _criticalChance: 1, _force: 100");
    shootAlong(glove, 0);
    shootAlong(glove, 3, Enemy);
    shootAlong(glove, 6);
    for (const char* name : {"Mine", "Theirs", "Car"}) {
        SCOPED_TRACE(name);
        // The throw goes forward and somewhat more upward than forward. Its speed is 100 / 10 =
        // 10, so about (0, 7.68, 6.40), whoever fired.
        EXPECT_TRUE(isNear(velocityOf(name), Vec3(0, 1.2f, 1).normalized() * 10, 0.01f));
        EXPECT_FLOAT_EQ(healthOf(name), 93);
    }
    // The shots at "Mine" and "Car" are the player's and count; the enemy's shot at "Theirs" does
    // the same damage but does not.
    EXPECT_EQ(hits, 2);
}

TEST_F(ProjectileTest, LightningLeavesItsTrailBehindWhetherItHitsOrNot) {
    enterRange(crate("Crate", 0));
    const Ref<AbstractProjectile> bolt = load("lightning", "LightingProjectile", "_distance: 20");
    // Lane 0 meets the crate, lane 5 nothing. The second miss shows that a repeated one leaves a
    // single trail too.
    for (const float x : {0.0f, 5.0f, 5.0f}) {
        shootAlong(bolt, x);
        ASSERT_EQ(effects("lightningTrail").count(), 1);
        EXPECT_GT(effects("lightningTrail").front()->transform().position().z, 2);
        // The trail outlasts the bolt but is gone after 0.7 s, so the next pass starts without
        // one.
        run(0.7s);
        EXPECT_TRUE(effects("lightningTrail").empty());
    }
}

TEST_F(ProjectileTest, GasDriftsThroughNpcsAndHurtsThePlayerOnlyWhenAnEnemyFiredIt) {
    enterLocation(dummy);
    const Ref<AbstractProjectile> cloud =
        load("gasCloud", "SmokeCloudProjectile", "_baseDamage: 10, _criticalChance: 1, _damageInterval: 2");
    // Lane 0 leads through the player at the origin and on to the dummy at z 5, so one flight
    // tests both. Each is hurt no more than once by the 10 of a passing cloud.
    shootAlong(cloud, 0);
    EXPECT_EQ(npc("Dummy").Hp(), 90);
    EXPECT_EQ(PlayerBehaviour::GetInstance()->GetCurrentHP(), 100);

    shootAlong(cloud, 0, Enemy);
    EXPECT_EQ(PlayerBehaviour::GetInstance()->GetCurrentHP(), 90);
}

TEST_F(ProjectileTest, AChickenBombFliesAnArcAndLeavesTheShootersChickenWhereItLands) {
    enterRange();
    const Vec3 muzzle(0, 1, 0), target(10, 0, 0);
    const Vec3 velocity = BallisticsUtils::LaunchVelocity(BallisticTrajectoryType::High, muzzle, target, 16, 9.81f);
    AbstractProjectile& bomb = fire(load("chickenBomb", "ChickenBombProjectile", ""), muzzle, target, Player, velocity);
    run(1s);
    // After 1 s the bomb has moved by its velocity, less the fall of 9.81 / 2, about 4.9.
    EXPECT_TRUE(isNear(bomb.transform().position(), muzzle + velocity + Vec3::down * 4.9f, 0.15f));

    land(bomb);
    const Ref<ChickenGrenade> chicken = findComponent<ChickenGrenade>();
    EXPECT_TRUE(isNear(chicken->transform().position(), target, 0.1f));
    EXPECT_EQ(chicken->OwnerTransform(), object("Shooter").transform());
}

}  // namespace

TEST_F(ProjectileTest, AHardShotFellsAnNpcAlsoWhileItBearsTheShovesOfThePlayersShoulders) {
    // A rifle's push does not knock the dummy down, a shotgun's does, and the shoulders' change neither.
    const struct {
        // A bullet's push; `borne` says whether the dummy bears shoves during the shot, and
        // `fells` whether it should lose its balance.
        float force;
        bool borne, fells;
    } cases[] = {{220, false, false}, {220, true, false}, {1200, false, true}, {1200, true, true}};
    for (const auto& shot : cases) {
        SCOPED_TRACE(fmt::format("force {}, shoves borne: {}", shot.force, shot.borne));
        // Each case enters the range anew, so that it begins with an unhurt dummy that stands.
        enterRange(dummy);
        run(0.5s);
        PuppetBalance& balance = *npc("Dummy").Balance();
        if (shot.borne) balance.bearShoves(1);
        // The chance of 1 keeps criticals out, since a critical shot knocks the dummy down by
        // itself and would hide the effect of the force.
        shootAlong(load("enemyBullet", "RangeProjectile",
                        fmt::format("_baseDamage: 20, _force: {}, _speed: 100, _distance: 100, _criticalChance: 1",
                                    shot.force)),
                   0);
        ASSERT_TRUE(npc("Dummy").IsActiveTethrig()) << "not a critical shot";
        // Ten frames give the push time to tell on the balance before it is read.
        runFrames(10);
        EXPECT_EQ(balance.isStanding(), !shot.fells);
    }
}
