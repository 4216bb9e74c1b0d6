/*
 * Checks three projectiles that handle their own hits: a laser mine, a dissolve shot and a spear
 * that carries ragdolls. The tests build a template with makeTemplate, launch it through the
 * range's fire, then step the simulation until a state or a time limit is reached. The sums rest
 * on makeShot: 20 m/s, 10 damage, and removal 0.5 s after an impact or 5 s without one, unless a
 * test sets other values. Shots start at z 0 and fly along z, so distance over 20 gives the flight
 * time. A Ref turns false once its object is destroyed, which is how a test sees that a shot has
 * gone.
 */
#include "engine/Physics/BoxCollider.h"
#include "framework/Devices/dissolveObject.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Projectiles/dissolveProjectile.h"
#include "framework/Projectiles/laserMine.h"
#include "framework/Projectiles/spearProjectile.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::hitTarget;

// Adds to the range what the special projectiles need: templates with another projectile
// component, shots flagged for an ability, and walls without a damage receiver.
class SpecialProjectileTest : public testing::ShootingRange {
protected:
    /// A template like the range's bullet, with the special projectile in place of the plain one.
    template <class Special>
    static Ref<SceneObject> makeTemplate(const std::string& name, std::function<void(Special&)> setUp = {}) {
        SceneObject& shot = SceneObject::createTemplate(name);
        shot.setLayer(shotLayer);
        shot.addComponent<Rigidbody>().setUseGravity(false);
        shot.addComponent<SphereCollider>([](SphereCollider& shape) {
            shape.setRadius(0.1f);
            shape.setTrigger(true);
        });
        // The handler name is set before setUp runs, so a test may replace it. The check on setUp
        // is needed because calling an empty std::function throws.
        shot.addComponent<Special>([&](Special& special) {
            special.abilityFunctionName = "checkObjectDetected";
            if (setUp) setUp(special);
        });
        SceneObject::create("Mesh", Ref(shot.transform())).setLayer(shotLayer);
        SceneObject& stuck = SceneObject::create("Stuck", Ref(shot.transform()));
        stuck.setLayer(shotLayer);
        stuck.setActive(false);
        return Ref(shot);
    }

    /// A shot whose hits go to the special projectile's own handler.
    Shared<projectileInfo> makeSpecialShot() const {
        // makeShot hands out a new info with each call, so a test can change its shot without
        // touching another's.
        Shared<projectileInfo> info = makeShot();
        info->projectileWithAbility = true;
        return info;
    }

    template <class Special>
    Ref<Special> fireSpecial(Ref<SceneObject> templateObject, Shared<projectileInfo> info, Vec3 from = {0, 1, 0}) {
        // The range finds the shot by its projectileSystem base and resets it before handing over
        // the info, so Special has to derive from projectileSystem. The lookup here then gets the
        // derived type back.
        return fire(info, from, Vec3::forward, templateObject)->object().template getComponent<Special>();
    }

    /// A wall on the default layer without a body.
    static SceneObject& makeWall(Vec3 position) {
        SceneObject& wall = SceneObject::create("Wall");
        wall.transform().setPosition(position);
        // The depth of 0.5 puts the face 0.25 in front of the position: a wall at z 4 is met at z
        // 3.75, and a shot of radius 0.1 touches it after about 3.65 / 20 = 0.18 s.
        wall.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({6, 6, 0.5f}); });
        return wall;
    }
};

// Laser mine.

