/*
 * Takes the loading screen from a home scene through its own scene into a level, and checks what
 * the player sees on the way and what lets the level start. The helpers write a loading scene as
 * text with the fields under test, register it last in the build and open it, either by the
 * hand-off or directly by index. The tests then step frames, feed input and read the label, slider
 * and picture by object name. Two values are kept apart throughout: currentProgressPercentage
 * follows the load, while sceneLoaded turns true only once the slower displayed value has reached
 * 100.
 */
#include "framework/Menu/VLMLoadingScreenSystem.h"

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Options.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputFeed.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Slider.h"
#include "framework/Others/VLM_Utils.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A build of a home scene, a level and the loading screen, which is last, as the hand-off expects by default.
class LoadingScreenTest : public EngineTest {
protected:
    // The order of the addScene calls sets the build indexes: Home is 0 and Level is 1, the
    // numbers that the hand-off and currentSceneIndexToLoad use below. The marker objects let a
    // test tell that a scene's content is there.
    LoadingScreenTest() {
        ContentFiles::provide("home.yaml", "objects:\n  Home Marker: {}\n");
        ContentFiles::provide("level.yaml", "objects:\n  Level Marker: {}\n");
        addScene("Home", "home.yaml");
        addScene("Level", "level.yaml");
    }

    /// The loading screen with these settings, reached from the home scene by the hand-off to the level.
    VLMLoadingScreenSystem& handOffToLevel(const std::string& fields = "") {
        provideLoadingScene(fields);
        Scenes::load("Home");
        runFrames(2);
        VLM_Utils::loadScene(1, true, 1, "SceneToLoadAsync", true, true, "Loading Screen Scene");
        // This is an EXPECT because the fatal ASSERT macros only compile in functions that return
        // void, and this one returns the loader.
        EXPECT_TRUE(runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        // One more frame lets the loader act on the hand-off before a test reads it, so a fast
        // display can already be full on return. Tests use the returned reference only while the
        // loading scene is still active.
        runFrames();
        return screen();
    }

    /// Each a new scene, last in the build, since a file once read is kept.
    void provideLoadingScene(const std::string& fields) {
        const std::string path = fmt::format("loading{}.yaml", ++loadingScenesMade);
        // In a format string doubled braces come out as single ones, and the lone pair takes the
        // extra fields. They land at six spaces of indentation, so a test that passes several
        // fields must join them with a newline and six spaces.
        ContentFiles::provide(path, fmt::format(R"(
objects:
  Log: {{Recorder: }}
  Loader:
    VLMLoadingScreenSystem:
      fill: Screen/Dial
      mainSlider: Screen/Bar
      mainLoadingText: Screen/Status
      percentegeText: Screen/Percent
      {}
  Screen:
    Canvas:
    children:
      Dial: {{Picture: {{round: true, fill: 0}}}}
      Bar: {{Slider: {{maxValue: 100}}}}
      Status: {{Label: }}
      Percent: {{Label: }}
)",
                                                fields));
        addScene("Loading Screen Scene", path);
    }
    // Goes by index because a test may register the same scene name several times, and the newest
    // one is last.
    static void openLoadingScreen() { Scenes::load(Scenes::count() - 1); }

    static VLMLoadingScreenSystem& screen() { return *findObject("Loader")->getComponent<VLMLoadingScreenSystem>(); }
    static std::string text(std::string_view name) {
        return findObject(fmt::format("Screen/{}", name))->getComponent<Label>()->text;
    }
    // Needs both conditions: the name alone would not show that the level's objects exist.
    static bool inLevel() { return Scenes::activeName() == "Level" && findObject("Level Marker"); }

    int loadingScenesMade = 0;
};

