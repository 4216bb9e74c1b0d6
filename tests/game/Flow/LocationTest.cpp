/*
 * Plays the level pieces as a player meets them: gates, coins, offer points, experience, boss
 * waves, the hard reset and the switch for NPCs. A test enters the proving ground with the pieces
 * it needs, moves the player, deals damage or taps buttons, lets time run and then reads texts and
 * pictures by their path in the scene. The scene has the same name each time, so entering it twice
 * in a test means coming back to what the first visit stored. Waiting matters throughout, because
 * looks, dialogs, countdowns and floating texts need game time to react.
 */
#include "engine/Services/Analytics.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/WorldLabel.h"
#include "game/Advertising/Coin.h"
#include "game/AutoPointCreator/AutoPointCreator.h"
#include "game/CombatExperience/EnemyExperienceBehavior.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/CombatExperience/UIExperienceUp.h"
#include "game/ConstructObjects/ConstructControl.h"
#include "game/ConstructObjects/GravityGun.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/Levels/Gates/OpenLocationCollider.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/Modules/WorldSystemModule.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/RenderRagdoll.h"
#include "game/shooter/AI/UICombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "tests/game/shooter/ScreenTest.h"

using namespace engine;
using namespace Quillmark;

namespace {

/// The shipped level pieces on the proving ground, where the player starts at the origin and looks along z.
class LocationTest : public ScreenTest {
protected:
    using Npc = Ref<ZombieBehaviour>;

    // `objects` goes inside the braces of a YAML mapping, so callers pass entries separated by
    // commas, and none at all is fine too. The half second counts towards countdowns and hints
    // that begin with the scene.
    static void enter(const std::string& objects = "") {
        enterScene("Range", "include: [game/scenes/range.yaml]\nobjects: {" + objects + "}");
        run(0.5s);
    }
    // Needs an entered scene. The object is put where built objects go but is not put on record; a
    // test that depends on the record calls AddGameObject itself.
    static Ref<SceneObject> place(const std::string& kind, Vec3 position) {
        const Ref<SceneObject> placed = SceneContext::current()->instantiate(
            loadTemplate("game/" + kind + ".yaml"), position, Quat::identity, WorldSystem::Instance()->createTransform);
        runFrames();
        return placed;
    }
    static Npc placeNpc(const std::string& kind, Vec3 position) {
        return place("npcs/" + kind, position)->getComponentInChildren<ZombieBehaviour>();
    }
    // `attacker` may be empty, which stands for damage that nobody is known to have dealt.
    static void hurt(Npc npc, float damage, Ref<CombatUnit> attacker) {
        npc->OnDamageHit(npc->transform(), damage, attacker);
    }
    // The player jumps there without turning, so the view still goes along z. The wait gives
    // triggers and the look time to notice the new place.
    static void goTo(Vec3 position) {
        PlayerBehaviour::instance->transform().setPosition(position);
        run(0.6s);
    }

    static Ref<CombatUnit> player() { return PlayerBehaviour::instance->getComponent<CombatUnit>(); }
    /// Brings on a boss and lets `killer` deal it a deadly blow: the wave bar goes, experience is earned or not, and
    /// the boss's bonus stands there on the next visit.
    static void bossFallsTo(const std::function<Ref<CombatUnit>()>& makeKiller, bool earns = false) {
        // Each wave is a prefab, a number of units and a countdown. The first wave has no units
        // and merely leads up to the boss; the last, also empty, lasts 99 s and so keeps the list
        // from starting over during the test.
        enter(R"(
  Waves: {from: game/level/bossWaves.yaml, position: [0, 0, 70],
          with: {bar: WaveBar, sparkles: BossSparkles,
                 waves: [[game/npcs/dummy.yaml, 0, 1], [game/npcs/bigMutant.yaml, 1, 4], [game/npcs/dummy.yaml, 0, 99]]}})");
        // The killer is made by a function because it has to live in the scene that was entered
        // just now.
        const Ref<CombatUnit> killer = makeKiller();
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(runUntil([] { return findComponent<ZombieBehaviour>() != nullptr; }));
        run(0.1s);
        ASSERT_EQ(textOf("WaveBar/Text"), "800HP");
        // Starting from zero, whatever is there after the blow was earned by it.
        experience().SetExperience(0);
        hurt(findComponent<ZombieBehaviour>(), deadly, killer);
        EXPECT_FALSE(shown("WaveBar"));
        EXPECT_EQ(experience().Experience() > 0, earns);
        // This time there is no spawner in the scene, so the coin can come from nowhere but the
        // record.
        enter();
        EXPECT_TRUE(object("Built").getComponentInChildren<Coin>());
    }
    // Looked up on each call, since a reference kept from before enter() would point into the
    // scene that was left.
    static PlayerExperienceBehavior& experience() { return get<PlayerExperienceBehavior>("Experience"); }
    static int coins() { return service<CashCoinsModule>().CashCount(); }
    static std::string textOf(std::string_view path) { return get<Label>(path).text; }
    // Searches the whole file, so it tells that something was reported at some time, but not when
    // or how often.
    static bool wasReported(std::string_view text) {
        return Files::read(Analytics::file()).find(text) != std::string::npos;
    }

