#pragma once

#include "framework/Framework.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Velmora {

/// Draws an outline around the meshes of its object, for as long as any character asks for it: the device that a
/// player would use, the object that a camera locks on to.
class outlineObjectSystem : public engine::Component {
public:
    Ref<SceneObject> meshParent;  ///< Whose meshes, with those of its children, are outlined; this object when empty.
    bool outlineActive = false;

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

    void outline(const Shared<engine::Material>& shader, float width, Color color);
    void restoreMaterials();

    List<OutlinedRenderer> outlinedRenderers;
    List<Ref<SceneObject>> charactersOutlining;

public:
    // Built with the see-through look of held objects.
    /// Draws the meshes see-through in `shader` at the alpha, or gives them their own materials back.
    void setTransparencyState(bool state, Shared<engine::Material> shader, float alphaTransparency);
};

}  // namespace Velmora
