/*
 * Plays short visits to small made-up locations and checks what outlasts them: built objects, the
 * player's record and the progress of a wave spawner. Entering a scene under a name used before
 * stands for coming back, so a test changes something, visits the same name again and compares.
 * Preferences and the module services carry over between such visits, while the world, its
 * components and references to them belong to a single visit and have to be looked up afresh after
 * the next one.
 */
#include "engine/Scene/Application.h"
#include "engine/Storage/Preferences.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "game/AutoPointCreator/AutoPointCreator.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/ConstructObjects/ConstructObject.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/ConstructObjects/ManagerSystem.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/ResourcesDataUtil.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/Modules/WorldSystemModule.h"
#include "game/shooter/AI/CombatUnit.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace Quillmark;

namespace {

// An id is the deck's startID plus the prefab's place in constructPrefabs: 100 + 1 gives the
// barrel 101. Reordering the list in the location below would change what these names build.
constexpr int crate = 100;
constexpr int barrel = 101;
constexpr int boss = 102;

/// The built objects come before or after the world, which is the order in which they go when the scene is left.
constexpr const char* location = R"(
objects:
  {before}: {{}}
  Context: {{SceneContext: , PoolInstaller: }}
  Player: {{}}
  Bar:
    Picture:
    Label:
    ProgressBar: {{image: ., infoText: .}}
    UIExperience: {{experienceProgressBar: ., enabled: false}}
  Count: {{Label: , UICreatePrefabCount: {{countText: .}}}}
  World:
    WorldSystem: {{createTransform: Built, constructPrefabDeck: ., playerSystem: .}}
    PlayerSystem: {{playerTransform: Player, playerExperienceBehavior: ., uICreatePrefabCount: Count}}
    PlayerExperienceBehavior:
      uIExperience: Bar
      setting: {{playerExperience: {{levelUps: [[100, 5], [150, 10], [200, 20]]}}}}
    ConstructPrefabDeck:
      groupPrefabsSetting:
        groupPrefabs:
          - {{startID: 100, constructPrefabs: [{{prefab: crate.yaml}}, {{prefab: barrel.yaml}}, {{prefab: boss.yaml}}]}}
  {after}: {{}}
  {extra}
)";

class WorldTest : public GameTest {
protected:
    WorldTest() { provideTemplates(); }

    static void provideTemplates() {
        ContentFiles::provide("crate.yaml", "tag: Crate");
        ContentFiles::provide("barrel.yaml",
                              "{ObjectExplosive: , CombatUnit: {combatUnitData.combatUnitType: Explosive}}");
        ContentFiles::provide("boss.yaml",
                              "{ObjectExplosive: , CombatUnit: {combatUnitData.combatUnitType: BigMutant}}");
    }
    // Doubled braces in the location become single ones here, whereas `extra` is inserted as it
    // stands and so is written with single braces. The name "Nothing" fills whichever of the two
    // places "Built" does not take.
    static void visit(const std::string& name, const std::string& extra = "", bool builtFirst = false) {
        enterScene(name, fmt::format(fmt::runtime(location), fmt::arg("before", builtFirst ? "Built" : "Nothing"),
                                     fmt::arg("after", builtFirst ? "Nothing" : "Built"), fmt::arg("extra", extra)));
    }
    // `setting` is a YAML mapping with its own braces. The file name "Waves" is also the
    // preference under which the tests find the stored wave. The position lies halfway between
    // tenths on purpose: what comes out there is expected at 1.2 and 2.8, not at 1.25 and 2.75.
    static void visitWithSpawner(const std::string& name, const std::string& setting) {
        visit(name,
              "Spawner: {position: [1.25, 0, 2.75], CreatePoint: , AutoPointCreator: {fileName: Waves, bossSetting: "
              "{bonusPrefab: crate.yaml}, setting: " +
                  setting + "}}");
    }
    static WorldSystem& world() { return *WorldSystem::Instance(); }
    // Does by hand the steps of placing an object: create it, raise the count of its kind by one,
    // put it on record and save. Because of the save, a visit straight afterwards already finds
    // the object. The returned reference turns empty once the object is destroyed.
    static Ref<SceneObject> build(int id, Vec3 position) {
        const Ref<SceneObject> built = WorldSystem::CreateGameObject(world().constructPrefabDeck, {id, 0, {position}},
                                                                     world().createTransform, false);
        service<WorldSystemModule>().AddMaxConstruct(0);
        world().AddGameObject(built, id, 0);
        world().Save();
        return built;
    }
    // Reads where the objects stand now, not the stored positions, and keeps the order of the
    // records, so comparisons with this list depend on the order of building.
    static List<Vec3> builtPositions() {
        List<Vec3> positions;
        for (const auto& record : world().CreateObects()) positions.add(record.gameObject->transform().position());
        return positions;
    }
    static int spawned(int id) { return findComponent<AutoPointCreator>()->CountAutoCreateObjInWorld(id); }
};