    // Far more than the boss's 800 health points, so that one blow is enough.
    static constexpr float deadly = 1e5f;
};

TEST_F(LocationTest, AGateOpensForOneLevelPointAndOtherwiseOnlyGivesAHint) {
    enter(R"(
  First: {from: game/level/gate.yaml, with: {title: Docks, opens: [Beyond]}, position: [0, 0, 3]},
  Second: {from: game/level/gate.yaml, with: {title: Hills}, position: [0, 0, 23]},
  Beyond: {active: false})");
    const PlayerData& record = WorldSystem::currentPlayerSystem()->PlayerData();
    EXPECT_EQ(textOf("GateDialog/Text"), "To open locations, increase your XP level!");
    EXPECT_TRUE(shown("GateDialog") && !shown("GateDialog/Accept") && !shown("GateDialog/Decline"));

    // The hint has its three seconds, and only then does the next look bring the question.
    experience().SetExperience(experience().setting->playerExperience.GetSumExperienceLevel(0));
    // The hint came up while entering: 0.5 s + 2 s is still within its three seconds, and another
    // 1.5 s is past them.
    run(2s);
    EXPECT_FALSE(shown("GateDialog/Accept"));
    run(1.5s);
    EXPECT_EQ(textOf("GateDialog/Title"), "Docks");
    EXPECT_EQ(textOf("GateDialog/Text"), "Open this location?");
    // "Later" holds while the look stays on the gate; it asks again once the look has been elsewhere.
    tap("GateDialog/Decline");
    EXPECT_EQ(record.availableLevel, 1);
    run(1.5s);
    EXPECT_FALSE(shown("GateDialog"));
    // From here the gate is out of view, so coming back to the origin counts as a new look.
    goTo({20, 0, 20});
    goTo({0, 0, 0});
    tap("GateDialog/Accept");
    EXPECT_FALSE(findObject("First"));
    EXPECT_TRUE(shown("Beyond"));
    EXPECT_TRUE(record.IsOpenLocation("Docks"));
    // Opening the gate has spent the point, which is why the second gate can only give its hint
    // further down.
    EXPECT_EQ(record.availableLevel, 0);
    EXPECT_TRUE(wasReported(R"("OpenLocation":"Docks")"));

    // The opening is said, with no buttons, for as long as the hint, wherever the player looks meanwhile.
    EXPECT_EQ(textOf("GateDialog/Text"), "Docks is open");
    EXPECT_TRUE(shown("GateDialog") && !shown("GateDialog/Accept") && !shown("GateDialog/Decline"));
    // 2.5 s is still within the three seconds of the message, and 3.5 s is beyond them.
    run(2.5s);
    EXPECT_EQ(textOf("GateDialog/Text"), "Docks is open");
    run(1s);
    EXPECT_FALSE(shown("GateDialog"));

    // Three units before the second gate, the same distance as from the origin to the first.
    goTo({0, 0, 20});
    EXPECT_EQ(textOf("GateDialog/Title"), "Hills");
    EXPECT_TRUE(shown("GateDialog") && !shown("GateDialog/Accept"));
    goTo({20, 0, 20});
    EXPECT_FALSE(shown("GateDialog"));
}

TEST_F(LocationTest, ACoinPaysItsWholePartOnceAndGoesOnlyIfItIsOnRecord) {
    enter(R"(
  Loose: {from: game/pickups/coin.yaml, with: {value: 2.7}, position: [10, 0, 0]},
  Supply: {from: game/level/supply.yaml, position: [20, 0, 0]})");
    run(1s);
    const Ref<Coin> supplied = object("Built").getComponentInChildren<Coin>();
    ASSERT_TRUE(supplied);
    // Read in advance, as the coin is destroyed when it is taken.
    const int value = toInt(supplied->bonusCash);
    // Something other than the player comes to the loose coin, and this must not count as taking
    // it.
    place("hazards/explosiveBarrel", {10, 1, 0.6f});
    run(0.5s);
    EXPECT_EQ(coins(), 1250);

    // The loose coin is passed twice and may pay once. Its 2.7 pays 2, hence 1250 + 2 plus the
    // value of the supplied coin, while the report names the full 2.7.
    for (const float x : {10.0f, 20.0f, 10.0f}) goTo({x, 0, -0.3f});
    EXPECT_EQ(coins(), 1252 + value);
    EXPECT_EQ(textOf("Coins/Text"), toText(coins()));
    EXPECT_TRUE(wasReported(R"("TakeCoin":2.7)"));
    // The loose coin came with the scene and stays in place; the supplied one is among the built
    // objects and is gone.
    EXPECT_TRUE(findObject("Loose") && !supplied);
}

TEST_F(LocationTest, AnOfferPointAsksOnceForEachEntryAndPaysItsOwnValueForAWatchedAdvertisement) {
    enter(R"(
  Small: {from: game/level/offerPoint.yaml, with: {value: 50}, position: [10, 0, 0]},
  Large: {from: game/level/offerPoint.yaml, with: {value: 300}, position: [20, 0, 0]})");
    goTo({20, 0, 0.5f});
    tap("CoinDialog/Decline");
    // The player still stands at the point after declining, and that alone must not bring the
    // question back. Leaving and entering again does.
    run(0.5s);
    EXPECT_FALSE(shown("CoinDialog"));
    goTo({});
    goTo({20, 0, 0.5f});
    EXPECT_TRUE(shown("CoinDialog"));
    goTo({});
    EXPECT_FALSE(shown("CoinDialog"));

    for (const bool watched : {false, true}) {
        goTo({10, 0, 0.5f});
        // The larger offer was shown first, so the text also proves that the dialog takes its
        // value from the point where the player is now.
        EXPECT_EQ(textOf("CoinDialog/Text"), "Do you want to get 50 coins for watching advertisements?");
        tap("CoinDialog/Accept");
        EXPECT_EQ(Time::scale(), 0);
        // Escape breaks the advertisement off after a second, and the coins stay at 1250. In the
        // other pass it runs to its end and pays 50. In both, the time scale going back to 1 tells
        // that it is over.
        if (!watched) {
            run(1s);
            press(Key::Escape);
        }
        ASSERT_TRUE(runUntil([] { return Time::scale() == 1; }));
        EXPECT_EQ(coins(), watched ? 1300 : 1250);
        // Walking away makes the next pass a new entry, without which the point would not ask
        // again.
        goTo({});
    }
    EXPECT_TRUE(wasReported("Advertising_coins"));
}

TEST_F(LocationTest, HitsAndKillsEarnExperienceUnlessASpawnersUnitOrAFoeDealsThem) {
    enter();
    const Ref<CombatUnit> ally = spawnFromText("CombatUnit:")->getComponent<CombatUnit>();
    const Ref<CombatUnit> spawned =
        spawnFromText("CombatUnit: {combatUnitData.isAutoCreate: true}")->getComponent<CombatUnit>();
    // A raider that a location puts where it stands, not a wave's: what it does to anyone pays the player nothing.
    const Ref<CombatUnit> foundFoe =
        spawnFromText("CombatUnit: {combatUnitData.unionID: 2}")->getComponent<CombatUnit>();
    // Whether a hit counts depends on who deals it, not on the victim: the player and the ally
    // earn, a unit marked as auto-created and one of the raiders' union do not.
    const struct {
        std::string victim;
        Ref<CombatUnit> attacker;
        bool counts;
    } cases[] = {{"zombie", player(), true}, {"human", player(), true},  {"zombie", ally, true},
                 {"zombie", spawned, false}, {"human", foundFoe, false}, {"zombie", foundFoe, false}};

    // Each victim gets a place of its own, 10 units further along x than the one before.
    Vec3 position{0, 0, 60};
    for (const auto& [victim, attacker, counts] : cases) {
        const Npc npc = placeNpc(victim, position += Vec3::right * 10);
        const EnemyExperienceBehavior& worth = *npc->getComponent<EnemyExperienceBehavior>();
        experience().SetExperience(0);
        hurt(npc, 20, attacker);
        EXPECT_FLOAT_EQ(experience().Experience(), counts ? 20 * worth.healthExperienceFactor : 0) << victim;
        // Set back so that the second blow is measured alone. A deadly blow pays the fixed amount
        // for the kill and nothing for its damage, otherwise 1e5 points of damage would swamp the
        // sum.
        experience().SetExperience(0);
        hurt(npc, deadly, attacker);
        EXPECT_FLOAT_EQ(experience().Experience(), counts ? worth.diedExperience : 0) << victim;
    }
}

TEST_F(LocationTest, DestroyingBuildingAndDiscoveringEarnExperience) {
    enter();
    const Ref<SceneObject> crate = place("hazards/breakableCrate", {20, 0, 0});
    float earned = crate->getComponent<EnemyExperienceBehavior>()->diedExperience;
    crate->getComponent<ObjectHealth>()->OnDead();
    EXPECT_EQ(experience().Experience(), earned);

    const PlayerExperience::GameExperience& rates = experience().setting->playerExperience.gameExperience;
    // The events are raised directly, with the ground in the role of the object built or
    // discovered. Experience is not reset in between, so `earned` carries the running total from
    // one check to the next.
    ConstructControl::OnCreateObjectStaticEvent(object("Ground"), 0, 0);
    EXPECT_EQ(experience().Experience(), earned += rates.createObjectPlayer);
    GravityGun::OnOpenCreatePrefabStaticEvent(object("Ground"), 0, 0);
    EXPECT_EQ(experience().Experience(), earned + rates.openCreatePrefabPlayer);
}

TEST_F(LocationTest, GainsAtOneSourceFloatUpAsOneRoundedTextThatTheBarHasAdded) {
    enter("Source: {CombatUnit: }");
    experience().SetExperience(0);
    // In turn, so that the bar sums them all; a fraction waits for the next gain to make a whole point.
    struct Case {
        List<float> gains;
        std::string text;  ///< None while a fraction waits.
        std::string bar;
    };
    // The exact totals are 0.4, 1.1, 3.6 and 7.1, which the bar rounds to 0, 1, 4 and 7. The 1 in
    // the second text is made of 0.4 and 0.7, and the two gains of the last case share one text.
    const Case cases[] = {
        {{0.4f}, "", "0 xp"}, {{0.7f}, "1 xp", "1 xp"}, {{2.5f}, "2 xp", "4 xp"}, {{1.5f, 2}, "4 xp", "7 xp"}};
    for (const auto& [gains, text, bar] : cases) {
        for (const float gain : gains)
            EnemyExperienceBehavior::OnHealthEnemyEvent(get<CombatUnit>("Source"), player(), gain);
        // Long enough for gains paid together to be gathered into their text.
        run(0.3s);
        const List<Ref<UIExperienceUp>> texts = findComponents<UIExperienceUp>();
        ASSERT_EQ(texts.count(), text.empty() ? 0 : 1) << bar;
        if (!text.empty()) {
            EXPECT_EQ(texts[0]->floatingText->text, text);
        }
        EXPECT_TRUE(textOf("ExperienceBar/Text").starts_with(bar + " ")) << textOf("ExperienceBar/Text");
        // The text has to be gone before the next case, which expects to find exactly one.
        run(1.6s);
    }
}

TEST_F(LocationTest, WhatASourcePaysWhileItsTextRisesFloatsUpAfterItAsOneSum) {
    enter("Source: {CombatUnit: }");
    experience().SetExperience(0);
    const auto texts = [&] { return findComponents<UIExperienceUp>(); };
    // The first gain gets its text at once. The two of 1.5 arrive 0.3 s and 0.6 s later, while
    // that text is still rising, so they wait and come out together as 3.
    EnemyExperienceBehavior::OnHealthEnemyEvent(get<CombatUnit>("Source"), player(), 2);
    run(0.3s);
    EnemyExperienceBehavior::OnHealthEnemyEvent(get<CombatUnit>("Source"), player(), 1.5f);
    run(0.3s);
    EnemyExperienceBehavior::OnHealthEnemyEvent(get<CombatUnit>("Source"), player(), 1.5f);
    run(0.3s);
    ASSERT_EQ(texts().count(), 1);
    EXPECT_EQ(texts()[0]->floatingText->text, "2 xp");
    // The bar does not wait for the texts: it already shows 2 + 1.5 + 1.5.
    EXPECT_TRUE(textOf("ExperienceBar/Text").starts_with("5 xp ")) << textOf("ExperienceBar/Text");
    run(1.4s);
    ASSERT_EQ(texts().count(), 1);
    EXPECT_EQ(texts()[0]->floatingText->text, "3 xp");
}

TEST_F(LocationTest, TheWaveBarCountsDownToTheBossWhoStaysDeadAndWhoseBonusIsKept) {
    const std::string spawner = R"(
  Waves: {from: game/level/bossWaves.yaml, position: [0, 0, 70],
          with: {bar: WaveBar, sparkles: BossSparkles,
                 waves: [[game/npcs/dummy.yaml, 0, 1], [game/npcs/bigMutant.yaml, 1, 4], [game/npcs/dummy.yaml, 0, 99]]}})";
    enter(spawner);
    // The first wave has no units, and its countdown brings up no bar; that appears on the way to
    // the boss.
    run(2s);
    EXPECT_FALSE(shown("WaveBar"));
    ASSERT_TRUE(runUntil([] { return shown("WaveBar"); }));
    EXPECT_EQ(textOf("WaveInfo"), "BOSS!");
    EXPECT_EQ(textOf("WaveBar/Text"), "00:03");
    EXPECT_FLOAT_EQ(get<Picture>("WaveBar/Fill").fill, 0.5f);
    EXPECT_FALSE(shown("BossSparkles"));

