/*
 * Checks the static helpers of VLM_Utils one group at a time: vector maths, throw speeds, time
 * scale, lookup of the main player, the save folder, languages, lists, UI selection, component
 * search and scene loading. Many helpers look for a manager in the scene, so those tests first
 * call them with no manager present, then create one and call again. The scene tests share a
 * fixture that registers three scenes, whose order gives them their indices.
 */
#include "framework/Others/VLM_Utils.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "engine/Ui/Selection.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GameManager/gameManager.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

using UtilsTest = EngineTest;

// The angle is taken between lines rather than directions, so it does not exceed 90 here: right
// against left gives 0, and right against (-1, 1, 0), which are 135 degrees apart, gives 180 - 135
// = 45. A zero vector has no direction and yields 0 instead of NaN.
TEST_F(UtilsTest, MeasuresAnglesAndClampsLengths) {
    EXPECT_FLOAT_EQ(VLM_Utils::getAngle(Vec3::right, Vec3::forward), 90);
    EXPECT_NEAR(VLM_Utils::getAngle(Vec3::right, Vec3::left), 0, 1e-3f);
    EXPECT_NEAR(VLM_Utils::getAngle(Vec3::right, Vec3(-1, 1, 0)), 45, 1e-3f);
    EXPECT_EQ(VLM_Utils::getAngle(Vec3::zero, Vec3::up), 0);

    // Columns are vector, greatest length, least length and result. (3, 0, 4) has length 5, so it
    // is scaled by 2/5 to (1.2, 0, 1.6). A length of 0.1 is stretched to 1, a length of 1.5 is
    // already in range, and a zero vector stays zero because it has no direction to stretch along.
    const std::tuple<Vec3, float, float, Vec3> clamps[] = {
        {{3, 0, 4}, 2, 1, {1.2f, 0, 1.6f}},
        {{0.1f, 0, 0}, 2, 1, {1, 0, 0}},
        {{0, 0, 0}, 2, 1, {0, 0, 0}},
        {{0, 1.5f, 0}, 2, 1, {0, 1.5f, 0}},
    };
    for (const auto& [vector, most, least, expected] : clamps)
        EXPECT_TRUE(isNear(VLM_Utils::ClampMagnitude(vector, most, least), expected)) << vector.x;
    EXPECT_EQ(VLM_Utils::Abs(-2.5f), 2.5f);
    EXPECT_EQ(VLM_Utils::distance({1, 2, 3}, {1, 2, 6}), 3);
}

// With a flight of one second the horizontal speed equals the distance, 20. The upward speed must
// be half of gravity: after one second the rise g/2 and the fall g/2 cancel, which brings the
// throw back to the height it started from.
TEST_F(UtilsTest, ThrowsOnAnArcThatTakesOneSecondForTwentyMetres) {
    Transform& aim = SceneObject::create("Aim").transform();
    const float gravity = Physics::gravity().length();
    const Vec3 velocity = VLM_Utils::getParableSpeed(Vec3::zero, {0, 0, 20}, Vec3::forward, aim, true, false, 0);
    EXPECT_TRUE(isNear(velocity, {0, gravity / 2, 20}));

    // Without a hit the throw reaches as far as it is allowed to.
    const Vec3 farthest = VLM_Utils::getParableSpeed({1, 0, 0}, Vec3::zero, Vec3::right, aim, false, true, 20);
    // The reach is counted from the start point at x = 1, so the speed is the full 20 and not 19.
    EXPECT_TRUE(isNear(farthest, {20, gravity / 2, 0}));

    // The value (-1, -1, -1) stands for no throw. It comes back when there is no hit and the
    // farthest reach is not allowed as a fallback, and also when the hit lies exactly on the start
    // point.
    const Vec3 unreachable(-1, -1, -1);
    EXPECT_EQ(VLM_Utils::getParableSpeed(Vec3::zero, Vec3::one, Vec3::forward, aim, false, false, 20), unreachable);
    EXPECT_EQ(VLM_Utils::getParableSpeed(Vec3::one, Vec3::one, Vec3::forward, aim, true, false, 0), unreachable);
}

