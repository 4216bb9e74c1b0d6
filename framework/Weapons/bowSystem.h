#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Texture;
}  // namespace engine

namespace Velmora {

class arrowManager;
class bowHolderSystem;
class grabbedObjectMeleeAttackSystem;
class headTrack;
class playerActionSystem;
class playerCamera;
class playerController;
class simpleWeaponSystem;
class upperBodyRotationSystem;

/// The bow mode of a character: drawing, aiming, pulling the string and loosing arrows of the chosen type. Each arrow
/// type has a simple firing component of its own that spawns the arrows; after a shot the bow scales the damage and
/// the drop of the arrows just fired by how long the string was pulled.
class bowSystem : public engine::Component {
public:
    /// How an arrow of one type reacts on a named surface.
    struct arrowSurfaceTypeInfo {
        std::string Name;  ///< The surface name that a surface marker on the hit object carries.
        bool isObstacle = false;
        bool arrowBounceOnSurface = false;
        bool dropArrowPickupOnBounce = false;  ///< The arrow turns into a pickup that is knocked away.
        bool addExtraForceOnBounce = false;
        float extraForceOnBounce = 0;
    };

    /// One arrow type.
    struct bowWeaponSystemInfo {
        std::string Name;
        int bowWeaponID = 0;  ///< Bows and holders refer to the type by it.
        bool isCurrentBowWeapon = false;
        bool checkArrowsOnInventory = false;  ///< Uses inventory arrows; otherwise they never run out.
        std::string arrowInventoryObjectName;  ///< The inventory object counted as its arrows.
        bool checkSurfaceTypeDetected = false;  ///< The fired arrows get `arrowSurfaceTypeInfoList`.
        List<arrowSurfaceTypeInfo> arrowSurfaceTypeInfoList;
        Ref<simpleWeaponSystem> mainSimpleWeaponSystem;  ///< Fires this type.
        bool showArrowTypeIcon = true;  ///< The arrow panel shows for this type.
        Shared<engine::Texture> bowIcon;
        bool usePullBowMultipliers = false;  ///< Damage and drop follow the pull time.
        float pullBowForceRateMultiplier = 0.1f;  ///< Seconds of pull per unit of drop taken off.
        float initialPullBowForceRateMultiplier = 30;  ///< The drop of an arrow loosed at once.
        float pullBowDamageRateMultiplier = 0.1f;  ///< Damage gained per second of pull.
        float maxPullBowDamageRateMultiplier = 10;  ///< Cap of the damage multiplier.
        bool useEventOnBowSelected = false;
        CallbackList<> eventOnBowSelected;
        CallbackList<> eventOnBowUnselected;
    };

    // Movement, actions and the upper body.
    int regularBowMovementID = 0;  ///< Strafe movement while not loaded.
    int loadedBowMovementID = 0;  ///< Strafe movement while loaded.
    bool activateStrafeOnlyWhenAimingBow = false;
    bool useDrawHolsterActionAnimations = true;
    std::string drawBowActionName = "Draw Bow";
    std::string holsterBowActionName = "Holster Bow";
    std::string loadArrowActionName = "Load Arrow";
    std::string fireArrowActionName = "Fire Arrow";
    float extraUpperBodyRotation = 90;  ///< Degrees blended in while loaded.
    bool setNewUpperBodyRotationValues = false;  ///< The bending multipliers below apply while loaded.
    float horizontalBendingMultiplier = 1;
    float verticalBendingMultiplier = 1;
    bool canMoveWhileUsingBowEnabled = true;  ///< Off, aiming pauses the movement input.

    // Aiming and shooting.
    float minTimeToShootArrows = 2;  ///< Real seconds between two shots.
    float minTimeToAimBow = 1.5f;  ///< Real seconds from aiming to the first possible shot.
    bool activateBowCollisionWhenAiming = false;  ///< The carried bow's cloned collider is on while aiming.
    bool stopAimBowOnLanding = false;
    bool activateAimingStateOnPlayerControllerEnabled = true;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;  ///< The third-person camera state while aiming.
    bool canFireBowWithoutAimEnabled = false;  ///< The fire input alone aims, loads and shoots.
    float delayToFireBowWithoutAim = 0;  ///< Game seconds from the fire press to that shot.
    bool autoFireArrowsWithoutAim = false;  ///< Keeps shooting while the fire input is held.
    float waitTimeToStopAutoFire = 0.5f;  ///< Game seconds after that shot before the aim ends.
    float cancelBowStateOnEmptyArrowsWaitDelay = 0.5f;  ///< Real seconds from the last arrow to the end of loading.
    bool ignoreDurability = false;
    float generalAttackDurabilityMultiplier = 1;

    // Bullet time in the air.
    bool activateBulletTimeOnAir = false;
    float bulletTimeScale = 0;
    float animationSpeedOnBulletTime = 1;  ///< 1 leaves the animation speed alone.
    bool reduceGravityMultiplerOnBulletTimeOnAir = false;
    float gravityMultiplerOnBulletTimeOnAir = 0;

    // Arrow types and inventory.
    List<bowWeaponSystemInfo> bowWeaponSystemInfoList;
    bool arrowsManagedByInventory = false;  ///< Arrows are counted in the inventory.
    bool resetArrowIndexOnBowStateChangeEnabled = true;  ///< Drawing starts the type cycle again.

