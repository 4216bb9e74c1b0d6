#pragma once

#include <optional>

#include "framework/Framework.h"

namespace engine {
class Widget;
}

namespace Velmora {

class gameManager;
class inputManager;
class touchButtonListener;

/// Lets the player move the touch buttons: in edit mode the buttons stop reacting and follow a finger, and leaving
/// edit mode stores their places in the touch-layout file, which the scene applies when it starts.
class editControlPosition : public engine::Component {
public:
    /// One layout: screen positions of the buttons, in the order of the flat touch table.
    struct savedButtons {
        List<float> saveButtonsPosX;
        List<float> saveButtonsPosY;
    };

    bool loadButtonsPositionEnabled = false;  ///< Apply the stored layout the first time the positions are asked for.
    bool initializeTouchButtonsPositionEnabled = false;  ///< Then take the current places as the last saved ones.
    List<Ref<engine::Widget>> buttons;
    List<Vec2> buttonsPos;  ///< The last saved places.
    List<Vec2> buttonPosDefault;  ///< The authored places.
    List<Ref<touchButtonListener>> touchButtonList;
    Ref<inputManager> input;
    Ref<gameManager> mainGameManager;
    bool enableButtonEdit = false;
    Ref<engine::Widget> buttonToMove;
    bool touching = false;
    bool grab = false;

    void getTouchButtonsComponents();
    void getTouchButtons();
    /// Toggles edit mode; leaving it saves.
    void activateEdit();
    /// Leaves edit mode without saving: the buttons go back to the last saved places.
    void disableEdit();
    void changeToDefault();
    void changeButtonsState(bool state);
    void Save();
    void Load();
    /// Ends the edit routine; edit mode stays as it is.
    void stopEditRoutine();
    void checkMainManager();
    void checkSettings();
    std::string getDataPath();
    void updateComponent();

protected:
    void onStart() override;

private:
    Routine editButtons();
    /// None without a game manager, which names the folder and the file.
    std::optional<std::string> layoutPath();
    List<Vec2> currentPositions() const;

    bool touchPlatform = false;
    std::string touchControlsPositionFolderName;
    std::string touchControlsPositionFileName;
    bool useRelativePath = false;
    std::string currentSaveDataPath;
    bool settingsTaken = false;
    RoutineHandle editRoutine;
};

}  // namespace Velmora
