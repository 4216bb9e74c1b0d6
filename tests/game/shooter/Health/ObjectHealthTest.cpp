/*
 * Checks how an object loses health, dies and leaves a wreck, with crates spawned from text and
 * time run on by hand. Damage comes through the static OnHealth or a trigger zone, while OnDead
 * kills directly; death spawns the DeadPrefab, whose blast can set off further crates. A Ref turns
 * false once its object is destroyed, which is how the tests see a death.
 */
#include "game/shooter/Health/ObjectHealth.h"

#include "engine/Content/Content.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/ParticleSystem.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Health/DeadPrefab.h"
#include "tests/Support/EngineTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

class ObjectHealthTest : public EngineTest {
protected:
    static ObjectHealth& crate(Vec3 position = {}) {
        const Ref<SceneObject> made = spawnFromText(R"(
MeshRenderer: {mesh: cube}
MeshCollider: {convex: true}
CombatUnit:
ObjectHealth:
  healthSetting:
    deadPrefab:
      MeshRenderer: {mesh: sphere}
      MeshCollider: {convex: true}
      Rigidbody: {mass: 100, kinematic: true}
      DeadPrefab: {explosionRadius: 3, explosionDamage: 101, objVFX: Fire}
      children:
        Fire: {ParticleSystem: {loop: true, rate: 5}}
children:
  Lid:
)");
        made->transform().setPosition(position);
        return *made->getComponent<ObjectHealth>();
    }

    static void killingZone() {
        spawnFromText("{BoxCollider: {trigger: true, size: 10}, KillerCollider: {_deathTimerInSeconds: 3}}");
    }
};

TEST_F(ObjectHealthTest, ArmourCountsOnceAgainstBlastsAndTwiceAgainstProjectiles) {
    ObjectHealth& health = crate();
    health.armorFactor = 0.5f;
    float reported = 0;
    const Connection listening =
        health.OnHealthEvent.connect([&](Ref<CombatUnit>, float damage) { reported = damage; });

    // Lid has no ObjectHealth of its own, so the crate above it takes the hit: 50 * 0.5 = 25 off
    // 100 leaves 75.
    EXPECT_TRUE(ObjectHealth::OnHealth(health.transform().child(0), 50));
    EXPECT_FLOAT_EQ(health.Health(), 75);
    ObjectHealth::OnHealth(health.transform(), 40 * health.ArmorFactor());
    EXPECT_FLOAT_EQ(reported, 3.5f);
    EXPECT_FALSE(ObjectHealth::OnHealth(SceneObject::create("Wall").transform(), 50));
}

TEST_F(ObjectHealthTest, AnImmortalObjectIsHitButNotHurt) {
    ObjectHealth& health = crate();
    health.SetIsImmortality(true);
    EXPECT_TRUE(ObjectHealth::OnHealth(health.transform(), 500));
    EXPECT_EQ(health.Health(), 100);
}

TEST_F(ObjectHealthTest, DiesOnceAfterTheWaitHoweverOftenItIsHit) {
    const Ref<ObjectHealth> health = crate();
    int deaths = 0, deadUnits = 0;
    const Connection died = health->OnDiedEvent.connect([&](Ref<CombatUnit> unit) { deaths += unit ? 1 : 0; });
    const Connection marked = CombatUnit::OnDieEvent.connect([&] { ++deadUnits; });

    // Each hit is deadly by itself, so the later two land on a crate that is already dying and
    // must not add a death or a second wreck.
    for (int hit = 0; hit < 3; ++hit) ObjectHealth::OnHealth(health->transform(), 101);
    run(0.35s);
    EXPECT_TRUE(health);
    run(0.1s);
    EXPECT_FALSE(health);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(deadUnits, 1);
    EXPECT_EQ(findComponents<DeadPrefab>().count(), 1);
}

TEST_F(ObjectHealthTest, ABlastSetsOffWhatIsInReachOneAfterAnother) {
    const Ref<ObjectHealth> first = crate(), second = crate({2.5f, 0, 0}), third = crate({5, 0, 0}),
                            far = crate({9, 0, 0});
    // Crates stand 2.5 apart, so a blast of radius 3 reaches the next one but not the one after:
    // the third has to wait for the second to die. The far one is 4 from the third and is spared.
    first->OnDead();
    run(0.5s);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);
    run(1s);
    EXPECT_FALSE(third);
    EXPECT_EQ(far->Health(), 100);
}

TEST_F(ObjectHealthTest, TheWreckTakesTheShapeLeapsAndLeavesNothingBehind) {
    spawnFromText("{position: [0, -1, 0], BoxCollider: {size: [200, 1, 200]}}");
    // Counted with the ground but before the crate, so an equal count at the end means that crate,
    // wreck and fire are gone.
    const int objectsBefore = rootObjects().count();
    ObjectHealth& health = crate();
    // The prefab's collider names no mesh, so the wreck has to get this one from the crate.
    const Shared<Mesh> shape = health.getComponent<MeshCollider>()->mesh();
    health.OnDead();

    const Ref<DeadPrefab> wreck = findComponent<DeadPrefab>();
    const Ref<ParticleSystem> fire = findComponent<ParticleSystem>();
    EXPECT_EQ(wreck->_meshCollider->mesh(), shape);
    run(0.4s);
    EXPECT_GT(wreck->transform().position().y, 1);
    EXPECT_TRUE(isNear(fire->transform().position(), wreck->transform().position()));

    run(9s);
    EXPECT_FALSE(wreck->_meshCollider->enabled());
    EXPECT_TRUE(fire->isEmitting());
    run(8s);
    EXPECT_FALSE(fire->isEmitting());
    run(7s);
    EXPECT_EQ(rootObjects().count(), objectsBefore);
}

TEST_F(ObjectHealthTest, AKillingZoneTimesEachOccupantByItself) {
    killingZone();
    const Ref<ObjectHealth> leaver = crate({-3, 0, 0}), hider = crate({0, 0, -3});
    run(1s);
    // Enters 1 s after the others, so its 3 s are up at 4 s: alive at 3.8 s, gone at 4.2 s. One
    // timer for the whole zone would have ended it at 3 s.
    const Ref<ObjectHealth> stayer = crate({3, 0, 0});
    run(1s);
    leaver->transform().setPosition({-20, 0, 0});
    hider->object().setActive(false);

    run(1.8s);
    EXPECT_TRUE(stayer);
    run(0.4s);
    EXPECT_FALSE(stayer);
    EXPECT_TRUE(leaver);
    EXPECT_TRUE(hider);
}

}  // namespace
