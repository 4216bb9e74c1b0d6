#pragma once

#include <optional>

#include "engine/Physics/RayHit.h"
#include "framework/Framework.h"

namespace Velmora {

class footStepManager;
class headBob;
class inputManager;
class mapSystem;
class meleeWeaponsGrabbedManager;
class menuPause;
class objectToOverrideSystem;
class overrideCameraController;
class overrideController;
class overrideInputManager;
class playerAbilitiesSystem;
class playerHUDManager;
class playerStatesManager;
class playerWeaponsManager;
class usingDevicesSystem;
class vehicleHUDManager;

/// Lets a player take control of another object from a distance and drive it with the player's own input: another
/// character, a vehicle or mount, a plain rigid body, or anything with an `overrideInputManager`. Meanwhile the
/// player's body stays behind (or is hidden and carried along), its controller, camera, HUD and head bob rest, and
/// the main camera flies to the object's orbit camera; letting go flies it back and resumes everything.
class overrideElementControlSystem : public engine::Component {
public:
    // Settings
    engine::LayerMask layer = engine::LayerMask::none;  ///< Of the aim ray and the search sphere.
    float raycastDistance = 0;  ///< Metres.
    float raycastRadius = 0.3f;  ///< Of the search sphere at the ray's hit, metres.
    bool useTagsToCheck = false;  ///< Objects of these tags need no `objectToOverrideSystem`.
    List<std::string> allowedTagsToControl;
    bool hidePlayerWhileControlling = false;
    /// On letting go, the player appears next to the object; a hidden player also travels with it meanwhile.
    bool reapearCloseToControllerObject = false;
    bool addForceOnReapear = false;
    float forceOnReapear = 0;
    bool disableMapOnOverride = false;  ///< Hide the mini-map while controlling anything but a vehicle.
    bool useSmoothTransition = false;  ///< Fly the camera instead of cutting.
    float launchCameraSpeed = 0;  ///< Metres per second of the flight to the object or back to the rig.
    float backCameraSpeed = 0;  ///< Metres per second of the final settling, and the rate of its turn.
    float cameraRotationSpeed = 2;  ///< Turn rate toward the object during the flight.
    float reapearCloseCameraSpeed = 0;  ///< Metres per second of the short flight back to a reappearing player.
    std::string stopOverrideTouchButtonName = "Activate Devices";  ///< Shown while controlling, on touch controls.
    /// An object with a usable rider seat is entered as a vehicle instead.
    bool checkForExternalObjectsToDriveOrRideEnabled = true;
    bool startControllingCharacter = false;
    bool useSmoothTransitionAtStart = false;
    Ref<SceneObject> characterToControlAtStart;
    bool useEventsOnStateChange = false;
    CallbackList<> evenOnStateEnabled;
    CallbackList<> eventOnStateDisabled;
    bool showDebugPrint = false;

    // Run time
    bool usingOverride = false;
    bool launchingCamera = false;
    bool controllingVehicle = false;
    bool isDefaultController = false;  ///< A rigid body is driven through a controller object.
    bool controllerFoundOnMesh = false;  ///< That controller came with the body.
    bool playerComponentsPaused = false;
    List<Ref<SceneObject>> temporalObjectList;
    bool inputStopOverrideControlPaused = false;
    bool startFunctionCalled = false;
    Ref<Transform> targetTransformPosition;  ///< Where the camera flies.
    Ref<SceneObject> currentCharacter;  ///< The object actually controlled.
    Ref<SceneObject> currentOverrideControllerObject;  ///< The copy of the default controller, kept for reuse.
    Ref<overrideCameraController> currentOverrideCameraController;
    Ref<overrideInputManager> currentOverrideInputManager;
    Ref<overrideController> currentOverrideController;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Vec3 currentOverrideControllerVelocity;
    bool objectToControlIsRigidbody = false;
    Ref<SceneObject> controllerMesh;  ///< The body itself, while a controller object drives it.
    bool followingTargetPosition = false;
    bool currentOverrideActivatedByAbility = false;
    std::string abilityNameUsedToActivateOverride;
    Ref<objectToOverrideSystem> currentObjectToOverrideSystem;
    std::optional<engine::RayHit> hit;

    // Links
    Ref<Transform> raycastPosition;  ///< The aim.
    Ref<SceneObject> defaultOverrideController;  ///< Template of the controller that drives plain bodies.
    Ref<Transform> playerCameraTransform;  ///< The root of the player's camera rig.
    Ref<Transform> mainCamera;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<usingDevicesSystem> devicesManager;
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> headBoManager;
    Ref<playerStatesManager> statesManager;
    Ref<mapSystem> mapSystemManager;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<inputManager> input;  ///< The scene's; found when unset.
    Ref<playerHUDManager> mainPlayerHUDManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<footStepManager> stepManager;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<Transform> mainPlayerTransform;  ///< The controller's when unset.

    /// Aims from `raycastPosition`, or from `aim`, and takes the first object near the hit that accepts control.
    void checkElementToControl();
    void checkElementToControl(Ref<Transform> aim);
    /// Tries to take control of `objectToCheck`; true when control begins.
    bool overrideElementControl(Ref<SceneObject> objectToCheck);
    /// Bound to an input action.
    void inputStopOverrideControl();
    void stopCurrentOverrideControl();
    /// Lets go of anything but a vehicle; also called by the player states manager.
    void stopOverride();
    void setInputStopOverrideControlPausedState(bool state) { inputStopOverrideControlPaused = state; }
    void setCheckForExternalObjectsToDriveOrRideEnabledState(bool state) {
        checkForExternalObjectsToDriveOrRideEnabled = state;
    }
    bool isCheckForExternalObjectsToDriveOrRideEnabled() const { return checkForExternalObjectsToDriveOrRideEnabled; }
    void setCurrentOverrideActivatedByAbilityState(bool state) { currentOverrideActivatedByAbility = state; }
    void setCurrentAbilityNameUsedToActivateOverride(const std::string& name) {
        abilityNameUsedToActivateOverride = name;
    }
    void addNewTemporalObject(Ref<SceneObject> newObject);
    void removeNewTemporalObject(Ref<SceneObject> objectToRemove);
    bool checkIfTemporalObjectOnList(Ref<SceneObject> objectToCheck) const;
    void resetValues();
    void setDeadState() {}  // Death ends the control elsewhere; nothing is kept here.

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    bool enterRiderSeat(Ref<SceneObject> objectToCheck);
    void takeOverRigidbody(Ref<SceneObject> target);
    void pauseOrPlayPlayerComponents(bool state);
    void checkCharacterMesh(bool hide);
    void launchCameraToTarget(bool toTarget);
    void startOverride();
    void reapear();
    void resetOverrideValues();
    void checkRemoteEvents(bool atStart);
    void showStopTouchButton(bool state);
    bool smoothTransitionNow() const;

    // The camera flight.
    Routine cameraFlight(bool toTarget);
    Routine shortReturn();
    Routine flyToGoal(bool toTarget);
    Routine settleIntoParent(bool toTarget);
    void prepareFlight(bool toTarget);
    void finishFlight(bool toTarget);
    void releaseTarget();
    void giveBodyBack();

    /// What the body lost with its rigid body while a controller object drove it, so that it gets it back.
    struct bodySettings {
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        float maxAngularSpeed = 25;
        bool useGravity = true;
        bool interpolate = false;
        int collisionDetection = 0;
        bool frozenPosition[3] = {};
        bool frozenRotation[3] = {};
    };
    bodySettings removedBody;

    RoutineHandle cameraRoutine;
};

}  // namespace Velmora