TEST_F(UtilsTest, CountsTimeAgainstTheScale) {
    // Columns are time scale, physics step, expected delta and expected scale time. Both results
    // are the inverse of the scale, so 0.5 gives 2 and 2 gives 0.5. A stopped clock, scale 0, must
    // give 1, since the inverse does not exist there.
    const std::tuple<float, float, float, float> cases[] = {
        {1, 0.02f, 1, 1}, {0.5f, 0.01f, 2, 2}, {0, 0.02f, 1, 1}, {2, 0.04f, 0.5f, 0.5f}};
    for (const auto& [scale, step, delta, scaleTime] : cases) {
        Time::setScale(scale);
        Time::setPhysicsStep(step);
        runFrames(1);
        EXPECT_FLOAT_EQ(VLM_Utils::getCurrentDeltaTime(), delta) << scale;
        EXPECT_FLOAT_EQ(VLM_Utils::getCurrentScaleTime(), scaleTime) << scale;
    }
}

TEST_F(UtilsTest, FindsTheMainPlayerThroughTheRegistry) {
    EXPECT_FALSE(VLM_Utils::findMainPlayerOnScene());
    playerCharactersManager& registry = make<playerCharactersManager>();
    // A registry with no players in it must also give an empty result, just as a missing registry
    // does.
    EXPECT_FALSE(VLM_Utils::findMainPlayerTransformOnScene());

    SceneObject& hero = SceneObject::create("Hero");
    playerCamera& rig = SceneObject::create("Rig").addComponent<playerCamera>();
    SceneObject& lens = SceneObject::create("Lens", rig.transform());
    // The camera sits on a child of the rig, so the test can tell the rig from the transform of
    // its lens in the last two checks.
    rig.mainCamera = lens.addComponent<Camera>();
    registry.playerList.add({.Name = "Player 1", .playerControllerGameObject = hero, .playerCameraManager = rig});
    registry.playerList.add({.Name = "Player 2", .playerControllerGameObject = SceneObject::create("Sidekick")});

    // Two players are registered; the first one in the list counts as the main player.
    EXPECT_EQ(VLM_Utils::findMainPlayerOnScene(), Ref(hero));
    EXPECT_EQ(VLM_Utils::findMainPlayerTransformOnScene(), Ref(hero.transform()));
    EXPECT_EQ(VLM_Utils::findMainPlayerCameraOnScene(), Ref(rig));
    EXPECT_EQ(VLM_Utils::findMainPlayerCameraTransformOnScene(), Ref(lens.transform()));
}

