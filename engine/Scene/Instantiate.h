#pragma once

#include <optional>

#include "engine/Scene/SceneNode.h"

namespace engine {

/// Where a copy goes. What is left out is taken from the original's local pose.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
};

/// Copies the whole object that `original` is or belongs to, with its descendants, and answers the counterpart of
/// `original`. References that point inside the copied tree point into the copy. The copy has the original's name; it
/// is created on return and starts later. `prepare` sees it while it is still dormant.
SceneNode& instantiateNode(const SceneNode& original, const Placement& placement,
                           const std::function<void(SceneObject&)>& prepare = {});

template <class T>
Ref<T> instantiate(Ref<T> original, const Placement& placement = {}) {
    return Ref<T>::fromId(instantiateNode(*original, placement).id());
}
template <class T>
Ref<T> instantiate(Ref<T> original, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr) {
    return instantiate(original, {parent, position, rotation});
}

}  // namespace engine
