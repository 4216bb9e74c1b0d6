/*
 * Holds the health bar and the shield bar to one hiding rule by running the same steps over both,
 * through a table that pairs each bar with a call that changes it. Whether a bar is visible is
 * read from its parent transform, since showing and hiding move it between two panels. The tests
 * advance time themselves, and an open player menu replaces the wait with the next frame.
 */
#include <functional>

#include "engine/Ui/Slider.h"
#include "framework/Health/health.h"
#include "framework/Health/shieldSystem.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A player's health bar and shield bar, each of which waits under a hidden panel until a change shows it under the
/// visible one for two seconds.
class HudBarHidingTest : public EngineTest {
protected:
    static constexpr float delay = 2;

    // Members are initialised in the order they are declared, and the setup functions below read
    // the panels, the controller and the bars, so these have to stay above the health and the
    // shield.
    SceneObject& shownPanel = SceneObject::create("Shown");
    SceneObject& hiddenPanel = SceneObject::create("Hidden");
    playerController& controller = make<playerController>();
    Slider& healthBar = make<Slider>();
    Slider& shieldBar = make<Slider>();
    health& player = make<health>([&](health& it) {
        it.useShield = true;
        it.playerControllerManager = Ref(controller);
        it.healthSlider = Ref(healthBar);
        it.hideHealthSliderWhenNotDamageReceived = true;
        it.timeToHideHealthSliderAfterDamage = delay;
        it.mainHealthSliderParent = Ref(shownPanel.transform());
        it.hiddenHealthSliderParent = Ref(hiddenPanel.transform());
        it.mainHealthSliderTransform = Ref(healthBar.transform());
    });
    shieldSystem& shield = player.object().addComponent<shieldSystem>([&](shieldSystem& it) {
        it.useHealthBarManager = false;
        it.mainHealth = Ref(player);
        it.shieldSlider = Ref(shieldBar);
        it.hideSliderWhenNotDamageReceived = true;
        it.timeToHideSliderAfterDamage = delay;
        it.mainSliderParent = Ref(shownPanel.transform());
        it.hiddenSliderParent = Ref(hiddenPanel.transform());
        it.mainSliderTransform = Ref(shieldBar.transform());
    });

    HudBarHidingTest() {
        // Health and shield refer to each other, but the shield does not exist yet while the
        // health is set up, so this half of the link is made afterwards.
        player.mainShieldSystem = Ref(shield);
        run(2.1s);  // the start shows the health bar for the delay too
    }

    struct Caller {
        const char* name;
        Slider& bar;
        std::function<void()> change;
    };
    List<Caller> callers() {
        // The health bar is changed through its maximum, without damage, while the shield bar is
        // changed by 10 points of real damage.
        return {{"health", healthBar, [this] { player.updateSliderMaxValue(150); }},
                {"shield", shieldBar, [this] { shield.receiveDamage(10, nullptr); }}};
    }
    bool shown(const Slider& bar) const { return bar.transform().parent() == Ref(shownPanel.transform()); }
    bool hidden(const Slider& bar) const { return bar.transform().parent() == Ref(hiddenPanel.transform()); }
};

TEST_F(HudBarHidingTest, ABarShowsOnEachChangeAndHidesOnceItWasLeftAloneForTheDelay) {
    for (Caller& caller : callers()) {
        SCOPED_TRACE(caller.name);
        EXPECT_TRUE(hidden(caller.bar));

        caller.change();
        EXPECT_TRUE(shown(caller.bar));
        EXPECT_EQ(caller.bar.transform().localPosition(), Vec3::zero);
        // The second change comes 1.5 seconds after the first and moves the hiding from 2 to 3.5
        // seconds. At 3.4 the bar must still show, which the first wait alone would not give, and
        // at 3.6 it must be gone.
        run(1.5s);
        caller.change();  // starts the delay again
        run(1.9s);
        EXPECT_TRUE(shown(caller.bar));
        run(0.2s);
        EXPECT_TRUE(hidden(caller.bar));
    }
}

TEST_F(HudBarHidingTest, WhileThePlayersMenuIsOpenABarHidesOnTheNextFrame) {
    controller.setPlayerMenuActiveState(true);
    for (Caller& caller : callers()) {
        SCOPED_TRACE(caller.name);
        caller.change();
        EXPECT_TRUE(shown(caller.bar));
        runFrames(1);
        EXPECT_TRUE(hidden(caller.bar));
    }

    // Closed again, the menu no longer cuts the delay short.
    controller.setPlayerMenuActiveState(false);
    for (Caller& caller : callers()) caller.change();
    // This stays just short of the delay of 2 seconds, yet lasts far longer than the single frame
    // a bar would have under an open menu.
    run(1.9s);
    for (Caller& caller : callers()) EXPECT_TRUE(shown(caller.bar)) << caller.name;
}

}  // namespace
}  // namespace Velmora
