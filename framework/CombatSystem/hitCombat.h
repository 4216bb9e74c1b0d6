#pragma once

#include <string>

#include "engine/Physics/Rigidbody.h"
#include "framework/Framework.h"

namespace engine {
class BoxCollider;
class SphereCollider;
}  // namespace engine

namespace Velmora {

/// The damage trigger of every melee blow, on a collider carried by a fist, a foot or a blade. While its owner has it
/// armed, whatever accepted object enters it is hurt, may be knocked down and pushed, and the owner hears of the
/// contact by message. It knows nothing of combos or timing: the owner arms it and sets its damage for each attack.
class hitCombat : public engine::Component {
public:
    // Damage.
    float hitDamage = 5;  ///< Of one blow, before the multiplier.
    float damageMultiplier = 1;
    bool configureDamageAsConstant = false;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;

    // Detection.
    LayerMask layerMask;  ///< The layers of the objects that it takes.
    bool checkTriggerSurfaces = false;  ///< Trigger colliders count as well.
    bool useIgnoreTags = false;
    List<std::string> tagsToIgnoreList{"enemy"};
    /// Hits every character once per arming; off, the first damaging hit disarms it.
    bool storeDetectedObjectOnList = false;

    // Reports.
    bool sendMessageOnDamageDetected = true;
    std::string messageOnDamageDetectedName = "setDamageDetectedOnTriggerById";
    bool useCustomObjectToSendMessage = false;
    Ref<SceneObject> customObjectToSendMessage;  ///< Hears the reports instead of the owner.
    bool sendMessageOnSurfaceWithNoDamageDetected = false;
    std::string messageOnSurfaceWithNoDamageDetectedName = "setNoDamageDetectedOnTriggerById";

    // Force and push.
    float addForceMultiplier = 0;  ///< The force of a blow when no custom amount is set; 0 pushes nothing.
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    bool applyImpactForceToVehicles = true;
    float impactForceToVehiclesMultiplier = 0.2f;
    bool usePushCharacter = false;
    std::string pushCharacterFunctionName = "pushCharacter";
    bool showDebugPrint = false;

    // Run-time state.
    bool currentlyEnabled = false;  ///< Armed: contacts are ignored while off.
    int currentCombatTypeIndex = 0;  ///< Which attack of the owner armed it, kept for the owner.
    int currentAttackIndex = 0;
    bool damageAppliedInLastAttack = false;
    int triggerId = 0;  ///< The owner's number for it, sent with the damage report.
    bool detectSurfaceStateActive = false;
    CallbackList<> eventOnDetectSurfaceStateActive;  ///< Once, on the next accepted contact.
    bool useCastAllDamageDetection = false;
    List<Ref<SceneObject>> detectedObjectList;  ///< Met during this arming, in multi-hit mode.
    bool ignoreDetectedObjectsOnList = false;  ///< Multi-hit mode hits what is on the list again.
    Ref<SceneObject> currentPlayer;  ///< The owner, the attacker.
    Ref<engine::Collider> mainCollider;
    Ref<engine::BoxCollider> mainBoxCollider;
    Ref<engine::SphereCollider> mainSphereCollider;
    Ref<engine::Rigidbody> objectToDamageRigidbody;  ///< The body last pushed.
    bool pushCharacterOnce = false;
    Ref<SceneObject> lastSurfaceDetected;  ///< What it took last; the owner reads it when a report comes.
    Ref<SceneObject> currentObjectToSendMessage;
    Vec3 customForceDirection;  ///< Serves one contact, then falls back to the owner's up and forward.
    float customForceAmount = 0;
    float customForceToVehiclesMultiplier = 0;
    bool ignoreForcesToApplyOnAttackActive = false;

