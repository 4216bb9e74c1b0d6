/*
 * Drives the home menu, its list of scenes and the loading screen through the input and the
 * buttons a player would use. A scene text built by one function is either spawned directly or
 * registered as a scene of a small program, and the checks read which screens are active, what the
 * labels say and which scene is loaded. A recorder object in the scene notes the open and close
 * events, and reading its notes clears them, so a test must empty it before the step it wants to
 * watch. Frames have to run between an input and its checks.
 */
#include "framework/Menu/homeMenu.h"

#include "engine/Audio/Audio.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Input/InputFeed.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Selection.h"
#include "engine/Ui/Slider.h"
#include "framework/Menu/VLMLoadingScreenSystem.h"
#include "framework/Menu/sceneLoadSystem.h"
#include "framework/Menu/sceneSlot.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// The home scene: the main menu with a button to the list of scenes, the list (hidden until it is opened) with its
/// entry template, whose button hands itself to the list, and an options screen.
std::string homeScene(const std::string& sceneList, const std::string& listFields = "") {
    // The text goes through fmt::format, so braces meant for the YAML are doubled; the two single
    // pairs take the scene list and the extra fields. The extra fields land among those of
    // sceneLoadSystem and must therefore be written as "name: value". In the template, ".:Button"
    // means the button of the object itself, so each copied entry passes its own button to
    // loadScene.
    return fmt::format(R"(
objects:
  Log: {{Recorder: }}
  Home:
    homeMenu:
      submenuInfoList:
        - {{Name: Main Menu, menuGameObject: Menus/MainMenu, menuOpened: true,
           eventOnOpen: {{Log.note: main shown}}, eventOnClose: {{Log.note: main hidden}}}}
        - {{Name: Scenes, menuGameObject: Menus/SceneList, isSubMenu: true, useEventOnClose: true,
           eventOnClose: {{Log.note: scenes hidden}}}}
        - {{Name: Options, menuGameObject: Menus/Options, isSubMenu: true,
           eventOnClose: {{Log.note: options hidden}}}}
      useInitialUIElementSelected: true
      initialUIElementSelected: Menus/MainMenu/Play
    sceneLoadSystem:
      sceneInfoList: {}
      sceneSlotPrefab: Menus/SceneList/View/Slots/Slot Template
      sceneSlotsParent: Menus/SceneList/View/Slots
      sceneLoadMenu: Menus/SceneList
      mainScrollRect: Menus/SceneList/View
      mainScrollbar: Menus/SceneList/Scrollbar
      mainMenuContent: Menus/MainMenu
      {}
  Menus:
    Canvas:
    children:
      MainMenu:
        children:
          Play: {{Widget: {{size: 100}}, Picture: , Button: {{onClick: {{Home.openPauseMenuByName: Scenes}}}}}}
      Options: {{active: false, Widget: }}
      SceneList:
        active: false
        children:
          View:
            Widget: {{size: [400, 120]}}
            ScrollView:
            children:
              Slots:
                Widget: {{anchor: FillTop}}
                ColumnLayout: {{fitHeight: true, stretch: true, spacing: 8}}
                children:
                  Slot Template:
                    Widget: {{size: [0, 90]}}
                    Picture:
                    Button: {{onClick: {{Home:sceneLoadSystem.loadScene: .:Button}}}}
                    sceneSlot:
                      sceneSlotInfo: {{sceneNameText: Title, sceneDescriptionText: Description, sceneImage: Image,
                                      sceneButton: .:Button}}
                    children:
                      Title: {{Label: }}
                      Description: {{Label: }}
                      Image: {{RawPicture: }}
          Scrollbar: {{Slider: {{value: 1}}}}
)",
                       sceneList, listFields);
}