TEST_F(SpecialProjectileTest, AMineStaysArmedUntilItsLaserIsCrossedOften) {
    // Both passes cross the laser three times with a limit of 3. The finite mine must go on the
    // third crossing, the infinite one must stay and start counting from 0 again.
    for (const bool infinite : {false, true}) {
        makeWall({0, 1, 4});
        const Ref<SceneObject> mineTemplate = makeTemplate<laserMine>("Mine", [&](laserMine& mine) {
            mine.numberOfContactsToDisable = 3;
            mine.infiniteEnergy = infinite;
        });
        Shared<projectileInfo> info = makeSpecialShot();
        info->adhereToSurface = true;
        info->scorchRayCastDistance = 2;
        // Shorter than the 3 s that the armed mine is left alone below, so a removal timer still
        // running would take the mine away and fail the test.
        info->noImpactDisableTimer = 2;
        const Ref<laserMine> mine = fireSpecial<laserMine>(mineTemplate, info);

        ASSERT_TRUE(runUntil([&] { return mine->isProjectileUsed(); }, 2s)) << infinite;
        EXPECT_TRUE(mine->projectilePaused);
        EXPECT_TRUE(mine->getProjectileRigibody()->isKinematic());
        run(3s);  // Armed, its removal timer does not run.
        ASSERT_TRUE(mine) << infinite;

        // Two of the three crossings: the mine has to be there still, and still be paused on the
        // wall.
        mine->increaseNumberOfContacts();
        mine->increaseNumberOfContacts();
        runFrames(2);
        ASSERT_TRUE(mine);
        EXPECT_TRUE(mine->projectilePaused);

        // Without an impact sound nothing is left to wait for: the third crossing takes it away.
        mine->increaseNumberOfContacts();
        runFrames(2);
        EXPECT_EQ(static_cast<bool>(mine), infinite);
        // A mine that has gone can't be read, so the finite case compares 3 with 3 and passes by
        // itself; the real check is the infinite one, where the count must be back at 0.
        EXPECT_EQ(mine ? mine->currentNumberOfContacts : 3, infinite ? 0 : 3);
        // The next pass puts its wall in the same place and looks it up by the same name, so this
        // pass has to leave neither mine nor wall behind.
        if (mine) destroyNow(Ref(mine->object()));
        destroyNow(findObject("Wall"));
    }
}

// Without adhereToSurface the mine is used but not paused on impact, and its own 1 s runs from
// there: present at 0.9 s, gone at 1.1 s. The first check also lies past the shot's 0.5 s impact
// timer, so that timer must not be what removes it.
TEST_F(SpecialProjectileTest, AMineSetToShutDownByTimeGoesThen) {
    makeWall({0, 1, 4});
    const Ref<SceneObject> mineTemplate = makeTemplate<laserMine>("Mine", [](laserMine& mine) {
        mine.disableByTime = true;
        mine.timeToDisable = 1;
    });
    const Ref<laserMine> mine = fireSpecial<laserMine>(mineTemplate, makeSpecialShot());
    ASSERT_TRUE(runUntil([&] { return mine->isProjectileUsed(); }, 2s));
    EXPECT_FALSE(mine->projectilePaused);
    run(0.9s);
    EXPECT_TRUE(mine);
    run(0.2s);
    EXPECT_FALSE(mine);
}

// One crossing of five leaves a count behind without shutting the mine down. The test then calls
// the reset itself, the same call that take makes before a shot gets its info, so no second spawn
// is needed.
TEST_F(SpecialProjectileTest, APooledMineComesBackWithNoCrossingsCounted) {
    const Ref<SceneObject> mineTemplate =
        makeTemplate<laserMine>("Mine", [](laserMine& mine) { mine.numberOfContactsToDisable = 5; });
    Shared<projectileInfo> info = makeSpecialShot();
    info->projectilesPoolEnabled = true;
    const Ref<laserMine> mine = fireSpecial<laserMine>(mineTemplate, info);
    mine->increaseNumberOfContacts();
    mine->destroyProjectile();
    mine->checkToResetProjectile();
    EXPECT_EQ(mine->currentNumberOfContacts, 0);
}

// Dissolve.

TEST_F(SpecialProjectileTest, ADissolveShotAtSomethingDissolvingAlreadyGoesAndStartsNoSecond) {
    // The crate has a dissolveObject before the shot arrives. The shot must notice it, remove
    // itself and leave the crate with that one component.
    SceneObject& crate = SceneObject::create("Crate");
    crate.transform().setPosition({0, 1, 4});
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>().setKinematic(true);
    crate.addComponent<dissolveObject>();
    const Ref<SceneObject> shotTemplate =
        makeTemplate<dissolveProjectile>("Dissolve", [&](dissolveProjectile& shot) { shot.layer = targetLayers; });
    const Ref<dissolveProjectile> shot = fireSpecial<dissolveProjectile>(shotTemplate, makeSpecialShot());

    // The 2 s limit is below the 5 s a shot lives without an impact, so running out of flight time
    // can't pass for the reaction under test.
    ASSERT_TRUE(runUntil([&] { return !shot; }, 2s));
    EXPECT_EQ(crate.getComponents<dissolveObject>().size(), 1u);
}

