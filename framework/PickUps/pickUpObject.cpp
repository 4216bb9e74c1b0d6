/*
 * Detects who touches a pickup, brings the pickup to that finder and ends the take, while the
 * pickupType beside it decides what is taken and applies it. A contact enters at checkTriggerInfo,
 * which notes the finder and asks the type; the confirmTakePickup methods then lead, at once or
 * after a flight, to pickObject. The finder flags with player, vehicle, npc and finder are the
 * shared state: detection writes them and the later steps read them, so detection has to come
 * first. Storing in an inventory and clearing up afterwards are here for the types to call.
 */
#include "framework/PickUps/pickUpObject.h"

#include "engine/Physics/Collision.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Devices/electronicDevice.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/Health/applyDamage.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Inventory/objectOnInventory.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpManager.h"
#include "framework/PickUps/pickUpsScreenInfo.h"
#include "framework/PickUps/pickupType.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Units a second that a pickup flies toward its finder.
constexpr float flightSpeed = 15;
const char* const pickupAudioSourceName = "Pickup Object Audio Source";
const char* const noRaycastLayerName = "Ignore Raycast";

// Accepts an empty character and then returns an empty hub, so callers need to test just the
// result.
Ref<playerComponentsManager> hubOf(const Ref<SceneObject>& character) {
    return character ? character->getComponent<playerComponentsManager>() : nullptr;
}

}  // namespace

// Set-up

void pickUpObject::onStart() {
    InitializeAudioElements();
    getComponents();
}

void pickUpObject::InitializeAudioElements() {
    // Without a pickUpSound the audio element keeps the clip it already has.
    if (pickUpSound) pickUpSoundAudioElement.clip = pickUpSound;
}

// May run more than once: each link is searched for only while it is empty, and getInventoryInfo
// guards the amount with a flag.
void pickUpObject::getComponents() {
    // An amount of 0 counts as one piece, so there is something to take.
    if (amount == 0) amount = 1;

    if (!mainRigidbody) mainRigidbody = object().getComponent<Rigidbody>();
    if (!mainCollider) mainCollider = object().getComponent<Collider>();
    if (!mainSphereCollider) mainSphereCollider = object().getComponentInChildren<SphereCollider>(Inactive::Include);
    if (!deviceStringActionManager)
        deviceStringActionManager = object().getComponentInChildren<deviceStringAction>(Inactive::Include);
    if (!inventoryObjectManager)
        inventoryObjectManager = object().getComponentInChildren<inventoryObject>(Inactive::Include);
    // The kind and the pickup find each other, as the scene set-up links them.
    if (!mainPickupType) mainPickupType = object().getComponent<pickupType>();
    if (mainPickupType && !mainPickupType->mainPickupObject) mainPickupType->mainPickupObject = Ref(*this);

    setUpIcon();

    // Button mode overrules takeWithTrigger. This has to come before the prompt is dealt with
    // below, or a button pickup could lose its prompt.
    if (pickUpOption == pickUpMode::button) takeWithTrigger = false;
    if (staticPickUp) {
        // A kinematic body isn't moved by gravity or by being pushed, so the pickup stays where it
        // was placed.
        if (mainRigidbody) mainRigidbody->setKinematic(true);
        if (mainSphereCollider) mainSphereCollider->setRadius(1);
    }
    getInventoryInfo();

    // A trigger pickup shows no use-button prompt.
    if (deviceStringActionManager && takeWithTrigger) {
        deviceStringActionManager->iconEnabled = false;
        deviceStringActionManager->object().setTag("Untagged");
    }
}

