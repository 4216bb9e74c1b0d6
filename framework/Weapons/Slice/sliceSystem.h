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

/// A cut area: each cut queries a flat box at the cut's place and cuts every sliceable object in it, hurts and pushes
/// what cannot be cut, and turns a living character into a ragdoll, killed and cut at its body part nearest the cut at
/// the end of the frame. Melee weapons, thrown weapons and abilities carry one and call its cut.
class sliceSystem : public engine::Component {
public:
    /// A named placement of the cut, for a weapon that cuts in several ways.
    struct sliceTransformValuesInfo {
        std::string Name;
        bool sliceInfoEnabled = true;
        Vec3 cutOverlapBoxSize{5, 0.1f, 5};
        Ref<Transform> cutPositionTransform;
        Ref<Transform> cutDirectionTransform;
        Ref<Transform> planeDefiner1;
        Ref<Transform> planeDefiner2;
        Ref<Transform> planeDefiner3;
    };

    // Placement.
    Ref<Transform> cutPositionTransform;  ///< Position, rotation, up and forward of the cut.
    Ref<Transform> cutDirectionTransform;  ///< Its right axis is the push direction.
    Ref<Transform> planeDefiner1;  ///< Three points of the cut plane.
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;
    Vec3 cutOverlapBoxSize{5, 0.1f, 5};  ///< Half extents of the box.
    LayerMask targetToDamageLayer;

    // Filtering and timing.
    bool useObjectsToIgnoreList = false;
    List<Ref<SceneObject>> objectsToIgnoreList;  ///< Never processed.
    float minDelayToSliceSameObject = 0.3f;  ///< Seconds before a surface can be cut again.

    // Handed to the mesh cutter.
    bool activateRigidbodiesOnNewObjects = true;  ///< Both pieces get bodies even when the object had none.
    float forceToApplyToCutPart = 0;  ///< Blast that pushes the pieces apart.
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float forceRadius = 0;
    float forceUp = 0;
    Shared<engine::Material> defaultSliceMaterial;  ///< Cut faces, when the surface has none.
    bool updateLastObjectSpeed = false;  ///< Pieces keep the object's velocity.

    // Damage to what is not cut.
    bool activateDamageOnSlice = false;
    float damageAmountToApplyOnSlice = 0;
    bool ignoreShieldOnDamage = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    Ref<SceneObject> playerGameObject;  ///< Named as the attacker.

    // Push of what is not cut.
    bool applyForcesOnObjectsDetected = false;
    float addForceMultiplier = 0;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    bool checkObjectLayerAndTagToApplyForces = false;
    LayerMask targetToApplyForceLayer;
    List<std::string> tagetToApplyForceTagList;

    List<sliceTransformValuesInfo> sliceTransformValuesInfoList;
    bool ignoreTimeBulletOnRegularSlice = false;  ///< Slow motion on cut only for cuts started from outside.

    // Editor drawing and log.
    bool showGizmo = false;
    Color gizmoColor = Color::red;
    bool showDebugPrint = false;

    // Run-time: the placement of the current cut.
    Vec3 currentCutPosition;
    Quat currentCutRotation;
    Vec3 currentCutUp;
    Vec3 currentCutForward;
    Vec3 currentCutDirection;
    Vec3 currentPlaneDefiner1;
    Vec3 currentPlaneDefiner2;
    Vec3 currentPlaneDefiner3;
    Vec3 currentCutOverlapBoxSize;
    bool usingCustomCutValues = false;  ///< The next cut takes the placement given from outside.
    Vec3 positionInWorldSpace;  ///< The mean of the three plane points.
    Vec3 normalInWorldSpace;  ///< Of the plane through them, not normalised.

    // Run-time: results.
    List<Ref<engine::Collider>> hits;  ///< Of the last query.
    List<Ref<SceneObject>> hitsGameObjectList;
    bool collidersListSent = false;
    bool objectsDetectedOnLastSlice = false;  ///< The last cut cut something.
    Ref<surfaceToSlice> currentSurfaceToSlice;
    float lastTimeSliceActivated = 0;
    bool currentSliceActivatedExternally = false;

    /// Cuts with the current placement.
    void activateCut();
    /// Cuts as a cut started from outside, which lets surfaces slow time down.
    void activateCutExternally();
    /// The next cut takes its placement from these, as they stand now.
    void setCustomCutTransformValues(Vec3 newCutOverlapBoxSize, Ref<Transform> newcutPositionTransform,
                                     Ref<Transform> newCutDirectionTransform, Ref<Transform> newPlaneDefiner1,
                                     Ref<Transform> newPlaneDefiner2, Ref<Transform> newPlaneDefiner3);
    /// Cuts at the named placement, when it is enabled.
    void setCustomSliceTransformValues(const std::string& sliceInfoName);
    /// The objects of the last cut's query, handed out once: empty until the next cut.
    List<Ref<SceneObject>> getLastCollidersListDetected();
    bool anyObjectDetectedOnLastSlice() const;

    void processObject(Ref<SceneObject> obj, Ref<engine::Collider> objectCollider, Vec3 slicePosition);
    void sliceCurrentObject(Ref<SceneObject> obj, Ref<engine::Collider> objectCollider,
                            Shared<engine::Material> crossSectionMaterial, Vec3 slicePosition);
    void checkForceToApplyOnObject(Ref<SceneObject> objectToDamage);
    /// Knocks the character down; at the end of the frame it is killed and its body part in the box is cut.
    void processCharacter(Ref<SceneObject> currentCharacter);

private:
    Routine processCharacterAtEndOfFrame(Ref<SceneObject> currentCharacter);
    void takeOwnCutValues();
    /// The snapshot of the next cut, from these as they stand now.
    void takeCutValues(Vec3 boxSize, const Transform& position, const Transform& direction, const Transform& plane1,
                       const Transform& plane2, const Transform& plane3);
    sliceCutSettings cutSettings();
    sliceCutPlacement cutPlacement() const;
};

}  // namespace Velmora
