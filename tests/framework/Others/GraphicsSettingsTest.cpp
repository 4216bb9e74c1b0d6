/*
 * Drives the graphics settings component against the engine's global state: screen options,
 * quality level, window mode and anti-aliasing samples. A scene parsed from text supplies the
 * named entries, and their events write words to a recorder, so a test can tell both what the
 * engine now holds and which events fired, in what order. Where a call should have no effect, the
 * test first puts the engine in a state that the effect would visibly change. The last test builds
 * a separate pop-up window component without the scene and checks only its flags.
 */
#include "framework/Others/graphicQualitySettingsSystem.h"

#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Window/Window.h"
#include "framework/Others/openInitialPopUpWindow.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

class GraphicsSettingsTest : public EngineTest {
protected:
    GraphicsSettingsTest() {
        options().width = 1280;
        options().height = 720;
    }
    // The resolution tests leave 800 by 600 in the options, which do not belong to the fixture, so
    // the size is put back for whatever runs next.
    ~GraphicsSettingsTest() override {
        options().width = 1280;
        options().height = 720;
    }

    /// A graphics options screen's settings component with three levels and three sizes.
    graphicQualitySettingsSystem& openScene() {
        // High and Ultra share level 1, so going from one to the other changes the current entry
        // but not the level. The fractions in Small make the cut to whole pixels visible.
        spawnFromText(R"(
objects:
  Log: {Recorder: }
  Graphics:
    graphicQualitySettingsSystem:
      showDebugPrint: true
      qualitySettingInfoList:
        - {Name: Low, qualityValue: 0}
        - {Name: High, qualityValue: 1, useEventsOnStateChange: true, eventOnStateChange: {Log.note: high}}
        - {Name: Ultra, qualityValue: 1, useEventsOnStateChange: true, eventOnStateChange: {Log.note: ultra}}
      resolutionSettingInfoList:
        - {Name: Wide, resolutionValues: [1280, 720], useEventsOnStateChange: true, eventOnStateChange: {Log.note: wide}}
        - {Name: Small, resolutionValues: [800.7, 600.2], useEventsOnStateChange: true,
           eventOnStateChange: {Log.note: small}}
      useEventsOnResolutionChange: true
      eventOnResolutionChange: {Log.note: resized}
)");
        return *findComponent<graphicQualitySettingsSystem>();
    }

    // The exchange empties the recorder's list while returning it, so a call gives only what was
    // noted since the call before.
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }
    static Vec2 screen() { return {static_cast<float>(options().width), static_cast<float>(options().height)}; }
};

TEST_F(GraphicsSettingsTest, AQualityChosenByNameChangesTheLevelAndFiresOnlyWhenTheLevelChanges) {
    graphicQualitySettingsSystem& settings = openScene();
    // Level 0 makes the choice of High a real change, from 0 to 1. Were 1 in force already, its
    // event would stay silent, as it does for Ultra further down.
    Graphics::setQualityLevel(0);
    settings.setGraphicQualityValue("High");
    EXPECT_EQ(Graphics::quality(), Quality::High);
    EXPECT_EQ(settings.currentSettingIndex, 1);
    EXPECT_TRUE(settings.qualitySettingInfoList[1].isCurrentSetting);
    EXPECT_EQ(heard(), (List<std::string>{"high"}));
    EXPECT_EQ(timesLogged("Quality Settings configured as High"), 1);

    settings.setGraphicQualityValue("High");
    // The shorter text matches the line of any entry, and the count runs from the start of the
    // test: the 1 is still the line of the first choice, so the repeat logged nothing.
    EXPECT_EQ(timesLogged("Quality Settings configured as"), 1) << "the current entry again does nothing";

    settings.setGraphicQualityValue("Ultra");
    EXPECT_TRUE(heard().empty()) << "its level is in force already";
    // The current entry is tracked apart from the level: the flag and the index move from entry 1
    // to entry 2 although the level stays at 1.
    EXPECT_FALSE(settings.qualitySettingInfoList[1].isCurrentSetting);
    EXPECT_TRUE(settings.qualitySettingInfoList[2].isCurrentSetting);
    EXPECT_EQ(settings.currentSettingIndex, 2);

    settings.setGraphicQualityValue("Epic");
    EXPECT_EQ(timesLogged("Quality Settings not found Epic"), 1);
    EXPECT_EQ(settings.currentSettingIndex, 2);

    // Low is a known name and differs from the level in force, so a quality that stays High shows
    // that the switched-off component refused the call.
    settings.graphicSettingsEnabled = false;
    settings.setGraphicQualityValue("Low");
    EXPECT_EQ(Graphics::quality(), Quality::High);
}

