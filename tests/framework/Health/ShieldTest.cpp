/*
 * Drives a shield through damage, regeneration and display, and checks its amount, its events and
 * its widgets after each step. The fixture ties the shield to a health, a slider and a text, and
 * the shield's events write into one recorder, so the order of entries in log.heard is the order
 * in which the events fired. Tests let time pass with runFrames and run.
 */
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "framework/Health/health.h"
#include "framework/Health/shieldSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A shield in front of a health, with a text that shows its amount, started as the health starts it.
class ShieldTest : public EngineTest {
protected:
    // The order of these members matters: they are built from top to bottom, and the setup of the
    // shield reads owner, slider and text.
    Recorder& log = make<Recorder>();
    Label& text = make<Label>();
    Slider& slider = make<Slider>();
    health& owner = make<health>([](health& it) { it.useShield = true; });
    shieldSystem& shield = owner.object().addComponent<shieldSystem>([&](shieldSystem& it) {
        it.useHealthBarManager = false;
        it.mainHealth = Ref(owner);
        it.shieldSlider = Ref(slider);
        it.shieldSliderText = Ref(text);
    });

    ShieldTest() {
        // The link back to the shield is set here because the shield does not exist yet when owner
        // is set up.
        owner.mainShieldSystem = Ref(shield);
        for (const auto& [list, name] : {std::pair{&shield.eventOnDamageShield, "hit"},
                                         {&shield.eventOnShieldDestroyed, "destroyed"},
                                         {&shield.eventOnStartRegenerateShield, "regenerating"}})
            list->subscribe(&log, [this, name = std::string(name)] { log.note(name); });
        // A hit therefore leaves two entries: "hit", then the name of the attacker's object, or
        // "nobody" for null.
        shield.eventOnDamageShieldWithAttacker.subscribe(&log, &Recorder::noteObject);
        runFrames(1);
    }
};

TEST_F(ShieldTest, TakesHitsUntilItBreaksAndThenRefusesThem) {
    EXPECT_TRUE(shield.receiveDamage(30, Ref(log.object())));
    EXPECT_EQ(shield.shieldAmount, 70);
    EXPECT_EQ(shield.auxShieldAmount, 70);
    EXPECT_EQ(log.heard, (List<std::string>{"hit", "Object"}));

    // 70 is left and 100 is dealt: the amount stops at 0, and "destroyed" comes after both entries
    // of the hit.
    EXPECT_TRUE(shield.receiveDamage(100, nullptr));
    EXPECT_EQ(shield.shieldAmount, 0);
    EXPECT_EQ(log.heard, (List<std::string>{"hit", "Object", "hit", "nobody", "destroyed"}));
    EXPECT_FALSE(shield.receiveDamage(5, nullptr));

    shield.checkEventsForShieldState();
    shield.setUseShieldState(false);
    EXPECT_FALSE(shield.receiveDamage(5, nullptr));
}

TEST_F(ShieldTest, RegeneratesInStepsOnlyOnceBothItAndItsHealthHaveRested) {
    shield.regenerateShield = true;
    shield.regenerateShieldTime = 2;
    shield.regenerateShieldAmount = 10;
    // The shield breaks at 0 s and the health is hit at 1 s, which starts the 2 s wait again. At
    // 2.5 s only 1.5 s have passed since then; at 3.1 s it is 2.1 s, so the first step of 10 has
    // come.
    shield.receiveDamage(100, nullptr);
    run(1s);
    owner.TakeDamage(5);  // Health damage also holds the shield back.
    run(1.5s);
    EXPECT_EQ(shield.shieldAmount, 0);
    run(0.6s);
    EXPECT_EQ(shield.shieldAmount, 10);
    EXPECT_EQ(log.count("regenerating"), 1);
    run(2.1s);
    EXPECT_EQ(shield.shieldAmount, 20);
    EXPECT_EQ(log.count("regenerating"), 1);

    // Nothing grows on the dead.
    shield.setDeadState(true);
    shield.getShield(50);
    run(3s);
    EXPECT_EQ(shield.shieldAmount, 20);
}

TEST_F(ShieldTest, ShowsItsAmountRoundedHalfToEvenAndTakesStatValuesAsTheyCome) {
    EXPECT_EQ(slider.maxValue, 100);
    EXPECT_EQ(text.text, "100");
    for (const auto& [amount, shown] : {std::pair{2.5f, "2"}, {3.5f, "4"}, {7.25f, "7"}}) {
        shield.shieldAmount = 0;
        shield.getShield(amount);
        EXPECT_EQ(text.text, shown) << amount;
        EXPECT_EQ(slider.value(), amount);
    }
    shield.getShield(500);
    EXPECT_EQ(shield.shieldAmount, 100);
    // Unlike getShield, which stops at the maximum of 100, this stores the 500 as given, so the
    // room left is 100 - 500 = -400.
    shield.updateShieldAmountWithoutUpdatingStatManager(0, 500);
    EXPECT_EQ(shield.shieldAmount, 500);
    EXPECT_EQ(shield.getShieldAmountToLimit(), -400);
}

}  // namespace
}  // namespace Velmora
