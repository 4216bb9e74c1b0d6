#pragma once

#include "engine/Rendering/Material.h"
#include "engine/Scene/Component.h"

namespace engine {

class RenderQueue;

/// Whatever shows in a camera's picture.
class Renderer : public Component {
public:
    /// One for each part of the mesh; the last serves the parts beyond. Shared with whoever else holds them.
    List<Shared<Material>> materials;
    Color tint = Color::white;  ///< Multiplies the colour of every material, for this renderer alone.
    PropertyBlock properties;
    bool castsShadows = true;
    /// Metres beyond which it is not drawn. At 0 it goes when it has become a speck in the picture.
    float drawDistance = 0;
    float drawFrom = 0;  ///< Metres within which it is not drawn, since something more detailed stands in for it.
    int sortingOrder = 0;  ///< Among see-through things higher numbers are drawn later, whatever their distance.
    /// Below 1, it is faded evenly to this share of its colour, whatever its materials, and shows only its nearest
    /// faces: what stands behind it shows through, as the player does through a body between it and the camera.
    float shownShare = 1;
    /// Metres ahead of the camera beyond which, while it is faded, it is drawn whole: a room seen from beyond its near
    /// wall keeps its far walls, and only what stands between the lens and that depth shows through. 0 fades it all.
    float wholeBeyond = 0;

    Renderer();
    ~Renderer() override;

    /// The first material; a plain one is added when there is none.
    Shared<Material> material();
    void setMaterial(Shared<Material> material);
    /// The first material, after replacing it by a copy that only this renderer has, unless it already is one.
    Shared<Material> ownMaterial();
    /// The same for all of them.
    const List<Shared<Material>>& ownMaterials();

    /// A box in the world that holds all of it.
    virtual Bounds bounds() const = 0;
    /// Whether it lies in the view of an active camera.
    bool isVisible() const;

    /// Hands its triangles to the picture being drawn.
    virtual void submit(RenderQueue& queue) = 0;
    /// The enabled ones, in no particular order. For walks that call nobody.
    static std::span<Renderer* const> active();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Copies;

    void makeOwn(Shared<Material>& material);

    std::unique_ptr<Copies> copies;
    int placeAmongActive = 0;
};

}  // namespace engine