TEST_F(GraphicsSettingsTest, AResolutionIsAlwaysTakenInFullScreenAndItsEventsFireEvenWhenItWasInForce) {
    graphicQualitySettingsSystem& settings = openScene();
    // The windowed mode is the probe here: applying a size also turns full screen on, so a window
    // that is still windowed after the call shows that no size was applied.
    Window::setResolution(1280, 720, false);
    settings.setScreenResolution("Wide");
    EXPECT_FALSE(Window::isFullScreen()) << "the size was in force, so nothing was set";
    // The entry's own event comes first, then the one shared by all resolution changes.
    EXPECT_EQ(heard(), (List<std::string>{"wide", "resized"}));

    settings.setScreenResolution("Small");
    EXPECT_EQ(screen(), Vec2(800, 600)) << "truncated to whole pixels";
    EXPECT_TRUE(Window::isFullScreen());
    EXPECT_EQ(settings.currentResolutionIndex, 1);
    EXPECT_EQ(heard(), (List<std::string>{"small", "resized"}));
    EXPECT_EQ(timesLogged("Resolution Settings configured as Small"), 1);

    // Small is the current entry and Tiny matches none. Both calls end before any event, so one
    // check of the empty list covers the two.
    settings.setScreenResolution("Small");
    settings.setScreenResolution("Tiny");
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(timesLogged("Resolution Settings not found Tiny"), 1);
}

TEST_F(GraphicsSettingsTest, TheWindowedStateTakesTrueForFullScreenAtTheCurrentEntrysSize) {
    graphicQualitySettingsSystem& settings = openScene();
    Window::setResolution(1280, 720, true);
    // Writing the index changes nothing on the screen; it only picks the entry whose size the next
    // call reads. That is why leaving full screen also takes the size from 1280 by 720 to 800 by
    // 600.
    settings.currentResolutionIndex = 1;
    settings.setGameWindowedState(false);
    EXPECT_FALSE(Window::isFullScreen());
    EXPECT_EQ(screen(), Vec2(800, 600));
    EXPECT_EQ(timesLogged("Windowed Settings configured as False"), 1);
    settings.setGameWindowedState(true);
    EXPECT_TRUE(Window::isFullScreen());
    EXPECT_EQ(timesLogged("Windowed Settings configured as True"), 1);

    settings.canChangeGameWindowedStateEnabled = false;
    settings.setGameWindowedState(false);
    EXPECT_TRUE(Window::isFullScreen());

    settings.canChangeGameWindowedStateEnabled = true;
    // The index still says 1 while the list is now empty, so the call has to notice that the index
    // is out of range and leave the window as it is.
    settings.resolutionSettingInfoList.clear();
    settings.setGameWindowedState(false);
    EXPECT_TRUE(Window::isFullScreen()) << "without an entry there is no size to take";
}

TEST_F(GraphicsSettingsTest, AntiAliasingTakesANumberOrTheTextOfOne) {
    graphicQualitySettingsSystem& settings = openScene();
    // The cases depend on their order, because text that is not a whole number leaves the count
    // alone: " 2 " sets 2, and "x4", "4x" and the empty text then still read 2. Surrounding spaces
    // and a plus sign are accepted, so "+4" gives 4, and "0" ends the run at 0.
    for (const auto& [text, samples] :
         {std::pair{"8", 8}, {" 2 ", 2}, {"x4", 2}, {"4x", 2}, {"", 2}, {"+4", 4}, {"0", 0}}) {
        settings.setAntiAliasingState(std::string(text));
        EXPECT_EQ(Graphics::antiAliasingSamples(), samples) << '"' << text << '"';
    }
    EXPECT_EQ(timesLogged("AntiAliasing Settings configured as 8"), 1);
    settings.canChangeAntiAliasingEnabled = false;
    // This call passes a number instead of text. The last case left the count at 0, so reading 0
    // again shows that the 2 was refused.
    settings.setAntiAliasingState(2);
    EXPECT_EQ(Graphics::antiAliasingSamples(), 0);
}

TEST_F(GraphicsSettingsTest, TheWelcomeWindowKeepsOnlyItsFlags) {
    openInitialPopUpWindow& window = make<openInitialPopUpWindow>();
    // Set by hand to tell the two calls apart: showing the window leaves this flag as it was,
    // while hiding it clears this flag along with the shown one.
    window.checkForPresetsActive = true;
    window.setShowInitialPopWindowEnabledState(true);
    EXPECT_TRUE(window.checkForPresetsActive);
    window.setShowInitialPopWindowEnabledState(false);
    EXPECT_FALSE(window.showInitialPopWindowEnabled);
    EXPECT_FALSE(window.checkForPresetsActive);
}

}  // namespace
}  // namespace Velmora
