/*
 * Checks how characters share one faction table. A text scene gives four factions and five
 * characters, the fixture spawns it and runs frames, and the tests then question or change the
 * table, through a character or directly. Relations live in the table, so a change made through
 * one member shows in the answers of the others. Messages sent to members end in a list of strings
 * per listener, which keeps growing, so a test that compares it exactly empties it first. A
 * second, empty fixture covers a character in a scene without a faction table.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/AI/factionSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/AI/aiMessageListener.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::aiMessageListener;

// Soldiers count raiders as enemies and traders as friends that turn on them when attacked; traders see soldiers
// as neutral; monks list nobody. Each character hears what its faction tells its AI.
constexpr const char* scene = R"(
objects:
  Factions:
    factionSystem:
      factionList:
        - Name: Soldiers
          turnToEnemyIfAttack: true
          turnFactionToEnemy: true
          relationWithFactions:
            - {factionName: Raiders, factionIndex: 1, relation: enemy}
            - {factionName: Traders, factionIndex: 2, relation: friend}
        - Name: Raiders
          relationWithFactions:
            - {factionName: Soldiers, factionIndex: 0, relation: enemy}
        - Name: Traders
          relationWithFactions:
            - {factionName: Soldiers, factionIndex: 0, relation: neutral}
        - Name: Monks
  Sergeant: {position: [0, 0, 0], characterFactionManager: {factionName: Soldiers}, aiMessageListener: }
  Private: {position: [9.9, 0, 0], characterFactionManager: {factionName: Soldiers}, aiMessageListener: }
  Scout: {position: [10.1, 0, 0], characterFactionManager: {factionName: Soldiers}, aiMessageListener: }
  Raider: {position: [1, 0, 0], characterFactionManager: {factionName: Raiders}, aiMessageListener: }
  Trader: {position: [2, 0, 0], characterFactionManager: {factionName: Traders}, aiMessageListener: }
)";

class FactionSystemTest : public EngineTest {
protected:
    // The body runs after the member initializers, so the scene is already spawned when these
    // frames pass, and each test starts with characters that have registered.
    FactionSystemTest() { runFrames(); }

    // Must stay declared before the reference below: members are initialized in declaration order,
    // and the search for the faction system is dereferenced at once, so the scene has to exist by
    // then.
    Ref<SceneObject> stage = spawnFromText(scene);
    factionSystem& factions = *findComponent<factionSystem>();

    // The name has to be one of the five characters of the scene, because neither the search nor
    // the component lookup is checked for null.
    characterFactionManager& member(std::string_view name) const {
        return *findObject(name)->getComponent<characterFactionManager>();
    }
    List<std::string>& heard(std::string_view name) const {
        return findObject(name)->getComponent<aiMessageListener>()->heard;
    }
    // Exact comparisons of a heard list need this first, so that messages from the start-up frames
    // do not count.
    void forgetWhatWasHeard() const {
        for (const Ref<aiMessageListener>& listener : findComponents<aiMessageListener>()) listener->heard.clear();
    }
    // The second index is the place in the soldiers' own relation list, not the faction's index:
    // traders are faction 2, but entry 1 here.
    relationType soldiersTowardTraders() const { return factions.factionList[0].relationWithFactions[1].relation; }
};

TEST_F(FactionSystemTest, MembersRegisterOnceInOrderWithTheirFactionsPlace) {
    // Fatal on a mismatch, because the next line reads the first entry.
    ASSERT_EQ(factions.characterFactionManagerList.count(), 5);
    EXPECT_EQ(factions.characterFactionManagerList[0], Ref(member("Sergeant")));
    EXPECT_EQ(member("Trader").factionIndex, 2);
    EXPECT_EQ(member("Raider").characterTransform, Ref(findObject("Raider")->transform()));

    // Registering again, or changing twice to the faction it already has, must not add a second
    // entry, so the count stays at five.
    member("Sergeant").addCharacterFromFaction();
    member("Trader").changeCharacterToFactionAndCleanTargetListIngame("Traders");
    member("Trader").changeCharacterToFactionAndCleanTargetListIngame("Traders");
    EXPECT_EQ(factions.characterFactionManagerList.count(), 5);
}

// An unlisted faction answers true to two questions at once. Traders list only soldiers, so monks
// are both enemy and neutral to them, while a faction listed as neutral, like soldiers, is not an
// enemy.
TEST_F(FactionSystemTest, RelationsAreSeenFromTheOwnFactionAndAnUnlistedOneIsEnemyAndNeutral) {
    struct Case {
        std::string who, other;
        bool friendly, enemy, neutral;
    };
    const Case cases[] = {
        {"Sergeant", "Soldiers", true, false, false}, {"Sergeant", "Raiders", false, true, false},
        {"Sergeant", "Traders", true, false, false},  {"Trader", "Soldiers", false, false, true},
        {"Trader", "Monks", false, true, true},       {"Raider", "Traders", false, true, true},
    };
    for (const Case& c : cases) {
        characterFactionManager& self = member(c.who);
        EXPECT_EQ(self.isCharacterFriendly(c.other), c.friendly) << c.who << " of " << c.other;
        EXPECT_EQ(self.isCharacterEnemy(c.other), c.enemy) << c.who << " of " << c.other;
        EXPECT_EQ(self.isCharacterNeutral(c.other), c.neutral) << c.who << " of " << c.other;
    }
}

TEST_F(FactionSystemTest, FriendlyFireCountsOnlyWhereTheFactionSaysSo) {
    EXPECT_FALSE(member("Sergeant").isAttackerEnemy("Soldiers"));
    // Written straight into the table, and the next query already follows it: the same attack by a
    // fellow soldier that was forgiven above now counts.
    factions.factionList[0].friendlyFireTurnIntoEnemies = true;
    EXPECT_TRUE(member("Sergeant").isAttackerEnemy("Soldiers"));
    EXPECT_TRUE(member("Sergeant").isAttackerEnemy("Raiders"));
    EXPECT_TRUE(member("Sergeant").isAttackerEnemy("Monks")) << "an unlisted attacker";
    EXPECT_FALSE(member("Trader").isAttackerEnemy("Soldiers")) << "traders do not turn on attackers";
}

TEST_F(FactionSystemTest, AFriendWhoAttacksTurnsTheWholeFactionOneWay) {
    forgetWhatWasHeard();
    EXPECT_TRUE(member("Sergeant").isAttackerEnemy("Traders"));
    EXPECT_EQ(soldiersTowardTraders(), relationType::enemy);
    // The trader's own entry about soldiers is a separate record, so it keeps its old value while
    // the soldiers' entry becomes enemy.
    EXPECT_EQ(factions.factionList[2].relationWithFactions[0].relation, relationType::neutral) << "one way";
    // Scout stands 10.1 m off and hears it too, since no radius is given. Private, who was not
    // attacked, answers from the changed table below.
    for (const char* soldier : {"Sergeant", "Private", "Scout"})
        EXPECT_EQ(heard(soldier), (List<std::string>{"look around"})) << soldier;
    EXPECT_TRUE(heard("Trader").empty());
    EXPECT_TRUE(member("Private").isCharacterEnemy("Traders"));
}

TEST_F(FactionSystemTest, AnAttackByAFriendCanCountWithoutChangingTheRelation) {
    // With this switch off the attack still counts, but the table stays as it was. The second
    // switch then makes the friend's attack not count at all, starting from that same friend
    // relation.
    member("Sergeant").changeFactionRelationWithFriendlyAttackers = false;
    EXPECT_TRUE(member("Sergeant").isAttackerEnemy("Traders"));
    EXPECT_EQ(soldiersTowardTraders(), relationType::friend_);

    member("Sergeant").checkForFriendlyFactionAttackers = false;
    EXPECT_FALSE(member("Sergeant").isAttackerEnemy("Traders"));
}

TEST_F(FactionSystemTest, AnAlertReachesTheOwnFactionWithinItsRadius) {
    forgetWhatWasHeard();
    // Private at 9.9 m lies inside the radius of 10 and Scout at 10.1 m outside. Raider and Trader
    // are nearer, at 1 and 2 m, so only their faction keeps them from hearing it.
    member("Sergeant").alertFactionOnSpotted(10, findObject("Raider"), Vec3::zero);
    EXPECT_EQ(heard("Sergeant"), (List<std::string>{"alert Raider"}));
    EXPECT_EQ(heard("Private"), (List<std::string>{"alert Raider"}));
    EXPECT_TRUE(heard("Scout").empty()) << "10.1 away";
    EXPECT_TRUE(heard("Trader").empty());
    EXPECT_TRUE(heard("Raider").empty());
}

TEST_F(FactionSystemTest, ATargetIsDroppedByItsFactionAndByThoseThatDoNotCountItAsEnemy) {
    forgetWhatWasHeard();
    // Three outcomes from one call: the own faction forgets, soldiers forget because they list
    // traders as friends, and raiders keep the target because they do not list traders, which
    // counts as enemy.
    member("Trader").removeCharacterAsTargetOnSameFaction(findObject("Trader"));
    EXPECT_EQ(heard("Trader"), (List<std::string>{"forget Trader"}));
    EXPECT_EQ(heard("Sergeant"), (List<std::string>{"forget Trader"})) << "soldiers are friends of traders";
    EXPECT_TRUE(heard("Raider").empty()) << "raiders count traders as enemies";
}

TEST_F(FactionSystemTest, DetectedEnemiesAreKnownToTheWholeSystem) {
    member("Sergeant").addDetectedEnemyFromFaction(findObject("Raider"));
    member("Sergeant").addDetectedEnemyFromFaction(findObject("Raider"));
    EXPECT_EQ(member("Sergeant").currentDetectedEnemyList.count(), 1);
    EXPECT_TRUE(member("Trader").isCharacterDetectedAsEnemyByOtherFaction(findObject("Raider")));

    // Takes the member off the list together with what it had detected, so the system no longer
    // knows the raider as a detected enemy.
    member("Sergeant").removeCharacterDeadFromFaction();
    EXPECT_FALSE(factions.isCharacterDetectedAsEnemyByOtherFaction(findObject("Raider")));
    EXPECT_FALSE(factions.characterFactionManagerList.contains(Ref(member("Sergeant"))));
}

TEST_F(FactionSystemTest, DestroyedMembersAreDroppedInsteadOfTold) {
    destroy(findObject("Private"));
    runFrames();
    forgetWhatWasHeard();
    // A radius of 50 covers every member, so what Scout hears does not depend on distance. Monks
    // are not in the soldiers' relation list, yet the change to enemy is still announced.
    member("Sergeant").alertFactionOnSpotted(50, findObject("Raider"), Vec3::zero);
    member("Sergeant").setEnemyRelationWithFactionByName("Monks");
    EXPECT_EQ(heard("Scout"), (List<std::string>{"alert Raider", "look around"}));
    EXPECT_EQ(factions.characterFactionManagerList.count(), 4);
}

TEST_F(FactionSystemTest, ChangingFactionTakesTheFirstOfThatNameAndIgnoresUnknownOnes) {
    // No faction has this name, so the call leaves the trader where it was.
    member("Trader").changeCharacterToFaction("Pirates");
    EXPECT_EQ(member("Trader").getFactionName(), "Traders");
    member("Trader").changeCharacterToFaction("Raiders");
    EXPECT_EQ(member("Trader").getFactionName(), "Raiders");
    EXPECT_EQ(member("Trader").factionIndex, 1);
    EXPECT_TRUE(member("Trader").checkIfCharacterBelongsToFaction("Raiders", findObject("Trader")));
}

TEST_F(FactionSystemTest, TheTableIsBroughtInLineWithTheFactions) {
    // Removes raiders behind the table's back. The update must then drop the relation to them,
    // move the index of traders from 2 to 1, and add the pairs that were missing, with friend as
    // their relation.
    factions.factionList.erase(factions.factionList.begin() + 1);
    factions.updateFactionsList();
    EXPECT_EQ(factions.factionStringList, (List<std::string>{"Soldiers", "Traders", "Monks"}));
    EXPECT_EQ(timesLogged("faction Raiders was removed, removing relation with Soldiers"), 1);

    // Refers into the faction list, so it is read only before addFaction lengthens that list.
    const List<factionSystem::relationInfo>& soldiers = factions.factionList[0].relationWithFactions;
    ASSERT_EQ(soldiers.count(), 2);
    EXPECT_EQ(soldiers[0].factionName, "Traders");
    EXPECT_EQ(soldiers[0].factionIndex, 1) << "moved down";
    EXPECT_EQ(soldiers[1].factionName, "Monks");
    EXPECT_EQ(soldiers[1].relation, relationType::friend_);
    EXPECT_EQ(factions.factionList[2].relationWithFactions.count(), 2) << "monks now list both others";
    EXPECT_EQ(timesLogged("New relation to configure on Monks and Soldiers has been added"), 1);

    factions.addFaction();
    EXPECT_EQ(factions.factionList.back().Name, "New Faction");
}

class NoFactionSystemTest : public EngineTest {};

TEST_F(NoFactionSystemTest, EveryQueryAnswersFalse) {
    Ref<SceneObject> lone = spawnFromText("objects: {Lone: {characterFactionManager: {factionName: Soldiers}}}");
    runFrames();
    characterFactionManager& faction = *lone->getComponent<characterFactionManager>();
    // Nothing was found to register with, so even an unlisted faction is no enemy here, unlike in
    // a scene with a table. The alert at the end has only to return.
    EXPECT_FALSE(faction.factionManagerAssigned);
    EXPECT_FALSE(faction.isCharacterEnemy("Raiders"));
    EXPECT_FALSE(faction.isCharacterFriendly("Soldiers"));
    EXPECT_FALSE(faction.isAttackerEnemy("Raiders"));
    faction.alertFactionOnSpotted(10, lone, Vec3::zero);
}

}  // namespace
}  // namespace Velmora
