/*
 * Carries a saved game across a scene load and keeps the frame rate and play time. The leaving
 * scene writes the save station's data into Preferences through getPlayerPrefsInfo and loads the
 * next scene; there onCreate passes the save number and folder to the characters manager, and
 * onStart places the player, camera and vehicle. The hand-off keys are then deleted, so one
 * request is applied once. Reading must therefore come before deletion: onCreate needs the save
 * number that onStart removes. Save folder and file names are also built here, and several calls
 * simply pass on to charactersManager.
 */
#include "framework/GameManager/gameManager.h"

#include <filesystem>

#include "engine/Core/Options.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Services/Device.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Window/Window.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "framework/GameManager/prefabsManager.h"
#include "framework/LevelManager/levelManagerIngame.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/SaveSystem/elementOnSceneHelper.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/VLMRiderSocketSystem.h"
#include "framework/Vehicles/VLMSimpleRiderSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// The platform's own frame rate.
constexpr int platformFrameRate = -1;
/// Seconds of game time before the clean-up that the save system may have asked for.
constexpr float deletePlayerPrefsDelay = 0.3f;
/// A restored vehicle stands this far to the right of the player's saved position...
constexpr float vehicleSideOffset = 4;
/// ...and its ground is looked for from this high above it.
constexpr float vehicleGroundRayHeight = 3;

/// The keys of a pending load, in the order in which they are deleted; "chapterInfo" is not among them.
constexpr std::string_view handOffKeys[] = {"loadingGame",
                                            "saveNumber",
                                            "currentSaveStationId",
                                            "saveStationPositionX",
                                            "saveStationPositionY",
                                            "saveStationPositionZ",
                                            "saveStationRotationX",
                                            "saveStationRotationY",
                                            "saveStationRotationZ",
                                            "usePlayerCameraOrientation",
                                            "playerCameraRotationX",
                                            "playerCameraRotationY",
                                            "playerCameraRotationZ",
                                            "playerCameraPivotRotationX",
                                            "useRaycastToPlacePlayer",
                                            "savingGameToChangeScene",
                                            "levelManagerIDToLoad",
                                            "isPlayerDriving",
                                            "currentVehicleName",
                                            "currentVehicleElementScene",
                                            "currentVehicleElementID",
                                            "Delete Player Prefs Active"};

// Only a stored 1 counts as set, which matches the 1 and 0 that getPlayerPrefsInfo writes for its
// flags.
bool isSet(std::string_view key) {
    return Preferences::getInt(key) == 1;
}

Vec3 savedVector(std::string_view x, std::string_view y, std::string_view z) {
    return {Preferences::getFloat(x), Preferences::getFloat(y), Preferences::getFloat(z)};
}

/// The platform's frame rate goes through the display's refresh when vertical sync is on.
void capFrameRate(int rate) {
    Application::setTargetFrameRate(rate < 0 ? 0 : rate);
}

// Undoes the mapping in capFrameRate: a rate of -1 is stored as 0 and read back as -1. Without
// this, onUpdate would compare 0 with a targetFps of -1 and see a change where there is none.
int currentFrameRate() {
    const int rate = Application::targetFrameRate();
    return rate == 0 ? platformFrameRate : rate;
}

}  // namespace

void gameManager::onCreate() {
    if (limitFps) {
        // Vertical sync is turned off first so that the display's refresh does not decide the rate
        // in place of targetFps.
        Window::setVerticalSyncCount(0);
        capFrameRate(targetFps);
    } else {
        capFrameRate(platformFrameRate);
    }

    touchPlatform = touchJoystick::checkTouchPlatform();
    // Has to precede checkGameInfoToLoad, whose call to getDataPath picks the folder by this flag.
    // Touch platforms thus keep their saves under the data folder, whatever the setting says.
    if (touchPlatform) useRelativePath = false;

    checkGameInfoToLoad();
}