void pickUpObject::setUpIcon() {
    if (!usePickupIconOnScreen) return;
    if (!mainPickupManager) {
        mainPickupManager = findComponent<pickUpManager>();
        if (!mainPickupManager) {
            // A scene without a registry gets one here, and the search is repeated to find it. If
            // that fails too, the pickup goes without an icon.
            VLM_Utils::instantiateMainManagerOnSceneWithType<pickUpManager>(mainPickupManagerName);
            mainPickupManager = findComponent<pickUpManager>();
        }
    }
    if (!mainPickupManager) return;
    // The set-up runs again when the pickup is used on a character's behalf; a second record would give it a second
    // icon, which would stay behind when the pickup leaves.
    const Ref<SceneObject> self(object());
    if (mainPickupManager->pickUpIconList.find([&](const pickUpIconInfo& it) { return it.target == self; })) return;
    mainPickupManager->setPickUpIcon(self, pickupIconGeneralName, pickupIconName);
    pickupIconRemoved = false;
}

void pickUpObject::getInventoryInfo() {
    if (!inventoryObjectManager)
        inventoryObjectManager = object().getComponentInChildren<inventoryObject>(Inactive::Include);
    // The record takes the initial amount once. setAmount may multiply the amount, so a repeat on
    // the next set-up would change the total again.
    if (!inventoryObjectManager || initialAmountConfigured) return;
    setAmount();
    initialAmountConfigured = true;
}

// Needs inventoryObjectManager; both callers test it first. With storeTotalAmountPerUnit, 3 boxes
// of 20 become an amount of 60 and the record's amountPerUnit drops to 0, so the 20 isn't counted
// twice. useAmountPerUnit afterwards puts the pickup's own figure into the record.
void pickUpObject::setAmount() {
    inventoryInfo& record = inventoryObjectManager->inventoryObjectInfo;
    if (record.storeTotalAmountPerUnit) {
        amount *= record.amountPerUnit;
        record.amountPerUnit = 0;
    }
    record.amount = amount;
    if (useAmountPerUnit) record.amountPerUnit = amountPerUnit;
}

// Once the initial amount is in the record, this changes the pickup's own amount alone;
// setNewAmount writes to the record as well.
void pickUpObject::setPickUpAmount(int amountToSet) {
    amount = amountToSet;
    getInventoryInfo();
}

void pickUpObject::setNewAmount(int amountToSet) {
    amount = amountToSet;
    if (inventoryObjectManager)
        setAmount();
    else
        getInventoryInfo();
}

// The values wait here until tryToPickUpObject copies them into the inventory record.
void pickUpObject::setDurabilityInfo(bool state, float durability, float maximum) {
    useDurability = state;
    durabilityAmount = durability;
    maxDurabilityAmount = maximum;
}

// 4 packs of 30 give 120 with useAmountPerUnit, and 4 without it. Both factors become floats
// before the multiplication, so it can't overflow an int.
float pickUpObject::getAmountPicked() const {
    return useAmountPerUnit ? static_cast<float>(amount) * static_cast<float>(amountPerUnit)
                            : static_cast<float>(amount);
}

// Unlike getComponents, this replaces links that are already set, so one whose component has gone
// becomes empty. The record and its inventory behaviour are tied together only when both exist.
void pickUpObject::assignPickupElementsOnEditor() {
    const Ref<objectOnInventory> behaviour = object().getComponentInChildren<objectOnInventory>(Inactive::Include);
    const Ref<inventoryObject> record = object().getComponentInChildren<inventoryObject>(Inactive::Include);
    if (behaviour && record) {
        behaviour->mainInventoryObject = record;
        record->mainObjectOnInventory = behaviour;
    }
    mainPickupType = object().getComponent<pickupType>();
    if (mainPickupType) mainPickupType->mainPickupObject = Ref(*this);
    mainRigidbody = object().getComponent<Rigidbody>();
    mainCollider = object().getComponent<Collider>();
    mainSphereCollider = object().getComponentInChildren<SphereCollider>(Inactive::Include);
    deviceStringActionManager = object().getComponentInChildren<deviceStringAction>(Inactive::Include);
    inventoryObjectManager = record;
    updateComponent();
}

void pickUpObject::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

// Detection

void pickUpObject::onTriggerEnter(Collider& other) {
    checkTriggerInfo(Ref(other));
}

