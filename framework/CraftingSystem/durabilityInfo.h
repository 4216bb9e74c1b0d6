#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The durability of a weapon or a shield: worn by use, broken at 0, refilled after a delay or repaired, and kept in
/// step with the inventory entry of the character that carries the object.
class durabilityInfo : public engine::Component {
public:
    std::string objectName;  ///< The inventory object whose stored amount follows this one.
    float maxDurabilityAmount = 0;
    float durabilityAmount = 0;  ///< Kept in [0, max] by the change operation.
    bool invulnerabilityActive = false;  ///< Every change, repair and break is ignored while set.
    float regenerationSpeed = 4;  ///< Regained per second of game time while regenerating.
    bool activateRegenerationAfterDelay = false;  ///< Each loss schedules a regeneration after the delay.
    float delayToActivateRegeneration = 0;  ///< Game seconds between the last loss and regeneration.
    bool showDebugPrint = false;
    bool objectIsBroken = false;  ///< The empty state was processed and not cleared since.
    bool regenerationActive = false;
    bool regenerationAfterDelayActive = false;
    bool characterLocated = false;  ///< Never reset once the character is found.
    bool useEventOnEmptyDurability = false;
    CallbackList<> eventOnEmptyDurability;
    bool useEventOnRefilledDurability = false;
    CallbackList<> eventOnRefilledDurability;
    bool useEventOnInvulnerabilityActive = false;
    CallbackList<> eventOnInvulnerabilityActive;
    bool useRemoteEventOnEmptyDurability = false;
    List<std::string> remoteEventListOnEmptyDurability;  ///< Fired on the character, in order, when it breaks.
    Ref<SceneObject> mainCharacterGameObject;  ///< The character that carries the object.

    /// Takes a saved or stored value as it is: no clamping, no event, no inventory update.
    virtual void initializeDurabilityValue(float newAmount);
    virtual float getDurabilityAmount();
    virtual void repairObjectFully();
    virtual void breakFullDurability();
    /// Adds the signed amount, or with `setAmountAsCurrentValue` sets it, to this object's own durability.
    virtual void addOrRemoveDurabilityAmountToObjectByName(float newAmount, bool setAmountAsCurrentValue);
    /// Processes the empty state, and writes the current value into the character's inventory.
    virtual void updateDurabilityAmountState();
    /// Processes the full state.
    virtual void setFullDurabilityState();
    virtual void setInvulnerabilityActiveState(bool state);
    /// Looks the character up; a plain durability knows it only once it is given.
    virtual void getMainCharacterGameObject() {}

    void setMainCharacterGameObject(Ref<SceneObject> character) { mainCharacterGameObject = character; }
    bool isDurabilityEmpty() { return durabilityAmount <= 0; }
    void setObjectName(const std::string& newName) { objectName = newName; }
    void setMaxDurabilityAmount(float amount) { maxDurabilityAmount = amount; }

    void activateDurabilityRegeneration();
    void stopUpdateRegenerationCoroutine();
    void stopUpdateRegenerationAfterDelayCoroutine();

    // Set-up operations of the owners' tools.
    void setObjectNameFromEditor(const std::string& newName) { objectName = newName; }
    void setMaxDurabilityAmountFromEditor(float amount) { maxDurabilityAmount = amount; }
    void setDurabilityAmountFromEditor(float amount) { durabilityAmount = amount; }

protected:
    /// Finds the character once; answers whether it is known.
    bool locateCharacter();

private:
    RoutineHandle regenerationCoroutine;
    RoutineHandle regenerationAfterDelayCoroutine;

    Routine updateRegenerationCoroutine();
    Routine updateRegenerationAfterDelayCoroutine();
};

/// On a fire weapon: its character is the weapon's player.
class durabilityInfoOnFireWeapons : public durabilityInfo {
public:
    void updateDurabilityAmountState() override;
    void setFullDurabilityState() override;
    void getMainCharacterGameObject() override;
};

/// On a shield: its character is the one that carries the shield.
class durabilityInfoOnMeleeShields : public durabilityInfo {
public:
    void updateDurabilityAmountState() override;
    void setFullDurabilityState() override;
    void getMainCharacterGameObject() override;
};

/// On a melee weapon: its character is the one that holds the weapon.
class durabilityInfoOnMeleeWeapons : public durabilityInfo {
public:
    void updateDurabilityAmountState() override;
    void setFullDurabilityState() override;
    void getMainCharacterGameObject() override;
};

}  // namespace Velmora