class HomeMenuTest : public EngineTest {
protected:
    /// The home scene alone, built where a test can reach it.
    homeMenu& openHome(const std::string& sceneList, const std::string& listFields = "") {
        // Spawning alone is not enough: the entries are made at the start, and the list is
        // scrolled and hidden again within the frames run here.
        spawnFromText(homeScene(sceneList, listFields));
        runFrames(2);
        return home();
    }
    // Looks the object up on each call, so it also works after another scene was loaded; it needs
    // a scene with a "Home" object.
    static homeMenu& home() { return *findObject("Home")->getComponent<homeMenu>(); }
    static sceneLoadSystem& list() { return *findObject("Home")->getComponent<sceneLoadSystem>(); }
    static bool shown(std::string_view path) { return findObject(path, Inactive::Include)->active(); }
    // Hands over the notes and leaves an empty list behind, so each call answers what happened
    // since the last one.
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }
    // Reads a label of an entry by the entry's name, also while the list is hidden.
    static std::string slotText(std::string_view slot, std::string_view part) {
        return findObject(fmt::format("{}/{}", slot, part), Inactive::Include)->getComponent<Label>()->text;
    }
};

// The middle scene is kept off the list, which leaves a gap in the numbers of the entries. The
// first has a font size of its own.
const char* const threeScenes =
    "[{Name: Yard, sceneDescription: A yard, sceneNumber: 1, fontSize: 14},"
    " {Name: Hidden, sceneNumber: 2, addSceneToList: false}, {Name: Range, sceneDescription: A range, sceneNumber: 3}]";

// An entry takes its number from its row in the table, not from its place among the visible
// entries: Range is the second entry shown but is "3 - Range", and there is no "Scene Slot 2".
TEST_F(HomeMenuTest, TheListHasAnEntryForEachListedSceneNumberedByItsPlace) {
    // Spawned without openHome, because that would run the frames that build the list before the
    // picture below is set.
    spawnFromText(homeScene(threeScenes));
    sceneLoadSystem& scenes = list();
    scenes.sceneInfoList[0].sceneImage = Texture::white();  // before the list is made at the start
    runFrames(2);
    EXPECT_FALSE(findObject("Slot Template", Inactive::Include)->active());
    EXPECT_TRUE(findObject("Scene Slot 1", Inactive::Include));
    EXPECT_FALSE(findObject("Scene Slot 2", Inactive::Include));
    EXPECT_EQ(slotText("Scene Slot 1", "Title"), "1 - Yard");
    EXPECT_EQ(slotText("Scene Slot 3", "Title"), "3 - Range");
    EXPECT_EQ(slotText("Scene Slot 3", "Description"), "A range");
    const Label& description = *findObject("Scene Slot 1/Description", Inactive::Include)->getComponent<Label>();
    EXPECT_EQ(description.text, "A yard");
    EXPECT_EQ(description.fontSize, 14);
    EXPECT_EQ(findObject("Scene Slot 1/Image", Inactive::Include)->getComponent<RawPicture>()->texture,
              scenes.sceneInfoList[0].sceneImage);
    EXPECT_TRUE(scenes.sceneInfoList[0].sceneImage);
    // The list writes the button it made back into the table row, which is how a clicked button
    // can be matched to its scene. The unlisted row keeps an empty one.
    EXPECT_EQ(scenes.sceneInfoList[0].sceneButton,
              findObject("Scene Slot 1", Inactive::Include)->getComponent<Button>());
    EXPECT_FALSE(scenes.sceneInfoList[1].sceneButton);
    EXPECT_EQ(findObject("Scene Slot 3", Inactive::Include)->transform().localScale(), Vec3::one);

    // Opened scrolled to its lower end, with its scrollbar at 0, and hidden again.
    EXPECT_FALSE(shown("Menus/SceneList"));
    EXPECT_EQ(findObject("Scrollbar", Inactive::Include)->getComponent<Slider>()->value(), 0);
    EXPECT_EQ(findObject("View", Inactive::Include)->getComponent<ScrollView>()->position().y, 0) << "not at the top";
}

// The extra field turns the number off in the title; the entry's object is still named by its
// number.
TEST_F(HomeMenuTest, TitlesLeaveOutTheNumberWhenAsked) {
    openHome(threeScenes, "addSceneNumberToName: false");
    EXPECT_EQ(slotText("Scene Slot 1", "Title"), "Yard");
}