    ASSERT_TRUE(runUntil([] { return textOf("WaveBar/Text") == "Boss is coming!"; }));
    EXPECT_TRUE(shown("BossSparkles"));
    EXPECT_FALSE(shown("WaveInfo")) << "the caption would say it twice";
    // Once out, the boss is no longer coming: the bar follows its health.
    ASSERT_TRUE(runUntil([] { return findComponent<ZombieBehaviour>() != nullptr; }));
    // The bar needs a moment after the boss appears to go over from the countdown to its health.
    run(0.1s);
    EXPECT_EQ(textOf("WaveBar/Text"), "800HP");
    EXPECT_FLOAT_EQ(get<Picture>("WaveBar/Fill").fill, 1);
    EXPECT_FALSE(shown("BossSparkles"));
    EXPECT_TRUE(shown("WaveInfo"));
    hurt(findComponent<ZombieBehaviour>(), 100, player());
    run(0.1s);
    EXPECT_EQ(textOf("WaveBar/Text"), "700HP");
    // 700 of 800 health points are left.
    EXPECT_FLOAT_EQ(get<Picture>("WaveBar/Fill").fill, 0.875f);
    EXPECT_EQ(textOf("WaveInfo"), "BOSS!");
    hurt(findComponent<ZombieBehaviour>(), deadly, player());
    EXPECT_FALSE(shown("WaveBar"));

