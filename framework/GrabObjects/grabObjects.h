#pragma once

#include "engine/Animation/Humanoid.h"
#include "framework/Framework.h"

namespace Velmora {

class grabbedObjectMeleeAttackSystem;

/// The grabber of a character.
class grabObjects : public engine::Component {
public:
    /// A hand on the carried object: the object's targets for it, written at every carry and read by the IK pass.
    struct handInfo {
        std::string Name;
        engine::IkGoal IKGoal = engine::IkGoal::RightHand;
        engine::IkHint IKHint = engine::IkHint::RightElbow;
        float currentHandWeight = 0;
        float weightLerpSpeed = 0;
        bool useHand = false;
        Ref<Transform> handTransform;
        Vec3 handPosition;
        Quat handRotation;
        bool useElbow = false;
        Ref<Transform> elbowTransform;
        Vec3 elbowPosition;
        bool useAnimationGrabbingHand = false;
        int grabbingHandID = 0;
    };

    bool carryingPhysicalObject = false;
    bool useObjectToGrabFoundShader = false;  ///< The grabber outlines the object it has found.
    bool IKSystemEnabledOnCurrentGrabbedObject = false;  ///< The carried object is held with hand IK.
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    bool grabObjectsInputPaused = false;  ///< The grab input is paused.

    /// Drops the held object, or keeps it in hand when it is a physical weapon.
    void checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();

    /// While an object is held.
    bool isGrabbedObject();
    /// Drops that object when it is the one held.
    void checkIfDropObject(Ref<SceneObject> object);
    /// The drop step, when nothing is held or a physical object is carried.
    void checkIfDropObject();
    /// False only while that object is carried physically and not grabbed.
    bool checkIfObjectCanBePlaced(Ref<SceneObject> object);
    /// Stows (true) or carries again (false) a physical object.
    void keepOrCarryGrabbebObject(bool keep);
    /// The object, or its physical twin, is the one that the grabber has found.
    bool isCurrentObjectToGrabFound(Ref<SceneObject> object);
    void grabPhysicalObjectExternally(Ref<SceneObject> object);
    void enableOrDisableGeneralCursorFromExternalComponent(bool state);
    /// Raises the grabbing strength, and writes it to the strength stat when the character has stats.
    void increaseStrengthAmountAndUpdateStat(float amount);
    bool pauseCameraMouseWheelWhileObjectGrabbed = false;  ///< The camera distance wheel stays while holding.

    /// Re-places a carried physical object for the view.
    void checkPhysicalObjectGrabbedPosition(bool firstPerson);
    /// Drops the held object; nothing when none is held.
    void dropObject();

    // Built with the grabber's aiming while a fire weapon is drawn.
    void setAimingState(bool state);
};

}  // namespace Velmora
