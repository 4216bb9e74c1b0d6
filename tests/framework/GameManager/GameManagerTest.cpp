/*
 * Checks how a level takes up the save station that another scene left in the preferences: it
 * places the player, the camera and a vehicle, then deletes the hand-off. arriveFrom writes a
 * station through a gameManager made in the current scene and runs two frames, by which time
 * Harbour is active and its own manager has used up the keys. The remaining tests mostly work on a
 * bare gameManager and cover the clean-up of the store, save slots, file and folder names, the
 * frame rate cap and play time. The preferences tie the two scenes together, so what a test puts
 * there before arriving matters.
 */
#include "framework/GameManager/gameManager.h"

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scenes.h"
#include "engine/Services/Device.h"
#include "engine/Storage/Preferences.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SyncedFolders.h"

namespace Velmora {
namespace {

using namespace engine;

/// A framework level with one player and its camera rig, a floor at y = 0 from x = -5 to 5, an arrival point of id 2,
/// a car among the templates, and the game manager, which keeps the rest of the preferences.
constexpr std::string_view harbour = R"(
objects:
  Floor: {position: [0, -0.5, 0], BoxCollider: {size: [10, 1, 10]}}
  Registry: {playerCharactersManager: }
  Hero:
    playerController: {playerCameraGameObject: Rig}
    playerComponentsManager: {mainPlayerController: ., mainPlayerCamera: Rig}
  Rig:
    playerCamera:
      pivotCameraTransform: Pivot
      currentStateName: Third Person
      playerCameraStates: [{Name: Third Person, yLimits: [-90, 90]}]
    children: {Pivot: }
  Arrival:
    levelManagerIngame: {levelManagerID: 2, spawPlayerPositionTransform: Spot}
    children: {Spot: {position: [1, 2, 3], rotation: 90}}
  Templates:
    prefabsManager:
      prefabTypeInfoList: [{Name: Vehicles, prefabInfoList: [{Name: Car, prefabGameObject: Car.yaml, positionToSpawnOffset: 0.5}]}]
  Manager:
    gameManager: {loadEnabled: true, deleteAllPlayerPrefsOnLoadEnabled: false, layer: all, charactersManager: Registry,
                  mainPlayerGameObject: Hero, mainPlayerCameraGameObject: Rig, currentPlayerCamera: Rig}
)";

class GameManagerTest : public EngineTest {
protected:
    // The order of the addScene calls gives the scenes their indices: Harbour comes second and so
    // is the scene 1 that station() writes. Swapping the calls would send arriveFrom to Dock.
    GameManagerTest() {
        ContentFiles::provide("Car.yaml", "{}");
        ContentFiles::provide("harbour.yaml", std::string(harbour));
        addScene("Dock", "dock.yaml");
        addScene("Harbour", "harbour.yaml");
        ContentFiles::provide("dock.yaml", "objects: {Gate: }");
        // The game's own progress shares the store, and must outlive every hand-off.
        Preferences::setInt("Coins", 40);
    }

    /// The save system of another scene hands a save station over, and the level loads.
    void arriveFrom(const saveGameSystem::saveStationInfo& station) {
        gameManager& leaving = make<gameManager>();
        leaving.getPlayerPrefsInfo(station);
        runFrames(2);
        // ASSERT_EQ returns from this helper only. When the level fails to load, the failure is
        // recorded but the calling test still goes on.
        ASSERT_EQ(Scenes::activeName(), "Harbour");
    }

    // Fills what each arrival here needs: a place, a yaw, the index of Harbour and slot 3.
    // Driving, ground placement, camera orientation and the arrival point are left at their
    // defaults, and a test sets those it is about.
    static saveGameSystem::saveStationInfo station(Vec3 position, float yaw) {
        saveGameSystem::saveStationInfo info;
        info.saveStationPositionX = position.x;
        info.saveStationPositionY = position.y;
        info.saveStationPositionZ = position.z;
        info.saveStationRotationY = yaw;
        info.saveStationScene = 1;
        info.saveNumber = 3;
        return info;
    }

