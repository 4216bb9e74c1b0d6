/*
 * Checks what bullets, blasts, gas and falls do to an NPC's health and body, and who is blamed for
 * its death. The helpers build a bullet of fixed damage and hand it straight to the damage
 * component on one part of the body, so nothing has to fly or be aimed. The tests read the outcome
 * from the health, the event listeners and the puppet, and run simulated time where an effect has
 * to set in or wear off.
 */
#include "engine/Physics/Collider.h"
#include "engine/Physics/RayHit.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Ui/Picture.h"
#include "game/ConstructObjects/GravityGun.h"
#include "game/shooter/AI/UICombatUnit.h"
#include "game/shooter/AI/ZombieDamagable.h"
#include "game/shooter/AI/ZombieHealthBar.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Grenade/IGrenade.h"
#include "tests/game/shooter/AI/NpcTest.h"

using namespace engine;

namespace Brackwater {
namespace {

class NpcDamageTest : public NpcTest {
protected:
    /// A bullet that does 10 and is never critical.
    static Ref<AbstractProjectile> bulletOf(Unit shooter) {
        // The template must be provided before place asks for its path. The bullet itself is
        // parked 50 up, because shoot passes it to the hit handler by hand.
        ContentFiles::provide("tests/bullet.yaml",
                              "{from: game/projectiles/bullet.yaml, with: {damage: 10, steady: 1}}");
        const auto bullet = place("tests/bullet.yaml", {0, 50, 0})->getComponent<AbstractProjectile>();
        bullet->SetOwnerTransform(shooter->transform());
        return bullet;
    }

    static Ref<ZombieDamagable> partOf(Npc npc, PuppetPart part) {
        return npc->tethrig->body(part)->getComponent<ZombieDamagable>();
    }

    static void shoot(Npc npc, PuppetPart part, Unit shooter) {
        const Ref<Collider> collider = partOf(npc, part)->getComponent<Collider>();
        // The hit is made up at the collider's own position, so exactly the named part is struck.
        partOf(npc, part)->OnBulletHit(bulletOf(shooter),
                                       {.collider = collider, .point = collider->transform().position()});
    }

    // A lost head shows as a bone scaled to zero; the bone itself is still there to be asked.
    static bool hasHead(Npc npc) { return npc->tethrig->bone(PuppetPart::Head)->localScale() != Vec3::zero; }

