/*
 * Starts and stops timed sliders by name and checks their values after set stretches of time.
 * Activating an entry shows its object, sets the slider's range and start value at once, and then
 * moves the value each frame until it is deactivated or reaches its end. The entry's own switch
 * and the system's switch can each block this.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Ui/Slider.h"
#include "framework/PanelInfoSystem/sliderInfoSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A hint bar that fills to 10 at 2 a second, a fuse that drains from 3 at 1 a second of real time, and one that is
/// off.
class SliderInfoTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Hud:
    sliderInfoSystem:
      sliderInfoList:
        - {Name: Hint, sliderMaxValue: 10, useSliderValueRate: 2, mainSlider: Hud/Hint, sliderGameObject: Hud/Hint}
        - {Name: Fuse, decreaseSliderValue: true, sliderMaxValue: 3, useSliderValueRate: 1, useUnscaledTime: true,
           mainSlider: Hud/Fuse, sliderGameObject: Hud/Fuse}
        - {Name: Off, sliderInfoEnable: false, sliderMaxValue: 5, useSliderValueRate: 1, mainSlider: Hud/Off,
           sliderGameObject: Hud/Off}
    children:
      Hint: {active: false, Widget: , Slider: {interactable: false}}
      Fuse: {active: false, Widget: , Slider: {interactable: false}}
      Off: {active: false, Widget: , Slider: {interactable: false}}
)");
    sliderInfoSystem& sliders = *findComponent<sliderInfoSystem>();
    // The slider objects start inactive, so a plain lookup would miss them.
    Slider& hint = *findObject("Hud/Hint", Inactive::Include)->getComponent<Slider>();
    Slider& fuse = *findObject("Hud/Fuse", Inactive::Include)->getComponent<Slider>();
};

TEST_F(SliderInfoTest, AStartedSliderFillsAtItsRateUntilStoppedAndStartsAfreshFromItsStart) {
    sliders.activateSliderByName("Hint");
    EXPECT_TRUE(hint.object().active());
    EXPECT_TRUE(sliders.sliderInfoList[0].sliderActive);
    // No frame has run yet, so the range and the start value are set by the call itself.
    EXPECT_EQ(hint.maxValue, 10);
    EXPECT_EQ(hint.value(), 0);
    run(1s);
    EXPECT_NEAR(hint.value(), 2, 0.05f);

    // Started again while still running: the value returns to 0, and the earlier routine must end,
    // or the two together would reach 4 after a second.
    sliders.activateSliderByName("Hint");
    EXPECT_EQ(hint.value(), 0);
    run(1s);
    EXPECT_NEAR(hint.value(), 2, 0.05f) << "one routine, not two";
    // Another 10 seconds at 2 a second would bring it to 22 without the limit of 10.
    run(10s);
    EXPECT_EQ(hint.value(), 10) << "kept within its range";

    sliders.activateSliderByName("Hint");
    run(1s);
    sliders.deactivateSliderByName("Hint");
    const float left = hint.value();
    EXPECT_FALSE(hint.object().active());
    EXPECT_FALSE(sliders.sliderInfoList[0].sliderActive);
    run(1s);
    EXPECT_EQ(hint.value(), left) << "stopping leaves the value where it was";
}

TEST_F(SliderInfoTest, ADrainingSliderStartsFullAndOnlyUsableSlidersStart) {
    sliders.activateSliderByName("Fuse");
    // A decreasing slider starts from its maximum.
    EXPECT_EQ(fuse.value(), 3);
    run(1s);
    EXPECT_NEAR(fuse.value(), 2, 0.05f);

    // At half speed the fuse still drains by real seconds, while the hint fills by game seconds.
    Time::setScale(0.5f);
    sliders.activateSliderByName("Hint");
    run(1s);
    // One real second takes the fuse from 2 to 1. The hint gets half a game second at 2 a second,
    // which is also 1.
    EXPECT_NEAR(fuse.value(), 1, 0.05f);
    EXPECT_NEAR(hint.value(), 1, 0.05f);
    // The time scale is global, so it is put back once the timed part is over.
    Time::setScale(1);

    // Neither a disabled entry nor an unknown name starts anything, and both calls simply return.
    sliders.activateSliderByName("Off");
    sliders.activateSliderByName("Missing");
    EXPECT_FALSE(findObject("Hud/Off", Inactive::Include)->active());
    // With the system off, deactivating is ignored as well, so the running fuse stays visible.
    sliders.sliderInfoSystemEnabled = false;
    sliders.deactivateSliderByName("Fuse");
    EXPECT_TRUE(fuse.object().active()) << "the whole system is off";
}

}  // namespace
}  // namespace Velmora
