#pragma once

#include <functional>
#include <string>

#include "engine/Physics/Rigidbody.h"
#include "framework/Framework.h"

namespace engine {
class Material;
}

namespace Velmora {

class simpleSliceSystem;
class surfaceToSlice;

/// The slicing operations that weapons and projectiles share.
class sliceSystemUtils {
public:
    /// A cut that a projectile asks for: name only what differs from these.
    struct projectileSlice {
        Vec3 slicePosition;
        Quat sliceRotation;
        float minDelayToSliceSameObject = 0.1f;  ///< Seconds before the same surface can be cut again.
        Vec3 sliceUpDirection;
        Vec3 sliceRightDirection;
        Vec3 sliceForwardDirection;
        float forceToApplyToCutPart = 10;
        LayerMask targetToDamageLayer;
        bool randomSliceDirection = false;
        bool showSliceGizmo = false;
        bool activateRigidbodiesOnNewObjects = true;
    };

    /// Cuts the object's sliceable surface, or the body part of a living character nearest to the cut.
    static void processObjectToSlice(Ref<SceneObject> objectToCheck, Ref<engine::Collider> objectCollider,
                                     const projectileSlice& slice);
    /// Its step for a living character: knocked down, killed, then its body part nearest the hit cut once it is dead.
    static void processCharacter(Ref<SceneObject> currentCharacter, const projectileSlice& slice);

    // The mesh cutter.
    /// Cuts what the object draws by the plane through `slicePosition` with normal `cutDirection`. The two halves are
    /// new objects beside it, with no collider or body yet; the object itself is left as it was.
    static void sliceObject(Vec3 slicePosition, Ref<SceneObject> objectToSlice, Vec3 cutDirection,
                            Shared<engine::Material> crossSectionMaterial, bool& objectSliced,
                            Ref<SceneObject>& object1, Ref<SceneObject>& object2);
    /// Breaks the object into pieces around the position, each with no collider or body yet. Empty when nothing
    /// broke; with `shaterActive` false nothing is broken.
    static List<Ref<SceneObject>> shatterObject(Ref<SceneObject> obj, Vec3 shatterPosition,
                                                Shared<engine::Material> crossSectionMaterial, bool shaterActive);
    /// The surface of an object that carries none itself: the nearest one above it, else that of the character whose
    /// body part it is, as on a ragdoll that lies apart from its character.
    static Ref<surfaceToSlice> getSurfaceToSlice(Ref<SceneObject> currentSurface);
    /// Cuts a character's body, that of its `simpleSliceSystem`, by the plane through the point with that normal: the
    /// nearest body part that a joint holds and that the plane crosses comes off beyond the plane, with cut faces on it
    /// and on the stump. With the slice system's ragdoll template, a copy of it posed as the body is cut instead, and
    /// the body goes. With `updateLastObjectSpeed` the part takes `lastSpeed`.
    static void sliceCharacter(Ref<SceneObject> objectToSlice, Vec3 point, Vec3 newNormalInWorldSpaceValue,
                               bool updateLastObjectSpeed, Vec3 lastSpeed);
    /// Destroys every piece cut off a character that carries the identifier, except that object.
    static void destroyAllSlicedPiecesByRandomString(const std::string& stringValue,
                                                     Ref<SceneObject> mainObjectToIgnore);
    /// Readies a character's body for cuts: its slice system's body is that object when it names none, and its body
    /// parts are searched when it lists none.
    static void initializeValuesOnHackableComponent(Ref<SceneObject> objectToUse,
                                                    Ref<simpleSliceSystem> currentSimpleSliceSystem);
};

/// What a cutter does, the same for every blade and cutting shot: which settings it cuts with, how it hurts and pushes
/// what it cannot cut, and how it treats the two pieces of a cut. The components keep their settings by their own
/// names and hand them over with each cut.
struct sliceCutSettings {
    Shared<engine::Material> defaultSliceMaterial;  ///< Cut faces, when the surface has none.
    float minDelayToSliceSameObject = 0.3f;

