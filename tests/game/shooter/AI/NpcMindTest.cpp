/*
 * Checks whom NPCs choose to hunt or help, and how they move, attack, flee and look. Most tests
 * spawn NPCs among posted units that serve as targets or friends, then run the simulation until an
 * animation, a target or a position shows the decision. The number given to post is the side: a
 * zombie hunts units of side 0 and befriends those of side 1, while soldiers and humans face a
 * posted zombie of side 1 as their enemy.
 */
#include <set>

#include "engine/Navigation/NavigationAgent.h"
#include "engine/Physics/Physics.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Vehicles/VehicleInput.h"
#include "game/shooter/AI/Kinds/BaseNPC.h"
#include "game/shooter/AI/Movers/AutoMover.h"
#include "game/shooter/AI/RenderRagdoll.h"
#include "game/shooter/AI/ViewEnemy.h"
#include "game/shooter/Vehicle/ScanTargetVehicle.h"
#include "tests/game/shooter/AI/NpcTest.h"

using namespace engine;

namespace Brackwater {
namespace {

class NpcMindTest : public NpcTest {
protected:
    // Runs one scan by hand, so the choice can be read at once without waiting for the NPC's own.
    // The mettle stays changed afterwards, and the result may be null.
    static Unit pickOf(Npc npc, CombatUnitMettle mettle) {
        npc->CombatUnitMy()->combatUnitData.combatUnitMettle = mettle;
        npc->ScanTargetCombatUnit()->OnScanTarget();
        return npc->CombatUnit();
    }

