/*
 * Exercises the weapons that NPCs carry: weapon lists, guns, fireballs, flamethrower, super jump,
 * fist and the player's body contact. Tests build a weapon from a line of scene text or take it
 * from a shipped NPC, set it off by a direct call or a message, let game time run and then read
 * health, balance or the number of active projectiles. Positions are offsets from `corner`, so
 * results in world space are compared after taking it away.
 */
#include "engine/Physics/Physics.h"
#include "engine/Puppet/PuppetBalance.h"
#include "game/shooter/AI/Weapons/Fireball.h"
#include "game/shooter/AI/Weapons/Flamethrower.h"
#include "game/shooter/AI/Weapons/HandGunWeapons.h"
#include "game/shooter/AI/Weapons/HandHitWeapons.h"
#include "game/shooter/AI/Weapons/SuperJump.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "tests/game/shooter/AI/GearTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

class NpcWeaponsTest : public GearTest {
protected:
    // The gun is its own muzzle (`bulletPosition: .`) and its own owner, and has no vertical
    // spread, so that its shots can be predicted. It hangs 1.5 above the ground.
    static HandGunWeapon& gun(std::string_view bullet) {
        const std::string yaml = fmt::format("HandGunWeapon: {{bulletPosition: ., bulletPrefab: {}}}", bullet);
        HandGunWeapon& made = *placeText(yaml, {0, 1.5f, 0}).getComponent<HandGunWeapon>();
        made.handGunAttackData.spreadingY = 0;
        made.SetOwnerTransform(made.transform());
        return made;
    }

    // Joins the names of the active direct children, so an empty string means that none is shown,
    // and two weapons shown at once would give "AB" and fail the comparison.
    static std::string shownBelow(SceneObject& holder) {
        std::string names;
        for (const Ref<Transform> child : holder.transform().children())
            if (child->object().active()) names += child->object().name();
        return names;
    }

    // Moves the player that the scene already has; it does not create one.
    static PlayerBehaviour& playerAt(Vec3 offset) {
        PlayerBehaviour& player = *findComponent<PlayerBehaviour>();
        player.transform().setPosition(corner + offset);
        return player;
    }
};