// Hands the characters manager the save to load, or tells it to initialize without one when
// loading is off or no save number is known. The suffix is the tail of a save file's name: version
// 1.2 with extension .txt gives " 1.2.txt", leading space included.
void gameManager::checkGameInfoToLoad() {
    if (loadEnabled && getLastSaveNumber() >= 0) {
        const std::string suffix = " " + versionNumber + fileExtension;
        lastSaveNumber = Preferences::has("saveNumber") ? Preferences::getInt("saveNumber") : saveNumberToLoad;
        currentSaveDataPath = getDataPath();
        if (charactersManager) charactersManager->checkGameInfoToLoad(lastSaveNumber, currentSaveDataPath, suffix);
    } else if (charactersManager) {
        charactersManager->checkComponentsToInitialize();
    }
}

// A number in Preferences wins over the configured saveNumberToLoad: with 3 stored and 0
// configured the result is 3. With no stored key and a negative setting it is -1, which
// checkGameInfoToLoad takes as nothing to load. The member is overwritten on each call.
int gameManager::getLastSaveNumber() {
    lastSaveNumber = -1;
    if (Preferences::has("saveNumber"))
        lastSaveNumber = Preferences::getInt("saveNumber");
    else if (saveNumberToLoad >= 0)
        lastSaveNumber = saveNumberToLoad;
    return lastSaveNumber;
}

void gameManager::onStart() {
    currentPersistentDataPath = options().dataFolder;
    // With loading off or no player to place, a pending request is dropped here, so it cannot take
    // effect in a later scene.
    if (!loadEnabled || !mainPlayerGameObject) {
        deletePlayerPrefsOnLoad();
        return;
    }
    // This key is not a hand-off key, so it outlives the load unless all preferences are wiped.
    if (Preferences::has("chapterInfo")) chapterInfo = Preferences::getString("chapterInfo");
    if (Preferences::has("loadingGame") && isSet("loadingGame")) applyPendingLoad();
    // Started after a pending load too. That load has already removed the request flag, so the
    // delayed check then acts only if something sets the flag again within the wait.
    start(checkDeletePlayerPrefsActive());
}

// Works out one position and rotation, then applies them to the player, the camera and, if needed,
// the vehicle. Expects mainPlayerGameObject, which onStart has checked, and the camera references
// to be set.
void gameManager::applyPendingLoad() {
    Vec3 position = Vec3::zero;
    Quat rotation = Quat::identity;
    bool levelManagerFound = false;
    bool placePlayer = false;

    // A change of scene takes its place from the first level manager whose ID matches; an ordinary
    // load takes the saved station coordinates. Each case has its own setting for whether the
    // player is moved at all.
    if (isSet("savingGameToChangeScene")) {
        const int wanted = Preferences::getInt("levelManagerIDToLoad");
        for (const Ref<levelManagerIngame>& level : findComponents<levelManagerIngame>()) {
            if (level->levelManagerID != wanted) continue;
            position = level->spawPlayerPositionTransform->position();
            rotation = level->spawPlayerPositionTransform->rotation();
            levelManagerFound = true;
            break;
        }
        placePlayer = loadPlayerPositionOnSceneChangeEnabled;
    } else {
        position = savedVector("saveStationPositionX", "saveStationPositionY", "saveStationPositionZ");
        rotation = Quat::euler(savedVector("saveStationRotationX", "saveStationRotationY", "saveStationRotationZ"));
        placePlayer = loadPlayerPositionEnabled;
    }

    // The ray starts one unit above the point, so ground level with the point or slightly higher
    // is still hit. For a saved height of 2 it starts at 3, and ground at 2.4 puts the player at
    // 2.4. With no hit the position stays as it was.
    if (isSet("useRaycastToPlacePlayer"))
        if (const auto ground = Physics::castRay(position + Vec3::up, Vec3::down, infinity, layer))
            position = ground->point;

    const bool driving = isSet("isPlayerDriving");
    if (placePlayer) {
        mainPlayerGameObject->transform().setPosition(position);
        mainPlayerGameObject->transform().setRotation(rotation);
    }

    Quat cameraRotation = rotation;
    // The saved view is used only if no level manager was matched; at a matched spawn point the
    // camera takes the spawn point's rotation instead.
    if (!levelManagerFound && isSet("usePlayerCameraOrientation")) {
        cameraRotation =
            Quat::euler(savedVector("playerCameraRotationX", "playerCameraRotationY", "playerCameraRotationZ"));
        // Saved angles may run from 0 to 360 while lookAngle wants a signed pitch: 350 becomes
        // -10, and 20 stays 20. The pivot can take the raw value because both describe the same
        // rotation.
        const float pitch = Preferences::getFloat("playerCameraPivotRotationX");
        currentPlayerCamera->lookAngle = {0, pitch > 180 ? pitch - 360 : pitch};
        currentPlayerCamera->pivotCameraTransform->setLocalRotation(Quat::euler(pitch, 0, 0));
    }
    if (placePlayer) {
        mainPlayerCameraGameObject->transform().setPosition(position);
        mainPlayerCameraGameObject->transform().setRotation(cameraRotation);
    }

    // Comes after the player is placed, since restoreVehicle moves the player again, and before
    // the deletion, since it still reads the vehicle keys. It runs even when placePlayer is false.
    if (driving) restoreVehicle(position, rotation);
    deletePlayerPrefsOnLoad();
}