TEST_F(LoadingScreenTest, WithoutFakeProgressTheDisplayFillsOnceTheLoadIsReadyAndAKeyStartsTheLevel) {
    VLMLoadingScreenSystem& loader = handOffToLevel();
    EXPECT_FALSE(Preferences::has("SceneToLoadAsync")) << "the hand-off is read once";
    EXPECT_EQ(loader.currentSceneIndexToLoad, 1);
    EXPECT_EQ(timesLogged("Scene Index To Load Async 1"), 1);
    EXPECT_TRUE(Input::isCursorVisible());
    EXPECT_EQ(Input::cursorMode(), CursorMode::Free);
    EXPECT_EQ(text("Status"), "Loading... ");

    // The shown value climbs 0.2 a frame: 37.8 after 189 frames of the climb, truncated for the text.
    ASSERT_TRUE(runUntil([&] { return loader.currentProgressPercentage == 100; }, 1s))
        << "a ready load counts as whole, where it stopped at 90 before";
    const Slider& bar = *findObject("Screen/Bar")->getComponent<Slider>();
    // The steps go from 37.6 straight to 37.8, so this stops on frame 189, about 3.2 seconds in at
    // 60 frames a second. A rounded text would read 38 here.
    ASSERT_TRUE(runUntil([&] { return bar.value() > 37.7f; }, 4s));
    EXPECT_EQ(text("Percent"), "37 %");
    EXPECT_NEAR(bar.value(), 37.8f, 0.01f);
    // The picture's fill runs from 0 to 1 and the slider from 0 to 100, so the same progress is
    // 0.378 here and 37.8 there.
    EXPECT_NEAR(findObject("Screen/Dial")->getComponent<Picture>()->fill, 0.378f, 0.0001f);
    EXPECT_FALSE(loader.sceneLoaded);

    // The remaining 62.2 points take 311 frames, about 5.2 seconds, so the limit of 6 leaves
    // little slack.
    ASSERT_TRUE(runUntil([&] { return loader.sceneLoaded; }, 6s));
    EXPECT_EQ(text("Percent"), "100 %");
    EXPECT_FLOAT_EQ(findObject("Screen/Bar")->getComponent<Slider>()->value(), 100);
    EXPECT_FLOAT_EQ(findObject("Screen/Dial")->getComponent<Picture>()->fill, 1);
    // The prompt appears a frame after sceneLoaded turns true, so the text is read only after this
    // step.
    runFrames();
    EXPECT_EQ(text("Status"), "Click anywhere to start.");

    run(1s);
    EXPECT_EQ(Scenes::activeName(), "Loading Screen Scene") << "the level waits for the player";
    InputFeed::tap(Key::Space);
    EXPECT_TRUE(runUntil(inLevel, 0.2s));
}

TEST_F(LoadingScreenTest, FakeProgressCompletesTheBarButTheDisplayClimbsAtItsOwnPace) {
    VLMLoadingScreenSystem& loader = handOffToLevel("fakeLoadSpeed: 1");
    // Ready at 0.9, the fake progress adds 0.02 a frame: whole within a few frames of the load being ready.
    EXPECT_TRUE(runUntil([&] { return loader.currentProgressPercentage == 100; }, 10 / 60.0 * 1s));
    int frames = 0;
    // The cap ends the loop if the display stalls; 600 frames would then fail the check on the
    // count below.
    while (!loader.sceneLoaded && frames < 600) {
        EXPECT_NE(text("Status"), "Click anywhere to start.");
        runFrames();
        ++frames;
    }
    // The tolerance covers the frames spent waiting for the load, in which the display may already
    // be climbing.
    EXPECT_NEAR(frames, 500, 8) << "100 points at 0.2 a frame";
    runFrames();
    EXPECT_EQ(text("Status"), "Click anywhere to start.");
}

TEST_F(LoadingScreenTest, FakeProgressFromTheStartCanFinishTheDisplayBeforeTheLoad) {
    // 0.5 a frame of fake progress, and 100 points a frame of display: done in the first frames of the load.
    VLMLoadingScreenSystem& loader = handOffToLevel(
        "useFakeLoadProgress: true\n      fakeLoadSpeed: 25\n      loadScreenProgressLerpSpeed: 5000\n"
        "      activateChangeOfSceneOnAnyKeyPressDownEnabled: false");
    // Checked without waiting: the helper's own frames must have been enough.
    EXPECT_TRUE(loader.sceneLoaded);
    EXPECT_TRUE(runUntil(inLevel, 0.2s)) << "the activation waits for the engine, then goes on by itself";
}

TEST_F(LoadingScreenTest, TheDisplayFillsWhileTimeStands) {
    // Home from a paused game: the pause manager leaves the time scale at 0 for the next scene to reset.
    Time::setScale(0);
    VLMLoadingScreenSystem& loader = handOffToLevel("fakeLoadSpeed: 1");
    // The climb needs 500 frames, about 8.3 seconds, whatever the time scale is.
    EXPECT_TRUE(runUntil([&] { return loader.sceneLoaded; }, 10s));
    EXPECT_EQ(text("Percent"), "100 %");
}

