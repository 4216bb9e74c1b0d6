#pragma once

#include <optional>
#include <string>

#include "engine/Physics/Rigidbody.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/Slice/sliceSystemUtils.h"

namespace engine {
class Material;
}

namespace Velmora {

class surfaceToSlice;

/// The plasma cutter's shot: it cuts what it hits along its own cut plane, or in shatter mode breaks it into pieces,
/// and hurts and pushes what cannot be cut. Its hits come as its ability, `checkObjectDetected`.
class plasmaCutterProjectile : public projectileSystem {
public:
    // The cut.
    Shared<engine::Material> defaultSliceMaterial;  ///< Cut faces, when the surface has none.
    float forceToApplyToCutPart = 0;  ///< Blast that pushes the pieces apart (radius 10, upward modifier 1).
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool cutMultipleTimesActive = false;  ///< The shot flies on after a cut and remembers the pieces.
    bool useCutLimit = false;  ///< Cuts are counted.
    int cutLimit = 0;  ///< Cuts after which the shot stops.
    bool activateRigidbodiesOnNewObjects = true;  ///< Both pieces get bodies.
    bool addRigidbodyToBothSlicedObjects = false;  ///< Both pieces get bodies even when the first flag is off.

    // Shatter mode.
    bool shatterObjectActive = false;  ///< Shatter instead of cut.
    int shatterAmount = 0;  ///< Passes.
    bool applyForceOnShatter = false;
    bool addSliceComponentToPieces = true;

    // Damage to what is not cut.
    bool activateDamageOnSlice = false;
    float damageAmountToApplyOnSlice = 0;
    bool ignoreShieldOnDamage = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool updateLastObjectSpeed = false;  ///< Cut dead bodies keep their velocity.

    // Push of what is not cut.
    bool applyForcesOnObjectsDetected = false;
    float addForceMultiplier = 0;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    bool checkObjectLayerAndTagToApplyForces = false;
    LayerMask targetToApplyForceLayer;
    List<std::string> tagetToApplyForceTagList;

    // Placement.
    float minDelayToSliceSameObject = 0.01f;  ///< Passed to the surface.
    Ref<Transform> cutPositionTransform;  ///< Where the cut happens; its forward is the damage direction.
    Vec3 cutOverlapBoxSize{5, 0.1f, 5};  ///< Half extents of the character query.
    /// Its up axis is the mesh cut's normal, its forward the push direction, its rotation the query's.
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;  ///< The three points of the plane of a character cut.
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;

    bool showGizmo = false;
    Color gizmoColor = Color::red;

    // Run-time.
    List<Ref<SceneObject>> objectsDetected;  ///< The pieces of its cuts.
    Ref<surfaceToSlice> currentSurfaceToSlice;
    int currentNumberOfCuts = 0;
    List<Ref<SceneObject>> objectsToShatter;
    bool objectShattered = false;  ///< This hit has shattered.
    Vec3 positionInWorldSpace;  ///< The mean of the three plane points.
    Vec3 normalInWorldSpace;  ///< Of the plane through them, not normalised.

    /// The base's, then no cuts and no pieces remembered.
    void resetProjectile() override;
    /// Sets the shatter mode, as the weapon's special action does for each new shot.
    void setProjectileSpecialActionActiveState(bool state) override;

    /// The hit, sent by the impact pipeline as the shot's ability.
    void checkObjectDetected(Ref<engine::Collider> col);
    void processObject(Ref<SceneObject> objectToCheck, Ref<engine::Collider> objectCollider, Vec3 slicePosition);
    void sliceCurrentObject(Ref<SceneObject> objectToCheck, Ref<engine::Collider> objectCollider,
                            Shared<engine::Material> crossSectionMaterial, Vec3 slicePosition);
    void checkForceToApplyOnObject(Ref<SceneObject> objectToDamage);
    /// Knocks the character down, kills it and cuts its body part nearest the cut.
    void processCharacter(Ref<SceneObject> currentCharacter);
    /// Breaks the object, then its pieces, `shatterAmount` passes in all; once per hit.
    void shatterObject(Ref<SceneObject> objectToCheck, Shared<engine::Material> crossSectionMaterial);
    /// One pass over `objectsToShatter`: what broke leaves it, its pieces join it at the end.
    void randomShatter(Shared<engine::Material> crossSectionMaterial);
    /// The pieces of one object, with colliders and bodies; none when it did not break.
    std::optional<List<Ref<SceneObject>>> randomShatterSingle(Ref<SceneObject> objectToShatter,
                                                              Shared<engine::Material> crossSectionMaterial);
    void setShatterObjectActiveState(bool state);

private:
    sliceCutSettings cutSettings() const;
    sliceCutPlacement cutPlacement();
    Vec3 cutPosition() const;
    Transform& cutDirection() const;
};

}  // namespace Velmora