    // Damage to what is not cut.
    bool activateDamageOnSlice = false;
    float damageAmountToApplyOnSlice = 0;
    bool ignoreShieldOnDamage = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    Ref<SceneObject> projectile;  ///< Named as what hit.
    Ref<SceneObject> owner;  ///< Named as the attacker.

    // Push of what is not cut.
    bool applyForcesOnObjectsDetected = false;
    float addForceMultiplier = 0;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    bool checkObjectLayerAndTagToApplyForces = false;
    LayerMask targetToApplyForceLayer;
    List<std::string> tagetToApplyForceTagList;
    engine::ForceMode forceMode = engine::ForceMode::Force;  ///< Of the push and of the pieces' blast.

    // The pieces.
    float forceToApplyToCutPart = 0;
    float forceRadius = 0;
    float forceUp = 0;
    bool activateRigidbodiesOnNewObjects = true;  ///< Both pieces get bodies even when the object had none.
    bool addRigidbodyToBothSlicedObjects = false;  ///< The same, for cutters that name it apart.
    bool updateLastObjectSpeed = false;  ///< Pieces keep the object's velocity.
    bool piecesKeepObjectSpeed = true;  ///< Else the last speed is kept by cut dead bodies only, not by mesh pieces.
    bool destroyCutObject = true;  ///< Else the cut object is only switched off.
    bool showDebugPrint = false;
};

/// Where one cut happens, taken from the cutter's transforms when it cuts.
struct sliceCutPlacement {
    Vec3 damagePosition;  ///< Where damage is sent from.
    Vec3 damageDirection;
    Vec3 pushDirection;  ///< Of the push of what is not cut.
    Vec3 cutOrigin;  ///< The mesh cut's plane passes here, and the pieces' blast starts here.
    Vec3 cutNormal;  ///< Of the mesh cut.
    Vec3 planeCentre;  ///< Of a character cut.
    Vec3 planeNormal;  ///< Of a character cut, not normalised.
};

/// What a shatter does with the pieces of an object, the same for the cutting shot and the recursive shatter.
struct shatterPieceSettings {
    Shared<engine::Material> crossSectionMaterial;  ///< Of the new faces, and of the pieces' surfaces.
    bool applyForceOnShatter = false;  ///< A blast from where the object broke.
    float forceToApplyToCutPart = 0;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool addSliceComponentToPieces = true;  ///< The pieces can be cut in their turn.
};

/// The steps that blades and cutting shots share.
class sliceCutter {
public:
    /// What a cutter does to an object, by its surface.
    enum class sliceOutcome { cut, damageAndPush, damageOnly, nothing };

    /// The settings that every cutter keeps under the same names; the caller adds the rest.
    template <class Cutter>
    static sliceCutSettings settingsOf(const Cutter& cutter) {
        return {.defaultSliceMaterial = cutter.defaultSliceMaterial,
                .minDelayToSliceSameObject = cutter.minDelayToSliceSameObject,
                .activateDamageOnSlice = cutter.activateDamageOnSlice,
                .damageAmountToApplyOnSlice = cutter.damageAmountToApplyOnSlice,
                .ignoreShieldOnDamage = cutter.ignoreShieldOnDamage,
                .canActivateReactionSystemTemporally = cutter.canActivateReactionSystemTemporally,
                .damageReactionID = cutter.damageReactionID,
                .damageTypeID = cutter.damageTypeID,
                .applyForcesOnObjectsDetected = cutter.applyForcesOnObjectsDetected,
                .addForceMultiplier = cutter.addForceMultiplier,
                .applyImpactForceToVehicles = cutter.applyImpactForceToVehicles,
                .impactForceToVehiclesMultiplier = cutter.impactForceToVehiclesMultiplier,
                .checkObjectLayerAndTagToApplyForces = cutter.checkObjectLayerAndTagToApplyForces,
                .targetToApplyForceLayer = cutter.targetToApplyForceLayer,
                .tagetToApplyForceTagList = cutter.tagetToApplyForceTagList,
                .forceMode = cutter.forceMode,
                .forceToApplyToCutPart = cutter.forceToApplyToCutPart,
                .activateRigidbodiesOnNewObjects = cutter.activateRigidbodiesOnNewObjects,
                .updateLastObjectSpeed = cutter.updateLastObjectSpeed};
    }

