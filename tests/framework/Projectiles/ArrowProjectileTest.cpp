/*
 * Shoots arrows or lays them at the point of impact, then checks what becomes of them. In flight
 * an arrow may add its own downward pull; on impact one handler decides whether it sticks, rides
 * along, bounces, or gives way to a pickup. That choice depends on the struck object, on its
 * surface name and on the arrow's list of surface entries. Arrows that stick in a character are
 * also handed to a manager on it, which removes them over time.
 */
#include "engine/Physics/BoxCollider.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/Devices/spawnObject.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/health.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Projectiles/arrowProjectile.h"
#include "framework/Projectiles/projectilesOnCharacterBodyManager.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora {
namespace {

using namespace engine;

class ArrowProjectileTest : public testing::ShootingRange {
protected:
    Ref<SceneObject> arrowTemplate = makeArrowTemplate();

    Ref<SceneObject> makeArrowTemplate() {
        const Ref<SceneObject> arrow = makeBulletTemplate();
        arrow->setName("Arrow");
        // Not 1, so a downward pull that ignored the mass would show up in the speed reached.
        arrow->getComponent<Rigidbody>()->setMass(2);
        arrow->addComponent<arrowProjectile>();
        return arrow;
    }

    // The shot and the arrow are two components of one object, so the arrow is looked up on what
    // the shooting call returns.
    Ref<arrowProjectile> fireArrow(Shared<projectileInfo> info, Vec3 from = {0, 1, 0}) {
        return fire(info, from, Vec3::forward, arrowTemplate)->object().getComponent<arrowProjectile>();
    }

    /// An arrow at rest, as if it had just arrived, for the impact handler.
    Ref<arrowProjectile> restingArrow(Vec3 position) {
        const Ref<projectileSystem> shot = take(makeShot(), position, Vec3::forward, arrowTemplate);
        return shot->object().getComponent<arrowProjectile>();
    }