// Rebuilds the vehicle the player was driving from its prefab, seats the player and restores the
// vehicle's saved stats. Without a prefabs manager or a matching prefab it returns before moving
// anything, leaving the player on foot where applyPendingLoad left them.
void gameManager::restoreVehicle(Vec3 stationPosition, Quat stationRotation) {
    const Ref<prefabsManager> templates = findComponent<prefabsManager>();
    if (!templates) return;
    const std::string name = Preferences::getString("currentVehicleName");
    const Ref<SceneObject> vehicleTemplate = templates->getPrefabGameObject(name);
    if (!vehicleTemplate) {
        Log::warning(
            "WARNING: No prefab of the vehicle called {} was found. Make sure a prefab with that name is "
            "configured in the prefabs manager",
            name);
        return;
    }

    // The player is moved aside along the world's right axis, not the station's, and the vehicle
    // takes the station's spot. For a station at x = 10 the player goes to x = 14 and the vehicle
    // appears at x = 10.
    mainPlayerGameObject->transform().setPosition(stationPosition + Vec3::right * vehicleSideOffset);
    // Where no ground lies below, the vehicle comes back where it was saved rather than at the world's origin.
    Vec3 ground = stationPosition;
    if (const auto hit =
            Physics::castRay(stationPosition + Vec3::up * vehicleGroundRayHeight, Vec3::down, infinity, layer))
        ground = hit->point;
    // The offset is set per prefab and lifts the vehicle above the ground point: ground at 5 with
    // an offset of 0.5 spawns it at 5.5.
    const Vec3 spawnPoint = ground + Vec3::up * templates->getPrefabSpawnOffset(name);
    // Only the heading is kept, so a tilt in the saved rotation does not tip the vehicle over.
    const Ref<SceneObject> vehicle =
        instantiate(vehicleTemplate, spawnPoint, Quat::euler(0, stationRotation.eulerAngles().y, 0));
    vehicle->setName(vehicleTemplate->name());

    Ref<VLMSimpleRiderSystem> simpleRider;
    // The first kind of riding system found takes the player, so the order decides for a vehicle
    // that has several. The driving system is looked for on the root object only, the other two
    // among its children as well.
    if (const Ref<IKDrivingSystem> driver = vehicle->getComponent<IKDrivingSystem>()) {
        driver->setPlayerToStartGameOnThisVehicle(mainPlayerGameObject);
    } else if ((simpleRider = vehicle->getComponentInChildren<VLMSimpleRiderSystem>())) {
        simpleRider->setPlayerToStartGameOnThisVehicle(mainPlayerGameObject);
    } else if (const Ref<VLMRiderSocketSystem> socket = vehicle->getComponentInChildren<VLMRiderSocketSystem>()) {
        if (socket->riderSystem) socket->riderSystem->setPlayerToStartGameOnThisVehicle(mainPlayerGameObject);
    }

    Ref<elementOnSceneHelper> element = vehicle->getComponentInChildren<elementOnSceneHelper>();
    if (!element && simpleRider) element = simpleRider->getComponentInChildren<elementOnSceneHelper>();
    // The saved scene and element numbers identify which stored stats belong to this new instance.
    // A vehicle without the helper keeps its prefab's values.
    if (element) {
        element->setNewInstantiatedElementOnSceneManagerIngameWithInfo();
        element->setStatsSearchingByInfo(Preferences::getInt("currentVehicleElementScene"),
                                         Preferences::getInt("currentVehicleElementID"));
    }
}