    /// Where a cutter that keeps a snapshot of its cut, under the same names, cuts: damage at the cut position against
    /// its forward, the push along its direction, the mesh cut through its position along its up, and its plane.
    template <class Cutter>
    static sliceCutPlacement placementOf(const Cutter& cutter) {
        return {.damagePosition = cutter.currentCutPosition,
                .damageDirection = -cutter.currentCutForward,
                .pushDirection = cutter.currentCutDirection,
                .cutOrigin = cutter.currentCutPosition,
                .cutNormal = cutter.currentCutUp,
                .planeCentre = cutter.positionInWorldSpace,
                .planeNormal = cutter.normalInWorldSpace};
    }

    /// The object's own surface, or the one `getSurfaceToSlice` finds.
    static Ref<surfaceToSlice> findSurface(Ref<SceneObject> obj, bool showDebugPrint);
    static sliceOutcome outcomeFor(const Ref<surfaceToSlice>& surface, float minDelayToSliceSameObject,
                                   bool showDebugPrint);
    /// Finds the object's surface into `surface` and treats an object that it does not let be cut: hurts it, and pushes
    /// it along the placement's push direction, as the outcome and the settings ask. True when the object is to be
    /// cut. The placement is asked for only when it is needed.
    static bool cutOrTreat(Ref<SceneObject> obj, const sliceCutSettings& settings, Ref<surfaceToSlice>& surface,
                           const std::function<sliceCutPlacement()>& placement);
    /// The surface's material, or the default.
    static Shared<engine::Material> cutMaterial(const surfaceToSlice& surface, const sliceCutSettings& settings);
    /// The damage to an object that is not cut, when the settings ask for it.
    static void damage(Ref<SceneObject> obj, const sliceCutSettings& settings, const sliceCutPlacement& placement);
    /// The push of an object that is not cut, when the settings ask for it and its layer and tag let it.
    static void pushWhenAllowed(Ref<SceneObject> obj, const sliceCutSettings& settings, Vec3 direction);
    /// The push itself: the direction times the multiplier times the body's mass.
    static void push(Ref<SceneObject> obj, const sliceCutSettings& settings, Vec3 direction);
    /// A character or vehicle that is not dead.
    static bool isLiving(Ref<SceneObject> obj);
    /// Hands a dead body to its character slice component, then fires the surface's cut event and, with `slowTime`,
    /// its slow motion. False when the surface has no slice component; the event fires all the same.
    static bool cutDeadBody(surfaceToSlice& surface, Ref<SceneObject> obj, Ref<engine::Collider> objectCollider,
                            Vec3 slicePosition, const sliceCutSettings& settings, const sliceCutPlacement& placement,
                            bool slowTime);
    /// Cuts an object that is not a character and treats its two pieces: pose and parent, surfaces, bodies and the
    /// blast, colliders, tag and layer. The pieces go into `remembered` when it is given; the object is destroyed
    /// or switched off. Nothing happens when the mesh cut fails.
    static bool cutObject(surfaceToSlice& surface, Ref<SceneObject> obj, Shared<engine::Material> material,
                          const sliceCutSettings& settings, const sliceCutPlacement& placement,
                          List<Ref<SceneObject>>* remembered);
    /// The nearest collider of a character among these, closer than 1000 to the position; ties keep the earlier.
    static Ref<engine::Collider> nearestBodyPart(const List<Ref<engine::Collider>>& colliders, Vec3 position);
    /// Breaks the object at the position and switches it off. Each piece gets a convex collider and a body, and as the
    /// settings ask, a blast from the position (radius 10, upward modifier 1) and a sliceable surface. Empty, with
    /// the object left as it was, when it did not break.
    static List<Ref<SceneObject>> shatterIntoPieces(Ref<SceneObject> obj, Vec3 position,
                                                    const shatterPieceSettings& settings);
};

}  // namespace Velmora
