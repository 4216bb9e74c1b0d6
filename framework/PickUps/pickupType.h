#pragma once

#include "framework/Framework.h"

namespace Velmora {

class pickUpObject;

/// The kind of a world pickup, on the same object as its `pickUpObject`: whether the finder can take it and what
/// taking gives. Each kind overrides the check and the confirm.
class pickupType : public engine::Component {
public:
    bool storePickupOnInventory = false;  ///< Store the object in the inventory instead of applying it.
    bool useInventoryObjectWhenPicked = false;  ///< Use the stored object at once.
    bool useCustomPickupMessage = true;  ///< The two texts below; off, each kind's own default text.
    std::string objectTakenAsPickupMessage;  ///< "-AMOUNT-" becomes the amount.
    std::string objectTakenAsInventoryMessage;  ///< "-AMOUNT-" becomes the amount.
    std::string explanation;  ///< A note for authors about "-AMOUNT-".

    // Taking also unlocks.
    bool useAbilitiesListToEnableOnTakePickup = false;
    List<std::string> abilitiesListToEnableOnTakePickup;
    bool activateAbilityOnTakePickup = false;
    std::string abilityNameToActiveOnTakePickup;
    bool abilityIsTemporallyActivated = false;
    bool getCraftingRecipes = false;
    List<std::string> craftingRecipesList;

    // A copy of the pickup's finder, made before each check.
    Ref<pickUpObject> mainPickupObject;
    bool canPickCurrentObject = false;
    bool finderIsPlayer = false;
    bool finderIsVehicle = false;
    bool finderIsCharacter = false;
    bool takeWithTrigger = false;
    Ref<SceneObject> player;
    Ref<SceneObject> vehicle;
    Ref<SceneObject> npc;
    int amountTaken = 0;  ///< What this take gives.
    bool showDebugPrint = false;

    virtual bool checkIfCanBePicked() { return canPickCurrentObject; }
    virtual void confirmTakePickup() {}
    /// The taken message with the amount in place of "-AMOUNT-"; nothing for an empty text.
    virtual void showPickupTakenMessage(int amountToShow);
    virtual void showPickupTakenMessage(const std::string& messageToUse);
    virtual void checkIfEnableAbilitiesOnTakePickup(Ref<SceneObject> character);
    virtual void checkIfActivateAbilitiesOnTakePickup(Ref<SceneObject> character);
    virtual void checkIfaddNewBlueprintsUnlockedList(Ref<SceneObject> character);
    virtual void setObjectTakenAsPickupMessage(const std::string& message) { objectTakenAsPickupMessage = message; }
    virtual void setObjectTakenAsInventoryMessage(const std::string& message) {
        objectTakenAsInventoryMessage = message;
    }

    void takePickupByTrigger();
    void takePickupByButton();
    void assignPickupObjectState();
    /// Uses one unit of the stored object.
    void checkIfUseInventoryObjectWhenPicked();

protected:
    /// The object that a resource goes to: the player, the vehicle or the NPC that found it, else the pickup itself.
    Ref<SceneObject> resourceTarget();
    /// The character that a found-by-character kind serves: the NPC for an NPC finder, else the player.
    Ref<SceneObject> character() const { return finderIsCharacter ? npc : player; }
    /// The inventory store of the stored variant.
    bool storeInInventory();
    /// Only the player takes it, and takes the whole amount.
    bool playerTakesAll();
    /// Only a player with an inventory takes it, into the inventory; `stored` is set and stays set.
    bool storeForPlayer(bool& stored);
    /// After a stored check: the "<name> Picked" message, the sound, and the pickup leaves the level.
    void confirmPicked(bool stored, const std::string& name);
    /// The stored variant, or the query of how much the target takes, lowering the pickup's amount by it.
    bool checkResource(float (*amountToPick)(Ref<SceneObject>, float));
    /// The applier, the message (with `word` when the custom one is off) and the sound.
    void confirmResource(void (*apply)(float, Ref<SceneObject>), const std::string& word);
    /// A trigger take or an empty pickup leaves the level; a button take leaves the rest for later.
    void removeOrKeepRest();
    /// The custom amount message, or `fallback`.
    void showMessage(int amountToShow, const std::string& fallback);
    /// The message, the sound, and the pickup leaves the level.
    void showMessageAndLeave(int amountToShow, const std::string& fallback);
};

}  // namespace Velmora
