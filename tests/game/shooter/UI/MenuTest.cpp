/*
 * Drives the game's menus and run state as a player would, through request events and taps on
 * widgets, and reads the result back from what the screen shows and the engine holds. The run
 * tests start in a bare location scene and compare the whole ordered list of events heard, so an
 * extra or repeated event fails them as surely as a lost one. The main menu tests load the real
 * scene and follow values into the stored preferences and the choice of the next scene.
 */
#include "engine/Scene/Application.h"
#include "engine/Storage/Preferences.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "game/shooter/GameManager.h"
#include "game/shooter/SaveLoad.h"
#include "game/shooter/UI/Menu/LocationChoose.h"
#include "tests/game/shooter/ScreenTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

class RunStateTest : public ScreenTest {
protected:
    RunStateTest() {
        enterScene(
            "Location",
            "{include: [game/scenes/location/menus.parts.yaml], objects: {Game: {SceneContext: , GameManager: }}}");
        // Only events named here reach `heard`, so an event added to a test's expected list must
        // be added here as well.
        for (auto* event : {&Events::GamePaused, &Events::GameResumed, &Events::GameFinished, &Events::GameReplay,
                            &Events::GameLoadHomeScene, &Events::SceneUnload})
            hear(*event);
    }
};

TEST_F(RunStateTest, RepeatedRequestsAreIgnoredAndAFinishedGameCannotBePaused) {
    Events::GameResumeRequested.Call();
    Events::GamePauseRequested.Call();
    Events::GamePauseRequested.Call();
    EXPECT_EQ(Time::scale(), 0);
    Events::GameResumeRequested.Call();
    Events::PlayerDied.Call();
    Events::PlayerDied.Call();
    Events::GamePauseRequested.Call();

    EXPECT_EQ(heard, (Heard{"GamePaused", "GameResumed", "GameFinished"}));
    // Finishing must leave time running: the ignored pause request after the death would otherwise
    // show up as a scale of 0.
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(shown("FinishScreen") && !shown("PauseMenu"));
}

TEST_F(RunStateTest, HomeLeavesAPausedGameForTheFirstSceneBehindTheLoadingScreen) {
    Events::GamePauseRequested.Call();
    runFrames();
    tap("PauseMenu/Home");
    EXPECT_EQ(heard, (Heard{"GamePaused", "GameLoadHomeScene", "SceneUnload"}));
    EXPECT_TRUE(shown("Leaving") && !shown("PauseMenu"));
    EXPECT_TRUE(runUntil([] { return Scenes::activeIndex() == 0; }, 1s));
}

TEST_F(RunStateTest, TheLoadingBarFillsInOneSecondWhateverTheLoadDoes) {
    Events::GameReplay.Call();
    run(0.5s);
    // Half of the one second gives 50 percent, and the margin of 2 stands for 0.02 s, little more
    // than a frame at 60 frames a second.
    EXPECT_NEAR(std::stoi(get<Label>("Percent").text), 50, 2);
    EXPECT_NEAR(get<Widget>("Percent").offset().x, 275, 12);
    run(0.55s);
    EXPECT_EQ(get<Label>("Percent").text, "100%");
}

TEST_F(RunStateTest, TheHardResetDoesNothingWithoutAWorld) {
    Events::GamePauseRequested.Call();
    runFrames();
    tap("PauseMenu/Reset");
    tap("ResetQuestion/Accept");
    run(0.5s);
    EXPECT_TRUE(GameManager::IsGamePaused);
    EXPECT_EQ(Scenes::activeName(), "Location");
}

class MainMenuTest : public ScreenTest {
protected:
    static void enter() {
        Scenes::load("MainMenu");
        run(0.7s);
    }
};

TEST_F(MainMenuTest, SettingsShowWhatIsStoredAndStoreEachChange) {
    // Both values are stored before the scene loads, so that the page finds them when it opens.
    // `TouchS` is not stored here, so the 30 below is what the slider shows without a stored
    // value.
    Preferences::setInt("AutoShot", 2);
    Preferences::setFloat("TouchAS", 9);
    enter();
    tap("MainPage/Settings");
    EXPECT_FALSE(shown("MainPage") || shown("AutoShoot/Tick"));
    EXPECT_EQ(get<Slider>("Looking").value(), 30);
    EXPECT_EQ(get<Slider>("Aiming").value(), 9);

    hear(Events::MenuClickSound);
    tap("AutoShoot");
    tap("Looking");
    EXPECT_EQ(Preferences::getInt("AutoShot"), 1);
    EXPECT_NEAR(Preferences::getFloat("TouchS"), 42.5f, 0.5f);
    // Listening began after the tap on Settings, so that tap is not counted, and the two taps
    // since make one click sound between them.
    EXPECT_EQ(heard.count(), 1);

    tap("SettingsPage/Back");
    run(0.7s);
    tap("Exit");
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(MainMenuTest, ThePagesWrapAroundAndLeadToTheChosenLocation) {
    enter();
    tap("MainPage/Play");
    tap("WeaponPage/Previous");
    const Transform& weapons = object("WeaponPage/Frame").transform();
    for (const Ref<Transform> weapon : weapons.children()) {
        // One step back from the first weapon wraps round to the last child, which alone may be
        // active and carry the weapon tag.
        const bool isLast = weapon->siblingIndex() == weapons.childCount() - 1;
        EXPECT_EQ(weapon->object().active(), isLast);
        EXPECT_EQ(weapon->object().tag() == SaveLoad::WeaponTag(), isLast);
    }

    tap("WeaponPage/Play");
    tap("LocationPage/Previous");
    EXPECT_EQ(get<Label>("LocationPage/Name").text, "Rusty Harbour");
    tap("LocationPage/Next");
    EXPECT_EQ(get<Label>("LocationPage/Name").text, "Old Town");

    // Previous and Next have led back to the first location, so redirecting entry 0 decides which
    // scene Play loads.
    get<UI::Menu::LocationChoose>("LocationPage").locations[0].sceneIndex = Scenes::indexOf("MetaScene");
    tap("LocationPage/Play");
    EXPECT_TRUE(shown("LoadingPage"));
    EXPECT_TRUE(runUntil([] { return Scenes::activeName() == "MetaScene"; }, 1s));
}

}  // namespace
