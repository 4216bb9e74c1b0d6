#pragma once

#include <functional>

#include "framework/Framework.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Velmora {

/// Draws an outline around the meshes of its object, for as long as any character asks for it: the device that a
/// player would use, the object that a camera locks on to. It also draws them see-through while a holder asks, such as
/// a gravity gun that holds the object before the camera.
class outlineObjectSystem : public engine::Component {
public:
    Ref<SceneObject> meshParent;  ///< Whose meshes, with those of its children, are outlined; this object when empty.
    bool outlineActive = false;
    bool useTransparencyActive = true;  ///< The object may be made see-through.
    bool useCustomTransparencyValues = false;  ///< Its own alpha instead of the caller's.
    float customAlphaTransparency = 0;
    bool transparencyActive = false;

    outlineObjectSystem();
    ~outlineObjectSystem() override;

    /// On for `character`, drawn in `shader`'s shading (an outline when none is given) with the width in metres and
    /// the colour; off for it, and the meshes get their own materials back once no character asks any more.
    void setOutlineState(bool state, Shared<engine::Material> shader, float width, Color color,
                         Ref<SceneObject> character);
    /// The object that holds the outlined meshes.
    Ref<SceneObject> getMeshParent();

private:
    struct OutlinedRenderer;

    /// The meshes and their own materials, taken once, the first time that either look is wanted.
    void storeRenderElements();
    void outline(const Shared<engine::Material>& shader, float width, Color color);
    void restoreMaterials();
    /// Each mesh gets copies of its own materials, as `change` makes them.
    void applyToMaterials(const std::function<void(engine::Material&)>& change);

    List<OutlinedRenderer> outlinedRenderers;
    bool renderElementsStored = false;
    List<Ref<SceneObject>> charactersOutlining;
    // The outline last shown, to show it again once the object is no longer see-through.
    Shared<engine::Material> currentOutlineShader;
    float currentOutlineWidth = 0;
    Color currentOutlineColor;

public:
    /// Draws the meshes see-through in `shader`'s shading (by their colour's alpha when none is given) with their
    /// colours at the alpha; off, the outline comes back if it is still wanted, else their own materials.
    void setTransparencyState(bool state, Shared<engine::Material> shader, float alphaTransparency);
    bool isTransparencyActive() const { return transparencyActive; }
};

}  // namespace Velmora
