#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Animator;
class AnimatorGraph;
class CapsuleCollider;
}  // namespace engine

namespace Velmora {

class AICloseCombatSystemBrain;
class closeCombatSystem;
class customCharacterControllerBase;
class findObjectivesSystem;
class health;
class playerStatesManager;
class playerWeaponsManager;
class ragdollActivator;

/// Keeps a character's named alternative bodies, spawns a body from its template the first time it is wanted, and
/// switches the character into a body and back to its own. The character keeps its controller, rigid body, health,
/// camera, inventory and AI; the animator graph, skeleton, visible meshes and a set of tuning values change.
class customCharacterControllerManager : public engine::Component {
public:
    /// One named body.
    struct characterControllerStateInfo {
        std::string Name;  ///< Matched exactly.
        bool stateEnabled = true;  ///< Disabled entries are never entered.
        bool isCurrentCharacterController = false;
        Ref<customCharacterControllerBase> customCharacterController;
        bool spawnCustomCharacterTemplate = false;
        Ref<SceneObject> customCharacterTemplate;
        Ref<SceneObject> customCharacterInstantiatedObject;  ///< Kept for later switches.
        bool overrideHiddenFromAIAttacksValue = false;  ///< The entry's stealth value wins over the body's.
        bool hiddenFromAIAttacksValue = false;
        CallbackList<> eventOnStateStart;
        CallbackList<> eventOnStateEnd;
        bool useEventToSendCharacterObjectOnStateChange = false;
        CallbackList<Ref<SceneObject>> eventToSendCharacterObjectOnStart;
        CallbackList<Ref<SceneObject>> eventToSendCharacterObjectOnEnd;
    };

    // Settings.
    bool startGameWithCustomCharacterController = false;
    std::string customCharacterControllerToStartName;
    bool ignoreSetAIValues = false;  ///< Clears `setAIValues` of every body entered.
    bool setCharacterModeOnRegularState = false;
    bool setNewCharacterModeOnRegularState = false;
    std::string newCharacterModeOnRegularState;
    List<characterControllerStateInfo> characterControllerStateInfoList;
    bool showDebugPrint = false;
    bool useEventsOnStateChange = false;
    CallbackList<> eventOnCustomCharacterEnter;
    CallbackList<> eventOnCustomCharacterExit;

    // The character's parts.
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::Animator> mainAnimator;
    Shared<engine::AnimatorGraph> originalAnimatorController;  ///< The character's own graph.
    Ref<Transform> originalAvatar;  ///< The character's own skeleton; taken from the animator when unset.
    Ref<playerWeaponsManager> mainPlayerWeaponManager;
    Ref<playerStatesManager> mainPlayerStatesManager;
    Ref<Transform> customCharacterControllerParent;  ///< Where body objects are put.
    Ref<engine::CapsuleCollider> mainCapsuleCollider;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<closeCombatSystem> mainCloseCombatSystem;
    Ref<health> mainHealth;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AICloseCombatSystemBrain> mainAICloseCombatSystemBrain;

    // State.
    bool customCharacterControllerActive = false;
    std::string currentCharacterControllerName;  ///< Empty in the own body.
    bool toggleCustomCharacterControllerPaused = false;
    bool genericModelVisibleOnEditor = false;
    Ref<customCharacterControllerBase> currentCustomCharacterControllerBase;
    int currentCharacterControllerStateInfo = -1;  ///< Index of the current entry in the list; -1 for none.
    std::string originalCameraStateThirdPerson;
    std::string originalCameraStateFirstPerson;
    std::string previousCharacterModeName;

    void setCustomCharacterControllerState(const std::string& name);
    void disableCustomCharacterControllerState();
    void toggleCustomCharacterController(const std::string& name);
    void toggleCustomCharacterControllerExternally(const std::string& name);
    void setRandomCustomCharacterControllerState();
    bool isCustomCharacterControllerActive() const { return customCharacterControllerActive; }
    void setToggleCustomCharacterControllerPausedState(bool state) { toggleCustomCharacterControllerPaused = state; }
    void addNewCustomCharacterController(Ref<customCharacterControllerBase> body, const std::string& name);
    void addNewCustomCharacterControllerToSpawn(Ref<SceneObject> characterTemplate, const std::string& name);
    void toggleCharacterModelMeshOnEditor(bool state);
    void setStartGameWithCustomCharacterControllerFromEditor(bool state);
    void setCustomCharacterControllerToStartNameFromEditor(const std::string& name);
    void setCapsuleValuesFromMainCharacter();

protected:
    void onStart() override;

private:
    characterControllerStateInfo* currentEntry();
    void endEntry(int index);
    void setCharacterState(bool state);
    void enterBody(customCharacterControllerBase& body, characterControllerStateInfo& entry);
    void leaveBody(customCharacterControllerBase& body, characterControllerStateInfo& entry);
    void finishSwitch(bool state);
    void instantiateCustomCharacter(characterControllerStateInfo& entry);
    void markChanged();
    Routine startInBodyLater();
};

}  // namespace Velmora