TEST_F(NpcWeaponsTest, AListShowsOnlyTheSelectedWeapon) {
    SceneObject& hand = placeText(R"(
HandHitWeapons: {handHitWeapons: ./*}
children: {A: {HandHitWeapon: }, B: {HandHitWeapon: {handHitAttackData.damage: 7}}}
)");
    HandHitWeapons& melee = *hand.getComponent<HandHitWeapons>();
    EXPECT_EQ(shownBelow(hand), "");
    // Indices count from 0, so 1 selects B, whose damage of 7 tells its data from that of A.
    EXPECT_EQ(melee.SetHandHitAttackData(1)->damage, 7);
    EXPECT_EQ(shownBelow(hand), "B");
    // Index 2 is one past the end of the two weapons: the answer is null, and the weapon shown
    // before is hidden as well.
    EXPECT_EQ(melee.SetHandHitAttackData(2), nullptr);
    EXPECT_EQ(shownBelow(hand), "");

    SceneObject& holster = placeText(R"(
HandGunWeapons: {ownerTransform: ., handGunWeapons: ./*}
children: {A: {HandGunWeapon: }, B: {HandGunWeapon: }}
)");
    HandGunWeapons& guns = *holster.getComponent<HandGunWeapons>();
    // Unlike the melee list, which starts with nothing shown, the gun list shows its first weapon
    // before anything is selected.
    EXPECT_EQ(shownBelow(holster), "A");
    // The gun reports the owner that was given to the list, and asking for it also switches the
    // shown weapon from A to B.
    EXPECT_EQ(guns.GetHandGun(1)->OwnerTransform().get(), &holster.transform());
    EXPECT_EQ(shownBelow(holster), "B");
    EXPECT_EQ(guns.GetHandGunAttackData(5), nullptr);
    EXPECT_EQ(shownBelow(holster), "");
}

TEST_F(NpcWeaponsTest, AGunKeepsItsRhythmInGameTimeHoldsItInAPauseAndStopsWhenDisabled) {
    // So slow that every shot is still on its way at the end.
    ContentFiles::provide("slowBullet.yaml",
                          "from: game/projectiles/enemyBullet.yaml\nRangeProjectile: {_speed: 0.5, _lifeTime: 100}");
    // At a speed of 0.5 a bullet needs some 20 s to reach the mark 10 away, and it lives for 100
    // s. The count of active projectiles is therefore the number of shots fired so far.
    HandGunWeapon& rifle = gun("slowBullet.yaml");
    rifle.SetTargetTransform(placeText("name: Mark", {0, 0, 10}).transform());
    const auto shots = [] { return findComponents<AbstractProjectile>().count(); };

    // The second call must not start a second rhythm: the count has to pass through exactly 1 and
    // then rise one at a time.
    rifle.Play();
    rifle.Play();
    ASSERT_TRUE(runUntil([&] { return shots() == 1; }, 0.27s));
    // Four further shots, each between 0.39 s and 0.62 s after the one before, which makes five in
    // all.
    for (int shot = 2; shot < 6; ++shot) {
        const float last = Time::now();
        ASSERT_TRUE(runUntil([&] { return shots() == shot; }, 0.62s));
        EXPECT_GE(Time::now() - last, 0.39f);
    }
    // At a gap of 0.62 s or less, 2 s would hold at least three more shots if the rhythm did not
    // follow the time scale.
    Time::setScale(0);
    run(2s);
    EXPECT_EQ(shots(), 5) << "nothing is fired while the game is paused";
    Time::setScale(1);
    ASSERT_TRUE(runUntil([&] { return shots() == 6; }, 0.62s));
    // The second that follows is longer than the longest gap of 0.62 s, so a rhythm that ran on
    // would show itself.
    rifle.setEnabled(false);
    run(1s);
    EXPECT_EQ(shots(), 6);
}

TEST_F(NpcWeaponsTest, AGunAimsAtTheTrunkOfWhoeverStandsAndLowAtTheRest) {
    HandGunWeapon& rifle = gun("game/projectiles/enemyBullet.yaml");
    // Follows the gun's forward line to the depth of the target and returns its height there above
    // the target's feet. From 1.5 up, a line that falls by 0.0625 per unit of z is 0.5 lower at a
    // target 8 away, which gives 1. The targets have to stand along z, since the sum divides by
    // `aim.z`.
    const auto aimHeight = [&](Transform& target) {
        rifle.SetTargetTransform(target);
        // Firing is what turns the gun to its target, so the direction can be read only after
        // this.
        rifle.sendMessage("fire");
        const Vec3 from = rifle.transform().position(), aim = rifle.transform().forward();
        return from.y + aim.y * (target.position().z - from.z) / aim.z - target.position().y;
    };
    ZombieBehaviour& zombie = npc("zombie", 1, {0, 0, 8});
    ZombieBehaviour& bigMutant = npc("bigMutant", 1, {0, 0, 12});

    EXPECT_NEAR(aimHeight(zombie.transform()), 1, 0.01f);
    EXPECT_NEAR(aimHeight(bigMutant.transform()), 2, 0.01f);
    EXPECT_NEAR(aimHeight(playerAt({0, 0, 4}).transform()), 1, 0.01f);
    // Losing balance lowers the aim by 0.8 for both kinds: from 1 to 0.2 for the zombie and from 2
    // to 1.2 for the big mutant.
    zombie.Balance()->loseBalance();
    EXPECT_NEAR(aimHeight(zombie.transform()), 0.2f, 0.01f);
    bigMutant.Balance()->loseBalance();
    EXPECT_NEAR(aimHeight(bigMutant.transform()), 1.2f, 0.01f);
}

TEST_F(NpcWeaponsTest, AShotGoesWhereItWasAimedAndMissesAboveTheHead) {
    HandGunWeapon& rifle = gun("game/projectiles/enemyBullet.yaml");
    PlayerBehaviour& player = playerAt({0, 0, 6});
    rifle.SetTargetTransform(player.transform());
    // Fires one shot at the given height above the player's feet and returns the health that it
    // cost him. It waits until the bullet is inactive, so that the next call finds its own bullet
    // and not the last one.
    const auto harmOfAShotAt = [&](float height) {
        rifle.handGunAttackData.centerTargetPoint = {0, height, 0};
        const float before = player.GetCurrentHP();
        rifle.sendMessage("fire");
        const Ref<AbstractProjectile> bullet = findComponent<AbstractProjectile>();
        runUntil([&] { return !bullet->object().active(); }, 3s);
        return before - player.GetCurrentHP();
    };

    EXPECT_EQ(harmOfAShotAt(2.3f), 0) << "a shot that the spread sends over his head does not hit him";
    EXPECT_GT(harmOfAShotAt(1), 0);
}

TEST_F(NpcWeaponsTest, AMuzzleThatReachesPastAWallFiresFromTheShootersSideOfIt) {
    // A soldier, his gun's muzzle half a metre out in front of him, through the wall that he stands beside.
    ZombieBehaviour& soldier = npc("soldierWithPistol", 1);
    SceneObject& held = placeText(R"(
children:
  Muzzle: {position: [0, 0, 0.5]}
HandGunWeapon: {bulletPosition: ./Muzzle, bulletPrefab: game/projectiles/enemyBullet.yaml}
)",
                                  {0, 1.3f, 0});
    HandGunWeapon& pistol = *held.getComponent<HandGunWeapon>();
    pistol.handGunAttackData.spreadingY = 0;
    // With the soldier as owner, the way from his middle to the muzzle leads through his own
    // colliders, which the first shot has to ignore.
    pistol.SetOwnerTransform(soldier.transform());
    PlayerBehaviour& player = playerAt({0, 0, 6});
    pistol.SetTargetTransform(player.transform());
    const auto harmOfAShot = [&] {
        const float before = player.GetCurrentHP();
        pistol.sendMessage("fire");
        const Ref<AbstractProjectile> bullet = findComponent<AbstractProjectile>();
        runUntil([&] { return !bullet->object().active(); }, 3s);
        return before - player.GetCurrentHP();
    };

    EXPECT_GT(harmOfAShot(), 0) << "his own arm and chest, between his middle and the muzzle, do not stop it";
    // The wall is 0.2 thick and centred at 0.3, so it fills 0.2 to 0.4: in front of the soldier at
    // 0, but behind the muzzle at 0.5. A bullet that simply started at the muzzle would already be
    // past it and reach the player.
    placeText("BoxCollider: {size: [3, 3, 0.2]}", {0, 1.5f, 0.3f});
    runFrames();
    EXPECT_EQ(harmOfAShot(), 0) << "the wall between his body and the muzzle takes the shot";
}

TEST_F(NpcWeaponsTest, AnArcingShotComesDownOnItsTarget) {
    HandGunWeapon& mortar = gun("game/projectiles/chickenBomb.yaml");
    // The mark is 8 to the side and 0.5 lower than the gun. The shell's distance is looked at as
    // it flies, so passing within 0.5 of the mark is enough.
    Transform& mark = placeText("name: Mark", {8, 1, 0}).transform();
    mortar.SetTargetTransform(mark);
    mortar.sendMessage("fire");

    const Ref<AbstractProjectile> shell = findComponent<AbstractProjectile>();
    EXPECT_TRUE(runUntil([&] { return distance(shell->transform().position(), mark.position()) < 0.5f; }, 2s));
}

TEST_F(NpcWeaponsTest, AFireballBurnsAllThatItPassesAndLivesOutItsTime) {
    // Player, crate and zombie stand in one line at 2, 4 and 6, so that a fireball which ended at
    // its first victim would leave the others unhurt.
    PlayerBehaviour& player = playerAt({0, 0, 2});
    const float playerHp = player.GetCurrentHP();
    const auto crate =
        placeText("{BoxCollider: , ObjectHealth: {armorFactor: 0.5}}", {0, 1, 4}).getComponent<ObjectHealth>();
    ZombieBehaviour& zombie = npc("zombie", 1, {0, 0, 6});
    SceneObject& fireball = placeText("{SphereCollider: {trigger: true, radius: 0.2}, Fireball: }", {0, 1, 0});

    run(3.45s);
    // 6.9 in 3.45 s is a speed of 2, so by now it has gone past all three.
    EXPECT_NEAR(fireball.transform().position().z - corner.z, 6.9f, 0.05f);
    EXPECT_FLOAT_EQ(player.GetCurrentHP(), playerHp - 2.5f);
    // The armour factor of 0.5 halves the 2.5 that the player lost: 100 - 1.25 = 98.75.
    EXPECT_FLOAT_EQ(crate->Health(), 98.75f);
    EXPECT_LT(zombie.Hp(), fullHp);
    // Its life ends between 3.45 s and 3.55 s after the start.
    run(0.1s);
    EXPECT_FALSE(fireball.active());
}

TEST_F(NpcWeaponsTest, AFireballsKillIsItsThrowers) {
    ZombieBehaviour& trooper = npc("soldierWithFlamethrower", 0, {0, 0, -3});
    ZombieBehaviour& burned = npc("zombie", 1, {0, 0, 2});
    ZombieBehaviour& unclaimed = npc("zombie", 1, {4, 0, 2});
    // With 1 health left, a single touch of a flame kills.
    for (ZombieBehaviour* zombie : {&burned, &unclaimed}) zombie->SetHp(1);
    std::vector<std::pair<ZombieBehaviour*, Transform*>> kills;
    std::vector<Connection> heard;
    // The connections are kept in `heard` so that they last until the end of the test.
    for (ZombieBehaviour* zombie : {&burned, &unclaimed})
        heard.push_back(zombie->OnDiedEvent.connect(
            [&, zombie](Ref<CombatUnit>, Ref<Transform> killer) { kills.emplace_back(zombie, killer.get()); }));

    const auto flame = [](Vec3 at) {
        return placeText("{SphereCollider: {trigger: true, radius: 0.2}, Fireball: {damage: 50}}", at)
            .getComponent<Fireball>();
    };
    // The thrower is set before any frame has run, and so before the flame can touch anyone. The
    // second flame is left without one.
    flame({0, 1, 0})->thrower = trooper.transform();
    flame({4, 1, 0});
    // Waiting for both deaths matters: otherwise a single kill in the list could just mean that
    // the second zombie was still alive.
    ASSERT_TRUE(runUntil([&] { return burned.CombatUnitMy()->IsDeath() && unclaimed.CombatUnitMy()->IsDeath(); }, 2s));
    // The unclaimed flame's victim dies without a killer, and so raises no died event.
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].first, &burned);
    EXPECT_EQ(kills[0].second, &trooper.transform());
}

TEST_F(NpcWeaponsTest, AFlamethrowerReusesItsFireballsAndStopsWithTheAttack) {
    ZombieBehaviour& soldier = npc("soldierWithFlamethrower", 0);
    soldier.OnAttackState(true);
    run(4s);
    EXPECT_TRUE(findObject("Blaze"));
    // At least 8 fireballs are in flight, yet no more than 15 exist when the inactive ones are
    // counted too. Without reuse the total would go on growing with the length of the attack.
    EXPECT_GE(findComponents<Fireball>().count(), 8);
    EXPECT_LE(findComponents<Fireball>(Inactive::Include).count(), 15);
    EXPECT_EQ(soldier.Hp(), fullHp);

    soldier.OnAttackState(false);
    run(1s);
    EXPECT_FALSE(findObject("Blaze"));
    EXPECT_FALSE(findComponent<Fireball>());

    soldier.OnAttackState(true);
    ASSERT_TRUE(runUntil([] { return bool(findComponent<Fireball>()); }));
    soldier.getComponentInChildren<Flamethrower>()->setEnabled(false);
    run(1s);
    EXPECT_FALSE(findComponent<Fireball>()) << "Disabled, it would not hear of the attack's end.";
}

TEST_F(NpcWeaponsTest, ASuperJumpLandsOnEverybodyButFriends) {
    // Mutant and ally share alliance 3, while the enemy belongs to 1. The four around the mutant
    // stand on different sides of it, 3 or 4 away.
    ZombieBehaviour& mutant = npc("bigMutant", 3);
    ZombieBehaviour& enemy = npc("zombie", 1, {3, 0, 0});
    ZombieBehaviour& ally = npc("zombie", 3, {-3, 0, 0});
    const auto crate =
        placeText("{BoxCollider: , Rigidbody: {mass: 10}, ObjectHealth: {armorFactor: 0.5}}", {0, 0.5f, 3})
            .getComponent<ObjectHealth>();
    PlayerBehaviour& player = playerAt({0, 0, -4});
    const float playerHp = player.GetCurrentHP();
    mutant.getComponentInChildren<SuperJump>()->explosionDamage = 50;

    mutant.OnAttackSuperJumpEvent();
    run(1.5s);
    // A second call in mid-air must not restart the jump. The landing still comes between 1.5 s
    // and 1.6 s after the first call, as the enemy's health shows before and after the next 0.1 s.
    mutant.OnAttackSuperJumpEvent();
    EXPECT_EQ(enemy.Hp(), fullHp);
    run(0.1s);
    // The enemy loses 10 for each part of its puppet, whereas the player loses the whole 50 once.
    EXPECT_EQ(enemy.Hp(), fullHp - 10 * puppetPartCount);
    EXPECT_FALSE(enemy.Balance()->isStanding());
    EXPECT_EQ(ally.Hp() + mutant.Hp(), 2 * fullHp);
    EXPECT_TRUE(ally.Balance()->isStanding());
    EXPECT_EQ(player.GetCurrentHP(), playerHp - 50);
    EXPECT_GT(crate->getComponent<Rigidbody>()->velocity().z, 1);
    EXPECT_TRUE(findObject("Landing"));

    run(2.5s);
    // Half of 50 is taken by the armour factor: 100 - 25 = 75. That it is still 75 after 2.5 s
    // more shows that the call made in mid-air has not led to a second landing.
    EXPECT_EQ(crate->Health(), 75);
    EXPECT_FALSE(findObject("Landing"));

    mutant.OnAttackSuperJumpEvent();
    // The blow costs the mutant its full health just after take-off. The 2 s that follow are
    // longer than the 1.6 s within which a living one has landed.
    mutant.OnDamageHit(nullptr, fullHp);
    run(2s);
    EXPECT_FALSE(findObject("Landing")) << "A corpse does not land.";
}

TEST_F(NpcWeaponsTest, AFistIsSolidForOneBlowAndFlingsWhatItMeets) {
    const auto fist = placeText("{SphereCollider: , HandHitWeaponAttacker: }", {0, 5, 0}).getComponent<Collider>();
    // Without gravity the ball stays at the height of the fist and in line with it.
    const auto ball = placeText("{SphereCollider: , Rigidbody: {mass: 10, useGravity: false}}", {0, 5, 1.5f})
                          .getComponent<Rigidbody>();
    EXPECT_TRUE(fist->isTrigger());
    // The event is static, so the fist hears of it without any link to a player.
    PlayerBehaviour::OnHandHitWeaponAttackerEvent();
    EXPECT_FALSE(fist->isTrigger());

    ball->setVelocity({0, 0, -2});
    run(0.5s);
    // 80 N s, less what the contact had not yet taken of the 20 that the ball came with.
    EXPECT_NEAR(ball->velocity().length() * ball->mass(), 70, 10.5f);
    EXPECT_TRUE(fist->isTrigger());
}

TEST_F(NpcWeaponsTest, ThePlayersBodyKnocksDownSoldiersButNotZombies) {
    ZombieBehaviour& soldier = npc("soldier", 0, {0, 0, 2});
    ZombieBehaviour& zombie = npc("zombie", 0, {3, 0, 2});
    // The unit is on the root and the contact on a child, so a hit has to be traced up to the root
    // to name the walker as the hunter.
    Transform& walker =
        placeText("{CombatUnit: , children: {Body: {SphereCollider: {radius: 0.4}, PlayerContact: }}}").transform();
    for (const float lane : {0.0f, 3.0f}) {
        // The body advances in steps of 0.06 with frames between them, so that it meets the NPC at
        // z 2 as a walker would and does not appear inside it.
        for (float z = 0; z < 2; z += 0.06f) {
            walker.setPosition(corner + Vec3(lane, 1.1f, z));
            runFrames();
        }
    }
    EXPECT_FALSE(soldier.Balance()->isStanding());
    EXPECT_EQ(soldier.CombatUnitHunter(), walker.getComponent<CombatUnit>());
    EXPECT_EQ(zombie.Hp(), fullHp);
}

}  // namespace