    /// A character whose body has a chest bone (turned to face world right) and keeps the arrows stuck in it.
    struct StuckDummy {
        Ref<SceneObject> body;
        Ref<SceneObject> chest;
        Ref<projectilesOnCharacterBodyManager> stuck;
    };
    StuckDummy makeStuckDummy() {
        SceneObject& dummy = SceneObject::create("Dummy");
        health& life = dummy.addComponent<health>([](health& life) { life.setEnabled(false); });
        projectilesOnCharacterBodyManager& stuck = dummy.addComponent<projectilesOnCharacterBodyManager>();
        SceneObject& body = SceneObject::create("Body", Ref(dummy.transform()));
        body.transform().setPosition({0, 1, 5});
        // Kinematic, so the body stays at its place instead of falling while a test waits.
        body.addComponent<Rigidbody>().setKinematic(true);
        SceneObject& chest = SceneObject::create("Chest", Ref(body.transform()));
        // Turned away from the direction the arrows fly in, so a place measured along the bone's
        // forward cannot be mistaken for one measured along the arrow's.
        chest.transform().setRotation(Quat::lookRotation(Vec3::right));
        body.addComponent<characterDamageReceiver>([&](characterDamageReceiver& part) {
            // The struck part names the dummy as its character, and the dummy's hub names the
            // manager. These links lead from a hit on the body to the list of stuck arrows.
            part.character = Ref(dummy);
            part.healthManager = Ref(life);
        });
        body.addComponent<ragdollActivator>([&](ragdollActivator& ragdoll) {
            ragdoll.bodyParts = {{.name = "Chest", .transform = Ref(chest.transform())}};
        });
        dummy.addComponent<playerComponentsManager>().mainProjectilesOnCharacterBodyManager = Ref(stuck);
        return {Ref(body), Ref(chest), Ref(stuck)};
    }
};

TEST_F(ArrowProjectileTest, AnArrowWithoutBodyGravityPullsItselfDownUnlessItIsGuided) {
    for (const bool homing : {false, true}) {
        Shared<projectileInfo> info = makeShot();
        info->isHommingProjectile = homing;
        const Ref<arrowProjectile> arrow = fireArrow(info);
        // Set after the shot but before any time passes, so the whole half second is flown without
        // the body's gravity.
        arrow->useGravityOnArrow = false;
        arrow->setNewArrowDownForce(2);
        run(0.5s);
        const Rigidbody& body = *arrow->getComponent<Rigidbody>();
        // 5 a unit of mass, twice: 10 m/s² whatever the mass.
        EXPECT_NEAR(body.velocity().y, homing ? 0 : -5, homing ? 1e-3f : 0.2f) << homing;
        EXPECT_EQ(arrow->applyArrowForces, !homing);
        if (!homing) {
            // The nose follows the path down.
            EXPECT_LT(arrow->transform().forward().y, -0.1f);
        }
        destroyNow(Ref(arrow->object()));
    }
}

// The three arrows arrive at 0, 1 and 2 s. The wait of 5 s counts from the last arrival, so the
// newest goes at about 7 s, the next at 9 s and the oldest at 11 s. With a wait of its own, the
// oldest would have gone at 5 s.
TEST_F(ArrowProjectileTest, ArrowsStuckInABodyGoNewestFirstAfterTheWaitThenOneEveryTwoSeconds) {
    SceneObject& dummy = makeTarget("Dummy", {0, 1, 5}).object();
    dummy.addComponent<projectilesOnCharacterBodyManager>();
    List<Ref<arrowProjectile>> arrows;
    for (int index = 0; index < 3; ++index) {
        if (index > 0) run(1s);
        arrows.add(restingArrow({0, 1, 4.9f}));
        arrows.back()->checkObjectDetected(Ref(dummy));
    }
    // Reaches 6.9 s, well past 5 s after the first arrival, and all three must still be there.
    run(4.9s);
    EXPECT_TRUE(arrows[2] && arrows[1] && arrows[0]);
    run(0.2s);
    EXPECT_FALSE(arrows[2]);
    EXPECT_TRUE(arrows[1]);
    run(1.8s);
    EXPECT_TRUE(arrows[1]);
    run(0.2s);
    EXPECT_FALSE(arrows[1]);
    EXPECT_TRUE(arrows[0]);
    run(2s);
    EXPECT_FALSE(arrows[0]);
}

TEST_F(ArrowProjectileTest, AnArrowRidesAlongWithAMovingThingThatTakesNoDamage) {
    SceneObject& platform = SceneObject::create("Platform");
    // The tag marks the platform as something that moves. It has no damage receiver.
    platform.setTag("moving");
    platform.transform().setPosition({0, 1, 5});
    platform.addComponent<BoxCollider>();
    const Ref<arrowProjectile> arrow = restingArrow({0, 1, 4.5f});
    arrow->checkObjectDetected(Ref(platform));

    const Ref<projectileSystem> shot = arrow->getComponent<projectileSystem>();
    EXPECT_TRUE(shot->isProjectileUsed());
    EXPECT_TRUE(shot->projectilePaused);
    EXPECT_TRUE(shot->projectileAttachedToSurface);
    platform.transform().setPosition({3, 1, 5});
    // No frame runs after the platform moves, so the arrow must follow at once and not wait for an
    // update of its own. It keeps its offset: 3 m to the side takes it from (0, 1, 4.5) to (3, 1,
    // 4.5).
    EXPECT_TRUE(isNear(arrow->transform().position(), {3, 1, 4.5f}));
}

TEST_F(ArrowProjectileTest, AnArrowBouncesOffAnObstacleOrTurnsIntoAPickupKnockedAway) {
    for (const bool drops : {false, true}) {
        SceneObject& rock = SceneObject::create("Rock");
        rock.transform().setPosition({0, 1, 5});
        rock.addComponent<BoxCollider>();
        rock.addComponent<meleeAttackSurfaceInfo>().surfaceName = "Stone";
        SceneObject& pickup = SceneObject::create("Pickup");
        // Faces world right, so being knocked back along its own forward gives a velocity on x,
        // which the arrow's flight along z could not explain.
        pickup.transform().setRotation(Quat::lookRotation(Vec3::right));
        Rigidbody& pickupBody = pickup.addComponent<Rigidbody>();
        pickupBody.setUseGravity(false);
        spawnObject& spawner = SceneObject::create("Spawner").addComponent<spawnObject>();

        const Ref<arrowProjectile> arrow = restingArrow({0, 1, 4.5f});
        // The event's handler stands in for the spawning: it writes the pickup into the spawner,
        // where the arrow finds it once the event has been raised. The object must be in place
        // before the handler returns.
        arrow->mainSpawnObject = Ref(spawner);
        int drop = 0;
        const Connection dropping = arrow->eventToDropArrowPickupOnBounce.connect([&] {
            ++drop;
            spawner.lastObjectSpawned = Ref(pickup);
        });
        // The stone entry comes second, so the match has to be made by name. Taking the first
        // entry would give a surface that does not bounce.
        arrow->setArrowSurfaceTypeInfoList({{.Name = "Wood", .isObstacle = true, .arrowBounceOnSurface = false},
                                            {.Name = "Stone",
                                             .isObstacle = true,
                                             .arrowBounceOnSurface = true,
                                             .dropArrowPickupOnBounce = drops,
                                             .addExtraForceOnBounce = true,
                                             .extraForceOnBounce = 4}});
        arrow->checkObjectDetected(Ref(rock));
        runFrames(2);

        // Either the arrow itself bounces and stays active, or it is switched off and the pickup
        // takes its place.
        EXPECT_EQ(arrow->object().active(), !drops);
        EXPECT_EQ(drop, drops ? 1 : 0);
        if (drops) {
            // Back along its own forward, at 4 over its mass of 1, and spun.
            EXPECT_TRUE(isNear(pickupBody.velocity(), {-4, 0, 0}, 0.05f));
            EXPECT_GT(pickupBody.angularVelocity().length(), 0);
        } else {
            const Rigidbody& body = *arrow->getComponent<Rigidbody>();
            // A resting arrow is kinematic. To bounce it must be handed back to physics, with
            // gravity on.
            EXPECT_FALSE(body.isKinematic());
            EXPECT_TRUE(body.usesGravity());
        }
        // Both rounds use the same places, so the arrow, the rock and the pickup have to go before
        // the next round.
        destroyNow(Ref(arrow->object()));
        destroyNow(Ref(rock));
        destroyNow(Ref(pickup));
    }
}

TEST_F(ArrowProjectileTest, ASurfaceWithoutAnEntryOrAnArrowWithoutTheListChangesNothing) {
    for (const bool hasList : {false, true}) {
        SceneObject& wall = SceneObject::create("Wall");
        wall.addComponent<meleeAttackSurfaceInfo>().surfaceName = "Metal";
        const Ref<arrowProjectile> arrow = restingArrow({0, 1, 0});
        // The list holds stone while the wall is metal, so the search ends without a match. The
        // other round has no list to search at all.
        if (hasList) arrow->setArrowSurfaceTypeInfoList({{.Name = "Stone", .isObstacle = true}});
        arrow->checkObjectDetected(Ref(wall));
        // Kinematic and without gravity is how a stuck arrow rests, so the impact has changed
        // nothing more.
        EXPECT_TRUE(arrow->getComponent<Rigidbody>()->isKinematic());
        EXPECT_FALSE(arrow->getComponent<Rigidbody>()->usesGravity());
        EXPECT_TRUE(arrow->object().active());
        destroyNow(Ref(arrow->object()));
        destroyNow(Ref(wall));
    }
}

TEST_F(ArrowProjectileTest, AnArrowInABoneSettlesIntoItAndIsHandedToTheBody) {
    const StuckDummy dummy = makeStuckDummy();
    SceneObject& body = *dummy.body;
    SceneObject& chest = *dummy.chest;
    projectilesOnCharacterBodyManager& stuck = *dummy.stuck;

    const Ref<arrowProjectile> arrow = restingArrow({0, 1.2f, 4.8f});
    arrow->checkObjectDetected(Ref(body));
    // The hit is reported on the body, but the arrow goes under the bone taken from the ragdoll's
    // parts, so that it follows the limb.
    ASSERT_EQ(arrow->transform().parent(), Ref(chest.transform()));
    EXPECT_TRUE(stuck.projectilesOnCharacterBodyList.contains(Ref(arrow->object())));

    // It sinks to 0.15 m behind the bone's forward, the world axis read as a local position.
    const Vec3 settled = Vec3::right * -0.15f;
    run(0.5s);
    // Half a second in, the arrow is still on its way, so it glides there instead of jumping.
    // After 3.1 s it must be within 1 cm.
    EXPECT_GT(distance(arrow->transform().localPosition(), settled), 0.01f);
    run(2.6s);
    EXPECT_TRUE(isNear(arrow->transform().localPosition(), settled, 0.01f));
}

TEST_F(ArrowProjectileTest, AnArrowThatDropsOffArmourInABoneTurnsIntoThePickupWithoutSettling) {
    const StuckDummy dummy = makeStuckDummy();
    // The surface name is on the body while the arrow would settle in the bone, so both paths of
    // the handler apply to the same hit.
    dummy.body->addComponent<meleeAttackSurfaceInfo>().surfaceName = "Armour";
    const Ref<arrowProjectile> arrow = restingArrow({0, 1.2f, 4.8f});
    int drops = 0;
    const Connection dropping = arrow->eventToDropArrowPickupOnBounce.connect([&] { ++drops; });
    arrow->setArrowSurfaceTypeInfoList(
        {{.Name = "Armour", .isObstacle = true, .arrowBounceOnSurface = true, .dropArrowPickupOnBounce = true}});

    arrow->checkObjectDetected(Ref(dummy.body));
    // Gives a settling arrow time to move on. The switched-off object and the single drop show
    // that this hit ended as a pickup.
    run(0.5s);
    EXPECT_FALSE(arrow->object().active());
    EXPECT_EQ(drops, 1);
    // The hand-over to the body takes place even for an arrow that drops off, so the list may hold
    // an inactive one.
    EXPECT_TRUE(dummy.stuck->projectilesOnCharacterBodyList.contains(Ref(arrow->object())));
}

}  // namespace
}  // namespace Velmora