TEST_F(SpecialProjectileTest, ADissolveShotThatMissesOrHitsOutsideItsLayersGoesWhenItsTimeIsUp) {
    for (const bool hitsSomething : {false, true}) {
        if (hitsSomething) makeTarget("Post", {0, 1, 3});
        // The ability's layer holds just the shots' own layer, while the post stands on the
        // default one. The shot still strikes the post, because targetToDamageLayer in its info
        // covers that layer, but finds nothing to dissolve.
        const Ref<SceneObject> shotTemplate = makeTemplate<dissolveProjectile>(
            "Dissolve", [](dissolveProjectile& shot) { shot.layer = LayerMask::of(shotLayer); });
        Shared<projectileInfo> info = makeSpecialShot();
        info->noImpactDisableTimer = 1;
        const Ref<dissolveProjectile> shot = fireSpecial<dissolveProjectile>(shotTemplate, info);

        // In the second pass the post is hit after about (2.9 - 0.1) / 20 = 0.14 s, and the 0.5 s
        // impact timer would end the shot near 0.64 s. It must still be there at 0.8 s and be gone
        // by 1.2 s, so in both passes the 1 s without an impact decides.
        run(0.8s);
        ASSERT_TRUE(shot) << hitsSomething;
        EXPECT_EQ(shot->isProjectileUsed(), hitsSomething);
        EXPECT_FALSE(shot->objectToDissolveFound);
        run(0.4s);
        EXPECT_FALSE(shot) << hitsSomething;
        if (hitsSomething) destroyNow(findObject("Post"));
    }
}

TEST_F(SpecialProjectileTest, ADissolveShotGoesOnceTheFadePassesItsTimeOrReachesOne) {
    struct Case {
        float timeToDestroy;
        float fade;
        bool goes;
    };
    // With a limit of 0.9, a fade of 0.85 keeps the shot and 0.95 ends it. With a limit of 2,
    // which the fade does not reach, 0.99 keeps it and a full fade of 1 ends it.
    for (const Case test :
         {Case{0.9f, 0.85f, false}, Case{0.9f, 0.95f, true}, Case{2, 0.99f, false}, Case{2, 1, true}}) {
        SceneObject& crate = SceneObject::create("Crate");
        dissolveObject& dissolve = crate.addComponent<dissolveObject>();
        const Ref<SceneObject> shotTemplate = makeTemplate<dissolveProjectile>(
            "Dissolve", [&](dissolveProjectile& shot) { shot.timeToDestroyObject = test.timeToDestroy; });
        const Ref<dissolveProjectile> shot = fireSpecial<dissolveProjectile>(shotTemplate, makeSpecialShot());
        // Puts the shot straight into the state that follows a hit, so the crate needs no collider
        // and the fade can be set to an exact value.
        shot->objectToDissolveFound = true;
        shot->currentDissolveObject = Ref(dissolve);
        dissolve.currentFadeValue = test.fade;

        runFrames(2);
        EXPECT_EQ(!shot, test.goes) << test.timeToDestroy << " " << test.fade;
        if (shot) {
            EXPECT_EQ(shot->currentFadeValue, test.fade);
            destroyNow(Ref(shot->object()));
        }
        destroyNow(Ref(crate));
    }
}

// Spear.

class SpearTest : public SpecialProjectileTest {
protected:
    /// A dummy with a receiver, a kinematic body, and a ragdoll whose root bone is its hips.
    hitTarget& makeDummy(Vec3 position) {
        hitTarget& dummy = makeTarget("Dummy", position, {0.6f, 1.8f, 0.4f});
        dummy.object().addComponent<Rigidbody>().setKinematic(true);
        SceneObject& hips = SceneObject::create("Hips", Ref(dummy.transform()));
        hips.addComponent<Rigidbody>().setUseGravity(false);
        dummy.object().addComponent<ragdollActivator>([&](ragdollActivator& ragdoll) {
            ragdoll.rootMotion = Ref(hips.transform());
            ragdoll.bodyParts = {{.name = "Hips", .transform = Ref(hips.transform())}};
        });
        return dummy;
    }

    // The lambda reads targetLayers through this. That works in a member initializer because the
    // base class, which holds targetLayers, is built first.
    Ref<SceneObject> spearTemplate =
        makeTemplate<spearProjectile>("Spear", [this](spearProjectile& spear) { spear.layer = targetLayers; });

    Shared<projectileInfo> makeSpearShot(bool kills) const {
        Shared<projectileInfo> info = makeSpecialShot();
        info->killInOneShot = kills;
        // Longer than any wait in the spear tests, so a spear that is still flying or carrying
        // does not run out of time in the middle of a check.
        info->noImpactDisableTimer = 20;
        return info;
    }
};