TEST_F(UtilsTest, KeepsSavesInAFolderOfTheDataFolder) {
    // Without a game manager there is no path. Once one exists, the call returns the path with a
    // trailing slash, and the folder is on disk by then.
    EXPECT_EQ(VLM_Utils::getMainDataPath(), "");
    make<gameManager>();
    const std::string folder = VLM_Utils::getMainDataPath();
    EXPECT_EQ(folder, dataFolder().string() + "/Save/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(UtilsTest, SpeaksEnglishWithoutASelector) {
    EXPECT_EQ(VLM_Utils::getCurrentLanguage(), "English");
    EXPECT_EQ(VLM_Utils::getCurrentLanguageList(), nullptr);
    // With no selector in the scene this call has nowhere to add the language and must simply do
    // no harm.
    VLM_Utils::addLanguage("Spanish");

    gameLanguageSelector& selector = make<gameLanguageSelector>();
    VLM_Utils::addLanguage("Spanish");
    // A repeated name is dropped: after two additions of Spanish, and French added and removed,
    // the list holds one entry.
    VLM_Utils::addLanguage("Spanish");
    VLM_Utils::addLanguage("French");
    VLM_Utils::removeLanguage("French");
    VLM_Utils::setCurrentLanguage("Spanish");
    EXPECT_EQ(selector.languageNameList, List<std::string>{"Spanish"});
    EXPECT_EQ(VLM_Utils::getCurrentLanguage(), "Spanish");
}

TEST_F(UtilsTest, DropsUnsetAndDestroyedObjectsFromAList) {
    SceneObject& a = SceneObject::create("A");
    SceneObject& gone = SceneObject::create("Gone");
    SceneObject& b = SceneObject::create("B");
    // The list holds both kinds of dead entry: one that was never set and one whose object is
    // destroyed below. The survivors must keep their order.
    List<Ref<SceneObject>> list{a, gone, b, nullptr};
    destroyNow(gone);
    VLM_Utils::removeNullGameObjectsFromList(list);
    EXPECT_EQ(list, (List<Ref<SceneObject>>{a, b}));
}

TEST_F(UtilsTest, SelectsAWidgetOnlyForAGamepad) {
    SceneObject& button = SceneObject::create("Button");
    // Columns are ignoreGamepad, usingGamepad, the widget given and the widget expected to be
    // selected. Only the first row, with a gamepad in use, not ignored, and a widget given, ends
    // with a selection.
    const std::tuple<bool, bool, Ref<SceneObject>, Ref<SceneObject>> cases[] = {{false, true, button, button},
                                                                                {true, true, button, nullptr},
                                                                                {false, false, button, nullptr},
                                                                                {false, true, nullptr, nullptr}};
    for (const auto& [ignoreGamepad, usingGamepad, given, selected] : cases) {
        // Something is selected before each case, so an empty selection afterwards shows that the
        // call cleared it.
        Selection::select(SceneObject::create("Earlier"));
        VLM_Utils::setSelectedGameObjectOnUI(ignoreGamepad, usingGamepad, given, true);
        EXPECT_EQ(Selection::selected(), selected) << ignoreGamepad << usingGamepad;
    }
    EXPECT_EQ(timesLogged("enabling Button"), 1);
    // Logged in the three rows that name a widget, even in the two where it does not end up
    // selected; the row without one logs the removal instead.
    EXPECT_EQ(timesLogged("setting new UI element as selected Button"), 3);
    EXPECT_EQ(timesLogged("removing UI element as selected"), 1);
}

TEST_F(UtilsTest, FindsComponentsOnInactiveObjectsToo) {
    SceneObject::create("Empty");
    SceneObject& hidden = SceneObject::create("Hidden");
    gameLanguageSelector& first = SceneObject::create("Inner", hidden.transform()).addComponent<gameLanguageSelector>();
    hidden.setActive(false);
    gameLanguageSelector& second = make<gameLanguageSelector>();
    // The ordinary search skips the component under the inactive parent; the two helpers below
    // must find it, and find it first.
    EXPECT_FALSE(findComponent<gameLanguageSelector>() == Ref(first));
    EXPECT_EQ(VLM_Utils::FindObjectOfTypeAll<gameLanguageSelector>(), Ref(first));
    EXPECT_EQ(VLM_Utils::FindObjectsOfTypeAll<gameLanguageSelector>(),
              (List<Ref<gameLanguageSelector>>{Ref(first), Ref(second)}));
}

// Registers Home, Level and Loading Screen Scene in that order, which makes them indices 0, 1 and
// 2. Its helper asks for scene 1 and reports which scene is active two frames later.
class SceneLoadTest : public EngineTest {
protected:
    SceneLoadTest() {
        for (const char* name : {"Home", "Level", "Loading Screen Scene"})
            Scenes::add({name, [name = std::string(name)] { SceneObject::createDormant(name); }});
    }
    static std::string loadedAfter(int loadScreen, bool useLast, const std::string& loadScreenName) {
        VLM_Utils::loadScene(1, true, loadScreen, VLM_Utils::defaultSceneToLoadAsyncPrefsName, useLast, true,
                             loadScreenName);
        runFrames(2);
        return Scenes::activeName();
    }
};

TEST_F(SceneLoadTest, HopsThroughTheLoadingScreenOnlyWhereItIs) {
    // The last scene is used as the loading screen only when its name matches the one given. The
    // target index 1 is then left in the preferences for the loading screen to pick up.
    EXPECT_EQ(loadedAfter(0, true, "Loading Screen Scene"), "Loading Screen Scene");
    EXPECT_EQ(Preferences::getInt("SceneToLoadAsync", -1), 1);
    // Cleared so that the checks below cannot be met by a value left from this first load.
    Preferences::remove("SceneToLoadAsync");

    EXPECT_EQ(loadedAfter(0, true, "Other Loading Screen"), "Level");
    EXPECT_FALSE(Preferences::has("SceneToLoadAsync"));

    // A loading screen that the build lacks: the target loads all the same.
    EXPECT_EQ(loadedAfter(7, false, "Loading Screen Scene"), "Level");
    EXPECT_FALSE(Preferences::has("SceneToLoadAsync"));

    // With the second argument false the loading screen at index 2 is passed over, and the target
    // loads directly.
    VLM_Utils::loadScene(0, false, 2, "SceneToLoadAsync", false, true, "");
    runFrames(2);
    EXPECT_EQ(Scenes::activeName(), "Home");
    EXPECT_EQ(VLM_Utils::getSceneNameFromIndex(2), "Loading Screen Scene");
    EXPECT_EQ(VLM_Utils::getSceneNameFromIndex(3), "");
}

}  // namespace
}  // namespace Velmora