void pickUpObject::onTriggerExit(Collider& other) {
    // The list keeps the players in contact, for removeDeviceFromListExternalCall to go through.
    playerFoundList.remove(Ref(other.object()));
}

void pickUpObject::onCollisionEnter(const Collision& collision) {
    // A project without this layer gives no value, and all collisions then stay as they are.
    const std::optional<int> noRaycast = Layers::find(noRaycastLayerName);
    if (!noRaycast || collision.object().layer() != *noRaycast) return;
    if (collision.collider && mainCollider) Physics::ignoreCollision(*collision.collider, *mainCollider);
}

void pickUpObject::setCurrentUser(Ref<SceneObject> character) {
    checkTriggerInfoByGameObject(character);
}

// Stands in for a physical contact by using the character's own collider; a character without one
// is passed over.
void pickUpObject::checkTriggerInfoByGameObject(Ref<SceneObject> character) {
    if (!character) return;
    const Ref<Collider> col = character->getComponent<Collider>();
    if (col) checkTriggerInfo(col);
}

// Compares the permissions with the finder flags, so it means something only after setFinderType
// has run. usableByAnything passes without looking at the finder.
bool pickUpObject::checkIfCanBePicked() {
    if (usableByAnything) return true;
    return (usableByPlayer && finderIsPlayer) || (usableByVehicles && finderIsVehicle) ||
           (usableByCharacters && finderIsCharacter);
}

// Sets all three flags together, which clears the mark of an earlier finder; each call in
// detection passes exactly one true.
void pickUpObject::setFinderType(bool isPlayer, bool isVehicle, bool isCharacter) {
    finderIsPlayer = isPlayer;
    finderIsVehicle = isVehicle;
    finderIsCharacter = isCharacter;
}

void pickUpObject::checkTriggerInfo(Ref<Collider> col) {
    // touched is set when the flight starts, so a second finder can't take over a pickup already
    // on its way.
    if (touched || !col) return;
    SceneObject& found = col->object();
    // A dead character takes nothing, not even what it dropped as it fell and now lies on.
    if (applyDamage::checkIfDead(Ref(found))) return;
    // The same object is looked at only on its first contact, until another one has been.
    if (gameObjectDetected == Ref(found)) return;
    // Noted before the kind of finder is known, so an unsuitable object is skipped on its next
    // contact as well. A dead character has already been turned away and isn't noted.
    gameObjectDetected = Ref(found);

    if (detectPlayer(*col, found)) {
        // Without take by trigger the use button takes it later.
        if (!takeWithTrigger) return;
    } else if (!detectVehicleOrNpc(*col, found) || !takeWithTrigger) {
        // A driven vehicle ends here too: detectVehicleOrNpc has already offered it the pickup and
        // returns false. Only an NPC goes on, and only with take by trigger.
        return;
    }
    if (checkIfCanBePicked() && mainPickupType) mainPickupType->takePickupByTrigger();
}

bool pickUpObject::detectPlayer(Collider& col, SceneObject& found) {
    // A trigger collider on the player's object doesn't count, so a sensing zone around the player
    // collects nothing.
    if (!(usableByAnything || usableByPlayer) || found.tag() != playerTag || col.isTrigger()) return false;
    player = Ref(found);
    if (!playerFoundList.contains(player)) playerFoundList.add(player);
    setFinderType(true, false, false);
    if (const Ref<playerComponentsManager> hub = hubOf(player)) pickUpsScreenInfoManager = hub->mainPickUpsScreenInfo;
    // A player becomes the finder right here, ready for the use button. For a vehicle or an NPC,
    // finder is filled in at confirmTakePickupByTrigger.
    finder = player;
    return true;
}

