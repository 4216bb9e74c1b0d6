/*
 * Lets code that has found one part of a character deal with the whole of it: the
 * `healthManagement` overrides answer from the shared `health`, and the plain methods offer much
 * the same reach to callers that hold this type. `setCharacter` fills both references and raises
 * the flag that lets collisions through. Health, shield and death are not copied here but read
 * from the health at each call, so parts of one character cannot disagree about them.
 */
#pragma once

#include "framework/Health/healthManagement.h"

namespace Velmora {

// A forward declaration is enough while this header just holds and returns a `Ref<health>`. Inline
// code that reaches into the health would need the full type, which is why those bodies are in the
// source file.
class health;

/// One body part or extra collider of a character. It forwards everything to the character's `health`, multiplying
/// the damage that passes through it, and may keep a small pool of its own that breaks once.
class characterDamageReceiver : public healthManagement {
public:
    float damageMultiplier = 1;  ///< On every damage amount that passes through this part.
    // Returned as it is by the two object queries below, so both give an empty reference until a
    // character is set.
    Ref<SceneObject> character;
    // Held as a reference and dereferenced unchecked by nearly all methods, so it must be set
    // before the part is used.
    Ref<health> healthManager;
    bool characterAssigned = false;  ///< Collision damage waits for `setCharacter`.

    // The full form of a hit. It alone lets the caller choose `ignoreShield`; the shorter
    // `setDamage` fixes that choice.
    void setDamageWithHealthManagement(float damageAmount, Vec3 fromDirection, Vec3 damagePos,
                                       Ref<SceneObject> attacker, Ref<SceneObject> projectile, bool damageConstant,
                                       bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override;
    float getCurrentHealthAmount() override;
    bool checkIfDeadWithHealthManagement() override;
    bool checkIfMaxHealthWithHealthManagement() override;
    void setDamageTargetOverTimeStateWithHealthManagement(float damageOverTimeDelay, float damageOverTimeDuration,
                                                          float damageOverTimeAmount, float damageOverTimeRate,
                                                          bool damageOverTimeToDeath, int damageTypeID) override;
    void removeDamagetTargetOverTimeStateWithHealthManagement() override;
    void sedateCharacterithHealthManagement(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay,
                                            bool sedateUntilReceiveDamage, float sedateDuration) override;
    void setHealWithHealthManagement(float healAmount) override;
    void setShieldWithHealthManagement(float shieldAmount) override;
    float getCurrentHealthAmountWithHealthManagement() override;
    float getMaxHealthAmountWithHealthManagement() override;
    float getAuxHealthAmountWithHealthManagement() override;
    void addAuxHealthAmountWithHealthManagement(float amount) override;
    float getHealthAmountToPickWithHealthManagement(float amount) override;
    void killCharacterWithHealthManagement(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                           Ref<SceneObject> attacker, bool damageConstant) override;
    // An overload, not a default form, of the kill above. A subclass that overrides just one of
    // the two hides the other from calls made through the subclass type.
    void killCharacterWithHealthManagement() override;
    Ref<Transform> getPlaceToShootWithHealthManagement() override;
    Ref<SceneObject> getPlaceToShootGameObjectWithHealthManagement() override;
    // A constant, so it is true even before a character is assigned and says nothing about whether
    // the health can be used.
    bool isCharacterWithHealthManagement() override { return true; }
    const List<weakSpot>* getCharacterWeakSpotListWithHealthManagement() override;
    bool isCharacterInRagdollState() override;
    Ref<Transform> getCharacterRootMotionTransform() override;
    // Answers the question about a character or a vehicle with the character, because a part of
    // this type refers to no vehicle.
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() override { return character; }
    Ref<SceneObject> getCharacterWithHealthManagement() override { return character; }
    bool checkIfWeakSpotListContainsTransformWithHealthManagement(Ref<Transform> transformToCheck) override;
    int getDecalImpactIndexWithHealthManagement() override;
    bool characterHasWeakSpotListWithHealthManagement() override;
    bool checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
        Vec3 collisionPosition, const List<std::string>& weakSpotNameList, float maxDistanceToWeakSpot) override;
    Vec3 getClosestWeakSpotPositionToPositionWithHealthManagement(Vec3 positionToCheck,
                                                                  const List<std::string>& weakListNameToCheck,
                                                                  bool checkWeakListName,
                                                                  float maxDistanceToBodyPart) override;

    // Plain calls on the character's health.
    /// As the virtual damage, but never past the shield's back.
    void setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                   Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot,
                   bool ignoreDamageInScreen, bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                   int damageReactionID, int damageTypeID);
    // Takes an amount to add, not a new level of health.
    void setHeal(float amount);
    float getMaxHealthAmount();
    float getAuxHealthAmount();
    // Pairs with `getHealthAmountToLimit`: a caller can ask for the room left and then book an
    // amount here, and the next caller sees the smaller room.
    void addAuxHealthAmount(float amount);
    float getHealthAmountToLimit();
    void killCharacter(Ref<SceneObject> projectile, Vec3 direction, Vec3 position, Ref<SceneObject> attacker,
                       bool damageConstant);
    int getDecalImpactIndex();
    bool isCharacterDead();
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate, bool damageOverTimeToDeath,
                                      int damageTypeID);
    void removeDamagetTargetOverTimeState();
    void sedateCharacter(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay, bool sedateUntilReceiveDamage,
                         float sedateDuration);
    // Gives direct access to the health. Damage dealt through it bypasses both this part's
    // multiplier and its pool.
    Ref<health> getHealthManager() const { return healthManager; }
    /// -1 when the health has no shield.
    float getShieldAmountToLimit();
    // Does nothing when the health's shield is switched off or absent.
    void addAuxShieldAmount(float amount);
    void setShield(float amount);
    bool characterIsOnRagdollState();
    Ref<Transform> getTransformToAttachWeaponsByClosestPosition(Vec3 positionToCheck);
    // Both references are replaced together and should belong to the same character, since object
    // queries use one and health queries the other.
    void setCharacter(Ref<SceneObject> characterObject, Ref<health> characterHealth);

protected:
    // Ignores collisions until a character is assigned, so a part can sit in the scene before its
    // health is known.
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Velmora