    // Without a spawner in the scene, a boss found here would have come from the record, just as
    // the coin must.
    enter();
    EXPECT_FALSE(findComponent<ZombieBehaviour>());
    EXPECT_TRUE(object("Built").getComponentInChildren<Coin>());
}

// A unit of a wave spawner, such as a raider whose stray shots find the boss, earns the player nothing; the boss is
// dead all the same.
TEST_F(LocationTest, ABossKilledByASpawnersUnitStillTakesItsBarAwayAndLeavesItsBonus) {
    bossFallsTo(
        [] { return spawnFromText("CombatUnit: {combatUnitData.isAutoCreate: true}")->getComponent<CombatUnit>(); });
}

// A fall, or the blast of a barrel that was shot: no killer is known, and nothing is earned.
TEST_F(LocationTest, ABossThatDiesWithNoKillerKnownStillTakesItsBarAwayAndLeavesItsBonus) {
    bossFallsTo([] { return Ref<CombatUnit>(); });
}

// Barbed wire that the player built hurts on the behalf of its own unit, which no spawner made: its kill is the
// player's.
TEST_F(LocationTest, ABossKilledByBarbedWireThatThePlayerBuiltIsThePlayersKill) {
    bossFallsTo([] { return place("hazards/barbedWire", {6, 0, 6})->getComponent<CombatUnit>(); }, true);
}