    void checkTriggerInfo(Ref<engine::Collider> col, bool isEnter);
    void checkObjectDetected(Ref<SceneObject> objectDetected, bool isTrigger);
    bool checkObjectDetection(Ref<SceneObject> objectDetected, bool isTrigger);
    bool activateDamage(Ref<SceneObject> objectToDamage);
    void checkDamageToApplyOnObject(Ref<SceneObject> objectToDamage);
    void checkPushCharactersOnObject(Ref<SceneObject> objectToDamage);
    void checkForceToApplyOnObject(Ref<SceneObject> objectToDamage);
    /// Blows leave no marks.
    void checkDecalsToApplyOnObject(Ref<SceneObject>) {}

    /// Takes the owner, whose collider and the trigger's own never meet.
    void getOwner(Ref<SceneObject> ownerObject);
    void assignMainCollider();
    Ref<engine::Collider> getMainCollider();
    void setMainColliderEnabledState(bool state);

    /// Arms or disarms.
    void setCurrentState(bool value);
    /// With true, takes what lies inside its volume now, as if it had just entered.
    void setUseCastAllDamageDetectionState(bool state);
    /// 0 or less gives a multiplier of 1.
    void setCurrentExtraDamageValue(float value);
    float getLastDamageApplied() const { return hitDamage * damageMultiplier; }
    /// Turns tag filtering on with the caller's tags, which it takes as they are now.
    void setCustomTagsToIgnore(const List<std::string>& tags);
    /// Turns tag filtering off and forgets the tags it was given; the caller's own list stays as it is.
    void setCustomTagsToIgnore();

    void setCustomForceDirection(Vec3 direction) { customForceDirection = direction; }
    void setCustomForceAmount(float amount) { customForceAmount = amount; }
    void setCustomForceToVehiclesMultiplier(float value) { customForceToVehiclesMultiplier = value; }
    void setAddForceMultiplierValue(float value) { addForceMultiplier = value; }
    void setIgnoreForcesToApplyOnAttackActiveState(bool state) { ignoreForcesToApplyOnAttackActive = state; }
    void activePushCharacterOnce() { pushCharacterOnce = true; }
    void deactivatePushCHaracterOnce() { pushCharacterOnce = false; }
    void setUsePushCharacterState(bool state) { usePushCharacter = state; }

    void setNewHitDamage(float value) { hitDamage = value; }
    void setConfigureDamageAsConstant(bool state) { configureDamageAsConstant = state; }
    void setCustomDamageCanBeBlockedState(bool state);
    void setNewDamageReactionID(int value) { damageReactionID = value; }
    void setNewDamageTypeID(int value) { damageTypeID = value; }
    void setCanActivateReactionSystemTemporallyState(bool state) { canActivateReactionSystemTemporally = state; }
    void setSendMessageOnDamageDetectedState(bool state) { sendMessageOnDamageDetected = state; }
    void setCustomObjectToSendMessage(Ref<SceneObject> object) { customObjectToSendMessage = object; }
    void setCustomLayerMask(int mask) { layerMask = LayerMask{static_cast<std::uint32_t>(mask)}; }
    void setTriggerId(int value) { triggerId = value; }
    void setCurrentAttackInfoIndex(int combatTypeIndex, int attackIndex) {
        currentCombatTypeIndex = combatTypeIndex;
        currentAttackIndex = attackIndex;
    }
    void setIgnoreDetectedObjectsOnListState(bool state) { ignoreDetectedObjectsOnList = state; }
    void setDetectSurfaceStateActive(bool state) { detectSurfaceStateActive = state; }
    bool isDetectSurfaceStateActive() const { return detectSurfaceStateActive; }
    bool getDamageAppliedInLastAttackState() const { return damageAppliedInLastAttack; }
    Ref<SceneObject> getLastSurfaceDetected() const { return lastSurfaceDetected; }
    void setLastSurfaceDetected(Ref<SceneObject> object) { lastSurfaceDetected = object; }

    void setNewSphereColliderTriggerRadius(float radius);
    void setNewBoxColliderTriggerSize(Vec3 size);
    /// Scene-setup hooks; in the game the first only sets the id.
    void setTriggerIdOnEditor(int value) { triggerId = value; }
    void updateComponent() {}

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    Ref<SceneObject> receiverOfReports() const;
};

}  // namespace Velmora