// Returns true only for an NPC. An object with a vehicle HUD is finished with here, driven or not;
// others go on to the character test. If vehicles may not use the pickup, the HUD isn't looked up
// at all.
bool pickUpObject::detectVehicleOrNpc(Collider& col, SceneObject& found) {
    if (usableByAnything || usableByVehicles) {
        vehicleHUD = applyDamage::getVehicleHUDManager(Ref(found));
        if (vehicleHUD) {
            if (!vehicleHUD->isVehicleBeingDriven()) return false;
            vehicle = Ref(found);
            setFinderType(false, true, false);
            const Ref<IKDrivingSystem> seats = vehicleHUD->getIKDrivingSystem();
            // The driver goes into player so that messages reach the driver's screen, while the
            // flags still name the vehicle as finder.
            player = seats ? seats->getcurrentDriver() : nullptr;
            if (!player) return false;
            if (const Ref<playerComponentsManager> hub = hubOf(player))
                pickUpsScreenInfoManager = hub->mainPickUpsScreenInfo;
            // A driven vehicle takes on contact, whatever the mode.
            if (checkIfCanBePicked() && mainPickupType) mainPickupType->takePickupByTrigger();
            return false;
        }
        if (!(usableByAnything || usableByCharacters)) return false;
    } else if (!usableByCharacters) {
        return false;
    }

    const bool taggedCharacter = (found.tag() == enemyTag || found.tag() == friendTag) && !col.isTrigger();
    // An AINavMesh is enough by itself, whatever the tag or collider. Without one, the object
    // needs the enemy or friend tag and a collider that isn't a trigger.
    if (!found.getComponent<AINavMesh>() && !taggedCharacter) return false;
    npc = Ref(found);
    setFinderType(false, false, true);
    return true;
}

// Taking

void pickUpObject::confirmTakePickupByTrigger() {
    if (finderIsPlayer) {
        const Ref<Collider> playerCollider = player ? player->getComponent<Collider>() : nullptr;
        // Keeps the pickup from pushing against the player as it flies in.
        if (playerCollider && mainCollider) Physics::ignoreCollision(*playerCollider, *mainCollider);
        checkIfGrabbed();
    } else if (finderIsVehicle) {
        finder = vehicle;
        checkIfGrabbed();
        // Without take by trigger there is no flight: the pickup is taken on the spot.
        if (!takeWithTrigger) return pickObject();
        // As a trigger the collider passes through the vehicle instead of striking it.
        if (mainCollider) mainCollider->setTrigger(true);
    } else if (finderIsCharacter) {
        finder = npc;
        checkIfGrabbed();
        if (!takeWithTrigger) return pickObject();
        const Ref<Collider> npcCollider = npc ? npc->getComponent<Collider>() : nullptr;
        if (npcCollider && mainCollider) Physics::ignoreCollision(*npcCollider, *mainCollider);
        if (mainCollider) mainCollider->setTrigger(true);
    } else {
        return;
    }

    // From here physics no longer drives the body, so nothing but the flight sets its position.
    if (mainRigidbody) mainRigidbody->setKinematic(true);
    if (!moveToPlayerOnTrigger) return pickObject();
    activatePickupMovement();
}

void pickUpObject::confirmTakePickupByButton() {
    checkIfGrabbed();
    pickObject();
}

void pickUpObject::activatePickupMovement() {
    touched = true;
    restart(flight, moveToFinder());
}

// Flies to a point targetPositionOffset along the finder's up direction, worked out again each
// frame so that a moving finder is followed. If the finder vanishes, the last point is kept and
// the flight still ends in pickObject.
Routine pickUpObject::moveToFinder() {
    bool reached = false;
    while (!reached) {
        if (finder) {
            const Transform& place = finder->transform();
            pickUpTargetPosition = place.position() + place.up() * targetPositionOffset;
        }
        Transform& own = object().transform();
        const Vec3 toTarget = pickUpTargetPosition - own.position();
        const float step = flightSpeed * Time::delta();
        // Lands exactly on the point when less than a step remains, so it can't overshoot. At 15
        // units a second, a frame of 0.02 seconds gives a step of 0.3; with 0.2 left it goes
        // straight to the target. This also keeps a zero vector from being normalized.
        own.setPosition(toTarget.length() <= step ? pickUpTargetPosition
                                                  : own.position() + toTarget.normalized() * step);
        // The comparison is strict, so distanceToByUsed has to be above 0; otherwise even a
        // distance of 0 wouldn't end the flight.
        reached = VLM_Utils::distance(own.position(), pickUpTargetPosition) < distanceToByUsed;
        // The wait follows the last step too, so the take comes one frame after arrival.
        co_await nextFrame();
    }
    pickObject();
}

