#pragma once

#include <map>
#include <unordered_map>

#include "engine/Scene/SceneObject.h"

namespace engine {

/// Owns every scene object, and takes objects and components through their lives: created, enabled, started, disabled,
/// destroyed, freed. Memory is freed only between frames, so a raw pointer is safe for the length of any call.
class World {
public:
    static World& instance();

    SceneObject& create(std::string name);
    /// Roots and templates in the order of creation.
    const std::map<int, SceneObject*>& roots() const { return rootsByAge; }
    void noteParentChange(SceneObject& object);

    /// Brings these trees in line with their switches and their parents, raising the hooks that this takes.
    void refreshActivation(std::span<SceneObject* const> objects);
    void refreshActivation(SceneObject& object);
    /// The same for one component.
    void settle(Component& component);
    /// Runs `onStart` of every component that waits for it.
    void startNewComponents();

    void destroyLater(Ref<SceneNode> target, float delay);
    void destroyNow(SceneNode& target);
    void destroyWhatIsDue();
    /// Everything but persistent objects and templates.
    void destroyScene();
    void destroyEverything();
    void freeDestroyed();

private:
    struct Sentence {
        Ref<SceneNode> target;
        double time = 0;
    };

    void updateLiveness(SceneObject& object, std::vector<Component*>& affected);
    void setLive(Component& component, bool live);
    bool destroyRoots(bool (*test)(const SceneObject&));
    void destroyTrees(const std::vector<SceneObject*>& trees);
    void condemn(SceneObject& object, std::vector<SceneObject*>& condemned);
    void shutDown(const std::vector<Component*>& components);
    void bury(SceneObject& object);
    void destroyComponent(Component& component);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::map<int, SceneObject*> rootsByAge;
    std::vector<Ref<Component>> unstarted;
    std::vector<Sentence> sentences;
    std::vector<std::unique_ptr<SceneNode>> destroyed;
};

}  // namespace engine