Routine gameManager::checkDeletePlayerPrefsActive() {
    co_await seconds(deletePlayerPrefsDelay);
    if (Preferences::has("Delete Player Prefs Active") && isSet("Delete Player Prefs Active"))
        deletePlayerPrefsOnLoad();
}

// Either wipes the whole preference store, chapterInfo and unrelated settings included, or removes
// just the hand-off keys. A new key written by getPlayerPrefsInfo must also be added to
// handOffKeys, or it will linger into later loads.
void gameManager::deletePlayerPrefsOnLoad() {
    if (deleteAllPlayerPrefsOnLoadEnabled) {
        Preferences::removeAll();
        return;
    }
    for (const std::string_view key : handOffKeys)
        if (Preferences::has(key)) Preferences::remove(key);
}

// Despite its name this writes the preferences, then leaves the scene. Key names must match those
// read by applyPendingLoad and restoreVehicle exactly.
void gameManager::getPlayerPrefsInfo(const saveGameSystem::saveStationInfo& info) {
    Preferences::setInt("loadingGame", 1);
    Preferences::setInt("saveNumber", info.saveNumber);
    Preferences::setInt("currentSaveStationId", info.id);
    Preferences::setFloat("saveStationPositionX", info.saveStationPositionX);
    Preferences::setFloat("saveStationPositionY", info.saveStationPositionY);
    Preferences::setFloat("saveStationPositionZ", info.saveStationPositionZ);
    Preferences::setFloat("saveStationRotationX", info.saveStationRotationX);
    Preferences::setFloat("saveStationRotationY", info.saveStationRotationY);
    Preferences::setFloat("saveStationRotationZ", info.saveStationRotationZ);
    Preferences::setInt("usePlayerCameraOrientation", info.usePlayerCameraOrientation ? 1 : 0);
    Preferences::setFloat("playerCameraRotationX", info.playerCameraRotationX);
    Preferences::setFloat("playerCameraRotationY", info.playerCameraRotationY);
    Preferences::setFloat("playerCameraRotationZ", info.playerCameraRotationZ);
    Preferences::setFloat("playerCameraPivotRotationX", info.playerCameraPivotRotationX);
    // Written only when true; a false value relies on the key having been deleted after the
    // previous load.
    if (info.useRaycastToPlacePlayer) Preferences::setInt("useRaycastToPlacePlayer", 1);
    Preferences::setInt("savingGameToChangeScene", info.savingGameToChangeScene ? 1 : 0);
    // The checkpoint ID travels under this key and is compared with levelManagerID in the next
    // scene.
    Preferences::setInt("levelManagerIDToLoad", info.checkpointID);
    if (info.isPlayerDriving) {
        Preferences::setInt("isPlayerDriving", 1);
        Preferences::setString("currentVehicleName", info.currentVehicleName);
        Preferences::setInt("currentVehicleElementScene", info.currentVehicleElementScene);
        Preferences::setInt("currentVehicleElementID", info.currentVehicleElementID);
    } else {
        // The explicit 0 overrides a 1 left from an earlier request. Old vehicle keys may remain,
        // but they are not read unless this flag is 1.
        Preferences::setInt("isPlayerDriving", 0);
    }
    // Must stay last, because the next scene's manager finds the request only through the keys
    // written above.
    VLM_Utils::loadScene(info.saveStationScene, useLoadScreen, loadScreenScene, sceneToLoadAsyncPrefsName,
                         useLastSceneIndexAsLoadScreen, checkLoadingScreenSceneConfigured, loadingScreenSceneName);
}