// The common end of a take, whether on the spot, after the flight or by button. The type's confirm
// runs before the events, so listeners find its effects in place.
void pickUpObject::pickObject() {
    checkIfGrabbed();
    if (mainPickupType) mainPickupType->confirmTakePickup();
    // Also after a confirm that ended without a take.
    if (useEventOnTaken) eventOnTaken();
    if (sendPickupFinder && finder) sendPickupFinderEvent(finder);
}

void pickUpObject::checkIfGrabbed() {
    if (!finderIsPlayer) return;
    currentGrabbedObject = object().getComponent<grabbedObjectState>();
    // The holder need not be the finder: whoever holds the object is made to drop it before it is
    // taken.
    if (currentGrabbedObject && currentGrabbedObject->currentHolder)
        VLM_Utils::dropObject(currentGrabbedObject->currentHolder, Ref(object()));
}

// A pickup that can be examined needs two presses: the first pauses its icon and marks it as being
// examined, the second asks the type to take it. cancelPickObject goes back to the start.
void pickUpObject::pickObjectByButton() {
    if (canBeExamined && !examiningObject) {
        if (mainPickupManager) mainPickupManager->setPauseState(true, Ref(object()));
        examiningObject = true;
        return;
    }
    // A refused take may be tried again with the next press.
    if (checkIfCanBePicked() && mainPickupType) mainPickupType->takePickupByButton();
}

void pickUpObject::cancelPickObject() {
    if (!canBeExamined || !examiningObject) return;
    if (mainPickupManager) mainPickupManager->setPauseState(false, Ref(object()));
    examiningObject = false;
    // Using the device closes its examine view. The device's own use comes with the usable devices, and a use
    // operation on it now would also answer every character's use message.
    if (object().getComponentInChildren<electronicDevice>()) notBuilt();
}

// Stores as much as the inventory accepts and leaves the rest on the pickup. True means that at
// least one piece went in.
bool pickUpObject::tryToPickUpObject() {
    const Ref<playerComponentsManager> hub = hubOf(player);
    if (!hub) return false;
    // A vehicle or its driver never stores pickups.
    if (hub->mainPlayerController && hub->mainPlayerController->driving) return false;

    // Cleared before the inventory is asked, so a refusal below doesn't leave the count of an
    // earlier take behind.
    inventoryAmountPicked = 0;
    playerInventoryManager = hub->mainInventoryManager;
    if (!playerInventoryManager || !inventoryObjectManager) return false;
    inventoryManager& inventory = *playerInventoryManager;
    if (inventory.isInventoryFull()) {
        inventory.showInventoryFullMessage();
        return false;
    }

    inventoryInfo& record = inventoryObjectManager->inventoryObjectInfo;
    // Copied before the examine step and the store, so both work on a record with the current
    // durability.
    if (useDurability) {
        record.durabilityAmount = durabilityAmount;
        record.maxDurabilityAmount = maxDurabilityAmount;
    }

    const Ref<usingDevicesSystem> devices = hub->mainUsingDevicesSystem;
    // An examination already open, in the inventory or through the devices system, counts as the
    // look before storing; without this test the store would ask for another.
    const bool examining = inventory.examiningObject || (devices && devices->isExaminingObject());
    if (!ignoreExamineObjectBeforeStoreEnabled && !examining && inventory.examineObjectBeforeStoreEnabled) {
        // The examine view's confirm takes it again, and then the store goes ahead.
        inventory.examineCurrentPickupObject(record);
        inventory.currentPickupObject = Ref(*this);
        return false;
    }

    const int taken = inventory.tryToPickUpObject(record);
    inventoryAmountPicked = taken;
    if (taken <= 0) {
        inventory.showInventoryFullMessage();
        return false;
    }
    // Record and pickup have to agree on what is left. With 10 in the record and 4 taken, both
    // become 6; a full take leaves 0 in both.
    const int rest = record.amount - taken;
    record.amount = rest;
    amount = rest;
    inventoryObjectManager->eventOnPickObjectNewBehaviour(player);
    return true;
}

