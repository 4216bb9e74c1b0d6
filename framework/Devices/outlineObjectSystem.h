#pragma once

#include "framework/Framework.h"
#include "engine/Rendering/Shading.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Velmora {

/// Lets an object be highlighted: it swaps the shading of every material of its meshes for an outline with a width and
/// a colour, or for a see-through one with an alpha, and puts the former shading back afterwards. Several characters
/// can highlight it at once; the outline stays until the last of them lets go.
class outlineObjectSystem : public engine::Component {
public:
    // Outline
    bool useOutlineEnabled = true;
    std::string shaderOutlineWidthName = "_OutlineWidth";  ///< The material property of the width, in metres.
    std::string shaderOutlineColorName = "_OutlineColor";
    bool useCustomOutlineValues = false;  ///< Its own width and colour instead of the caller's.
    float customOutlineWidth = 0.05f;
    Color customOutlineColor = Color(1, 0.92156863f, 0.015686275f, 1);
    bool useCustomShader = false;
    Shared<engine::Material> customShader;  ///< Its shading is the one put on the meshes.
    float customActiveDuration = 2;  ///< Real seconds of the temporary outline.

    // Transparency
    bool useTransparencyActive = true;
    bool useCustomTransparencyValues = false;
    float customAlphaTransparency = 0;

    // Meshes
    Ref<SceneObject> meshParent;  ///< Its own object when unset.
    bool ignoreParticles = false;
    bool ignoreLineRenderer = false;
    bool useMeshesToIgnore = false;
    List<Ref<Transform>> meshesToIgnore;  ///< Each with everything below it.
    bool useCustomMeshList = false;
    List<Ref<Transform>> customMeshList;  ///< Only the renderers on these.

    /// On with the given shader, width and colour for a character (or none), or off for it.
    void setOutlineState(bool state, Shared<engine::Material> shader, float width, Color color,
                         Ref<SceneObject> character);
    void enableCustomOutlineState();
    void disableCustomOutlineState();
    /// A custom outline for `customActiveDuration`; asking again during it lengthens it.
    void enableCustomOutlineStateTemporaly();
    void stopUpdateTemporalStateCoroutine() { temporaryRoutine.stop(); }
    void setTransparencyState(bool state, Shared<engine::Material> shader, float alphaTransparency);
    /// Forgets every user, restores the shading and lets neither outline nor transparency on again.
    void disableOutlineAndRemoveUsers();

    bool isOutlineActive() const { return outlineActive; }
    bool isTransparencyActive() const { return transparencyActive; }
    bool isOutlineTemporaryActive() const { return outlineTemporaryActive; }
    /// The object that holds the outlined meshes.
    Ref<SceneObject> getMeshParent();
    /// Finds the renderers to change and their shading, the first time only.
    void storeRenderElements();
    bool checkChildsObjectsToIgnore(Ref<Transform> candidate) const;
    int usersCount() const { return playerControllerList.count(); }

private:
    Routine showOutlineForAWhile();
    void restoreOriginalShading();
    void applyOutline(engine::Shading shading, float width, Color color);

    bool outlineActive = false;
    bool transparencyActive = false;
    bool outlineTemporaryActive = false;
    bool renderElementsStored = false;
    bool meshesToIgnoreConfigured = false;
    List<Ref<engine::Renderer>> rendererParts;
    List<engine::Shading> originalShader;  ///< One for each material, renderer by renderer.
    List<Ref<Transform>> objectsToIgnoreChildren;
    Shared<engine::Material> currentOutlineShader;
    float currentOutlineWidht = 0;
    Color currentOutlieColor;
    List<Ref<SceneObject>> playerControllerList;
    RoutineHandle temporaryRoutine;
};

}  // namespace Velmora