    // The name must exist among the objects of the scene, since the result is dereferenced without
    // a check.
    static Transform& object(std::string_view name) { return findObject(name)->transform(); }
    static playerCamera& camera() { return *findComponent<playerCamera>(); }
};

// The player and the camera take their yaw from different fields, 90 and 45, so a mix-up of the
// two would show. Both stand at the station's position.
TEST_F(GameManagerTest, PlacesThePlayerAtAHandedOverStationAndThenDeletesTheHandOff) {
    saveGameSystem::saveStationInfo info = station({2, 0.5f, 3}, 90);
    info.usePlayerCameraOrientation = true;
    info.playerCameraRotationY = 45;
    info.playerCameraPivotRotationX = 270;
    // Set beside the hand-off rather than through it: the new manager has to read it, and the
    // clean-up has to leave it in the store.
    Preferences::setString("chapterInfo", "The Harbour");
    arriveFrom(info);

    EXPECT_TRUE(isNear(object("Hero").position(), {2, 0.5f, 3}));
    EXPECT_TRUE(isNear(object("Hero").eulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(isNear(object("Rig").position(), {2, 0.5f, 3}));
    EXPECT_TRUE(isNear(object("Rig").eulerAngles(), {0, 45, 0}));
    // A pitch past 180 is kept as the same pitch below zero.
    EXPECT_EQ(camera().lookAngle, Vec2(0, -90));
    // 270 and -90 degrees are the same pitch, as 270 - 360 = -90. Only the second form fits the
    // rig's yLimits of -90 to 90.
    EXPECT_TRUE(isNear(object("Pivot").localEulerAngles(), {270, 0, 0}));

    EXPECT_EQ(findComponent<gameManager>()->chapterInfo, "The Harbour");
    for (const char* key : {"loadingGame", "saveNumber", "saveStationPositionX", "isPlayerDriving"})
        EXPECT_FALSE(Preferences::has(key)) << key;
    EXPECT_TRUE(Preferences::has("chapterInfo"));
    EXPECT_EQ(Preferences::getInt("Coins"), 40);
}

TEST_F(GameManagerTest, DropsThePlayerOntoTheGroundWhenTheStationAsksForIt) {
    saveGameSystem::saveStationInfo info = station({1, 0.6f, 1}, 0);
    info.useRaycastToPlacePlayer = true;
    arriveFrom(info);
    EXPECT_TRUE(isNear(object("Hero").position(), {1, 0, 1}));
}

TEST_F(GameManagerTest, ArrivesAtTheLevelManagerOfTheHandedOverId) {
    const std::tuple<int, Vec3, float> arrivals[] = {
        {2, {1, 2, 3}, 0},  // found: the camera turns with the arrival point, not with the saved orientation
        {7, {0, 0, 0}, 30},  // no such id: the origin, and the saved orientation still holds
    };
    for (const auto& [id, position, cameraYaw] : arrivals) {
        // The station's own position is neither of the expected ones, so a player placed there
        // instead of at the arrival point would fail both rows.
        saveGameSystem::saveStationInfo info = station({4, 4, 4}, 0);
        info.savingGameToChangeScene = true;
        info.checkpointID = id;
        info.usePlayerCameraOrientation = true;
        info.playerCameraRotationY = 30;
        arriveFrom(info);
        EXPECT_TRUE(isNear(object("Hero").position(), position)) << id;
        // Id 2 expects the 90 degrees of Spot. Id 7 expects its row's 30, which is the saved
        // playerCameraRotationY.
        const float expectedYaw = id == 2 ? 90 : cameraYaw;
        EXPECT_NEAR(object("Rig").eulerAngles().y, expectedYaw, 1e-3f) << id;
        EXPECT_FALSE(Preferences::has("levelManagerIDToLoad"));
        // Leaving Harbour makes the next arrival a real load. Otherwise the check of the active
        // scene in arriveFrom would hold before anything was loaded.
        Scenes::load("Dock");
        runFrames(1);
    }
}

// The vehicle takes the station's place, raised by its template's positionToSpawnOffset of 0.5,
// and the player stands 4 units along the world's right axis. From (1, 0, 2) the ground at 0 gives
// a height of 0.5. From (20, 3, 0), past the floor's edge at x = 5, the saved height gives 3.5.
TEST_F(GameManagerTest, BringsTheVehicleBackBesideThePlayer) {
    struct Case {
        Vec3 station;
        Vec3 vehicle;
    };
    // Off the floor no ground is found, and the vehicle comes back where it was saved instead of at the origin.
    for (const Case& c : {Case{{1, 0, 2}, {1, 0.5f, 2}}, Case{{20, 3, 0}, {20, 3.5f, 0}}}) {
        saveGameSystem::saveStationInfo info = station(c.station, 90);
        info.isPlayerDriving = true;
        // The case differs from the template's name Car on purpose, as the lookup ignores case.
        info.currentVehicleName = "CAR";
        arriveFrom(info);
        const Ref<SceneObject> car = findObject("Car");
        ASSERT_TRUE(car);
        EXPECT_TRUE(isNear(car->transform().position(), c.vehicle)) << c.station.x;
        EXPECT_NEAR(car->transform().eulerAngles().y, 90, 1e-3f);
        EXPECT_TRUE(isNear(object("Hero").position(), c.station + Vec3::right * 4));
        Scenes::load("Dock");
        runFrames(1);
    }

    // An unknown vehicle is reported once, and the player then stands at the station itself,
    // without the shift of 4 that makes room for a vehicle.
    saveGameSystem::saveStationInfo info = station({1, 0, 2}, 0);
    info.isPlayerDriving = true;
    info.currentVehicleName = "Boat";
    arriveFrom(info);
    EXPECT_EQ(timesLogged("WARNING: No prefab of the vehicle called Boat was found."), 1);
    EXPECT_FALSE(findObject("Boat"));
    EXPECT_TRUE(isNear(object("Hero").position(), {1, 0, 2}));
}

TEST_F(GameManagerTest, CleansUpWithoutMovingAnyoneWhenTheSceneDoesNotLoad) {
    // 17 is the length of "loadEnabled: true". Providing the same file name again replaces the
    // content that the constructor gave, so this has to come before the scene loads.
    ContentFiles::provide("harbour.yaml", std::string(harbour).replace(std::string(harbour).find("loadEnabled: true"),
                                                                       17, "loadEnabled: false"));
    arriveFrom(station({2, 0, 3}, 0));
    // Hero has no position in the scene text, so the origin means that it was not moved to (2, 0,
    // 3).
    EXPECT_TRUE(isNear(object("Hero").position(), Vec3::zero));
    EXPECT_FALSE(Preferences::has("loadingGame"));
    EXPECT_EQ(Preferences::getInt("Coins"), 40);
}

// A gameManager made in code has deleteAllPlayerPrefsOnLoadEnabled on by default, so the first
// round loses Coins too. The harbour scene turns it off, which is why Coins survives in the tests
// that arrive there.
TEST_F(GameManagerTest, DeletesTheWholeStoreOnlyWhenSetTo) {
    gameManager& manager = make<gameManager>();
    Preferences::setInt("loadingGame", 1);
    Preferences::setString("chapterInfo", "One");
    manager.deletePlayerPrefsOnLoad();
    EXPECT_FALSE(Preferences::has("Coins"));

    Preferences::setInt("Coins", 40);
    Preferences::setInt("loadingGame", 1);
    manager.deleteAllPlayerPrefsOnLoadEnabled = false;
    manager.deletePlayerPrefsOnLoad();
    EXPECT_FALSE(Preferences::has("loadingGame"));
    EXPECT_TRUE(Preferences::has("Coins"));
}

// The save system asks by setting a key, and the running manager acts between 0.2 and 0.4 seconds
// later. It deletes the request along with the hand-off, so the same request does not stay in the
// store.
TEST_F(GameManagerTest, RunsTheCleanUpThatTheSaveSystemAsksForAfterAMoment) {
    Scenes::load("Harbour");
    runFrames(2);
    Preferences::setInt("saveNumber", 2);
    Preferences::setInt("Delete Player Prefs Active", 1);
    run(0.2s);
    EXPECT_TRUE(Preferences::has("saveNumber"));
    run(0.2s);
    EXPECT_FALSE(Preferences::has("saveNumber"));
    EXPECT_FALSE(Preferences::has("Delete Player Prefs Active"));
    EXPECT_EQ(Preferences::getInt("Coins"), 40);
}

// The order is the handed-over preference, then saveNumberToLoad, then -1 for no slot. Slot 0 is a
// valid number: it has to win over 4, so the choice must rest on whether the key exists, not on
// its value. The answer is also kept in lastSaveNumber.
TEST_F(GameManagerTest, TakesTheSlotHandedOverBeforeItsOwn) {
    gameManager& manager = make<gameManager>();
    EXPECT_EQ(manager.getLastSaveNumber(), -1);
    manager.saveNumberToLoad = 4;
    EXPECT_EQ(manager.getLastSaveNumber(), 4);
    Preferences::setInt("saveNumber", 0);
    EXPECT_EQ(manager.getLastSaveNumber(), 0);
    EXPECT_EQ(manager.lastSaveNumber, 0);
}

TEST_F(GameManagerTest, NamesItsFilesWithTheVersion) {
    gameManager& manager = make<gameManager>();
    EXPECT_EQ(manager.getDataName(), "Save State 3-01");
    EXPECT_EQ(manager.getTouchControlsPositionFileName(), "Touch Positions 3-01");
    // Asking for the path also makes the folder, and the result ends in a slash so that a file
    // name can be appended directly.
    const std::string folder = manager.getDataPath();
    EXPECT_EQ(folder, (dataFolder() / "Save").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(GameManagerTest, SyncsTheSaveFolderThatItMakesIntoTheFolderAboveIt) {
    gameManager& manager = make<gameManager>();
    // Cleared after the manager is made, so that only the syncs of getDataPath count. The first
    // call makes the folder and syncs its parent, which holds the new entry. The second finds the
    // folder there and syncs nothing.
    syncedFolders.clear();
    manager.getDataPath();
    EXPECT_EQ(syncedFolders, std::vector{std::filesystem::canonical(dataFolder())})
        << "a loss of power after the first save cannot take the folder away";
    syncedFolders.clear();
    manager.getDataPath();
    EXPECT_TRUE(syncedFolders.empty());
}

TEST_F(GameManagerTest, ShowsTheSaveFolderByItsFileAddressAlone) {
    List<std::string> opened;
    const Connection watch = Device::folderOpened.connect([&](const std::string& address) { opened.add(address); });
    gameManager& manager = make<gameManager>();
    // In the address a space becomes %20, a quotation mark %22 and an ampersand %26, while the
    // slashes between folders stay as they are.
    manager.saveGameFolderName = "My \"Saves\" & more";
    manager.openCurrentSaveFolder();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(opened[0].starts_with("file:///")) << opened[0];
    EXPECT_TRUE(opened[0].ends_with("/My%20%22Saves%22%20%26%20more/")) << opened[0];
}

TEST_F(GameManagerTest, CapsTheFrameRateOnceOrWheneverItIsChanged) {
    for (const bool follow : {false, true}) {
        // The settings go in through the callback, so they are in place before the first frame
        // runs.
        gameManager& manager = make<gameManager>([&](gameManager& created) {
            created.limitFps = true;
            created.targetFps = 30;
            created.updateLimitFpsIfChangeDetected = follow;
        });
        runFrames(1);
        EXPECT_EQ(Application::targetFrameRate(), 30);
        // Stands for other code changing the rate. The next frame puts 30 back only when the
        // manager follows changes; otherwise 90 stays.
        Application::setTargetFrameRate(90);
        runFrames(1);
        EXPECT_EQ(Application::targetFrameRate(), follow ? 30 : 90) << follow;
        // The manager of one round must be gone before the next, or a follower and a non-follower
        // could act on the same global rate.
        destroyNow(manager.object());
    }
    // The last round ended at 30, so 0 shows that no cap is left once a manager with the default
    // settings has been made. No frame has to run for it.
    make<gameManager>();
    EXPECT_EQ(Application::targetFrameRate(), 0);
}

TEST_F(GameManagerTest, CountsPlayTimeInRealSeconds) {
    gameManager& manager = make<gameManager>();
    // At scale 0 game time stands still, so play time reaches 1 only if it is counted from
    // unscaled time.
    Time::setScale(0);
    run(1s);
    EXPECT_NEAR(manager.getPlayTime(), 1, 0.02f);
}

}  // namespace
}  // namespace Velmora
