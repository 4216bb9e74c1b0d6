#pragma once

#include <map>

#include "game/Game.h"

namespace Quillmark {

/// Shows one object at a time in a hologram material, and gives it its own materials back afterwards.
class HologramRenderer : public engine::Component {
public:
    Ref<SceneObject> vfxPrefab;  ///< Optional; shown at the object's feet.

    void Construct(Ref<ObjectPool> pool) { _pool = pool; }

    Shared<engine::Material> HologramMaterial() const { return _hologramMaterial; }
    void SetHologramMaterial(Shared<engine::Material> material) { _hologramMaterial = material; }
    Ref<SceneObject> VfxPrefab() const { return vfxPrefab; }
    void SetVfxPrefab(Ref<SceneObject> prefab) { vfxPrefab = prefab; }
    /// What is being shown, if anything.
    Ref<SceneObject> OriginalObj() const { return originalObj; }

    /// Forgets an earlier object without restoring it, so call `DestroyHologram` first.
    void CreateHologram(Ref<SceneObject> shown);
    void DestroyHologram();

    /// Strips an instance down to its look.
    static Ref<SceneObject> FilterRenderer(Ref<SceneObject> instance);
    /// Whether `FilterRenderer` removes such a component.
    static bool IsFilter(const engine::Component& component);

private:
    void swapMaterials(engine::Renderer& renderer);
    void showEffect();

    Shared<engine::Material> _hologramMaterial;
    Ref<ObjectPool> _pool;
    Ref<SceneObject> vfxObj;
    Ref<SceneObject> originalObj;
    std::map<Ref<engine::Renderer>, List<Shared<engine::Material>>> dictRenderers;
};

}  // namespace Quillmark
