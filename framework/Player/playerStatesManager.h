#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
class RawPicture;
class Texture;
}  // namespace engine

namespace Velmora {

class AINavMesh;
class IKSystem;
class closeCombatSystem;
class damageInScreen;
class findObjectivesSystem;
class footStepManager;
class grabObjects;
class gravitySystem;
class headBob;
class menuPause;
class otherPowers;
class overrideElementControlSystem;
class oxygenSystem;
class playerAbilitiesSystem;
class playerWeaponsManager;
class ragdollActivator;
class scannerSystem;
class upperBodyRotationSystem;
class usingDevicesSystem;

/// Keeps a character's current player mode (which authored play style, by default "Weapons") and control mode (which
/// control scheme, by default "Regular Mode", chosen from a small menu), puts the character back into a neutral state
/// when it dies, is knocked down or gets into a vehicle, and switches all its major components on or off at once.
class playerStatesManager : public engine::Component {
public:
    /// A play style: a name whose events switch on and off what the mode uses.
    struct playerMode {
        std::string nameMode;
        bool modeEnabled = true;
        bool isCurrentState = false;
        CallbackList<> activatePlayerModeEvent;
        CallbackList<> deactivatePlayerModeEvent;
    };
    /// A control scheme, with its icon on the HUD.
    struct playerControl {
        std::string Name;
        bool modeEnabled = true;
        bool isCurrentState = false;
        CallbackList<> activateControlModeEvent;
        CallbackList<> deactivateControlModeEvent;
        Shared<engine::Texture> modeTexture;
        bool avoidToSetRegularModeWhenActive = false;  ///< The neutral reset then keeps this control mode.
    };
    struct audioSourceInfo {
        std::string audioSourceName;
        Ref<engine::AudioSource> audioSource;
    };
    /// A simple named state of the player with one event.
    struct playerStateInfo {
        std::string Name;
        bool stateEnabled = true;
        bool stateActive = false;
        CallbackList<> eventOnState;
    };

    Ref<engine::Label> currentPlayerModeText;
    Ref<menuPause> pauseManager;
    List<playerMode> playersMode;
    bool useDefaultPlayersMode = false;
    std::string defaultPlayersModeName = "Weapons";
    std::string currentPlayersModeName;  ///< Name of the current mode.
    List<playerControl> playerControlList;
    std::string defaultControlStateName = "Regular Mode";
    std::string currentControlStateName;
    Ref<SceneObject> playerControlModeMenu;
    Ref<engine::RawPicture> currentPlayerControlModeImage;
    List<audioSourceInfo> audioSourceList;
    bool changeModeByInputEnabled = true;
    bool openPlayerModeMenuEnabled = true;
    bool changeModeEnabled = true;
    bool closeMenuWhenModeSelected = true;
    bool switchBetweenPlayerControlsEnabled = false;
    bool canSetRegularModeActive = true;
    bool changePlayerControlEnabled = true;
    bool useBlurUIPanel = true;
    bool menuOpened = false;
    List<playerStateInfo> playerStateInfoList;

    // Components of the character
    Ref<otherPowers> powersManager;
    Ref<grabObjects> grabManager;
    Ref<scannerSystem> scannerManager;
    Ref<playerController> playerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<gravitySystem> gravityManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<closeCombatSystem> combatManager;
    Ref<IKSystem> IKSystemManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<overrideElementControlSystem> overrideElementManager;
    Ref<headBob> headBobManager;
    Ref<damageInScreen> damageInScreenManager;
    Ref<oxygenSystem> mainOxygenSystem;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;  ///< From the hub when left unset, as are the four below.
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<footStepManager> mainFootStepManager;
    Ref<upperBodyRotationSystem> mainUpperBodyRotationSystem;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavMesh;

    CallbackList<> eventToEnableComponents;
    CallbackList<> eventToDisableComponents;
    bool useEventIfSystemDisabled = false;
    CallbackList<> eventIfSystemDisabled;  ///< At start, when the mode menu is disabled.
    int currentStateIndex = -1;
    int currentControlIndex = -1;
    bool showElementSettings = false;
    bool showEventsSettings = false;
    bool originalChangeModeByInputEnabledValue = true;

    // Player modes
    void setModeIndex();
    void inputChangeMode();
    void setPlayerModeByName(const std::string& modeName);
    void updateCurrentPlayerMode() { setNextPlayerMode(); }
    void updateCurrentPlayerModeByName(const std::string& modeName);
    const std::string& getCurrentPlayersModeName() const { return currentPlayersModeName; }
    void setNextPlayerMode();

    // Control modes and their menu
    void setCurrentControlMode(const std::string& controlName);
    void toogleCurrentControlMode(const std::string& controlName);
    void setDefaultControlState();
    void setNextPlayerControl();
    void inputSetNextPlayerControl();
    void inputChangePlayerControlMode();
    void openOrCloseControlMode(bool state);
    void openOrCLoseControlModeMenuFromTouch() { openOrCloseControlMode(!menuOpened); }

    // The neutral reset
    void checkPlayerStates();
    void checkPlayerStates(bool weapons, bool aim, bool grab, bool scanner, bool animator, bool gravityPower,
                           bool powers, bool playerModes);
    void disableWeapons();
    void disableAimMode();
    void disableGrabMode();
    void disableScannerMode();
    void resetAnimatorState();
    void disableGravityPower();
    void disablePowers();
    void disablePlayerModes();

    // Components, sounds and simple states
    void setAllControllerComponentsState(bool state);
    Ref<engine::AudioSource> getAudioSourceElement(const std::string& name);
    /// Ends remote driving by using the current device again, and the possession of another object.
    void disableVehicleDrivenRemotely();
    void setPlayerStateByName(const std::string& stateName);
    void setOpenPlayerModeMenuEnabledState(bool state) { openPlayerModeMenuEnabled = state; }
    void setChangeModeByInputEnabledState(bool state) { changeModeByInputEnabled = state; }
    void setOriginalChangeModeByInputEnabledState() {
        changeModeByInputEnabled = originalChangeModeByInputEnabledValue;
    }
    void setInitialPlayersModeOnStart(const std::string& modeName);
    void setInitialPlayersMode(const std::string& modeName) {
        setInitialPlayersModeOnStart(modeName);
        updateComponent();
    }
    bool canUseInput();

    // Scene setup
    void setInitialPlayerModeByNameFromEditor(const std::string& modeName);
    void enablePlayerModeByNameFromEditor(const std::string& modeName) {
        enableOrDisablePlayerModeByNameFromEditor(modeName, true);
    }
    void disablePlayerModeByNameFromEditor(const std::string& modeName) {
        enableOrDisablePlayerModeByNameFromEditor(modeName, false);
    }
    void enableOrDisablePlayerModeByNameFromEditor(const std::string& modeName, bool state);
    /// Configure the character for a first- or third-person start in the editor; the game never changes them.
    void setFirstPersonEditor() {}
    void setThirdPersonEditor() {}
    void updateCameraComponents();
    void updateComponent();

protected:
    void onCreate() override;
    void onStart() override;

private:
    /// The next enabled entry after `index`, trying at most twice the count; `index` unchanged when there is none.
    template <class Entry>
    static int nextEnabled(const List<Entry>& entries, int index);
};

}  // namespace Velmora
