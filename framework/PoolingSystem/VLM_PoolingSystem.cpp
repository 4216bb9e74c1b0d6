#include "framework/PoolingSystem/VLM_PoolingSystem.h"

#include <unordered_map>

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

namespace {

std::unordered_map<Ref<SceneObject>, Shared<VLM_PoolingSystem::Pool>> pools;
const StateReset reset([] { pools.clear(); });

}  // namespace

VLM_PoolingSystem::Pool::Pool(Ref<SceneObject> prefab, int initialQuantity) : prefab(prefab) {
    inactive.reserve(std::max(initialQuantity, 0));
}

Ref<SceneObject> VLM_PoolingSystem::Pool::Spawn(Vec3 position, Quat rotation) {
    Ref<SceneObject> object;
    // Copies that went with their scene are dropped on the way.
    while (!object && inactive.count() > 0) object = inactive.takeLast();

    if (!object) {
        // A template that lived in a scene may have gone with it.
        if (!prefab) return nullptr;
        object = instantiate(prefab, position, rotation);
        object->setName(fmt::format("{} ({})", prefab->name(), nextId++));
        object->addComponent<PoolMember>([&](PoolMember& member) { member.myPool = poolOf(prefab); });
    }
    object->transform().setPose(position, rotation);
    if (!object->active()) object->setActive(true);
    return object;
}

void VLM_PoolingSystem::Pool::Despawn(Ref<SceneObject> object) {
    // A second despawn would put the object in the stack twice, and two users would later share it.
    if (inactive.contains(object)) return;
    if (object->active()) object->setActive(false);
    inactive.add(object);
}

void VLM_PoolingSystem::Init(Ref<SceneObject> prefab, int qty) {
    if (!prefab || pools.contains(prefab)) return;
    pools.emplace(prefab, makeShared<Pool>(prefab, qty));
}

Shared<VLM_PoolingSystem::Pool> VLM_PoolingSystem::poolOf(Ref<SceneObject> prefab) {
    const auto found = pools.find(prefab);
    return found == pools.end() ? nullptr : found->second;
}

Ref<SceneObject> VLM_PoolingSystem::Spawn(Ref<SceneObject> prefab, Vec3 position, Quat rotation, int qty) {
    if (!prefab) return nullptr;
    Init(prefab, qty);
    return pools.at(prefab)->Spawn(position, rotation);
}

Ref<SceneObject> VLM_PoolingSystem::Spawn(Ref<SceneObject> prefab, Vec3 position, Quat rotation) {
    return Spawn(prefab, position, rotation, DEFAULT_POOL_SIZE);
}

void VLM_PoolingSystem::Despawn(Ref<SceneObject> object) {
    if (!object) return;
    const Ref<PoolMember> member = object->getComponent<PoolMember>();
    if (member && member->myPool) return member->myPool->Despawn(object);

    Log::debug("Object '{}' wasn't spawned from a pool. Destroying it instead.", object->name());
    // Also at time scale 0: the caller has let go of it, and nobody else will.
    destroy(object);
}

void VLM_PoolingSystem::Preload(Ref<SceneObject> prefab, int qty) {
    Init(prefab, qty);
    if (!prefab) return;
    List<Ref<SceneObject>> made;
    for (int index = 0; index < qty; ++index) made.add(Spawn(prefab, Vec3::zero, Quat::identity));
    for (const Ref<SceneObject>& object : made) Despawn(object);
}

void VLM_SimplePoolPreloadSystem::onStart() {
    if (!preloadObjectsEnabled) return;
    for (int index = 0; index < poolObjectPreloadInfoList.count(); ++index) {
        const poolObjectPreloadInfo& entry = poolObjectPreloadInfoList[index];
        VLM_PoolingSystem::Preload(entry.prefabObject, entry.objectAmount);
    }
}

}  // namespace Velmora
