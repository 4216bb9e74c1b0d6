#pragma once

#include <string>

#include "engine/Physics/Rigidbody.h"
#include "framework/Framework.h"
#include "framework/Weapons/Slice/sliceSystemUtils.h"

namespace engine {
class Material;
}

namespace Velmora {

class surfaceToSlice;

/// A cutting blade: while it is active, its trigger cuts every sliceable object that enters it and treats the two
/// pieces, hurts and pushes what cannot be cut, and turns a living character into a ragdoll before killing it and
/// cutting the body part it meets. Scenes switch it on and off.
class sliceObject : public engine::Component {
public:
    // Switching.
    bool sliceActive = false;  ///< The blade cuts.
    bool disableSliceAfterFirstCutEnabled = true;  ///< The first contact starts the timed switch-off.
    float disableTimeAfterCollision = 0;  ///< Seconds of the switch-off after its fixed first 0.5 s.

    // The cut.
    Shared<engine::Material> defaultSliceMaterial;  ///< Cut faces, when the surface has none.
    Vec3 cutOverlapBoxSize{5, 0.1f, 5};  ///< Half extents of the box of the character routine.
    float minDelayToSliceSameObject = 0.3f;  ///< Passed to the surface.
    float minWaitTimeToActivateSlice = 0.4f;  ///< Seconds the blade waits after its last cut.
    bool activateRigidbodiesOnNewObjects = true;  ///< Both pieces get bodies even when the object had none.

    // Damage to what is not cut.
    bool activateDamageOnSlice = false;
    float damageAmountToApplyOnSlice = 0;
    bool ignoreShieldOnDamage = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;

    // The pieces.
    bool updateLastObjectSpeed = false;  ///< Pieces keep the object's velocity.
    float forceToApplyToCutPart = 0;  ///< Blast that pushes the pieces apart.
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float forceRadius = 0;
    float forceUp = 0;
    LayerMask targetToDamageLayer;  ///< Layers the blade reacts to.

    // Push of what is not cut.
    bool applyForcesOnObjectsDetected = false;
    float addForceMultiplier = 0;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    bool checkObjectLayerAndTagToApplyForces = false;
    LayerMask targetToApplyForceLayer;
    List<std::string> tagetToApplyForceTagList;

    // Repeats.
    bool cutMultipleTimesActive = true;  ///< The pieces of a cut are remembered and not cut again by this blade.
    bool ignoreObjectsAlreadySlice = false;  ///< Remembered objects may be processed again.
    bool ignoreTimeBulletOnRegularSlice = false;  ///< No slow motion on cuts of dead bodies.

    // Editor drawing and log.
    bool showGizmo = false;
    Color gizmoColor = Color::red;
    bool showDebugPrint = false;

    // Parts and placement.
    Ref<engine::Collider> mainCollider;  ///< The blade's solid collider, off while it cuts.
    Ref<engine::Collider> triggerCollider;  ///< Its cutting trigger.
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;  ///< Its right axis is the push direction.
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;

    // Run-time.
    List<Ref<SceneObject>> objectsDetected;  ///< The pieces of its cuts.
    Ref<surfaceToSlice> currentSurfaceToSlice;
    Ref<engine::Collider> currentColliderFound;  ///< The last collider that entered.
    float lastTimeSlice = 0;  ///< Game time of the last cut; 0 before the first.
    Vec3 currentCutPosition;
    Quat currentCutRotation;
    Vec3 currentCutUp;
    Vec3 currentCutForward;
    Vec3 currentCutDirection;
    Vec3 currentPlaneDefiner1;
    Vec3 currentPlaneDefiner2;
    Vec3 currentPlaneDefiner3;
    Vec3 currentCutOverlapBoxSize;
    Vec3 positionInWorldSpace;  ///< The mean of the three plane points.
    Vec3 normalInWorldSpace;  ///< Of the plane through them, not normalised.

    /// On: the solid collider off and the trigger on. Off: the trigger off and the pieces forgotten.
    void setSliceActiveState(bool state);
    /// Restarts the timed switch-off.
    void disableSliceActiveWithDelay();
    void stopDisableSliceActiveWithDelay();
    /// The trigger off and the pieces forgotten.
    void disableIgnoreCollisionList();

    void checkObjectDetected(Ref<engine::Collider> col);
    void processObject(Ref<SceneObject> obj, Ref<engine::Collider> objectCollider, Vec3 slicePosition);
    void sliceCurrentObject(Ref<SceneObject> obj, Ref<engine::Collider> objectCollider,
                            Shared<engine::Material> crossSectionMaterial, Vec3 slicePosition);
    void checkForceToApplyOnObject(Ref<SceneObject> objectToDamage);
    /// Knocks the character down; at the end of the frame it is killed and the body part in the box is cut.
    void processCharacter(Ref<SceneObject> currentCharacter);
    /// Takes the placement of the cut from the transforms.
    void setCurrentCutTransformValues();

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    RoutineHandle disableSliceRoutine;

    Routine disableSliceAfterDelay();
    Routine processCharacterAtEndOfFrame(Ref<SceneObject> currentCharacter);
    sliceCutSettings cutSettings();
    sliceCutPlacement cutPlacement() const;
};

}  // namespace Velmora
