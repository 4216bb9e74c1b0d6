#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
}

namespace Velmora {

class inputPanelUISystem;
class menuPause;

/// One player's on-screen layouts: the touch panels, shown one by one or by named schemes while touch controls are
/// on, and the action screens, hints of the keys or pad buttons that the current situation offers while they are off.
class playerInputPanelSystem : public engine::Component {
public:
    struct touchPanelsInfo {
        std::string Name;
        Ref<SceneObject> touchPanel;
    };

    /// A set of touch panels to show together.
    struct touchPanelsSchemesInfo {
        std::string Name;
        bool currentTouchPanelScheme = false;
        List<Ref<SceneObject>> enabledPanels;
        bool isMainGameTouchPanel = false;  ///< The layout to come back to after a special one.
        bool mainGameTouchPanelActive = false;
    };

    /// A named hint screen with a keyboard and a pad variant. Unset objects are skipped.
    struct screenActionInfo {
        std::string screenActionName;
        Ref<SceneObject> screenActionsGameObject;
        bool isMainGameScreenActionPanel = false;
        bool mainGameScreenActionPanelActive = false;
        Ref<SceneObject> mainScreenActionGameObject;  ///< For the keyboard.
        bool hasSecondaryActionPanel = false;
        Ref<SceneObject> secondaryActionPanelGameObject;
        Ref<SceneObject> screenActionsGamepadGameObject;
        Ref<SceneObject> secondaryActionPanelGamepadGameObject;
    };

    bool screenActionPanelsEnabled = true;
    bool screenActionPanelsActive = true;
    List<screenActionInfo> screenActionInfoList;  ///< Replaced by the panel UI's list, which both then share.
    List<touchPanelsInfo> touchPanelsInfoList;
    List<touchPanelsSchemesInfo> touchPanelsSchemesInfoList;
    Ref<SceneObject> screenActionParent;
    Ref<playerInputManager> playerInput;
    Ref<SceneObject> inputPanelPrefab;  ///< Makes the panel UI when the scene has none.
    Ref<inputPanelUISystem> mainInputPanelUISystem;
    bool instantiateInputPanelUIIfNotFound = true;
    Ref<menuPause> pauseManager;  ///< Its object tells whose canvas a made panel UI is fitted to.

    // Touch panels.
    void enableOrDisableTouchPanelByName(const std::string& panelName, bool state);
    void enableTouchPanelByName(const std::string& panelName) { enableOrDisableTouchPanelByName(panelName, true); }
    void disableTouchPanelByName(const std::string& panelName) { enableOrDisableTouchPanelByName(panelName, false); }
    void enableTouchPanelSchemeByName(const std::string& panelName);
    void enablePreviousTouchPanelScheme();
    void enableCurrentMainTouchPanelScheme();
    const List<touchPanelsInfo>& getTouchPanelsList() const { return touchPanelsInfoList; }
    bool hasPreviousTouchPanelScheme() const { return previousTouchPanelsSchemeIndex >= 0; }

    // Action screens.
    void enableOrDisableActionScreen(const std::string& actionScreenName);
    void enableOrDisableActionScreen(const std::string& actionScreenName, bool state);
    void enableActionScreen(const std::string& actionScreenName);
    void disableActionScreen(const std::string& actionScreenName);
    void enableSingleActionScreen(const std::string& actionScreenName);
    void enablePreviousActionScreen();
    void enableOrDisableActionScreenTemporally(const std::string& actionScreenName);
    void enableSecondaryActionPanel(const std::string& actionScreenName);
    void disableSecondaryActionPanel(const std::string& actionScreenName);
    void enableOrDisableSecondaryActionPanel(const std::string& actionScreenName, bool state);
    void checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard);
    void checkEnableMainGameScreenActionPanel();
    void checkDisableMainGameScreenActionPanel();
    bool canUseActionPanel() const;

    // The parent and the panel UI.
    void enableOrDisableScreenActionParent(bool state);
    void setScreenActionPanelsActiveState(bool state);
    void setScreenActionPanelsEnabledState(bool state);
    void setInputPanelGameObjectActiveState(bool state);
    void getInputPanelUISystem();
    void checkInputPanelUISystem();
    void instantiateInputPanelPrefab();
    void setInputPanelUISystem(Ref<inputPanelUISystem> system);
    void updateComponent();

private:
    /// The panel UI's list once it is found, which the two then share; else this one's own.
    List<screenActionInfo>& screens();
    /// -1 when none has that name.
    int findScreen(const std::string& name);
    void showScreenForDevice(screenActionInfo& screen, bool state);
    bool usingGamepad() const;
    bool usingTouchControls() const;
    /// For the screen operations: may they run, and which screen; -1 for none.
    int screenToUse(const std::string& name);
    void choose(int screen);
    void toggleScreen(int screen);

    int currentTouchPanelsSchemeIndex = -1;
    int previousTouchPanelsSchemeIndex = -1;
    int currentScreenActionIndex = -1;
    int previousScreenActionIndex = -1;
    bool mainInputPanelUISystemFound = false;
    bool panelParentActivePreviously = false;
};

/// The shared object that holds the action screens of the players.
class inputPanelUISystem : public engine::Component {
public:
    Ref<playerInputPanelSystem> mainPlayerInputPanelSystem;
    Ref<SceneObject> inputPanelGameObject;  ///< The root of the panel UI.
    Ref<SceneObject> screenActionParent;
    List<playerInputPanelSystem::screenActionInfo> screenActionInfoList;

    void setInputPanelGameObjectActiveState(bool state);
    void setMainPlayerInputPanelSystem(Ref<playerInputPanelSystem> system) { mainPlayerInputPanelSystem = system; }
    /// The given panel system, or the scene's, takes this UI.
    void searchPlayerInputPanelSystem(Ref<playerInputPanelSystem> system);
    void updateComponent();
};

}  // namespace Velmora
