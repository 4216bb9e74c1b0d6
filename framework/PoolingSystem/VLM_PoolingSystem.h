#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The framework's object pool, keyed by template: projectiles, shells and effects are taken from it and given back
/// instead of being destroyed. Its pools last for the whole run, across scene loads; copies that went with a scene are
/// skipped.
class VLM_PoolingSystem {
public:
    /// The initial capacity of a pool made by the short spawn form.
    static constexpr int DEFAULT_POOL_SIZE = 3;

    /// The copies of one template.
    class Pool {
    public:
        Pool(Ref<SceneObject> prefab, int initialQuantity);
        Pool() = default;

        Ref<SceneObject> Spawn(Vec3 position, Quat rotation);
        void Despawn(Ref<SceneObject> object);

        int nextId = 1;  ///< Numbers the copies made.
        List<Ref<SceneObject>> inactive;  ///< Last in, first out.
        Ref<SceneObject> prefab;
    };

    /// Makes the pool of a template unless it exists.
    static void Init(Ref<SceneObject> prefab, int qty = DEFAULT_POOL_SIZE);
    /// An existing pool ignores `qty`.
    static Ref<SceneObject> Spawn(Ref<SceneObject> prefab, Vec3 position, Quat rotation, int qty);
    static Ref<SceneObject> Spawn(Ref<SceneObject> prefab, Vec3 position, Quat rotation);
    /// Gives the object back to its pool, or destroys one that no pool made.
    static void Despawn(Ref<SceneObject> object);
    /// Makes `qty` copies in advance, left inactive in the pool.
    static void Preload(Ref<SceneObject> prefab, int qty);

    /// The pool of a template, or null.
    static Shared<Pool> poolOf(Ref<SceneObject> prefab);
};

/// Marks a copy that a pool made, and names that pool.
class PoolMember : public engine::Component {
public:
    Shared<VLM_PoolingSystem::Pool> myPool;
};

/// Fills pools when the scene starts.
class VLM_SimplePoolPreloadSystem : public engine::Component {
public:
    struct poolObjectPreloadInfo {
        Ref<SceneObject> prefabObject;
        int objectAmount = 0;
    };

    bool preloadObjectsEnabled = true;
    List<poolObjectPreloadInfo> poolObjectPreloadInfoList;

protected:
    void onStart() override;
};

}  // namespace Velmora