// The end of a take

void pickUpObject::showRecieveInfo(const std::string& messageToUse) {
    // An NPC's take shows nothing. A vehicle's appears on its driver's screen, which detection
    // looked up.
    if (!showPickupInfoOnTaken || !(finderIsPlayer || finderIsVehicle) || !pickUpsScreenInfoManager) return;
    if (usePickupIconOnTaken)
        pickUpsScreenInfoManager->recieveInfo(messageToUse, pickupIcon);
    else
        pickUpsScreenInfoManager->recieveInfo(messageToUse);
}

void pickUpObject::playPickupSound() {
    // A source of that name on the finder is preferred; without one, the element keeps the source
    // it has.
    if (const Ref<AudioSource> source = applyDamage::getAudioSource(finder, pickupAudioSourceName))
        pickUpSoundAudioElement.audioSource = source;
    Audio::AudioPlayer::PlayOneShot(&pickUpSoundAudioElement, Ref(object()), 1);
}

void pickUpObject::removePickupFromLevel() {
    // Comes first, while the object can still be matched with its registry record. It also sets
    // pickupIconRemoved, so onDestroy doesn't do the work again.
    removePickupInfo();
    destroy(Ref(object()));
}

void pickUpObject::removePickupInfo() {
    if (mainPickupManager) mainPickupManager->removeTarget(Ref(object()));
    // The examine camera is closed only for a player who is still examining this pickup.
    if (canBeExamined && examiningObject && finderIsPlayer)
        if (const Ref<playerComponentsManager> hub = hubOf(player))
            if (hub->mainUsingDevicesSystem) hub->mainUsingDevicesSystem->setExamineteDevicesCameraState(false, false);
    pickupIconRemoved = true;
}

void pickUpObject::onDestroy() {
    // Covers a pickup destroyed without removePickupInfo. Nothing is done while the time step is
    // 0.
    if (!pickupIconRemoved && mainPickupManager && Time::delta() > 0) removePickupInfo();
}

// The button name is set again for a player alone, but the event goes out whoever the finder is.
void pickUpObject::checkEventOnRemainingAmount() {
    if (finderIsPlayer)
        if (const Ref<playerComponentsManager> hub = hubOf(player))
            if (hub->mainUsingDevicesSystem) hub->mainUsingDevicesSystem->setInteractionButtonName();
    if (useEventOnRemainingAmount) eventOnRemainingAmount();
}

// The trigger and the icon

void pickUpObject::activateObjectTrigger() {
    if (mainSphereCollider && !mainSphereCollider->enabled()) mainSphereCollider->setEnabled(true);
}

void pickUpObject::pausePickupIconState() {
    if (mainPickupManager) mainPickupManager->setPauseState(true, Ref(object()));
}

void pickUpObject::resumePickupIconState() {
    if (mainPickupManager) mainPickupManager->setPauseState(false, Ref(object()));
}

// Switches the object off instead of destroying it. Its registry record goes all the same, so
// switching the object back on doesn't by itself return the icon.
void pickUpObject::removePickupIconAndDisableObject() {
    removePickupInfo();
    if (object().active()) object().setActive(false);
}

void pickUpObject::removeDeviceFromListExternalCall(Ref<SceneObject> device) {
    // Goes through a copy, so a change to playerFoundList during the calls doesn't disturb the
    // loop.
    for (const Ref<SceneObject>& found : List<Ref<SceneObject>>(playerFoundList))
        if (const Ref<playerComponentsManager> hub = hubOf(found))
            if (hub->mainUsingDevicesSystem) hub->mainUsingDevicesSystem->removeDeviceFromList(device);
}

}  // namespace Velmora
