#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Material;
}

namespace Velmora {

class surfaceToSlice;

/// Makes a character's body cuttable: it lists the body parts that can come off, and hands each cut of the body to the
/// mesh cutter, which cuts the part nearest the cut off as a piece of its own. Put it on the character or on its
/// ragdoll template, beside the `surfaceToSlice` that names it.
class simpleSliceSystem : public engine::Component {
public:
    bool sliceEnabled = true;  ///< The character can be cut.
    Ref<SceneObject> objectToSlice;  ///< The body that is cut; its own object when unset.
    Ref<SceneObject> alternatePrefab;  ///< A ragdoll template that is cut in the body's place, posed as it.
    Shared<engine::Material> infillMaterial;  ///< Of the cut faces; unset takes the surface's.
    Shared<engine::Material> sliceMaterial;  ///< Cut-face material for the template tool.
    Ref<surfaceToSlice> mainSurfaceToSlice;  ///< The character's slice settings.
    List<Ref<Transform>> severables;  ///< Body parts that can be cut off.
    bool setTagOnSkeletonRigidbodies = true;
    std::string tagOnSkeletonRigidbodies = "box";  ///< Put on the body parts by the template tool.

    // What the mesh cutter does with the body.
    bool ignoreUpdateLastObjectSpeed = false;  ///< Pieces do not take the body's speed.
    bool ignoreDestroyOriginalObject = false;  ///< The uncut body stays when a template is cut in its place.
    CallbackList<> eventsOnIgnoreDestroyOriginalObject;  ///< Fired instead of destroying it.
    bool setCustomIDOnSliceSpieces = false;  ///< The pieces carry `randomString`.
    std::string randomString;
    bool showDebugPrint = false;

    bool sliceInitialized = false;  ///< The body was registered with the mesh cutter.

    /// Cuts the body by the plane through the centre with that normal, at the body part of the collider.
    void activateSlice(Ref<engine::Collider> objectCollider, Vec3 newNormalInWorldSpaceValue, Vec3 positionInWorldSpace,
                       Vec3 slicePosition, bool updateLastObjectSpeed, Vec3 lastSpeed);

    /// The body parts are the rigid bodies under the body, itself included, with a solid collider.
    void searchBodyParts();
    /// The body parts become the bones of the object's ragdoll builder, when it has one.
    void setNewSeverablesList(Ref<SceneObject> newObject);
    void setTagOnBodyParts(const std::string& newTag);
    /// Registers the body with the mesh cutter the first time it is enabled.
    void setSliceEnabledState(bool state);
    /// Registers the body once more, as after a change of body.
    void initializeValuesOnHackableComponent();

    /// A new identifier of 10 to 19 letters and digits, when the pieces carry one and it has none yet.
    void setRandomString();
    /// Taken only while there is none.
    void setRandomString(const std::string& newValue);
    const std::string& getRandomString() const;
    /// Destroys every piece cut off with this identifier, but not the own object.
    void destroyAllSlicedPiecesByRandomString();

    Ref<SceneObject> getMainAlternatePrefab() const;
    const List<Ref<Transform>>& getSeverables() const;

    // Editor tools: they change nothing in the game.
    /// Stores a ragdoll template of that character template, with the slice components on it, under that path.
    void createRagdollPrefab(Ref<SceneObject> characterMeshPrefab, const std::string& newPrefabsPath);
    void setSliceEnabledStateFromEditor(bool state);
    void updateComponent();

protected:
    void onCreate() override;
};

}  // namespace Velmora