TEST_F(SpearTest, TheChanceToKillDecidesBetweenAKillAndDamage) {
    struct Case {
        bool killInOneShot;
        bool useChance;
        float chance;
        int kills;  ///< Of 6 throws.
    };
    // A shot that does not kill gives 0 kills. A killing shot gives 6 when the chance is switched
    // off, even though the chance is 0, and 6 again when it is switched on at 100.
    for (const Case test : {Case{false, false, 0, 0}, Case{true, false, 0, 6}, Case{true, true, 100, 6}}) {
        int kills = 0;
        for (int throwIndex = 0; throwIndex < 6; ++throwIndex) {
            hitTarget& dummy = makeTarget("Post", {0, 1, 3});
            const Ref<SceneObject> spears = makeTemplate<spearProjectile>("Spear", [&](spearProjectile& spear) {
                spear.useGeneralProbabilityToKillTargets = test.useChance;
                spear.generalProbabilityToKillTargets = test.chance;
            });
            const Ref<spearProjectile> spear = fireSpecial<spearProjectile>(spears, makeSpearShot(test.killInOneShot));
            // Kills and damage are added up so that either outcome ends the wait; the next line
            // then demands exactly one call, not both and not a repeated one.
            ASSERT_TRUE(runUntil([&] { return dummy.kills + dummy.hitsTaken > 0; }, 2s));
            EXPECT_EQ(dummy.kills + dummy.hitsTaken, 1);
            if (dummy.kills == 0) {
                EXPECT_EQ(dummy.damageTaken, 10);
            }
            kills += dummy.kills;
            // Stuck in a thing without a ragdoll, the spear rides with it.
            EXPECT_EQ(spear->transform().parent(), nullptr);
            // Spear and post both go before the next throw, which puts a new post in the same
            // place.
            destroyNow(Ref(spear->object()));
            destroyNow(Ref(dummy.object()));
        }
        EXPECT_EQ(kills, test.kills) << test.killInOneShot << test.useChance << test.chance;
    }
}

TEST_F(SpearTest, AKilledDummysRagdollIsCarriedToTheWallSlowingWithinTheLookAhead) {
    hitTarget& dummy = makeDummy({0, 1, 3});
    makeWall({0, 1, 15});
    const Ref<SceneObject> hips = findObject("Hips");
    const Ref<spearProjectile> spear = fireSpecial<spearProjectile>(spearTemplate, makeSpearShot(true));

    ASSERT_TRUE(runUntil([&] { return spear->carryingRagdoll; }, 2s));
    EXPECT_EQ(dummy.kills, 1);
    EXPECT_EQ(hips->transform().parent(), Ref(spear->transform()));
    // The root bone's body is made kinematic so that it follows the spear as a child instead of
    // being moved by physics.
    EXPECT_TRUE(hips->getComponent<Rigidbody>()->isKinematic());
    // While it carries, the spear is paused but not yet used: it has stopped flying as a
    // projectile, and its impact with a surface is still to come.
    EXPECT_TRUE(spear->projectilePaused);
    EXPECT_FALSE(spear->isProjectileUsed());
    EXPECT_NEAR(spear->previousVelocity.length(), 20, 1e-3f);

    // Three times the impact speed until the wall is within 5 m, then the impact speed.
    const float wallFace = 15 - 0.25f;
    float fastestNearTheWall = 0;
    float lastZ = spear->transform().position().z;
    ASSERT_TRUE(runUntil(
        [&] {
            const float z = hips->transform().position().z;
            // Speed is the spear's travel since the last call, divided by one physics step; lastZ
            // has to be updated after this line for that to hold.
            const float speed = (spear->transform().position().z - lastZ) / Time::physicsStep();
            lastZ = spear->transform().position().z;
            // Counting from 4.5 m leaves half a metre after the 5 m mark for the change of speed,
            // so the last fast step is not held against the spear. The limit below is 20 * 1.05 =
            // 21 m/s.
            if (wallFace - z < 4.5f) fastestNearTheWall = std::max(fastestNearTheWall, speed);
            return spear->surfaceFound;
        },
        3s));
    EXPECT_EQ(spear->carryingRagdollSpeedMultiplier, 1);
    EXPECT_TRUE(spear->firstSurfaceDetected);
    EXPECT_LE(fastestNearTheWall, 20 * 1.05f);
    const float stoppedAt = hips->transform().position().z;
    // The hips must end in front of the wall's face, less than a metre away, and neither go
    // through it nor stop far short.
    EXPECT_LT(wallFace - stoppedAt, 1);
    EXPECT_GT(wallFace - stoppedAt, 0);
    run(0.5s);
    EXPECT_NEAR(hips->transform().position().z, stoppedAt, 0.05f);
    EXPECT_EQ(hips->transform().parent(), Ref(spear->transform()));
}

