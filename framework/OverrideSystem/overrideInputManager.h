#pragma once

#include "framework/Input/inputManager.h"

namespace Velmora {

class overrideCameraController;
class overrideElementControlSystem;

/// The action set of an object that a player can take control of: while control is on it hands the controlling
/// player's axes to the object's components (its controller, a turret, a security camera), fires the lists of the
/// player's bound actions that the object lists, and shows the object's action panel.
class overrideInputManager : public engine::Component {
public:
    /// One action of a group: a binding of the scene's table and what it does on this object.
    struct Axes {
        std::string actionName = "New Action";
        std::string Name;  ///< The bound action's name.
        bool actionEnabled = true;
        bool canBeUsedOnPausedGame = false;
        buttonType buttonPressType = buttonType::getKey;
        CallbackList<> buttonEvent;
        int axesStringIndex = 0;  ///< The action's place in its group of the binding table.
        List<std::string> axesStringList;  ///< Scene setup: the group's action names.
        int multiAxesStringIndex = 0;
    };

    /// A group of actions, named after a group of the scene's binding table.
    struct multiAxes {
        std::string axesName;
        List<Axes> axes;
        Ref<SceneObject> screenActionsObject;
        bool currentlyActive = true;
        int multiAxesStringIndex = 0;  ///< The group's place in the binding table.
        List<std::string> multiAxesStringList;  ///< Scene setup: the table's group names.
    };

    List<multiAxes> multiAxesList;
    bool inputEnabled = false;  ///< Control is on: axes are handed on and actions dispatched.
    /// The object is a character with its own player input, set here; otherwise the controlling player's is read.
    bool isPlayerController = false;
    Ref<playerInputManager> playerInput;
    CallbackList<> startOverrideFunction;
    CallbackList<> stopOverrideFunction;
    bool usePreOverrideFunctions = false;
    CallbackList<> preStartOverrideFunction;  ///< When the camera sets off toward the object.
    CallbackList<> preStopOverrideFunction;  ///< When it sets off back to the player.
    bool activateActionScreen = true;
    std::string actionScreenName;
    bool destroyObjectOnStopOverride = false;
    CallbackList<> eventToDestroy;  ///< After control ends, with `destroyObjectOnStopOverride`.
    bool showDebugActions = false;
    Ref<overrideCameraController> overrideCameraControllerManager;
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControllerManager;
    Ref<inputManager> input;  ///< The scene's; found when unset.
    Ref<overrideElementControlSystem> currentOverrideElementControlSystem;
    int currentMultiAxesCount = 0;  ///< Taken when control starts: groups added later wait for the next start.
    int currentAxesCount = 0;
    int MAIndex = 0;
    int AIndex = 0;
    bool playerInputAssigned = false;

    /// Control starts or ends for `player`.
    void overrideControlState(bool state, Ref<SceneObject> player);
    void setPreOverrideControlState(bool state);
    Vec2 getCustomMovementAxis() const;
    Vec2 getCustomRawMovementAxis() const;
    Vec2 getCustomMouseAxis() const;
    void setCustomInputEnabledState(bool state);
    void setPlayerInfo(Ref<SceneObject> player);
    /// Bound to one of the object's actions: asks the player to let go of it.
    void stopOverride();
    void removeNewTemporalObjectFromOverrideControlSystem(Ref<SceneObject> objectToRemove);
    void setPlayerInputActionState(bool state, const std::string& multiAxesInputName, const std::string& axesInputName);
    void setPlayerInputMultiAxesState(bool state, const std::string& multiAxesInputName);
    void enablePlayerInputMultiAxes(const std::string& multiAxesInputName);
    void disablePlayerInputMultiAxes(const std::string& multiAxesInputName);
    bool isGamePaused() const;
    Ref<overrideCameraController> getOverrideCameraControllerManager() const { return overrideCameraControllerManager; }
    void findInputManager();
    void checkActivateActionScreen(bool state);

    // Scene setup: these need the scene's input manager and do nothing without it.
    void addNewAxes();
    void addNewAction(int multiAxesIndex);
    void updateMultiAxesList();
    void updateAxesList(int multiAxesListIndex);
    void setAllAxesList(int multiAxesListIndex);
    void setMultiAxesEnabledState(bool state);
    void setAllActionsEnabledState(int multiAxesListIndex, bool state);
    void updateComponent();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Routine dispatchActions();
    void dispatchOnce();

    RoutineHandle dispatchRoutine;
};

}  // namespace Velmora