// The template is hidden even when nothing is copied from it; otherwise it would show as an empty
// entry.
TEST_F(HomeMenuTest, AnEmptyListMakesNoEntries) {
    openHome("[]");
    EXPECT_FALSE(findObject("Scene Slot 1", Inactive::Include));
    EXPECT_FALSE(findObject("Slot Template", Inactive::Include)->active());
}

// A digit stands for the number in the entry's title, so a row that is not listed leaves its digit
// without effect. Of the three rows, the third alone carries the number of the Range scene, so
// arriving there shows which row was chosen.
TEST_F(HomeMenuTest, WhileTheListIsShownTheDigitKeysChooseTheEntriesOfTheirNumbers) {
    ContentFiles::provide("range.yaml", "objects:\n  Range Marker: {}\n");
    addScene("Range", "range.yaml");
    // The scene was added last, so its number is the count less one.
    const int range = Scenes::count() - 1;
    // The second is not listed, and the third is the second entry of the list: 3 chooses it, 2 nothing.
    homeMenu& menu =
        openHome(fmt::format("[{{Name: Yard, sceneNumber: 99}}, {{Name: Hidden, sceneNumber: 99, "
                             "addSceneToList: false}}, {{Name: Range, sceneNumber: {}}}]",
                             range));
    const std::string home = Scenes::activeName();
    // The same key that loads the scene further down, pressed while the list is closed: nothing
    // may change.
    InputFeed::tap(Key::Digit3);
    runFrames(2);
    EXPECT_TRUE(shown("Menus/MainMenu")) << "the list is not shown";
    EXPECT_EQ(Scenes::activeName(), home);

    menu.openPauseMenuByName("Scenes");
    InputFeed::tap(Key::Digit2);
    runFrames(2);
    EXPECT_TRUE(shown("Menus/SceneList"));
    EXPECT_EQ(Scenes::activeName(), home);

    InputFeed::tap(Key::Digit3);
    // Loading is not finished when the key is handled, so the test waits for the scene's name, for
    // 0.2 s at most.
    EXPECT_TRUE(runUntil([] { return Scenes::activeName() == "Range"; }, 0.2s));
}

// Follows three rows through the operations that rewrite the table in bulk.
TEST_F(HomeMenuTest, TheRenumberingOperationsEditTheTableFromAnIndexOn) {
    openHome("[{Name: A, sceneNumber: 7}, {Name: B, sceneNumber: 7}, {Name: C, sceneNumber: 7}]",
             "startingSceneIndex: 4");
    sceneLoadSystem& scenes = list();
    // Collects the numbers anew on each call, since the operations change the table in place.
    const auto numbers = [&] {
        List<int> all;
        for (const auto& info : scenes.sceneInfoList) all.add(info.sceneNumber);
        return all;
    };
    scenes.setSceneNumberInOrder();
    EXPECT_EQ(numbers(), (List<int>{4, 5, 6}));
    // Counting begins again at the starting index of 4, at row 1: row 0 keeps its 4, and rows 1
    // and 2 become 4 and 5.
    scenes.setSceneNumberInOrderByIndex(1);
    EXPECT_EQ(numbers(), (List<int>{4, 4, 5}));
    scenes.setSceneNumberInOrderByIndex(5);
    EXPECT_EQ(numbers(), (List<int>{4, 4, 5})) << "past the end";

    // Switches off row 1 and all rows after it; enabling from row 2 then leaves row 1 as the one
    // still off.
    scenes.disableAddSceneToListByIndex(1);
    EXPECT_TRUE(scenes.sceneInfoList[0].addSceneToList);
    EXPECT_FALSE(scenes.sceneInfoList[1].addSceneToList);
    EXPECT_FALSE(scenes.sceneInfoList[2].addSceneToList);
    scenes.enableAddSceneToListByIndex(2);
    EXPECT_FALSE(scenes.sceneInfoList[1].addSceneToList);
    EXPECT_TRUE(scenes.sceneInfoList[2].addSceneToList);
}