TEST_F(LocationTest, OnTheWayBackTheWavesGoOnAfterAWholeCountdownWithoutTheUnitsLeftBehindAndOneAtATime) {
    const std::string spawner = R"(
  Waves: {from: game/level/bossWaves.yaml, position: [0, 0, 70],
          with: {bar: WaveBar, sparkles: BossSparkles,
                 waves: [[game/npcs/hordeZombie.yaml, 2, 1], [game/npcs/hordeZombie.yaml, 3, 5]]}})";
    const auto zombies = [] { return findComponents<ZombieBehaviour>().count(); };
    enter(spawner);
    ASSERT_TRUE(runUntil([&] { return zombies() == 2; }));
    run(0.5s);

    enter(spawner);
    EXPECT_EQ(zombies(), 0);
    // Together with the half second in enter() this makes 5 s, the countdown of the second wave.
    // Had the list begun again at the first wave, zombies would have been out after about 1 s.
    run(4.5s);
    EXPECT_EQ(zombies(), 0);
    // They come out one at a time, a few seconds apart, and not as one pack.
    EXPECT_TRUE(runUntil([&] { return zombies() == 1; }, 3s));
    run(1s);
    EXPECT_EQ(zombies(), 1);
    // Three is the size of the second wave alone; with the two left behind there would be five.
    EXPECT_TRUE(runUntil([&] { return zombies() == 3; }, 6s));
}