TEST_F(WorldTest, AFirstVisitElsewhereAndLeavingLoseNothing) {
    for (const bool builtFirst : {false, true}) {
        const std::string town = builtFirst ? "VillageA" : "VillageB";
        // The count lives in a service and is not reset between the two passes, hence the
        // comparison with the value before. The towns have different names so that the second pass
        // does not meet the objects of the first.
        const int countBefore = service<WorldSystemModule>().GetMaxConstruct(0);
        visit(town, "", builtFirst);
        build(crate, {1, 0, 0});
        build(barrel, {2, 0, 0});
        Preferences::setFloat("TouchS", 42);

        // This name begins with the town's own name, so a lookup by anything less than the whole
        // name would bring the town's objects here.
        visit(town + "Outskirts");
        EXPECT_TRUE(builtPositions().empty());
        visit(town);
        EXPECT_EQ(builtPositions(), (List<Vec3>{{1, 0, 0}, {2, 0, 0}}));
        EXPECT_EQ(service<WorldSystemModule>().GetMaxConstruct(0), countBefore + 2);
        EXPECT_EQ(Preferences::getFloat("TouchS"), 42);
    }
}

TEST_F(WorldTest, RemovedAndKilledObjectsStayAwayAndMovesAreSavedOnPause) {
    visit("Village");
    build(crate, {1, 0, 0});
    const Ref<SceneObject> removed = build(crate, {2, 0, 0});
    build(barrel, {3, 0, 0})->getComponent<CombatUnit>()->SetIsDeath(true);
    // No Save() follows, so both the death and the removal have to reach the next visit without
    // one.
    world().DestroyGameObject(removed);
    visit("Village");
    EXPECT_EQ(builtPositions(), List<Vec3>{Vec3(1, 0, 0)});

    // The move goes straight to the transform and the world is not told. Nothing but the shutdown
    // stands between it and the next visit, so the new position has to be stored there.
    world().CreateObects()[0].gameObject->transform().setPosition({5, 6, 7});
    Application::shutDown();
    // The templates given in the constructor belong to the application that was just shut down;
    // the crate could not be rebuilt without them.
    provideTemplates();
    visit("Village");
    EXPECT_EQ(builtPositions(), List<Vec3>{Vec3(5, 6, 7)});
}

TEST_F(WorldTest, AnUnknownIdIsSkippedAndSoIsARecordWhoseObjectIsGone) {
    visit("Village");
    // The deck ends at 102, so 999 matches no prefab. The records on both sides of it must still
    // load, which shows that the loop goes on after the error. The error has to be announced
    // before the visit that causes it.
    service<WorldSystemModule>().SetWorldSystemInfo("Village",
                                                    {{{crate, 0, {{1, 0, 0}}}, {999, 0}, {crate, 0, {{3, 0, 0}}}}});
    expectError("Error data WorldSystem.sLoad()");
    visit("Village");
    EXPECT_EQ(builtPositions(), (List<Vec3>{{1, 0, 0}, {3, 0, 0}}));

    // This record carries the valid id of a crate, so if Save() wrote it although its object is
    // gone, the next visit would build a third object.
    const Ref<SceneObject> unmarked = SceneObject::create("Bonus");
    world().AddGameObject(unmarked, crate, 0);
    destroyNow(unmarked);
    world().Save();
    visit("Village");
    EXPECT_EQ(builtPositions().count(), 2);
}

