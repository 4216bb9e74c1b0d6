#pragma once

#include "framework/Framework.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace Velmora {

class grabbedObjectMeleeAttackSystem;
class hitCombat;

/// The second weapon of a pair, carried in the left hand with its own damage trigger while the pair is wielded, and
/// resting on its first weapon otherwise. Sits on the first weapon.
class dualWieldMeleeWeaponObjectSystem : public engine::Component {
public:
    Ref<hitCombat> mainHitCombat;  ///< The second weapon's damage trigger.
    Ref<grabbedObjectMeleeAttackSystem> currentGrabbedObjectMeleeAttackSystem;  ///< The wielder's, while wielded.
    Ref<Transform> meleeWeaponObject;  ///< The second weapon.
    Ref<Transform> meleeWeaponParent;  ///< Where it rests while not wielded.
    Ref<Transform> meleeWeaponTransformReference;  ///< Its local pose there.
    Ref<Transform> meleeWeaponHandTransformReference;  ///< Its local pose in the left hand.
    Ref<Transform> leftHandMountPoint;  ///< The wielder's, taken from the melee attack component.

    // Probe, damage-position and cut references of the second weapon.
    Ref<Transform> raycastCheckTransfrom;
    Ref<Transform> mainDamagePositionTransform;
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;
    List<Ref<Transform>> raycastCheckTransfromList;

    // The second trigger's box as found when the pair was taken up.
    Ref<engine::BoxCollider> currentHitCombatBoxCollider;
    Vec3 originalHitCombatColliderCenter;
    Vec3 originalHitCombatColliderSize;

    /// Takes the second weapon into the wielder's left hand and binds its trigger to the wielder.
    void enableDualWieldMeleeweapobObject(Ref<grabbedObjectMeleeAttackSystem> newGrabbedObjectMeleeAttackSystem,
                                          bool useEventsOnDamageDetected);
    void enableOrDisableDualWieldMeleeWeaponObject(bool state);
    /// Puts the second weapon back where it rests, its trigger off.
    void disableDualWieldMeleeweapobObject();
    // The second trigger's box; nothing before the pair was taken up.
    void setHitCombatScale(Vec3 newScale);
    void setHitCombatOffset(Vec3 newOffset);
    void setOriginalHitCombatScale();
    void setOriginalHitCombatOffset();
};

}  // namespace Velmora