// Play time is added before the early return, so it counts whether or not the rate is limited.
// Unless updateLimitFpsIfChangeDetected is set, the rate is checked once and later changes to it
// are left alone.
void gameManager::onUpdate() {
    playTime += Time::realDelta();
    if (!limitFps || (!updateLimitFpsIfChangeDetected && FPSLimitAdjusted)) return;
    if (currentFrameRate() != targetFps) capFrameRate(targetFps);
    FPSLimitAdjusted = true;
}

// Creates the folder as a side effect and returns it with a trailing slash, so callers can append
// a file name directly. With a data folder of /data and a save folder of Saves the result is
// /data/Saves/, or just Saves/ when relative.
std::string gameManager::getDataPath() {
    const std::string folder = useRelativePath ? saveGameFolderName : options().dataFolder + "/" + saveGameFolderName;
    Files::createFolder(folder);
    return folder + "/";
}

// Has no extension; adding fileExtension gives saveFileName followed by the same suffix that
// checkGameInfoToLoad builds.
std::string gameManager::getDataName() const {
    return saveFileName + " " + versionNumber;
}

std::string gameManager::getTouchControlsPositionFileName() const {
    return touchControlsPositionFileName + " " + versionNumber;
}

// Does nothing when loading is off or the save slot is negative. Like the forwarding calls below,
// it needs charactersManager to be assigned; only checkGameInfoToLoad copes without one.
void gameManager::saveGameInfoFromEditor(const std::string& infoTypeName) {
    if (!loadEnabled || saveNumberToLoad < 0) return;
    charactersManager->saveGameInfoFromEditor(saveNumberToLoad, infoTypeName, " " + versionNumber + fileExtension);
}

void gameManager::saveGameWhenReturningHomeMenu() {
    if (loadEnabled) charactersManager->saveGameWhenReturningHomeMenu();
}

void gameManager::setCharactersManagerPauseState(bool state) {
    charactersManager->setCharactersManagerPauseState(state);
}

Ref<playerController> gameManager::getMainPlayerController() {
    return charactersManager->getMainPlayerController();
}

bool gameManager::anyCharacterDead() {
    return charactersManager->anyCharacterDead();
}

void gameManager::deletePlayerPrefByName(const std::string& name) {
    if (Preferences::has(name)) Preferences::remove(name);
}

void gameManager::setUseTouchControlsStateFromEditor(bool state) {
    useTouchControls = state;
    VLM_Utils::updateComponent(Ref<Component>(this));
}

void gameManager::setCurrentPersistentDataPath() {
    currentPersistentDataPath = options().dataFolder;
}

// Refreshes both stored paths. getDataPath reads the options itself, so the save path does not
// depend on the member set just before.
void gameManager::getCurrentDataPath() {
    setCurrentPersistentDataPath();
    currentSaveDataPath = getDataPath();
}

void gameManager::openCurrentSaveFolder() {
    getCurrentDataPath();
    // The call above has already tried to create the folder, so this test fails only if that did
    // not work.
    if (std::filesystem::is_directory(currentSaveDataPath)) Device::openFolder(currentSaveDataPath);
}

// Clears every preference at once, whatever deleteAllPlayerPrefsOnLoadEnabled says, so a pending
// load and chapterInfo are lost too.
void gameManager::deletePlayerPrefs() {
    Preferences::removeAll();
    Log::debug("Player Prefs Deleted");
}

}  // namespace Velmora