TEST_F(WorldTest, TheClearButtonWipesEveryPreferenceButTheConsent) {
    visit("Village", "Resets: {Button: , UISelectWork: {clearButton: .}}");
    const Ref<SceneObject> built = build(crate, {1, 0, 0});
    // The value 0 makes sure that the key is kept for being there, not for being true.
    Preferences::setInt("PrivacyPolicyAccept", 0);
    findComponent<Button>()->onClick();
    runFrames();

    EXPECT_FALSE(built);
    EXPECT_FALSE(Preferences::has("Village"));
    EXPECT_TRUE(Preferences::has("PrivacyPolicyAccept"));
}

TEST_F(WorldTest, TheSetUpCommandReadsTheRecordFromItsFileOrElseClearsIt) {
    visit("Village");
    PlayerSystem& player = *world().playerSystem;
    // With thresholds of 100 and then 150, a total of 120 lies within level 1, so the record
    // agrees with the setting.
    ResourcesDataUtil::SaveData(PlayerData{.experience = 120, .experienceLevel = 1, .openIDCreatePrefabs = {crate}},
                                "PlayerSystemContent");
    player.Load();
    EXPECT_EQ(player.PlayerExperienceBehavior()->IndexLevel(), 1);
    EXPECT_TRUE(player.PlayerData().IsFindID(crate));

    // A load that fails must not leave the values of the previous one behind: experience falls
    // back from 120 to 0 and the opened crate is forgotten.
    player.fileName = "Missing";
    player.Load();
    EXPECT_EQ(timesLogged("Error LoadData"), 1);
    EXPECT_EQ(timesLogged("No data PlayerSystem"), 1);
    EXPECT_EQ(player.PlayerExperienceBehavior()->Experience(), 0);
    EXPECT_FALSE(player.PlayerData().IsFindID(crate));
}

TEST_F(WorldTest, EachChangeOfExperienceGainsAtMostOneLevel) {
    visit("Village");
    PlayerExperienceBehavior& behaviour = *findComponent<PlayerExperienceBehavior>();
    // Levels cost 100, 150 and 200 points and pay 5, 10 and 20 coins, which the coins column adds
    // up: 5, 15, 35. At 175 the bar shows (175 - 100) / 150 = 50 %. A total of 1000 is enough for
    // all three levels but brings just the second; the third needs another change, even one of
    // half a point. After the last level there is no percentage left to show.
    const struct {
        float experience;
        int level, coins;
        bool canOpen;
        std::string text;
    } changes[] = {{99, 0, 0, false, "99 xp   [99 %]"},
                   {100, 1, 5, false, "100 xp   [0 %]"},
                   {175, 1, 5, false, "175 xp   [50 %]"},
                   {1000, 2, 15, true, "1000 xp   [0 %]"},
                   {1000.5f, 3, 35, true, "1000 xp"}};
    for (const auto& change : changes) {
        behaviour.SetExperience(change.experience);
        EXPECT_EQ(behaviour.IndexLevel(), change.level);
        EXPECT_EQ(world().playerSystem->PlayerData().availableLevel, change.level);
        EXPECT_EQ(service<CashCoinsModule>().CashCount(), 1250 + change.coins);
        EXPECT_EQ(behaviour.IsLocationOpen(), change.canOpen);
        EXPECT_EQ(findObject("Bar")->getComponent<Label>()->text, change.text);
    }

    visit("Village");
    EXPECT_EQ(findObject("Bar")->getComponent<Label>()->text, "0 xp   [0 %]");
    // What goes past a threshold counts towards the next level at once.
    findComponent<PlayerExperienceBehavior>()->SetExperience(130);
    // 130 is 30 past the first threshold, and 30 of the next 150 points are 20 %.
    EXPECT_EQ(findObject("Bar")->getComponent<Label>()->text, "130 xp   [20 %]");
}