TEST_F(SpearTest, ASpearThatFindsNoWallDropsItsRagdollAfterTheGiveUpTime) {
    makeDummy({0, 1, 3});
    const Ref<SceneObject> spears = makeTemplate<spearProjectile>("Spear", [](spearProjectile& spear) {
        spear.layer = LayerMask::of(shotLayer);
        spear.delayToDropSpearIfNotSurfaceFound = 1;
        // A tenth of the 20 m/s impact speed: the spear carries its ragdoll at 2 m/s and covers
        // about 2 m before it gives up.
        spear.carryingRagdollSpeedMultiplier = 0.1f;
    });
    const Ref<spearProjectile> spear = fireSpecial<spearProjectile>(spears, makeSpearShot(true));
    ASSERT_TRUE(runUntil([&] { return spear->carryingRagdoll; }, 2s));
    run(0.9s);
    EXPECT_FALSE(spear->surfaceFound);
    run(0.2s);
    // Giving up sets surfaceFound as well, though no surface was met, so the flag means that the
    // search has ended. The spear's body then falls freely with the hips still attached to it.
    EXPECT_TRUE(spear->surfaceFound);
    EXPECT_FALSE(spear->getProjectileRigibody()->isKinematic());
    EXPECT_TRUE(spear->getProjectileRigibody()->usesGravity());
    EXPECT_EQ(findObject("Hips")->transform().parent(), Ref(spear->transform()));
}

TEST_F(SpearTest, ASpearThroughADeadBodyFliesOnWithItsImpactVelocityOrPinsItWhenItKills) {
    for (const bool kills : {false, true}) {
        hitTarget& dummy = makeDummy({0, 1, 3});
        // The dead dummy still gets its call, a hit or a kill, and that ends the wait below.
        // Neither outcome uses the spear up.
        dummy.dead = true;
        const Ref<spearProjectile> spear = fireSpecial<spearProjectile>(spearTemplate, makeSpearShot(kills));
        ASSERT_TRUE(runUntil([&] { return dummy.kills + dummy.hitsTaken > 0; }, 2s));
        EXPECT_EQ(dummy.kills, kills ? 1 : 0);
        EXPECT_FALSE(spear->isProjectileUsed());
        EXPECT_EQ(spear->carryingRagdoll, kills);
        if (!kills) {
            EXPECT_FALSE(spear->getProjectileRigibody()->isKinematic());
            // The spear must leave the body at the 20 m/s it came with, so the impact itself may
            // cost it no speed.
            EXPECT_NEAR(spear->getProjectileRigibody()->velocity().z, 20, 1e-3f);
        }
        destroyNow(Ref(spear->object()));
        destroyNow(Ref(dummy.object()));
    }
}

TEST_F(SpearTest, APooledSpearComesBackWithItsAuthoredCarrySpeed) {
    makeDummy({0, 1, 3});
    // The wall's face is at z 7.75, about 4.75 m behind the dummy and so within the 5 m
    // look-ahead: the multiplier drops to 1 soon after the impact.
    makeWall({0, 1, 8});
    Shared<projectileInfo> info = makeSpearShot(true);
    info->projectilesPoolEnabled = true;
    const Ref<spearProjectile> spear = fireSpecial<spearProjectile>(spearTemplate, info);
    ASSERT_TRUE(runUntil([&] { return spear->surfaceFound; }, 3s));
    EXPECT_EQ(spear->carryingRagdollSpeedMultiplier, 1);

    spear->destroyProjectile();
    spear->checkToResetProjectile();
    // The template does not set the multiplier, so 3 is the component's own default. The 1 left by
    // the carry must not stay in the pooled spear, or its next throw would carry slowly from the
    // start.
    EXPECT_EQ(spear->carryingRagdollSpeedMultiplier, 3);
    EXPECT_FALSE(spear->carryingRagdoll || spear->surfaceFound || spear->firstSurfaceDetected);
}

}  // namespace
}  // namespace Velmora
