#pragma once

#include "framework/Framework.h"

namespace Velmora {

class headBob;
class headTrack;
class menuPause;
class playerStatesManager;

/// Freezes a player and its camera rig for a cutscene, a scripted camera flight or an in-world screen, and gives
/// control back afterwards: movement, input, head bob and the camera's own control rest, aim, scanner and powers are
/// dropped, parts of the HUD hide, and the main camera may be handed to the level. Resuming reverses it, after a
/// delay or once the camera has glided back into the rig when asked. Driven by the level's callback lists.
class pauseOrResumePlayerControllerAndCameraSystem : public engine::Component {
public:
    // Player
    bool searchPlayerOnSceneIfNotAssigned = true;
    bool assignPlayerManually = false;
    Ref<SceneObject> currentPlayer;
    Ref<SceneObject> playerCameraGameObject;

    // Behaviour
    bool unlockCursor = false;
    bool resumePlayerAfterDelay = false;
    float delayToResumePlayer = 0;  ///< Game seconds.
    bool activatePlayerMeshModel = true;  ///< A first-person body is shown while paused.
    bool pauseEscapeMenu = false;
    bool cameraIsMoved = false;  ///< The level moves the main camera meanwhile: it is freed, and glides back.
    float resetCameraPositionSpeed = 0;  ///< Metres per second of the glide back.
    bool setCameraDirectionAtEnd = false;
    Ref<Transform> cameraDirection;  ///< The rig's yaw at the end.
    Ref<Transform> pivotDirection;  ///< The pivot's pitch at the end, as a local rotation.
    bool setNewCameraParent = false;
    Ref<Transform> newCameraParent;

    // HUD
    bool disableSecondaryPlayerHUD = false;
    bool disableAllPlayerHUD = true;
    bool disableTouchControls = true;
    bool disableDynamiUIElements = false;

    bool playerComponentsPaused = false;

    // Callbacks
    bool useEventOnPause = false;
    CallbackList<> eventOnPause;
    CallbackList<Ref<SceneObject>> eventToSendCamera;  ///< Gets the main camera's object on a pause.
    bool useEventOnResume = false;
    CallbackList<> eventOnResume;

    // Links, from the character's hub
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> headBobManager;
    Ref<playerStatesManager> statesManager;
    Ref<menuPause> pauseManager;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerInputManager> playerInput;
    Ref<headTrack> mainHeadTrack;
    Ref<Transform> mainCamera;

    // What a resume puts back
    Ref<Transform> previousCameraParent;
    Vec3 previousCameraPosition;
    bool playerIsDriving = false;
    bool usingDevicePreviously = false;
    bool headScaleChanged = false;
    bool playerAssignedProperly = false;

    /// True pauses, false resumes.
    void pauseOrPlayPlayerComponents(bool state);
    void getCurrentPlayer(Ref<SceneObject> player);
    void findPlayerOnScene();
    /// Glides the main camera back into the rig, then resumes the player.
    void resetCameraPosition();
    void resumePlayerAfterTimeDelay();
    void stopResumePlayerAfterTimeDelay();
    void setCameraDirection();
    void checkCharacterMesh(bool state);

protected:
    void onStart() override;

private:
    void pauseOrResumeCharacter(bool state);
    void hideOrShowHud(bool state);
    Routine resumeAfterDelay();
    Routine returnCamera();

    RoutineHandle resetCameraCoroutine;
    RoutineHandle resumeCoroutine;
};

}  // namespace Velmora
