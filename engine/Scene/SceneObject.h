#pragma once

#include "engine/Scene/Transform.h"

namespace engine {

/// A thing in the scene: a name, a tag, a layer, a transform and the components that make it what it is.
class SceneObject final : public SceneNode {
public:
    /// A new, active object at the origin of its parent.
    static SceneObject& create(std::string name, Ref<Transform> parent = nullptr);
    /// A new root whose tree gets no hooks until `wake`: how scenes and copies are built whole before they run.
    static SceneObject& createDormant(std::string name);
    /// A new root whose tree can be searched, called and copied, but is in no scene and never gets a hook.
    static SceneObject& createTemplate(std::string name);
    /// Ends the dormancy of these objects together: every `onCreate` and `onEnable` of their trees runs now.
    static void wake(const List<Ref<SceneObject>>& objects);
    ~SceneObject() override;
    /// From the slabs of components, so that a character's objects lie among its components.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    const std::string& name() const { return ownName; }
    void setName(std::string name) { ownName = std::move(name); }
    const std::string& tag() const { return ownTag; }
    void setTag(std::string tag) { ownTag = std::move(tag); }
    int layer() const { return ownLayer; }
    void setLayer(int layer);
    /// The names from the root down, joined with "/".
    std::string path() const;
    std::string describe() const override { return path(); }

    /// The object's own switch.
    bool active() const { return switchedOn; }
    void setActive(bool active);
    /// It and all its ancestors are switched on, and it is neither dormant nor a template.
    bool isActiveInHierarchy() const { return live; }
    bool isTemplate() const { return transform().root().object().templateRoot; }
    /// Lets a root object outlive scene loads.
    void makePersistent() { persistent = true; }

    /// On an active object the new component gets `onCreate` and `onEnable` before this returns, but after `setUp`.
    template <class T, class SetUp>
    T& addComponent(SetUp setUp) {
        T& component = static_cast<T&>(attach(std::make_unique<T>()));
        setUp(component);
        awaken(component);
        return component;
    }
    template <class T>
    T& addComponent() {
        return addComponent<T>([](T&) {});
    }
    template <class T>
    T& getOrAddComponent() {
        const Ref<T> present = getComponent<T>();
        return present ? *present : addComponent<T>();
    }
    /// The two halves of `addComponent`, for those who make components by name.
    Component& attach(std::unique_ptr<Component> component);
    void awaken(Component& component);

    /// In the order of adding, the transform first. For walks that call nobody.
    std::span<const std::unique_ptr<Component>> componentsView() const { return parts; }
    /// Whether an active, enabled component of this object overrides any of `hooks`.
    bool listensTo(HookSet hooks) const { return (liveHooks & hooks) != 0; }
    /// Grows whenever an object may have gained a component on itself or above it: a component was added somewhere,
    /// or a parent changed. That no component of a kind lies at or above an object holds while this stays.
    static std::uint64_t structureVersion() { return structureChanges; }
    /// Grows whenever an object's layer changes, so that a module that keeps layers knows when to read them again.
    static std::uint64_t layerVersion() { return layerChanges; }

private:
    friend class Component;
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string name);

    // What a frame reads fills the first line of memory, with the references that lead here; the names, for searches,
    // fill the second. The slots that objects come from are aligned to lines.
    std::vector<std::unique_ptr<Component>> parts;
    HookSet liveHooks = 0;
    std::int8_t ownLayer = Layers::standard;  ///< One of `Layers::count`.
    bool switchedOn : 1 = true;
    bool live : 1 = false;
    bool dying : 1 = false;
    bool dormant : 1 = false;
    bool templateRoot : 1 = false;
    bool persistent : 1 = false;
    std::string ownName;
    std::string ownTag = "Untagged";

    static inline std::uint64_t structureChanges = 1;
    static inline std::uint64_t layerChanges = 1;
};

}  // namespace engine
