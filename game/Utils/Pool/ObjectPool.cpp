/*
 * Reuses released instances instead of creating new ones, with one set of stacks for components
 * and another for scene objects, both keyed by name. A request takes the newest instance from its
 * stack or instantiates the prototype, and a release switches the instance off and puts it back.
 * An instance in use is in no stack, so clearing the pool leaves it alone.
 */
#include "game/Utils/Pool/ObjectPool.h"

#include "engine/Injection/Container.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

namespace {

/// The instance that was released last, ready under `parent`; unset when there is none or it was destroyed.
template <class T>
Ref<T> reuse(List<Ref<T>>& stack, const std::string& key, Ref<Transform> parent, bool activate) {
    if (stack.empty()) return nullptr;

    const Ref<T> instance = stack.takeLast();
    // An instance can be destroyed while it waits here. Its entry is already off the stack, and
    // the caller goes on to create a new one.
    if (!instance) {
        Log::error("try get empty from pool {}", key);
        return nullptr;
    }
    instance->transform().setParent(parent, Keep::LocalPose);
    instance->object().setActive(activate);
    return instance;
}

void putAway(SceneObject& object) {
    // Switched off before it loses its parent, so it is never active at the top level.
    object.setActive(false);
    object.transform().setParent(nullptr, Keep::LocalPose);
}

template <class Store>
void destroyAll(Store& store) {
    for (const auto& [key, stack] : store)
        for (const auto& instance : stack) destroy(instance);
    store.clear();
}

}  // namespace

void ObjectPool::onCreate() {
    Application::lowMemory.subscribe(this, &ObjectPool::ClearPool);
}

// `Release` files an object under its own name, so it is found again only if that equals the
// prototype's name.
Ref<SceneObject> ObjectPool::Get(Ref<SceneObject> prototype, Ref<Transform> parent) {
    const std::string& key = prototype->name();
    if (const Ref<SceneObject> pooled = reuse(_objectsGo[key], key, parent, true)) return pooled;
    return _container->instantiate(prototype, {parent});
}

Ref<Component> ObjectPool::getComponentInstance(const std::string& id, Ref<Transform> parent, Ref<Component> prototype,
                                                bool activate) {
    if (const Ref<Component> pooled = reuse(_objects[id], id, parent, activate)) return pooled;
    if (!prototype) {
        Log::error("Prototype for object with id '{}' is null", id);
        return nullptr;
    }
    const Ref<Component> instance = _container->instantiate(prototype, {parent});
    // `Release` uses the object's name as the key, so without this the instance would go to a
    // stack that requests for `id` do not look in.
    instance->object().setName(id);
    return instance;
}

void ObjectPool::Release(Ref<Component> obj) {
    if (!obj) return;
    putAway(obj->object());
    obj->transform().setLocalPose(Vec3::zero, Quat::identity);
    obj->transform().setLocalScale(Vec3::one);
    _objects[nameOf(*obj)].add(obj);
}

void ObjectPool::Release(Ref<SceneObject> obj) {
    if (!obj) return;
    putAway(*obj);
    _objectsGo[obj->name()].add(obj);
}

void ObjectPool::releaseLater(Ref<SceneNode> obj, float delay) {
    startTask(releaseAfter(obj, delay));
}

Routine ObjectPool::releaseAfter(Ref<SceneNode> obj, float delay) {
    co_await seconds(delay);
    // The node is either a component or a scene object, so one of the two casts is unset and
    // `Release` ignores it.
    Release(obj.as<Component>());
    Release(obj.as<SceneObject>());
}

void ObjectPool::ClearPool() {
    destroyAll(_objects);
    destroyAll(_objectsGo);
    // Comes last, so that assets held only by the pooled instances can count as unused.
    Application::unloadUnusedAssets();
}

const std::string& ObjectPool::nameOf(const SceneNode& node) {
    return node.object().name();
}

}  // namespace Quillmark
