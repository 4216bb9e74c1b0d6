#pragma once

#include <unordered_map>

#include "game/Game.h"

namespace Quillmark {

/// Keeps the projectiles and effects of a scene for reuse. An instance's name is its key, so it must not be renamed.
/// Components and whole objects lie in separate stores: release an instance the way in which it was taken.
class ObjectPool : public engine::Component {
public:
    void Construct(Shared<engine::Container> container) { _container = container; }

    /// A pooled object keeps its local pose.
    Ref<SceneObject> Get(Ref<SceneObject> prototype, Ref<Transform> parent = nullptr);
    /// `activate` holds for a pooled instance only; a new one is as active as its template.
    template <class T>
    Ref<T> Get(Ref<T> prototype, Ref<Transform> parent = nullptr, bool activate = true) {
        return Get<T>(nameOf(*prototype), parent, prototype, activate);
    }
    template <class T>
    Ref<T> Get(const std::string& id, Ref<Transform> parent = nullptr, Ref<T> prototype = nullptr,
               bool activate = true) {
        return getComponentInstance(id, parent, prototype, activate).template as<T>();
    }

    /// Also resets the transform.
    void Release(Ref<engine::Component> obj);
    void Release(Ref<SceneObject> obj);
    /// Releases after that many game seconds, whatever becomes of the caller.
    void releaseLater(Ref<engine::SceneNode> obj, float delay);

    void ClearPool();

protected:
    void onCreate() override;

private:
    static const std::string& nameOf(const engine::SceneNode& node);
    Ref<engine::Component> getComponentInstance(const std::string& id, Ref<Transform> parent,
                                                Ref<engine::Component> prototype, bool activate);
    Routine releaseAfter(Ref<engine::SceneNode> obj, float delay);

    std::unordered_map<std::string, List<Ref<engine::Component>>> _objects;
    std::unordered_map<std::string, List<Ref<SceneObject>>> _objectsGo;
    Shared<engine::Container> _container;
};

}  // namespace Quillmark