// The recorder shows which events each way of closing fires. Scenes has useEventOnClose and
// Options has not, so leaving Scenes is noted and leaving Options is not.
TEST_F(HomeMenuTest, EscapeAlwaysOpensTheMainMenuAndClosesEveryOtherScreen) {
    homeMenu& menu = openHome("[]");
    // Throws away what was noted while the scene started.
    heard();
    menu.openPauseMenuByName("Options");
    EXPECT_TRUE(shown("Menus/Options"));
    EXPECT_FALSE(shown("Menus/MainMenu"));
    EXPECT_TRUE(menu.subMenuActive);
    EXPECT_EQ(heard(), List<std::string>{}) << "closed for another, a screen fires its list only with useEventOnClose";

    InputFeed::tap(Key::Escape);
    runFrames(2);
    EXPECT_TRUE(shown("Menus/MainMenu"));
    EXPECT_FALSE(shown("Menus/Options"));
    EXPECT_FALSE(menu.subMenuActive);
    EXPECT_EQ(heard(), List<std::string>{"main shown"});

    // The order matters in the notes that follow: the old screen's close event comes before the
    // open event of the main menu.
    menu.openPauseMenuByName("Scenes");
    InputFeed::tap(Key::Escape);
    runFrames(2);
    EXPECT_FALSE(shown("Menus/SceneList"));
    EXPECT_EQ(heard(), (List<std::string>{"scenes hidden", "main shown"}));

    InputFeed::tap(Key::Escape);
    runFrames(2);
    EXPECT_TRUE(shown("Menus/MainMenu")) << "opening again, not a toggle";

    // An unknown name leaves the current screen open instead of closing it in search of another.
    menu.openPauseMenuByName("No Such Screen");
    EXPECT_TRUE(shown("Menus/MainMenu"));
    heard();
    // Closed by its own name, a screen fires its close event even without useEventOnClose, which
    // the main menu does not set.
    menu.closePauseMenuByName("Main Menu");
    EXPECT_FALSE(shown("Menus/MainMenu"));
    EXPECT_EQ(heard(), List<std::string>{"main hidden"});
}

// Closing all screens and leaving the submenu state are separate steps: disableMenuList hides the
// screens and clears their menuOpened, while subMenuActive stays set until exitSubMenu.
TEST_F(HomeMenuTest, ClosingTheWholeListLeavesTheSubMenuStateAlone) {
    homeMenu& menu = openHome("[]");
    menu.openPauseMenuByName("Options");
    menu.disableMenuList();
    EXPECT_FALSE(shown("Menus/Options"));
    EXPECT_FALSE(shown("Menus/MainMenu"));
    EXPECT_TRUE(menu.subMenuActive);
    EXPECT_FALSE(menu.submenuInfoList[2].menuOpened);
    menu.exitSubMenu();
    EXPECT_FALSE(menu.subMenuActive);
    menu.enterSubMenu();
    EXPECT_TRUE(menu.subMenuActive);
}

// Time scale and audio pause are global and can be left over from a paused level, so the test sets
// them that way before the scene starts.
TEST_F(HomeMenuTest, TheHomeSceneStartsUnpausedAtTimeScaleOneWithItsFirstElementSelected) {
    Time::setScale(0);
    Time::setPhysicsStep(0.01f);
    Audio::setPaused(true);
    openHome("[]");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.01f) << "the step is the levels' business";
    EXPECT_FALSE(Audio::isPaused());
    EXPECT_EQ(Selection::selected(), findObject("Menus/MainMenu/Play"));
}

// Goes through confirmExit and checks the request to quit, which the test itself survives.
TEST_F(HomeMenuTest, QuittingFromTheMenuQuitsTheApplication) {
    homeMenu& menu = openHome("[]");
    menu.confirmExit();
    EXPECT_TRUE(Application::isQuitting());
}

