#pragma once

#include "engine/Scene/Layers.h"
#include "framework/Framework.h"
#include "framework/SaveSystem/saveGameSystem.h"

namespace Velmora {

class playerCharactersManager;

/// The one settings component of a framework scene. It caps the frame rate, counts the play time, names the save,
/// bindings and layout files, carries the touch-controls and paused flags that input reads every frame, makes the
/// characters load a save slot or start from defaults, and at scene start applies a load that the previous scene
/// handed over in the preferences (a save slot or station, or a level change), then deletes those keys.
class gameManager : public engine::Component {
public:
    // Frame rate.
    bool limitFps = false;
    bool updateLimitFpsIfChangeDetected = false;  ///< Apply the cap again whenever something else changed it.
    int targetFps = 60;  ///< Frames a second.

    std::string chapterInfo;  ///< The chapter of the current game.

    // Saving and loading.
    bool loadEnabled = false;  ///< The scene takes part in saving and loading.
    bool useRelativePath = false;  ///< The save folder lies below the working folder instead of the data folder.
    bool loadPlayerPositionEnabled = true;  ///< Place the player at a loaded save station.
    bool loadPlayerPositionOnSceneChangeEnabled =
        true;  ///< Place the player at the level manager after a level change.
    /// Clean up by deleting the whole preference store instead of the hand-off keys. Scenes that share the store with
    /// the game's progress switch this off.
    bool deleteAllPlayerPrefsOnLoadEnabled = true;

    // The loading screen.
    bool useLoadScreen = false;
    int loadScreenScene = 1;  ///< Build index of the loading-screen scene.
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";  ///< Tells the loading screen what to load.
    bool checkLoadingScreenSceneConfigured = true;  ///< Hop through it only when that index holds the named scene.
    std::string loadingScreenSceneName = "Loading Screen Scene";

    // Files.
    std::string versionNumber = "3-01";  ///< In every file name.
    std::string saveGameFolderName = "Save";
    std::string saveFileName = "Save State";  ///< Base name of the slot index file.
    std::string saveCaptureFolder = "Captures";
    std::string saveCaptureFileName = "Photo";
    std::string touchControlsPositionFolderName = "Touch Buttons Position";
    std::string touchControlsPositionFileName = "Touch Positions";
    std::string saveInputFileFolderName = "Input";
    std::string saveInputFileName = "Input File";
    std::string defaultInputSaveFileName = "Default Input File";
    std::string fileExtension = ".txt";  ///< Of every save, bindings and layout file.

    int slotBySaveStation = 0;  ///< The slot that save stations use.
    bool saveCameraCapture = true;  ///< Slots take a thumbnail.
    engine::LayerMask layer = engine::LayerMask::none;  ///< Hit by the rays that put a loaded player on the ground.
    int saveNumberToLoad = -1;  ///< The slot to load when none was handed over; -1 for none.

    bool useTouchControls = false;  ///< Touch controls are in use; input reads it every frame.

    // The scene's own pieces; the author sets them and nothing searches for them.
    Ref<playerCharactersManager> charactersManager;
    Ref<SceneObject> mainPlayerGameObject;
    Ref<SceneObject> mainPlayerCameraGameObject;
    Ref<playerCamera> currentPlayerCamera;

    // Run-time state.
    std::string currentPersistentDataPath;
    std::string currentSaveDataPath;
    List<saveGameSystem::saveStationInfo> saveList;  ///< The save system reads and replaces it.
    bool gamePaused = false;  ///< Written by the pause menu.
    bool touchPlatform = false;
    float playTime = 0;  ///< Real seconds.
    int lastSaveNumber = -1;  ///< -1 when there is no slot.
    bool FPSLimitAdjusted = false;

    /// The save folder with a trailing "/", created when it is missing.
    std::string getDataPath();
    /// The slot index file's base name and the version.
    std::string getDataName() const;
    /// Writes the hand-off keys for a save record and loads its scene.
    void getPlayerPrefsInfo(const saveGameSystem::saveStationInfo& info);
    /// Saves one named category of every player into the slot to load, when this scene saves.
    void saveGameInfoFromEditor(const std::string& infoTypeName);
    void saveGameWhenReturningHomeMenu();

    // Passed on to the registry.
    void setCharactersManagerPauseState(bool state);
    Ref<playerController> getMainPlayerController();
    bool anyCharacterDead();

    const std::string& getVersionNumber() const { return versionNumber; }
    const std::string& getFileExtension() const { return fileExtension; }
    const List<saveGameSystem::saveStationInfo>& getCurrentSaveList() const { return saveList; }
    void setSaveList(List<saveGameSystem::saveStationInfo> list) { saveList = std::move(list); }
    void setGamePauseState(bool state) { gamePaused = state; }
    bool isGamePaused() const { return gamePaused; }
    bool isUsingTouchControls() const { return useTouchControls; }
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    const std::string& getSaveCaptureFolder() const { return saveCaptureFolder; }
    const std::string& getSaveCaptureFileName() const { return saveCaptureFileName; }
    const std::string& getTouchControlsPositionFolderName() const { return touchControlsPositionFolderName; }
    /// The base name, a blank and the version.
    std::string getTouchControlsPositionFileName() const;
    bool isLoadGameEnabled() const { return loadEnabled; }
    void setNewChapterName(std::string name) { chapterInfo = std::move(name); }
    const std::string& getChapterName() const { return chapterInfo; }
    float getPlayTime() const { return playTime; }
    void setPlayTimeValue(float value) { playTime = value; }
    /// The slot handed over in "saveNumber", else `saveNumberToLoad`, else -1.
    int getLastSaveNumber();
    void deletePlayerPrefByName(const std::string& name);

    // Scene setup.
    void setUseTouchControlsStateFromEditor(bool state);
    void setCurrentPersistentDataPath();
    void getCurrentDataPath();
    /// Shows the save folder in the desktop's file browser, when it exists.
    void openCurrentSaveFolder();
    void deletePlayerPrefs();
    void updateComponent() {}

    /// The hand-off keys, or with `deleteAllPlayerPrefsOnLoadEnabled` the whole store.
    void deletePlayerPrefsOnLoad();

    /// After the registry, so that its list is complete when the savers load.
    int executionOrder() const override { return 10; }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void checkGameInfoToLoad();
    void applyPendingLoad();
    void restoreVehicle(Vec3 stationPosition, Quat stationRotation);
    Routine checkDeletePlayerPrefsActive();
};

}  // namespace Velmora