    static float gap(Npc npc, Unit unit) { return distance(npc->transform().position(), unit->transform().position()); }
};

TEST_F(NpcMindTest, PicksTheNearestOfTheTypeThatItsMettleRanksHighest) {
    using enum CombatUnitMettle;
    const Npc zombie = spawn("zombie");
    post("Invisible", 0, {2, 0, 0});
    post("Human", 0, {3, 0, 0});
    post("Soldier", 0, {-25, 0, 0});
    // Medium ranks a radio above a soldier, as the live one further down shows, so this one would
    // win at a distance of 4 if its death did not rule it out.
    post("Radio", 0, {4, 0, 0})->SetIsDeath(true);
    const Unit ally = post("Human", 1, {5, 0, 0});
    post("Soldier", 1, {12, 0, 0});  // A better friend, but too far.
    const Unit soldier = post("Soldier", 0, {20, 0, 0});
    const Unit player = post("Player", 0, {30, 0, 0});

    // Type comes before distance: Hard takes the player at 30 although a human stands at 3 and a
    // soldier at 20. Within a type the nearer wins, so Medium takes the soldier at 20 and not the
    // one at 25. Easy finds nobody here that it would go for.
    EXPECT_EQ(pickOf(zombie, Hard), player);
    EXPECT_EQ(pickOf(zombie, Medium), soldier);
    EXPECT_EQ(zombie->CombatUnitFriend(), ally);
    EXPECT_FALSE(pickOf(zombie, Easy));

    const Unit radio = post("Radio", 0, {0, 0, 70});  // It sees twice as far ahead.
    EXPECT_EQ(pickOf(zombie, Medium), radio);

    // One point of damage is enough: without it the same Medium scan would give the radio again.
    zombie->OnDamageHit(nullptr, 1, player);
    EXPECT_EQ(pickOf(zombie, Medium), player) << "It holds a grudge.";
}

TEST_F(NpcMindTest, OnlyAHardNpcGoesForTheVehicleThatThePlayerEnters) {
    const Npc hard = spawn("mutant");
    const Npc medium = spawn("zombie", {0, 0, -60});
    // Vehicle and player stand 30 from the mutant on opposite sides, so distance cannot decide
    // between them.
    const Unit vehicle = post("Vehicle", 0, {30, 0, 0});
    const Unit player = post("Player", 0, {-30, 0, 0});
    const Ref<VehicleInput> input = vehicle->object().addComponent<VehicleInput>();

    // The event is raised by hand, as if someone had got in. It carries only the input component,
    // which was added to the vehicle's object so that the unit can be found from it.
    ScanTargetVehicle::OnInVehicleEvent(input, true);
    run(3s);
    EXPECT_EQ(hard->CombatUnit(), vehicle);
    EXPECT_NE(medium->CombatUnit(), vehicle);

    ScanTargetVehicle::OnInVehicleEvent(input, false);
    EXPECT_TRUE(runUntil([&] { return hard->CombatUnit() == player; }, 3s));

    // Damage equal to the remaining health kills the mutant; after that neither entering nor
    // leaving may give it a target.
    hard->OnDamageHit(nullptr, hard->Hp());
    for (const bool isInVehicle : {true, false}) {
        ScanTargetVehicle::OnInVehicleEvent(input, isInVehicle);
        run(3s);
        EXPECT_FALSE(hard->CombatUnit()) << "A corpse hunts nobody.";
    }
}

TEST_F(NpcMindTest, TurnsBackAtTheEndOfItsLeashAndForgetsItsTargetAtHome) {
    const Npc zombie = spawn("zombie");
    // The player at 25 is well outside this radius, so it is the hit that makes it the target. The
    // zombie follows to about 6 from its start, turns back, and drops the target at about 2.5,
    // before it has come all the way home.
    zombie->ScanTargetCombatUnit()->detectionRadiusEnemy = 6;
    zombie->OnDamageHit(nullptr, 1, post("Player", 0, {25, 0, 0}));

    ASSERT_TRUE(runUntil([&] { return zombie->CombatUnitMy()->IsMoveStart(); }));
    EXPECT_NEAR(zombie->transform().position().x, 6, 0.2f);
    ASSERT_TRUE(runUntil([&] { return !zombie->CombatUnit(); }));
    EXPECT_NEAR(zombie->transform().position().x, 2.5f, 0.2f);
}

TEST_F(NpcMindTest, StandsStillWhileConstructModeHoldsIt) {
    const Npc zombie = spawn("zombie");
    post("Player", 0, {10, 0, 0});
    zombie->SetIsActive(false);
    run(2s);
    EXPECT_TRUE(isNear(zombie->transform().position(), Vec3::zero, 0.1f));
    // The zombie must set off once released; otherwise the check above would also pass for one
    // that never walks.
    zombie->SetIsActive(true);
    run(1s);
    EXPECT_GT(zombie->transform().position().x, 1.5f);
}

TEST_F(NpcMindTest, AWandererWithoutADirectionDoesNotGlideOn) {
    const Npc human = spawn("human");
    // The human has to be walking before its mover is destroyed, or standing still would prove
    // nothing. At more than 1 unit a second, gliding on would carry it far past the 0.05 allowed
    // below.
    ASSERT_TRUE(runUntil([&] { return human->NavMeshAgent()->velocity().length() > 1; }));
    destroy(human->AutoMover()->object());
    runFrames(2);
    const Vec3 stoppedAt = human->transform().position();
    run(1s);
    EXPECT_TRUE(isNear(human->transform().position(), stoppedAt, 0.05f));
}

TEST_F(NpcMindTest, WalksRoundBuiltWallsAndParkedCarsWithoutFalling) {
    post("Player", 0, Vec3::zero);
    for (const char* obstacle : {"game/props/wall.yaml", "game/vehicles/truck.yaml"}) {
        SCOPED_TRACE(obstacle);
        const Ref<SceneObject> placed = place(obstacle, {0, 0.1f, 7});
        run(1.5s);
        const Npc zombie = spawn("zombie", {0.3f, 0, 14});
        float widestDetour = 0;
        // The wait also ends when the zombie falls, so its result is ignored and the checks below
        // tell the two endings apart. The detour is sampled on the way, because at the player the
        // zombie is back near the middle line.
        runUntil([&] {
            widestDetour = std::max(widestDetour, std::abs(zombie->transform().position().x));
            return plays(zombie, "Attack") || !zombie->Balance()->isStanding();
        });
        EXPECT_TRUE(plays(zombie, "Attack"));
        EXPECT_GT(widestDetour, 1.5f);
        // The NPC sits inside a larger object, so its root is destroyed. Both must go, or they
        // would stand in the way of the next obstacle's round.
        destroy(zombie->transform().root().object());
        destroy(placed);
    }
}

TEST_F(NpcMindTest, ASoldiersOwnBodyDoesNotBlockItsSight) {
    const Npc soldier = spawn("soldier");
    soldier->SetIsActive(false);
    soldier->SetCombatUnit(post("Zombie", 1, {0, 0, 10}));
    // The soldier's head is moved to a point just in front of its eyes, on the way to the enemy.
    const Vec3 onTheLine = ViewEnemy::posEyesMy + Vec3(0, -0.125f, 1);
    soldier->tethrig->body(PuppetPart::Head)->transform().setPosition(onTheLine);
    const std::optional<RayHit> first = Physics::castLine(ViewEnemy::posEyesMy, onTheLine);
    // This proves that the soldier's own body is the first thing on the line; without it the last
    // check could pass with nothing in the way.
    ASSERT_TRUE(first && ZombieBehaviour::GetZombieBehaviourRagdoll(first->transform()) == soldier);
    EXPECT_TRUE(soldier->ViewEnemy()->IsViewEnemyLinecast());
}

TEST_F(NpcMindTest, ASoldierClosesInShootsWhatItSeesAndKicksWhatIsNear) {
    const Npc soldier = spawn("soldier");
    const Unit enemy = post("Zombie", 1, {0, 0, 24});
    ASSERT_TRUE(runUntil([&] { return plays(soldier, "Run"); }));
    ASSERT_TRUE(runUntil([&] { return plays(soldier, "Attack"); }));
    EXPECT_NEAR(gap(soldier, enemy), 16, 1);

    // The soldier is now near z = 8 and the enemy at 24, so the wall at 22 cuts the line between
    // them while the gap stays about 16. Running again is thus due to the lost sight and not to
    // the distance.
    const Ref<SceneObject> wall = spawnFromText("{position: [0, 0, 22], BoxCollider: {size: [20, 8, 0.2]}}");
    EXPECT_TRUE(runUntil([&] { return plays(soldier, "Run"); }, 2s));
    destroy(wall);
    EXPECT_TRUE(runUntil([&] { return plays(soldier, "Attack"); }, 2s));

    // At a distance of 1 the soldier must change from shooting to the kick.
    enemy->transform().setPosition(soldier->transform().position() + Vec3::right);
    EXPECT_TRUE(runUntil([&] { return plays(soldier, "AttackKick"); }, 1s));
}

TEST_F(NpcMindTest, ABigMutantJumpsAgainOnlyOnceItsLastJumpHasEnded) {
    const Npc boss = spawn("bigMutant");
    List<float> jumps;
    boss->OnAttackSuperJumpEvent.subscribe(boss.get(), [&] { jumps.add(Time::now()); });
    post("Player", 0, {0, 0, 3.5f});
    ASSERT_TRUE(runUntil([&] { return jumps.size() == 1; }));

    // Until the jump has ended it hunts as a zombie does.
    EXPECT_TRUE(runUntil([&] { return boss->Animator()->getBool(BaseNPC::AttackHash); }, 2s));
    // The jumps should be 1.55 + 2.5 = 4.05 seconds apart, so the limit of 5 leaves some room, and
    // the check below rejects a jump that comes early.
    ASSERT_TRUE(runUntil([&] { return jumps.size() == 2; }, 5s));
    EXPECT_NEAR(jumps[1] - jumps[0], 1.55f + 2.5f, 0.05f);
}

TEST_F(NpcMindTest, AHumanFleesUnlessAFriendIsFighting) {
    const Npc human = spawn("human");
    const Unit enemy = post("Zombie", 1, {2.2f, 0, 0});
    run(2s);
    // The gap starts at 2.2, so more than 3 means that the human has run from the enemy.
    EXPECT_GT(gap(human, enemy), 3);

    // The friend ranks above the human itself, which is among its own friends once it has left its start point.
    const Unit ally = post("Soldier", 0, {4, 0, 0});
    // A posted unit does not fight by itself, so the scanner, its target and the attack flag are
    // set by hand to make the ally count as fighting.
    auto& scanner = ally->object().addComponent<ScanTargetCombatUnit>();
    scanner.SetCombatUnitMy(ally);
    scanner.SetCombatUnit(enemy);
    ally->SetIsAttack(true);
    EXPECT_TRUE(runUntil([&] { return plays(human, "Attack"); }, 15s));
    EXPECT_TRUE(human->CombatUnitMy()->IsHelp());
}

TEST_F(NpcMindTest, ASoldierHoldsItsGunFromTheStartAndNoNeighbourDisarmsIt) {
    // Built objects share a parent with the NPCs, and a radio's unit is for bare hands.
    Transform& holder = spawnFromText("name: Built")->transform();
    for (const auto& [path, at] :
         {std::pair{"game/npcs/soldier.yaml", Vec3::zero}, {"game/props/radio.yaml", {3, 0, 0}}})
        SceneContext::current()->instantiate(loadTemplate(path), {&holder, at, Quat::identity});
    runFrames();

    const RenderRagdoll& look = *holder.getComponentInChildren<RenderRagdoll>();
    EXPECT_TRUE(look.rWeaponGunTransform->object().isActiveInHierarchy());
    EXPECT_FALSE(look.rWeaponHitTransform->object().active());
}

TEST_F(NpcMindTest, ZombiesComeInEveryBody) {
    std::set<Mesh*> bodies;
    // Bodies are told apart by mesh pointer, so the 24 zombies must share four meshes; a copy for
    // each would give 24.
    for (int index = 0; index < 24; ++index)
        bodies.insert(spawn("zombie", Vec3::right * index)->getComponentInChildren<SkinnedMeshRenderer>()->mesh.get());
    EXPECT_EQ(bodies.size(), 4u);
}

TEST_F(NpcMindTest, ARagdollWithoutASkinGetsAMeshOnEachPartThatHasOne) {
    // Dressed names a prefab, so a Block is hung under it and its own renderer is switched off.
    // Bare names none and keeps its own renderer, which is why only one object is listed at the
    // end.
    const Ref<SceneObject> root = spawnFromText(R"(
RenderRagdoll:
  isEnableSkin: false
  renderSkin: Skin
  renderRagdollDatas:
    - {bodyPrefab: {name: Block, MeshRenderer: {mesh: cube}}, bodyTransform: Dressed}
    - {bodyTransform: Bare}
children: {Skin: {}, Dressed: {MeshRenderer: }, Bare: {MeshRenderer: }}
)");
    const auto child = [&](const char* path) { return root->transform().find(path); };
    EXPECT_FALSE(child("Skin")->object().active());
    EXPECT_FALSE(child("Dressed")->getComponent<Renderer>()->enabled());
    EXPECT_TRUE(child("Dressed/Block")->getComponent<Renderer>()->enabled());
    EXPECT_TRUE(child("Bare")->getComponent<Renderer>()->enabled());
    EXPECT_EQ(root->getComponent<RenderRagdoll>()->ObjectRenderRagdolls().size(), 1);
}

}  // namespace
}  // namespace Brackwater