/// A build of the home scene, a level and the loading screen, loaded as the program loads them.
class FrontEndTest : public HomeMenuTest {
protected:
    // The order of the addScene calls fixes the scene numbers: Home is 0, Level 1 and the loading
    // screen 2. The list's rows refer to them, so "Back Home" has sceneNumber 0 although it is the
    // second entry. With useLoadScreen on, a choice goes through the loading screen first.
    FrontEndTest() {
        ContentFiles::provide("home.yaml", homeScene(R"([{Name: Level, sceneDescription: The level, sceneNumber: 1},
                       {Name: Back Home, sceneNumber: 0}])",
                                                     "useLoadScreen: true"));
        ContentFiles::provide("level.yaml", R"(
objects:
  Pause: {menuPause: {blackBottomImage: Screen/Fade}}
  Screen:
    Canvas:
    children:
      Fade: {Picture: {color: black}}
)");
        ContentFiles::provide("loading.yaml", R"(
objects:
  Loader: {VLMLoadingScreenSystem: {percentegeText: Screen/Percent, mainLoadingText: Screen/Status}}
  Screen:
    Canvas:
    children:
      Percent: {Label: }
      Status: {Label: }
)");
        addScene("Home", "home.yaml");
        addScene("Level", "level.yaml");
        addScene("Loading Screen Scene", "loading.yaml");
    }
    // Finds the label in the current scene, so it can be used while the loading screen is up and
    // not after the level has taken over.
    static std::string loadingText(std::string_view name) {
        return findObject(fmt::format("Screen/{}", name))->getComponent<Label>()->text;
    }
};

// Plays the whole way from the home scene to a level. The ASSERT checks stop the test where going
// on would look for objects of a scene that was not reached.
TEST_F(FrontEndTest, TheHomeSceneListsItsScenesTheLoadingScreenFillsAndAKeyStartsTheLevelWhichFadesIn) {
    Scenes::load(0);
    runFrames(2);
    InputFeed::tap(Key::Escape);
    runFrames(2);
    // Clicks the Play button, whose own onClick opens the list by name, so the wiring in the scene
    // text is tested too.
    findObject("Menus/MainMenu/Play")->getComponent<Button>()->click();
    runFrames();
    ASSERT_TRUE(shown("Menus/SceneList"));
    EXPECT_EQ(slotText("Scene Slot 1", "Title"), "1 - Level");
    EXPECT_EQ(slotText("Scene Slot 2", "Title"), "2 - Back Home");

    findObject("Scene Slot 1")->getComponent<Button>()->click();
    EXPECT_FALSE(shown("Menus/MainMenu")) << "hidden before the scene changes";
    ASSERT_TRUE(runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }, 0.2s));
    runFrames();
    // The stored choice of scene is gone after the loading screen's first frame, so it cannot
    // linger for a later load.
    EXPECT_FALSE(Preferences::has("SceneToLoadAsync"));

    ASSERT_TRUE(runUntil([] { return loadingText("Percent") == "100 %"; }, 10s));
    runFrames(2);
    EXPECT_EQ(loadingText("Status"), "Click anywhere to start.");
    // Loading to 100 % does not start the level by itself; the click does.
    InputFeed::tap(Key::MouseLeft);
    ASSERT_TRUE(runUntil([] { return Scenes::activeName() == "Level"; }, 0.2s));
    runFrames();

    const Picture& fade = *findObject("Screen/Fade")->getComponent<Picture>();
    EXPECT_TRUE(fade.enabled());
    // The fade runs from opaque to clear over 2 s, so about half is left after 1 s; the tolerance
    // covers the length of a frame. The picture is still enabled at 1.95 s and disabled at 2.05 s.
    run(1s);
    EXPECT_NEAR(fade.alpha(), 0.5f, 0.03f);
    run(0.95s);
    EXPECT_TRUE(fade.enabled());
    run(0.1s);
    EXPECT_FALSE(fade.enabled()) << "faded in over 2 s";
}

}  // namespace
}  // namespace Velmora