TEST_F(LoadingScreenTest, WhatStartsTheLevelOnceItIsLoaded) {
    struct Case {
        const char* fields;
        std::function<void()> act;
        bool starts;
    };
    // The frame between the two inputs makes the button count as held by the time the key arrives.
    const auto keyWithMouseHeld = [] {
        InputFeed::press(Key::MouseLeft);
        runFrames();
        InputFeed::tap(Key::Return);
    };
    // The rows with an empty act separate waiting for input from starting unaided; the others pair
    // each ignore switch with an input it must refuse and one it must still accept.
    const Case cases[] = {
        {"", [] { InputFeed::tap(Key::Return); }, true},
        {"", [] { InputFeed::tap(Key::MouseRight); }, true},
        {"", [] {}, false},
        {"ignoreMousePressed: true", keyWithMouseHeld, false},
        {"ignoreMousePressed: true", [] { InputFeed::tap(Key::Return); }, true},
        {"ignoreKeyPressedActive: true", [] { InputFeed::tap(Key::Return); }, false},
        {"ignoreKeyPressedActive: true", [] { screen().setKeyPressedState(true); }, true},
        {"activateChangeOfSceneOnAnyKeyPressDownEnabled: false", [] {}, true},
    };
    // Each round goes back through Home with a new loading scene, so a level entered in the round
    // before cannot satisfy inLevel.
    for (const Case& each : cases) {
        const std::string fields = std::string("loadScreenProgressLerpSpeed: 5000\n      ") + each.fields;
        VLMLoadingScreenSystem& loader = handOffToLevel(fields);
        SCOPED_TRACE(each.fields);
        ASSERT_TRUE(runUntil([&] { return loader.sceneLoaded; }, 1s));
        each.act();
        runFrames(4);
        EXPECT_EQ(inLevel(), each.starts) << each.fields;
        // The row that holds the mouse button would otherwise pass the held button on to the next
        // round.
        InputFeed::releaseAll();
        runFrames();
    }
}

TEST_F(LoadingScreenTest, OnATouchScreenATapStartsTheLevelAndAFingerOnTheScreenCountsAsAHeldMouseButton) {
    options().touch = true;
    VLMLoadingScreenSystem& held = handOffToLevel("loadScreenProgressLerpSpeed: 5000\n      ignoreMousePressed: true");
    ASSERT_TRUE(runUntil([&] { return held.sceneLoaded; }, 1s));
    // The finger rests in the middle of a 1280 by 720 screen.
    InputFeed::touchDown(1, {640, 360});
    runFrames(2);
    InputFeed::tap(Key::Return);
    runFrames(4);
    EXPECT_FALSE(inLevel()) << "a key while a finger is on the screen, as while a mouse button is held";
    InputFeed::touchUp(1);
    runFrames();

    VLMLoadingScreenSystem& loader = handOffToLevel("loadScreenProgressLerpSpeed: 5000");
    ASSERT_TRUE(runUntil([&] { return loader.sceneLoaded; }, 1s));
    InputFeed::touchDown(1, {640, 360});
    runFrames(4);
    EXPECT_TRUE(inLevel()) << "the finger is the left mouse button there";
    InputFeed::touchUp(1);
}

TEST_F(LoadingScreenTest, TheEventOnLoadCompleteFiresOnce) {
    VLMLoadingScreenSystem& loader = handOffToLevel(
        "loadScreenProgressLerpSpeed: 5000\n      useEventOnLoadComplete: true\n"
        "      eventOnLoadComplete: {Log.note: loaded}");
    ASSERT_TRUE(runUntil([&] { return loader.sceneLoaded; }, 1s));
    // Keeps stepping after completion, as an event fired on every frame would only show up as
    // repeated notes.
    run(0.5s);
    EXPECT_EQ(findComponent<Recorder>()->heard, List<std::string>{"loaded"});
}

TEST_F(LoadingScreenTest, WithoutAHandOffItStaysIdleUnlessItLoadsOnStart) {
    provideLoadingScene("");
    openLoadingScreen();
    run(0.5s);
    EXPECT_FALSE(screen().sceneLoaded);
    EXPECT_EQ(timesLogged("Scene Index To Load Async"), 0);
    EXPECT_EQ(Scenes::activeName(), "Loading Screen Scene");

    // Loading on start ignores the hand-off and leaves it where it is.
    provideLoadingScene(
        "activateLoadOnStart: true\n      currentSceneIndexToLoad: 0\n      loadScreenProgressLerpSpeed: 5000\n"
        "      activateChangeOfSceneOnAnyKeyPressDownEnabled: false");
    // The stored index points to Level while the field says 0, so arriving in Home shows which of
    // the two was used.
    Preferences::setInt("SceneToLoadAsync", 1);
    openLoadingScreen();
    EXPECT_TRUE(runUntil([] { return Scenes::activeName() == "Home"; }, 1s));
    // The default of -1 would come back if the key had been removed.
    EXPECT_EQ(Preferences::getInt("SceneToLoadAsync", -1), 1);
}

TEST_F(LoadingScreenTest, AnIndexOutsideTheBuildLoadsNothing) {
    Preferences::setInt("SceneToLoadAsync", -1);
    provideLoadingScene("");
    openLoadingScreen();
    run(0.3s);
    EXPECT_EQ(timesLogged("Scene Index To Load Async"), 0) << "below 0";

    // The build holds three scenes here, with indexes 0 to 2. The expected error is announced
    // before the call that raises it.
    expectError("There is no scene with the index 9");
    screen().currentSceneIndexToLoad = 9;
    screen().activateSceneLoad();
    run(0.3s);
    EXPECT_FALSE(screen().sceneLoaded);
    EXPECT_EQ(Scenes::activeName(), "Loading Screen Scene");
}

}  // namespace
}  // namespace Velmora