TEST_F(LocationTest, EveryWaveCanBeAnnouncedAndItsUnitsWearTheSpawnersBadge) {
    enter(R"(
  Waves: {from: game/level/waves.yaml, position: [0, 0, 70], with: {waves: [[game/npcs/zombie.yaml, 1, 1]]},
          CreateProgressBar: {progressBar: WaveBar, currentAutoPointCreator: ., _uiParticle: BossSparkles}})");
    run(1s);
    EXPECT_EQ(textOf("WaveInfo"), "1 x Zombie Horde");
    run(2s);

    // The entries of a braced list are evaluated from left to right, so the search runs while the
    // wave's zombie is still the sole NPC, before the other two are placed. Moved further down, it
    // might find one of those instead.
    const std::pair<Npc, std::string> cases[] = {{findComponent<ZombieBehaviour>(), "Zombie"},
                                                 {placeNpc("zombie", {20, 0, 70}), "Horde"},
                                                 {placeNpc("raider", {-70, 0, -70}), "Raiders"}};
    for (const auto& [npc, caption] : cases) {
        const UICombatUnit& badge = *npc->getComponentInChildren<UICombatUnit>();
        const CombatUnitImageData& look = *npc->CombatUnitMy()->CombatUnitImageData();
        EXPECT_EQ(badge.nameUnionText->text, caption);
        EXPECT_EQ(badge.colorImage->color, look.color);
        EXPECT_EQ(badge.logoImage->sprite, look.sprite);
    }

    // A badge with no unit to describe has to hide itself.
    const Ref<SceneObject> stray = spawnFromText("UICombatUnit:");
    runFrames();
    EXPECT_FALSE(stray->active());
}

TEST_F(LocationTest, ABarrelBuiltBesideAGunmanDoesNotDisarmHim) {
    enter();
    const Ref<RenderRagdoll> look = placeNpc("soldier", {0, 0, 20})->CombatUnitMy()->combatUnitData.renderRagdoll;
    // Placed after the soldier, so that the barrel is set up while he already holds his gun.
    place("hazards/explosiveBarrel", {5, 0, 20});
    EXPECT_TRUE(look->rWeaponGunTransform->object().active());
    EXPECT_FALSE(look->rWeaponHitTransform->object().active());
}

