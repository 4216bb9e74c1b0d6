#pragma once

#include "framework/Input/inputManager.h"

namespace Velmora {

/// The actions of something that a character drives or rides: a vehicle, a mount, a turret. While a driver is set, it
/// checks its actions through the driver's input every frame, also while time stands still, and takes over the
/// driver's axes, so that its controller reads them here. AI drivers give override or manual values instead.
class inputActionManager : public engine::Component {
public:
    struct Axes {
        std::string actionName = "New Action";
        std::string Name;  ///< The binding action that it uses.
        bool actionEnabled = true;
        bool canBeUsedOnPausedGame = false;
        buttonType buttonPressType = buttonType::getKey;
        CallbackList<> buttonEvent;
        int axesStringIndex = 0;
        List<std::string> axesStringList;
        int multiAxesStringIndex = 0;
        bool showInControlsMenu = false;  ///< Authoring only.
        std::string keyButton;  ///< Authoring only: the bound key's name.
    };

    struct multiAxes {
        std::string axesName;
        List<Axes> axes;
        Ref<SceneObject> screenActionsGameObject;  ///< Not used while playing.
        bool currentlyActive = true;
        int multiAxesStringIndex = 0;
        List<std::string> multiAxesStringList;
    };

    List<multiAxes> multiAxesList;
    bool inputActivated = false;  ///< A driver is set and the routine runs.
    Ref<inputManager> input;
    bool showDebugActions = false;
    bool inputCurrentlyActive = true;  ///< Each run: the driver's player menu is not in use.
    bool inputPaused = false;  ///< Each run: the driver's input is paused for outside components.
    bool manualControlActive = false;
    float manualHorizontalInput = 0;
    float manualVerticalInput = 0;
    float manualMouseHorizontalInput = 0;
    float manualMouseVerticalInput = 0;
    bool setAutomaticValuesOnHorizontalInput = true;
    bool setAutomaticValuesOnVerticalInput = true;
    bool setAutomaticValuesOnMouseHorizontalInput = true;
    bool setAutomaticValuesOnVerticalVerticalInput = true;
    bool usingTouchMovementJoystick = true;  ///< Given to a touch driver.
    bool enableTouchJoysticks = true;
    bool overrideInputValuesActive = false;
    Vec2 overrideInputAxisValue;
    float footBrake = 0;
    float handBrake = 0;
    bool useAxisAsHorizontalMovementInput = true;
    bool useAxisAsVerticalMovementInput = true;
    float horizontalMovementInputLerpSpeed = 10;  ///< Units per second.
    float verticalMovementInputLerpSpeed = 5;
    bool useExternalVehicleTouchControlsEnabled = false;
    bool disableTouchJoysticksOnExternalVehicleEnabled = false;
    CallbackList<> eventToActivateTouchControlsOnExternalVehicle;
    CallbackList<> eventToDeactivateTouchControlsOnExternalVehicle;

    void enableOrDisableInput(bool state, Ref<SceneObject> driver);
    Vec2 getPlayerMovementAxis() const;
    Vec2 getPlayerMouseAxis() const;
    Vec2 getPlayerRawMovementAxis() const;
    void overrideInputValues(Vec2 newInputValues, float newFootBrakeValue, float newHandBrakeValue, bool overrideState);
    float getFootBrakeValue() const { return footBrake; }
    float getHandBrakeValue() const { return handBrake; }
    void setPositiveVerticalMovementAxisValue(int newValue);
    void setNegativeVerticalMovementAxisValue(int newValue);
    void setPositiveHorizontalMovementAxisValue(int newValue);
    void setNegativeHorizontalMovementAxisValue(int newValue);
    void setInputManager();
    void pauseOrResumeInput(bool state) { inputPaused = state; }
    void setInputCurrentlyActiveState(bool state) { inputCurrentlyActive = state; }
    /// Ends the routine; `inputActivated` stays.
    void stopInputRoutine();

    // Authoring.
    void addNewAxes();
    void addNewAction(int multiAxesIndex);
    void setAxesActionName(int multiAxesIndex, int axesIndex);
    void updateMultiAxesList();
    void updateAxesList(int multiAxesListIndex);
    void setAllAxesList(int multiAxesListIndex);
    void setMultiAxesEnabledState(bool state);
    void setAllActionsEnabledState(int multiAxesListIndex, bool state);
    void setInputManagerOnEditor();
    void updateComponent();

private:
    Routine followDriver();
    void updateOnce();
    bool axesSilenced() const;

    Ref<SceneObject> currentDriver;
    Ref<playerInputManager> playerInput;
    Vec2 movementAxis;
    Vec2 mouseAxis;
    Vec2 rawMovementAxis;
    float currentHorizontalMovementAxisValue = 0;
    float currentVerticalMovementAxisValue = 0;
    bool positiveVerticalPressed = false;
    bool negativeVerticalPressed = false;
    bool positiveHorizontalPressed = false;
    bool negativeHorizontalPressed = false;
    bool isUsingTouchControls = false;
    int currentMultiAxesCount = 0;
    RoutineHandle inputRoutine;
};

}  // namespace Velmora