TEST_F(WorldTest, AWaveComesAfterItsCountdownWhichConstructModeHoldsAndOnlyTopsUp) {
    visitWithSpawner("Village", "{autoPointCreatorDatas: [[barrel.yaml, 3, 5]]}");
    // The wave has a countdown of 5 seconds. Time that counts is 3.5 s before the hold and 2.8 s
    // after it, 6.3 s in all, and still nothing is out; one second later all three are. Had the 20
    // s in between counted, the wave would have come long before.
    run(3.5s);
    ManagerSystem::OnActiveNPCEvent(false);
    run(20s);
    ManagerSystem::OnActiveNPCEvent(true);
    run(2.8s);
    EXPECT_EQ(spawned(barrel), 0);
    run(1s);
    ASSERT_EQ(spawned(barrel), 3);
    EXPECT_TRUE(isNear(findComponent<CombatUnit>()->transform().position(), {1.2f, 0, 2.8f}));

    findComponent<CombatUnit>()->SetIsDeath(true);
    run(15s);
    EXPECT_EQ(spawned(barrel), 3);
    // The dead unit is still in the scene: three living and one dead make four. A whole new wave
    // would have made six.
    EXPECT_EQ(findComponents<CombatUnit>().count(), 4);
}

TEST_F(WorldTest, AFinishedScenarioStaysFinishedAndItsUnitsComeBack) {
    visitWithSpawner("Village",
                     "{isLoop: false, isTimeWait: false, isSaveCount: false, autoPointCreatorDatas: [[barrel.yaml, 1], "
                     "[barrel.yaml, 2]]}");
    run(5s);
    // Both waves are done, so the stored number stands one past the last index, 1.
    EXPECT_EQ(Preferences::getInt("Waves"), 2);
    visit("Village");
    run(5s);
    EXPECT_EQ(spawned(barrel), 3);
}

TEST_F(WorldTest, WhatASpawnerPutsOfTheLocationsOwnStaysAwayOnceKilled) {
    const std::string setting =
        "{isLoop: false, isTimeWait: false, isSaveCount: false, isWaveUnits: false, autoPointCreatorDatas: "
        "[[barrel.yaml, 2]]}";
    visitWithSpawner("Village", setting);
    run(3s);
    List<Ref<CombatUnit>> units = findComponents<CombatUnit>();
    ASSERT_EQ(units.count(), 2);
    EXPECT_FALSE(units[0]->combatUnitData.isAutoCreate);
    units[0]->SetIsDeath(true);
    // The spawner is there again with the same setting, so it has the chance to replace the dead
    // unit and must not take it.
    visitWithSpawner("Village", setting);
    run(3s);
    units = findComponents<CombatUnit>();
    ASSERT_EQ(units.count(), 1);
    EXPECT_FALSE(units[0]->combatUnitData.isAutoCreate);
}

TEST_F(WorldTest, AStoredWaveBeyondAShortenedScenarioBeginsTheLoopAgain) {
    // Both values have to be stored before the first visit, because the spawner takes up its wave
    // from them. Index 7 lies outside a list of two, and the barrel can appear within 3 s only if
    // the first wave is chosen, as the boss waits 100 s.
    Preferences::setInt("Village", 1);
    Preferences::setInt("Waves", 7);
    visitWithSpawner("Village", "{autoPointCreatorDatas: [[barrel.yaml, 1, 0], [boss.yaml, 1, 100]]}");
    run(3s);
    EXPECT_EQ(spawned(barrel), 1);
}

TEST_F(WorldTest, ALivingBossHoldsTheScenarioAndLeavesABonus) {
    visitWithSpawner("Village",
                     "{autoPointCreatorDatas: [[boss.yaml, 1, 0], [barrel.yaml, 1, 1], [crate.yaml, 0, 100]]}");
    // Far longer than the barrel's countdown of 1 s, so it is the living boss that holds the wave
    // back.
    run(20s);
    ASSERT_EQ(spawned(boss), 1);
    EXPECT_EQ(spawned(barrel), 0);

    const Ref<CombatUnit> unit = findComponent<CombatUnit>();
    // The killer is null: the bonus must not depend on knowing one. Marking the unit dead is a
    // separate step, and it lets the next wave come.
    PlayerExperienceBehavior::OnDiedBigMutantStaticEvent(unit, nullptr);
    unit->SetIsDeath(true);
    run(3s);
    EXPECT_EQ(spawned(barrel), 1);
    // The bonus stands half a unit above the rounded position of the spawner. It is alone in the
    // list although a barrel is out, since units of a wave are not among the recorded objects.
    EXPECT_EQ(builtPositions(), List<Vec3>{Vec3(1.2f, 0.5f, 2.8f)});
}

}  // namespace
