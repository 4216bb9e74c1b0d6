#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Starts a framework scene: frame rate, saves to load, pending level loads.
class gameManager : public engine::Component {
public:
    bool loadEnabled = false;  ///< The scene takes part in saving and loading.
    bool useRelativePath = false;  ///< The save folder lies below the working folder instead of the data folder.
    std::string saveGameFolderName = "Save";
    std::string versionNumber = "3-01";  ///< In every file name.
    std::string fileExtension = ".txt";

    // Files of the input layer.
    std::string touchControlsPositionFolderName = "Touch Buttons Position";
    std::string touchControlsPositionFileName = "Touch Positions";
    std::string saveInputFileFolderName = "Input";
    std::string saveInputFileName = "Input File";
    std::string defaultInputSaveFileName = "Default Input File";

    bool useTouchControls = false;  ///< Touch controls are in use; the input layer reads it every frame.
    bool gamePaused = false;  ///< Written by the pause menu.
    bool touchPlatform = false;

    /// The save folder with a trailing "/", created when it is missing.
    std::string getDataPath();

    const std::string& getVersionNumber() const { return versionNumber; }
    const std::string& getFileExtension() const { return fileExtension; }
    void setGamePauseState(bool state) { gamePaused = state; }
    bool isGamePaused() const { return gamePaused; }
    bool isUsingTouchControls() const { return useTouchControls; }
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    /// Scene setup; in the game it only sets the flag.
    void setUseTouchControlsStateFromEditor(bool state);
    const std::string& getTouchControlsPositionFolderName() const { return touchControlsPositionFolderName; }
    /// The base name, a blank and the version.
    std::string getTouchControlsPositionFileName() const;
    bool isLoadGameEnabled() const { return loadEnabled; }
};

}  // namespace Velmora
