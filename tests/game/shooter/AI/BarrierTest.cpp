/*
 * Measures the Hp that an npc loses in two seconds inside a trap placed on the same corner. The
 * npc has 10000 Hp and no behaviour of its own, so it neither walks out nor dies meanwhile.
 */
#include "tests/game/shooter/AI/GearTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

class BarrierTest : public GearTest {
protected:
    static SceneObject& barrier(std::string_view setting, std::string_view health = "ObjectHealth") {
        return placeText(
            fmt::format("CombatUnit:\n{}:\nBoxCollider: {{size: 6, trigger: true}}\nBarrierTrigger: {{setting: {}}}",
                        health, setting));
    }

    static float lossIn2Seconds(ZombieBehaviour& victim) {
        // Lets a change just made take effect before Hp is first read.
        run(0.1s);
        const float before = victim.Hp();
        run(2s);
        return before - victim.Hp();
    }
};

TEST_F(BarrierTest, HurtsThoseThatItsSettingNames) {
    struct Case {
        const char* setting;
        const char* health;
        int alliance;
        float loss;
    };
    // Damage 2 with timeAtack 1 lands two blows in the two seconds, 2 * 2 = 4. In the last row an
    // AudioSource takes the place of ObjectHealth, and the trap then takes nothing.
    const Case cases[] = {
        {"{}", "ObjectHealth", 1, 20},
        {"{}", "ObjectHealth", 0, 0},
        {"{isFrienDamage: true, damage: 2, timeAtack: 1}", "ObjectHealth", 0, 4},
        {"{isEnemyDamage: false}", "ObjectHealth", 1, 0},
        {"{}", "AudioSource", 1, 0},
    };
    for (const Case& test : cases) {
        ZombieBehaviour& victim = npc("dummy", test.alliance);
        SceneObject& trap = barrier(test.setting, test.health);
        EXPECT_EQ(lossIn2Seconds(victim), test.loss) << test.setting << test.health << test.alliance;
        EXPECT_EQ(victim.CombatUnitHunter() == trap.getComponent<CombatUnit>(), test.loss > 0);
        // All cases share one corner, so victim and trap must be gone before the next.
        destroy(victim.transform().root().object());
        run(0.6s);
        destroyNow(trap);
    }
}

TEST_F(BarrierTest, SparesAnNpcThatIsHeldStillOrHasLeft) {
    ZombieBehaviour& victim = npc("dummy", 1);
    SceneObject& trap = barrier("{}");
    run(0.1s);
    EXPECT_EQ(victim.CombatUnit(), trap.getComponent<CombatUnit>());

    victim.SetIsActive(false);
    EXPECT_EQ(lossIn2Seconds(victim), 0);
    victim.SetIsActive(true);
    EXPECT_GT(lossIn2Seconds(victim), 0);
    // The box reaches 3 m from its centre, so 10 m leaves the victim well outside.
    trap.transform().translate({10, 0, 0});
    EXPECT_EQ(lossIn2Seconds(victim), 0);
}

}  // namespace
