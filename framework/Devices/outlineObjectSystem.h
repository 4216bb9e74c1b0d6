#pragma once

#include <functional>
#include <string>

#include "engine/Core/Color.h"
#include "engine/Scene/Routine.h"
#include "framework/Framework.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Velmora {

/// Draws an outline around the meshes of its object, for as long as any character asks for it: the device that a
/// player would use, the object that a grabber could take, the object that a camera locks on to. It also draws them
/// see-through while a holder asks, such as a grabber or a gravity gun that holds the object before the camera.
class outlineObjectSystem : public engine::Component {
public:
    // Outline.
    bool useOutlineEnabled = true;  ///< The outline may be shown.
    std::string shaderOutlineWidthName = "_Outline";  ///< Material property of the width.
    std::string shaderOutlineColorName = "_OutlineColor";  ///< Material property of the colour.
    bool useCustomOutlineValues = false;  ///< This object's width and colour instead of the caller's.
    float customOutlineWidth = 0.05f;
    Color customOutlineColor{1, 0.92156863f, 0.015686275f, 1};
    bool useCustomShader = false;  ///< This object's outline shader instead of the caller's.
    Shared<engine::Material> customShader;
    float customActiveDuration = 2;  ///< Seconds of real time that the temporary outline lasts.

    // See-through.
    bool useTransparencyActive = true;  ///< The object may be made see-through.
    bool useCustomTransparencyValues = false;  ///< Its own alpha instead of the caller's.
    float customAlphaTransparency = 0;

    // Which meshes.
    Ref<SceneObject> meshParent;  ///< Whose meshes, with those of its children, change; this object when empty.
    bool ignoreParticles = false;  ///< Skip renderers beside a particle system.
    bool ignoreLineRenderer = false;  ///< Skip renderers beside a line renderer.
    bool useMeshesToIgnore = false;
    List<Ref<Transform>> meshesToIgnore;  ///< Skipped with everything below them.
    bool useCustomMeshList = false;
    List<Ref<Transform>> customMeshList;  ///< Only renderers on these transforms change.

    // State.
    bool outlineActive = false;
    bool transparencyActive = false;
    bool outlineTemporaryActive = false;
    List<Ref<engine::Renderer>> rendererParts;  ///< Taken once, the first time either look is wanted.
    /// The materials they had before any change, one for each material, renderer by renderer.
    List<Shared<engine::Material>> originalShader;
    bool renderElementsStored = false;
    List<Ref<Transform>> objectsToIgnoreChildren;  ///< `meshesToIgnore` with everything below them.
    bool meshesToIgnoreConfigured = false;
    // The outline last shown, to show it again once the object is no longer see-through.
    Shared<engine::Material> currentOutlineShader;
    float currentOutlineWidht = 0;
    Color currentOutlieColor;
    List<Ref<SceneObject>> playerControllerList;  ///< The characters asking for the outline now.
    int shaderOutlineWidthID = -1;  ///< Whether the property names were looked at: -1 until then.
    int shaderOutlineColorID = -1;

    outlineObjectSystem();
    ~outlineObjectSystem() override;

    /// On for `character`, drawn in `shader`'s shading (an outline when none is given) with the width in metres and
    /// the colour; off for it, and the meshes get their own materials back once no character asks any more.
    void setOutlineState(bool state, Shared<engine::Material> shader, float width, Color color,
                         Ref<SceneObject> character);
    void enableCustomOutlineState();
    void disableCustomOutlineState();
    /// The object's own outline for `customActiveDuration`; asking again during it makes it last from then.
    void enableCustomOutlineStateTemporaly();
    void stopUpdateTemporalStateCoroutine();
    /// Draws the meshes see-through in `shader`'s shading (by their colour's alpha when none is given) with their
    /// colours at the alpha; off, the outline comes back if it is still wanted, else their own materials.
    void setTransparencyState(bool state, Shared<engine::Material> shader, float alphaTransparency);
    /// Forgets every character, gives the meshes their materials back, and allows neither look any more.
    void disableOutlineAndRemoveUsers();
    bool isOutlineActive() const { return outlineActive; }
    bool isTransparencyActive() const { return transparencyActive; }
    /// The object that holds the changed meshes.
    Ref<SceneObject> getMeshParent();
    /// The meshes and their own materials, taken once.
    void storeRenderElements();
    /// Whether the transform is one to ignore, or below one.
    bool checkChildsObjectsToIgnore(Ref<Transform> transform);

private:
    Routine temporaryOutline();
    void outline(const Shared<engine::Material>& shader, float width, Color color);
    void restoreMaterials();
    /// Each mesh gets copies of its own materials, as `change` makes them.
    void applyToMaterials(const std::function<void(engine::Material&)>& change);

    engine::RoutineHandle temporaryRoutine;
};

}  // namespace Velmora
