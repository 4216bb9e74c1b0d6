#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class Rigidbody;
class SphereCollider;
class Texture;
}  // namespace engine

namespace Velmora {

class deviceStringAction;
class grabbedObjectState;
class inventoryManager;
class inventoryObject;
class pickUpManager;
class pickUpsScreenInfo;
class pickupType;
class vehicleHUDManager;

/// A pickup lying in the world: a player, a driven vehicle or an NPC takes it by walking into its detection sphere
/// (trigger mode) or by pressing the use button near it (button mode). The kind on the same object (a `pickupType`)
/// decides whether the finder may take it and what taking gives; this flies the object to the finder, shows the taken
/// message and removes it from the level. It shows an icon on the players' screens while it lies there.
class pickUpObject : public engine::Component {
public:
    enum class pickUpMode {
        trigger = 0,  ///< Taken on contact.
        button = 1,  ///< Taken with the use button.
    };

    // Amount.
    int amount = 0;  ///< Units that it holds; 0 becomes 1 at start.
    bool useAmountPerUnit = false;
    int amountPerUnit = 0;  ///< Quantity inside each unit.
    int inventoryAmountPicked = 0;  ///< Units that the inventory took in the last store.
    bool initialAmountConfigured = false;  ///< The record's amount was set once at start.

    // Durability, copied into the inventory record when stored.
    bool useDurability = false;
    float maxDurabilityAmount = 0;
    float durabilityAmount = 0;

    // Sound.
    Shared<engine::AudioClip> pickUpSound;
    Audio::AudioElement pickUpSoundAudioElement;

    // Physics.
    bool staticPickUp = false;  ///< Kinematic, with a detection sphere of radius 1.
    bool moveToPlayerOnTrigger = true;  ///< A trigger take flies the object to the finder first.
    Ref<engine::SphereCollider> mainSphereCollider;  ///< The detection trigger; found in the children when unset.
    Ref<engine::Collider> mainCollider;
    Ref<engine::Rigidbody> mainRigidbody;
    Vec3 pickUpTargetPosition;
    float targetPositionOffset = 1.5f;  ///< Metres above the finder where the flight ends.
    float distanceToByUsed = 1;  ///< Metres from the target at which the flight counts as arrived.

    // Mode.
    pickUpMode pickUpOption = pickUpMode::trigger;
    bool takeWithTrigger = true;  ///< Forced off at start in button mode.
    bool canBeExamined = false;  ///< The first press examines, the second takes.
    bool examiningObject = false;
    bool ignoreExamineObjectBeforeStoreEnabled = false;  ///< Store it without the inventory's examine step.

    // Who may take it.
    bool usableByAnything = false;
    bool usableByPlayer = true;
    bool usableByVehicles = true;
    bool usableByCharacters = false;  ///< NPCs.
    std::string playerTag = "Player";
    std::string friendTag = "friend";
    std::string enemyTag = "enemy";

    // The finder, while it runs.
    Ref<SceneObject> player;
    Ref<SceneObject> vehicle;
    Ref<SceneObject> npc;
    Ref<SceneObject> finder;
    bool finderIsPlayer = false;
    bool finderIsVehicle = false;
    bool finderIsCharacter = false;
    Ref<SceneObject> gameObjectDetected;  ///< The last object run through detection; never cleared.
    List<Ref<SceneObject>> playerFoundList;  ///< Players inside the trigger.
    bool touched = false;  ///< Flying to its finder: detection is closed.

    // Messages and icons.
    bool showPickupInfoOnTaken = true;
    bool usePickupIconOnTaken = false;
    Shared<engine::Texture> pickupIcon;  ///< Beside the taken message.
    bool usePickupIconOnScreen = true;
    std::string pickupIconGeneralName;  ///< The registry's category of the on-screen icon.
    std::string pickupIconName;  ///< The element within the category.
    std::string mainPickupManagerName = "Pickup Manager";
    Ref<pickUpManager> mainPickupManager;
    bool pickupIconRemoved = false;
    Ref<pickUpsScreenInfo> pickUpsScreenInfoManager;  ///< The finder's message lines.

    // Callbacks.
    bool useEventOnTaken = false;
    CallbackList<> eventOnTaken;
    bool useEventOnRemainingAmount = false;
    CallbackList<> eventOnRemainingAmount;
    bool sendPickupFinder = false;
    CallbackList<Ref<SceneObject>> sendPickupFinderEvent;

    // Links.
    Ref<pickupType> mainPickupType;
    Ref<inventoryObject> inventoryObjectManager;  ///< Holds the pickup's inventory record.
    Ref<deviceStringAction> deviceStringActionManager;  ///< The use-button prompt.
    Ref<vehicleHUDManager> vehicleHUD;
    Ref<inventoryManager> playerInventoryManager;
    Ref<grabbedObjectState> currentGrabbedObject;
    bool showDebugPrint = false;

    // Detection.
    void checkTriggerInfo(Ref<engine::Collider> col);
    /// Takes the character as the one that picks it up.
    void setCurrentUser(Ref<SceneObject> character);
    /// As if the character had touched the trigger; nothing without the character or its collider.
    void checkTriggerInfoByGameObject(Ref<SceneObject> character);
    /// The set-up of the start: links, icon, mode and record.
    void getComponents();
    bool checkIfCanBePicked();
    void setFinderType(bool isPlayer, bool isVehicle, bool isCharacter);

    // Taking.
    void pickObjectByButton();
    /// Ends the pickup's own examine step.
    void cancelPickObject();
    void confirmTakePickupByTrigger();
    void confirmTakePickupByButton();
    /// The kind's confirm, then the taken callbacks.
    void pickObject();
    /// Starts the flight to the finder, without checks.
    void activatePickupMovement();
    /// Stores the pickup's record in the finder's inventory.
    bool tryToPickUpObject();
    int getLastinventoryAmountPicked() const { return inventoryAmountPicked; }
    float getAmountPicked() const;
    void showRecieveInfo(const std::string& messageToUse);
    void playPickupSound();
    void removePickupFromLevel();
    void checkEventOnRemainingAmount();

    // Amount and record.
    /// Copied into the record only while the record is not set up yet.
    void setPickUpAmount(int amountToSet);
    void setNewAmount(int amountToSet);
    void setDurabilityInfo(bool state, float durability, float maximum);
    void getInventoryInfo();
    void setAmount();

    // Trigger and icon.
    /// Switches the detection sphere on again after something held or pulled the object.
    void activateObjectTrigger();
    Ref<engine::SphereCollider> getPickupTrigger() const { return mainSphereCollider; }
    void pausePickupIconState();
    void resumePickupIconState();
    void removePickupIcon() { removePickupInfo(); }
    void removePickupIconAndDisableObject();
    void removePickupInfo();
    void removeDeviceFromListExternalCall(Ref<SceneObject> device);
    void InitializeAudioElements();

    // Scene set-up.
    void assignPickupElementsOnEditor();
    void updateComponent();

protected:
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onDestroy() override;

private:
    void setUpIcon();
    bool detectPlayer(engine::Collider& col, SceneObject& found);
    /// True when an NPC was found, which a trigger pickup serves next.
    bool detectVehicleOrNpc(engine::Collider& col, SceneObject& found);
    void checkIfGrabbed();
    Routine moveToFinder();

    RoutineHandle flight;
};

}  // namespace Velmora
