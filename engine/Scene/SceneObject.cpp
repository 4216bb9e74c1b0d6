/*
 * Builds scene objects and keeps their switches, layer and list of components, while every change
 * of activity is handed to `World`. The three factories all get their object from `World` and
 * differ in the flag they set and in whether activation is refreshed at once. A component is added
 * in two steps whose order matters: `attach` makes it part of the object, then `awaken` has
 * `World` settle it.
 */
#include "engine/Scene/SceneObject.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Private/Census.h"
#include "engine/Scene/Private/ComponentMemory.h"
#include "engine/Scene/Private/World.h"
#include "engine/Scene/TransformWatch.h"

namespace engine {

// The transform is wired by hand instead of through `attach`, and goes in first, so it stays at
// the front of `parts`.
SceneObject::SceneObject(std::string name) : ownName(std::move(name)) {
    auto placement = std::make_unique<Transform>();
    owner = placement->owner = this;
    ownerTransform = placement->ownerTransform = placement.get();
    // A transform has no hooks, so it is spared the steps that lead to them.
    placement->created = placement->started = true;
    Census::instance().enter(*placement);
    parts.push_back(std::move(placement));
}

void* SceneObject::operator new(std::size_t size) {
    return ComponentMemory::allocate(size);
}

void SceneObject::operator delete(void* memory, std::size_t size) noexcept {
    ComponentMemory::release(memory, size);
}

SceneObject::~SceneObject() {
    while (!parts.empty()) parts.pop_back();  // The transform goes last.
}

SceneObject& SceneObject::create(std::string name, Ref<Transform> parent) {
    SceneObject& object = World::instance().create(std::move(name));
    object.transform().setParent(parent, Keep::LocalPose);
    // With no parent `setParent` returns early, so a new root depends on this call for its
    // activation.
    World::instance().refreshActivation(object);
    return object;
}

SceneObject& SceneObject::createDormant(std::string name) {
    SceneObject& object = World::instance().create(std::move(name));
    object.dormant = true;
    return object;
}

SceneObject& SceneObject::createTemplate(std::string name) {
    SceneObject& object = World::instance().create(std::move(name));
    object.templateRoot = true;
    return object;
}

void SceneObject::wake(const List<Ref<SceneObject>>& objects) {
    std::vector<SceneObject*> woken;
    for (const Ref<SceneObject> object : objects) {
        if (!object) continue;
        object->dormant = false;
        woken.push_back(object.get());
    }
    // One refresh after all flags are cleared: no hook it runs can find a later object of the list
    // still dormant.
    World::instance().refreshActivation(woken);
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= Layers::count) return Log::error("{} cannot be put on layer {}", path(), layer);
    // Setting the same layer again must not raise `layerChanges`, or its readers would read layers
    // again for nothing.
    if (ownLayer == layer) return;
    ownLayer = static_cast<std::int8_t>(layer);
    ++layerChanges;
    TransformWatch::report(transform());
}

std::string SceneObject::path() const {
    const Transform* parent = transform().above;
    // Recurses up to the root: "Ammo" below "Hud" gives "Hud/Ammo", and a root gives its bare
    // name.
    return parent ? parent->object().path() + "/" + ownName : ownName;
}

void SceneObject::setActive(bool active) {
    if (switchedOn == active) return;
    switchedOn = active;
    World::instance().refreshActivation(*this);
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner = this;
    added.ownerTransform = ownerTransform;
    // `typeid` on the reference yields the class actually made, not the base.
    added.hooks = overriddenHooks(typeid(added));
    Census::instance().enter(added);
    parts.push_back(std::move(component));
    ++structureChanges;
    return added;
}

void SceneObject::awaken(Component& component) {
    World::instance().settle(component);
}

}  // namespace engine