    // Events and debugging.
    CallbackList<> eventOnBowEnabled;
    CallbackList<> eventOnBowDisabled;
    CallbackList<> eventOnStartAim;
    CallbackList<> eventOnEndAim;
    CallbackList<> eventOnFireArrow;
    bool showDebugPrint = false;

    // The arrow in the hand.
    Ref<Transform> positionToPlaceArrow;
    Ref<Transform> arrowPositionReference;  ///< The local pose the hand arrow takes.
    Ref<SceneObject> arrowMeshPrefab;

    // The character's parts.
    Ref<playerActionSystem> mainPlayerActionSystem;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<upperBodyRotationSystem> mainUpperBodyRotationSystem;
    Ref<headTrack> mainHeadTrack;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<arrowManager> mainArrowManager;

    // Run-time state.
    bool bowActive = false;  ///< The mode is on.
    bool bowLoadedActive = false;  ///< An arrow is loaded; the loaded stance is on.
    bool aimingBowActive = false;
    bool arrowIsFired = false;  ///< The loaded arrow was shot.
    bool arrowsAvailableToFire = true;
    bool checkArrowsOnInventory = false;  ///< Copied from the current arrow type.
    bool aimInputPressedDown = false;
    bool bulletTimeOnAirActive = false;
    int currentMultipleArrowTypeIndex = 0;  ///< Position in the holder's list of types.
    int currentBowWeaponID = 0;
    int currentBowWeaponSystemInfoIndex = -1;  ///< Of the current arrow type in the list; -1 for none.
    Ref<simpleWeaponSystem> currentSimpleWeaponSystem;
    Ref<bowHolderSystem> currentBowHolderSystem;
    bool fireArrowWithoutAimActive = false;
    bool aimInputPressedOnFireArrowWithoutAim = false;
    bool stopAimAfterFiringArrowWithoutAimActive = false;
    bool cancelBowCoroutineActive = false;
    bool pauseMoveInputActive = false;  ///< The bow paused the movement input.
    bool onGroundState = false;
    float targetRotation = 0;  ///< The extra upper-body rotation now, degrees.
    std::string previousCameraState;
    Ref<SceneObject> arrowMesh;  ///< The arrow in the hand, created once.
    float lastTimePullBow = 0;  ///< Real time the pull began; 0 while not pulling.
    float lastTimeAimBow = 0;  ///< Real time.
    float lastTimeShootArrow = 0;  ///< Real time.
    float lastTimeCheckFireArrowWithoutAim = 0;  ///< Game time.

    // Inputs and callbacks.
    /// On once the bow is in the hands, off when it is put away.
    void setBowActiveState(bool state);
    void inputSetAimBowState(bool state);
    void inputFireArrow();
    void inputStopFireArrowWithoutAim();
    /// Selects the next arrow type of the bow's list.
    void inputChangeArrowType();
    /// Plays the load again while aiming, when arrows remain.
    void activateLoadBowAction();
    void checkBowHolderLoadArrow();
    void checkBowHolderFireArrow();
    void setPositionToPlaceArrowActiveState(bool state);
    /// The pull begins, or ends after the arrow left: the arrows just fired take the damage and drop of the pull.
    void setPullBowState(bool state);
    /// Presses and releases the current arrow type's trigger.
    void fireCurrentBowWeapon();
    void setArrowsAvailableToFireState(bool state);
    void cancelBowLoadedStateIfActive();
    void cancelBowState();
    void stopUpdateBowStateCoroutine();
    void stopCheckIfPlayerOnGroundCoroutine();
    void stopCancelBowStateCoroutine();

    // Steps.
    void setAimState(bool state);
    void setBowLoadedState(bool state);
    void setAimBowState(bool state);
    void fireLoadedArrow();
    void setCurrentBowWeaponSystemByID(int id);
    void checkCameraState(bool state);
    void checkSpawnArrowInPlayerHand();
    void checkIfArrowsFoundOnInventoryToCancelBowState();
    void checkUpperBodyRotationSystemValues(bool state);
    void checkSetExtraRotationCoroutine(bool state);
    void checkBowEventOnStartAim();
    void checkBowEventOnEndAim();
    void checkEventOnCancelBowAction();
    /// Without a stored one, the first among the character's children.
    Ref<bowHolderSystem> getCurrentBowHolderSystem();
    /// The controller may move and is not busy.
    bool canUseWeaponsInput();
    /// The current arrow type, or null.
    bowWeaponSystemInfo* currentBowWeaponSystemInfo();

private:
    RoutineHandle updateBowStateRoutine;
    RoutineHandle checkIfPlayerOnGroundRoutine;
    RoutineHandle extraRotationRoutine;
    RoutineHandle cancelBowStateRoutine;

    Routine updateBowState();
    Routine checkIfPlayerOnGround(bool bulletTimeCheck);
    Routine setExtraRotation(bool state);
    Routine cancelBowStateAfterDelay();
    void checkFireArrowWithoutAim();
    void startBulletTimeOnAir();
    void stopBulletTimeOnAir();
    void liftMovementPause();
    void playAction(const std::string& name);
    void stopAction(const std::string& name);
    void hideHandArrow();
    void debugPrint(std::string_view text);
};

}  // namespace Velmora
