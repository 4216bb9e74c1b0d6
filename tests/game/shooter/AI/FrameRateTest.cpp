#include "engine/Input/InputFeed.h"
#include "engine/Scene/Application.h"
#include "game/AutoPointCreator/AutoPointCreator.h"
#include "tests/game/shooter/PlayerTest.h"

using namespace engine;

namespace Brackwater {
namespace {

struct Fight {
    const char* kind;
    Vec3 start;  ///< From the player.
    float seconds = 30;  ///< Of game time: long enough for a slow gun to land a few dozen shots.
    /// Its shots are made never critical and never to stray: a few more criticals or misses in one run would hide a
    /// doubling.
    bool gun = false;
};

struct Harm {
    int hits = 0;  ///< Blows, shots and flames that landed.
    float damage = 0;
};

/// The same fights, and the same waves, at the frame rates of a fast machine, of a phone and of a busy machine.
class RateTest : public PlayerTest {
protected:
    static constexpr int slowerRates[] = {30, 20};

    static void runFrame(int framesPerSecond) { Application::runFrame(1.0 / framesPerSecond); }

    /// Game seconds from the start of a location until a wave with a countdown of a minute comes.
    static float firstWave(int framesPerSecond) {
        enterRange();
        ContentFiles::provide("tests/rateWaves.yaml",
                              "{from: game/level/waves.yaml, with: {key: RateWaves, waves: [[game/npcs/zombie.yaml, 1, "
                              "60]], points: [[30, 0, 30]]}}");
        const Ref<AutoPointCreator> spawner = SceneContext::current()
                                                  ->instantiate(loadTemplate("tests/rateWaves.yaml"), {})
                                                  ->getComponent<AutoPointCreator>();
        const float start = Time::now();
        while (spawner->CreateObects().empty() && Time::now() < start + 90) runFrame(framesPerSecond);
        return Time::now() - start;
    }
};

class FrameRateTest : public RateTest, public testing::WithParamInterface<Fight> {
protected:
    /// An NPC fights a player who stands still, for half a minute or as long as the fight gives. The player is healed
    /// after every frame.
    Harm fight(int framesPerSecond) {
        enterRange();
        PlayerBehaviour& me = player();
        const Vec3 here = me.transform().position();
        const Fight& fight = GetParam();
        std::string kind = fmt::format("game/npcs/{}.yaml", fight.kind);
        if (fight.gun) {
            ContentFiles::provide(
                "tests/steadyGunman.yaml",
                fmt::format("{{from: {}, edit: {{Gun: {{HandGunWeapon: {{handGunAttackData: {{spreadingY: 0}}, "
                            "bulletPrefab: {{from: game/projectiles/enemyBullet.yaml, name: "
                            "steadyEnemyBullet, RangeProjectile: {{_criticalChance: 1}}}}}}}}}}}}",
                            kind));
            kind = "tests/steadyGunman.yaml";
        }
        SceneContext::current()->instantiate(loadTemplate(kind),
                                             {nullptr, here + fight.start, Quat::lookRotation(-fight.start)});
        harm = {};
        Events::EnemyBulletHit.Add(&me, [this] { ++harm.hits; });
        Events::PlayerZombieHit.Add(&me, [this] { ++harm.hits; });
        for (const float end = Time::now() + fight.seconds; Time::now() < end;) {
            const float before = me.GetCurrentHP();
            runFrame(framesPerSecond);
            harm.damage += before - me.GetCurrentHP();
            me.IncreaseHP(me.GetMaxHP());
        }
        return harm;
    }

    Harm harm;
};

TEST_P(FrameRateTest, BlowsShotsAndFlamesLandAsOftenAndHurtAsMuchAtEveryFrameRate) {
    const Harm atSixty = fight(60);
    ASSERT_GT(atSixty.hits, 20) << "no fight";
    for (const int rate : slowerRates) {
        const Harm slower = fight(rate);
        EXPECT_NEAR(slower.hits, atSixty.hits, std::max(1.0, atSixty.hits * 0.03)) << rate << " frames a second";
        EXPECT_NEAR(slower.damage / atSixty.damage, 1, 0.08) << rate << " frames a second";
    }
}

INSTANTIATE_TEST_SUITE_P(Attackers, FrameRateTest,
                         testing::Values(Fight{"hordeZombie", {0, 0, 3}}, Fight{"raider", {0, 0, 12}, 60, true},
                                         Fight{"raiderWithFlamethrower", {0, 0, 5}}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(RateTest, AHeldTriggerFiresAtTheGunsRateAtEveryFrameRate) {
    // 15 as a busy machine gives in a fight.
    for (const int rate : {60, 30, 20, 15}) {
        enterRange();
        weapon().SetBullet(1000, 1000);
        int shots = 0;
        const Connection counting =
            PlayerWeapon::OnFireOutBulletEvent.connect([&](Ref<InventoryWeaponUp>, int, int) { ++shots; });
        // Held as a player holds it, so that the trigger is read where the game reads it, among the frame's updates.
        InputFeed::press(Key::MouseLeft);
        for (const float end = Time::now() + 3; Time::now() < end;) runFrame(rate);
        InputFeed::release(Key::MouseLeft);
        EXPECT_NEAR(shots, 3 / weapon().ShootFrequency, 1) << rate << " frames a second";
    }
}

TEST_F(RateTest, AWaveComesAtTheSameTimeAtEveryFrameRate) {
    const float atSixty = firstWave(60);
    EXPECT_NEAR(atSixty, 62, 0.1f) << "a second's delay, and 61 steps of countdown";
    for (const int rate : slowerRates)
        EXPECT_NEAR(firstWave(rate), atSixty, 1.01f / rate) << rate << " frames a second";
}

}  // namespace
}  // namespace Brackwater