    Unit player = post("Player", 0, {0, 0, 200});
};

TEST_F(NpcDamageTest, DiesOnceAndReportsEveryHitThatItSurvives) {
    const Npc zombie = spawn("zombie");
    List<float> hits;
    List<Ref<Transform>> killers;
    int deaths = 0;
    zombie->OnHealthEvent.subscribe(zombie.get(), [&](Unit, Unit, float damage) { hits.add(damage); });
    zombie->OnDiedEvent.subscribe(zombie.get(), [&](Unit, Ref<Transform> killer) {
        killers.add(killer);
        zombie->OnDamageHit(nullptr, 20, player);  // A listener may set off the next blast.
    });
    // This event belongs to the class and not to one unit, so a second death signal from the
    // nested hit above would be counted too.
    CombatUnit::OnDieEvent.subscribe(zombie.get(), [&] { ++deaths; });

    zombie->OnDamageHit(zombie->transform(), 20, player);
    EXPECT_EQ(zombie->CombatUnit(), player);
    EXPECT_FLOAT_EQ(zombie->getComponent<ZombieHealthBar>()->fillImage->fill, 0.8f);
    // With the hit before the loop there are seven of 20: health goes 80, 60, 40, 20, 0. Four are
    // survived and reported, the fifth kills, and the last two, like the listener's own, must
    // change nothing.
    for (int hit = 0; hit < 6; ++hit) zombie->OnDamageHit(zombie->transform(), 20, player);

    EXPECT_EQ(hits.size(), 4);
    ASSERT_EQ(killers.size(), 1);
    EXPECT_EQ(killers[0], player->transform());
    EXPECT_EQ(deaths, 1);

    run(4s);
    EXPECT_TRUE(zombie->tethrig->isDead());
    EXPECT_FALSE(zombie->transform().root().getComponentInChildren<ZombieDamagable>());
    // Inactive objects are included in the search, so the marker has to be gone and not merely
    // hidden.
    EXPECT_FALSE(zombie->getComponentInChildren<UICombatUnit>(Inactive::Include));
}

TEST_F(NpcDamageTest, BulletsAndFlamesCostTheirDamageTimesThePartsMultiplier) {
    const Npc zombie = spawn("zombie");
    // The chest counts once, so 10 damage takes 100 to 90. The head counts 2.5 times: the bullet
    // costs 25 and leaves 65, and the flame of 2 costs 5 and leaves 60.
    shoot(zombie, PuppetPart::Chest, player);
    EXPECT_FLOAT_EQ(zombie->Hp(), 90);
    shoot(zombie, PuppetPart::Head, player);
    EXPECT_FLOAT_EQ(zombie->Hp(), 65);
    partOf(zombie, PuppetPart::Head)->OnDamageHit(2);
    EXPECT_FLOAT_EQ(zombie->Hp(), 60);
    EXPECT_TRUE(hasHead(zombie));

    // By the multiplier alone this shot would leave 60 - 25 = 35 health, so the damage does not
    // explain the death; it comes with the loss of the head.
    shoot(zombie, PuppetPart::Head, player);
    EXPECT_FALSE(hasHead(zombie));
    EXPECT_TRUE(zombie->CombatUnitMy()->IsDeath());
}

TEST_F(NpcDamageTest, ABulletThatMayNotHurtTakesNoLimbEither) {
    const Npc guard = spawn("soldier");
    const Npc undiscovered = spawn("zombie", {20, 0, 0});
    undiscovered->SetIsImmortality(true);
    // The two are spared for different reasons: the guard because the player is the shooter, the
    // zombie because immortality was set on it.
    for (const Npc npc : {guard, undiscovered}) {
        for (int shot = 0; shot < 5; ++shot) shoot(npc, PuppetPart::Head, player);
        EXPECT_EQ(npc->Hp(), 100);
        EXPECT_TRUE(hasHead(npc));
    }

    // The same kind of bullet does hurt the guard when another soldier's unit owns it, so the
    // shooter decides and not the victim alone.
    shoot(guard, PuppetPart::Chest, post("Soldier", 0, {0, 0, 100}));
    EXPECT_LT(guard->Hp(), 100);

    run(1s);
    // The puppet's isDead speaks of the body and not of health: this zombie lost none to the
    // shots, yet its puppet counts as dead.
    EXPECT_TRUE(undiscovered->tethrig->isDead());
    EXPECT_FALSE(undiscovered->getComponent<ZombieHealthBar>()->Holder()->object().active());
    EXPECT_FALSE(guard->CombatUnit());
}

TEST_F(NpcDamageTest, TheBigMutantTakesAFifthOfABlast) {
    const Ref<IGrenade> grenade = place("game/projectiles/grenade.yaml", {0, 50, 0})->getComponent<IGrenade>();
    for (const auto& [kind, share] : {std::pair{"zombie", 1.0f}, {"bigMutant", 0.2f}}) {
        const Npc npc = spawn(kind);
        const float before = npc->Hp();
        npc->OnGrenadeHit(grenade);
        // The expected loss is taken from the grenade itself, so the test holds when the
        // template's damage is retuned, and the kinds need not start with equal health.
        EXPECT_FLOAT_EQ(before - npc->Hp(), grenade->Damage() * share) << kind;
    }
}

TEST_F(NpcDamageTest, GasHurtsOnceInItsIntervalAndTintsOnlyItsVictim) {
    const Npc victim = spawn("human");
    const Npc bystander = spawn("human", {8, 0, 0});
    const auto colorOf = [](Npc npc) { return npc->getComponentInChildren<SkinnedMeshRenderer>()->material()->color; };
    const Ref<AbstractProjectile> cloud = bulletOf(player);

    victim->OnGasHit(cloud, 1);
    run(0.25s);
    // The hits come at 0, 0.25 and 1.05 seconds. The second is too soon after the first and costs
    // nothing, so health goes 90, 90, 80.
    victim->OnGasHit(cloud, 1);
    EXPECT_EQ(victim->Hp(), 90);
    EXPECT_TRUE(plays(victim, "SmellFart"));
    EXPECT_NE(colorOf(victim), Color::white);
    // Both humans come from the same template, so a tint written to a material they share would
    // show up here.
    EXPECT_EQ(colorOf(bystander), Color::white);

    run(0.8s);
    EXPECT_EQ(colorOf(victim), Color::white);
    victim->OnGasHit(cloud, 1);
    EXPECT_EQ(victim->Hp(), 80);
}

TEST_F(NpcDamageTest, OnlyALongFallHurtsAndNobodyIsBlamed) {
    const Npc tripped = spawn("dummy");
    const Npc dropped = spawn("zombie", {10, 0, 0});
    int blamed = 0;
    dropped->OnDiedEvent.subscribe(dropped.get(), [&] { ++blamed; });
    run(1.1s);

    // The zombie is lifted before it goes limp, so it drops the whole 15, while the dummy
    // collapses where it stands.
    dropped->tethrig->teleport({10, 15, 0}, Quat::identity);
    dropped->SetIsActiveTethrig(false);
    tripped->SetIsActiveTethrig(false);
    run(3s);
    EXPECT_EQ(tripped->Hp(), 100);
    EXPECT_TRUE(dropped->CombatUnitMy()->IsDeath());
    // The death is real, but OnDiedEvent stays silent when no one struck the victim.
    EXPECT_EQ(blamed, 0);
    EXPECT_EQ(findObject("Ground")->transform().childCount(), 0) << "The blood belongs on the body.";
}

TEST_F(NpcDamageTest, ALandingThatKillsJustAfterAHitIsTheHittersKill) {
    const Npc thrown = spawn("zombie");
    const Npc dropped = spawn("zombie", {10, 0, 0});
    List<Ref<Transform>> killers;
    for (const Npc npc : {thrown, dropped})
        npc->OnDiedEvent.subscribe(npc.get(), [&](Unit, Ref<Transform> killer) { killers.add(killer); });
    run(1.1s);

    // Struck, as by a car: the one that comes down at once dies of the blow; the one that falls much later, by itself.
    dropped->OnDamageHit(dropped->transform(), 5, player);
    run(6s);
    // The blow costs only 5, so it is the landing that kills; what differs between the two is how
    // long before it they were struck.
    thrown->OnDamageHit(thrown->transform(), 5, player);
    for (const Npc npc : {thrown, dropped}) {
        npc->tethrig->teleport(npc->transform().position() + Vec3::up * 15, Quat::identity);
        npc->SetIsActiveTethrig(false);
    }
    run(3s);
    EXPECT_TRUE(thrown->CombatUnitMy()->IsDeath());
    EXPECT_TRUE(dropped->CombatUnitMy()->IsDeath());
    // Both died, yet there is one entry: the blow six seconds before the fall no longer counts,
    // and that death raises no OnDiedEvent.
    EXPECT_EQ(killers, List<Ref<Transform>>{player->transform()});
}

TEST_F(NpcDamageTest, HangsInTheGravityGunWhileOthersRecoverAndRecoversAfterwards) {
    const Npc held = spawn("dummy");
    const Npc pushed = spawn("dummy", {5, 0, 0});
    // The gun's record and the NPC's own flag are set separately. Only the flag is cleared later,
    // and that must be enough to let the dummy stand up.
    GravityGun::SetGravityZombieBehaviour(held);
    held->SetIsGravityGunControl(true);
    pushed->SetIsActiveTethrig(false);
    run(1s);
    EXPECT_TRUE(held->tethrig->isDead());
    // The pushed dummy is the control: it shows that one second is enough to recover, so it is the
    // hold that keeps the other one down.
    EXPECT_FALSE(pushed->tethrig->isDead());

    // The gun still remembers it.
    held->SetIsGravityGunControl(false);
    held->SetIsActiveTethrig(false);
    EXPECT_TRUE(runUntil([&] { return held->Balance()->isStanding(); }));
}

TEST_F(NpcDamageTest, AHumanBegsOnlyThePlayer) {
    const Npc human = spawn("human");
    shoot(human, PuppetPart::Chest, post("Soldier", 0, {0, 0, 100}));
    run(1s);
    EXPECT_FALSE(plays(human, "Pray"));

    // The player now stands 8 to the human's right, so facing right at the end means that the
    // human has turned to it.
    player->transform().setPosition(human->transform().position() + Vec3::right * 8);
    shoot(human, PuppetPart::Chest, player);
    run(3s);
    EXPECT_TRUE(plays(human, "Pray"));
    EXPECT_TRUE(isNear(human->transform().forward(), Vec3::right, 0.1f));
}

}  // namespace
}  // namespace Brackwater