TEST_F(LocationTest, TheHardResetEmptiesTheLocationItsCountsAndThePreferencesButKeepsTheCoins) {
    enter();
    // The next lines leave one trace in each place the reset has to deal with: an object on
    // record, a count, coins and a preference that belongs to no location.
    WorldSystem::Instance()->AddGameObject(place("pickups/bigCoin", {20, 0, 0}), 0, 0);
    WorldSystem::Instance()->Save();
    service<WorldSystemModule>().AddMaxConstruct(0);
    service<CashCoinsModule>().AddCoins(5);
    Preferences::setInt("Elsewhere", 1);

    tap("PauseButton");
    tap("PauseMenu/Reset");
    tap("ResetQuestion/Accept");
    ASSERT_TRUE(runUntil([] { return Scenes::activeName() == "MetaScene"; }));
    // The reset was chosen from the pause menu, and the pause must not outlast it.
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(Preferences::has("Elsewhere"));

    enter();
    EXPECT_TRUE(WorldSystem::Instance()->CreateObects().empty());
    EXPECT_EQ(service<WorldSystemModule>().GetMaxConstruct(0), 0);
    // 1250 at the start plus the 5 added above.
    EXPECT_EQ(coins(), 1255);
}

TEST_F(LocationTest, TheNpcSwitchStopsAndStartsEveryNpcOnRecord) {
    enter();
    const Npc npc = placeNpc("zombie", {0, 0, 60});
    // The switch reaches the NPCs on record, and placing one does not put it there.
    WorldSystem::Instance()->AddGameObject(WorldSystem::placedObjectOf(*npc->CombatUnitMy()), 0, 0);
    const Shared<Texture> iconWhileOn = get<Picture>("NpcSwitch/Icon").sprite;
    // The NPC starts out active, so the first tap turns it off and the second on again. The icon
    // was taken beforehand, while the switch was on.
    for (const bool active : {false, true}) {
        tap("NpcSwitch");
        EXPECT_EQ(npc->IsActive(), active);
        EXPECT_EQ(get<Picture>("NpcSwitch/Icon").sprite == iconWhileOn, active);
    }
    EXPECT_TRUE(wasReported("NPC_activity_switched"));
}

TEST_F(LocationTest, LeavingConstructModeGivesBackTheStateOfTheNpcSwitch) {
    enter();
    const Npc npc = placeNpc("zombie", {0, 0, 60});
    WorldSystem::Instance()->AddGameObject(WorldSystem::placedObjectOf(*npc->CombatUnitMy()), 0, 0);
    const Shared<Texture> iconWhileOn = get<Picture>("NpcSwitch/Icon").sprite;
    // The first pass builds with the switch on, the second turns it off first. In both, building
    // stops the NPC, and leaving has to bring back the earlier state instead of simply waking it.
    for (const bool active : {true, false}) {
        if (!active) tap("NpcSwitch");
        tap("ModeButton");
        run(0.6s);
        EXPECT_FALSE(npc->IsActive());
        // Building holds them still, and the switch says so.
        EXPECT_FALSE(get<Picture>("NpcSwitch/Icon").sprite == iconWhileOn);
        tap("ModeButton");
        run(0.2s);
        EXPECT_EQ(npc->IsActive(), active);
        EXPECT_EQ(get<Picture>("NpcSwitch/Icon").sprite == iconWhileOn, active);
    }

    // Turned on while building, the switch wakes them at once, and they stay awake after it.
    tap("ModeButton");
    run(0.6s);
    // The loop ended with the switch off, so this tap turns it on.
    tap("NpcSwitch");
    run(0.2s);
    EXPECT_TRUE(get<Picture>("NpcSwitch/Icon").sprite == iconWhileOn);
    EXPECT_TRUE(npc->IsActive());
    tap("ModeButton");
    run(0.2s);
    EXPECT_TRUE(npc->IsActive());
    EXPECT_TRUE(get<Picture>("NpcSwitch/Icon").sprite == iconWhileOn);
}

}  // namespace
