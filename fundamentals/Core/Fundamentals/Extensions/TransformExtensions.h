#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Scene/Transform.h"

namespace Fundamentals {

/// Operations on transforms, by which the fundamentals name objects in their settings. None of them raises an error:
/// whatever is not there comes back unset.
class TransformExtensions {
public:
    /// Child names joined with "/", where ".." is the parent; a leading "/" looks the rest up in the whole scene.
    static Ref<Transform> FindByPath(Ref<Transform> t, std::string_view path);
    /// The first child of the parent, `transform` itself included, whose tag is one of `tags`.
    static Ref<Transform> FindBrotherWithTag(Ref<Transform> transform, std::span<const std::string> tags);
    /// The first direct child whose tag is one of `tags`.
    static Ref<Transform> FindChildWithTag(Ref<Transform> transform, std::span<const std::string> tags);
    /// How many ancestors it has: 0 for a root, and for none.
    static int GetDepth(Ref<Transform> transform);
    /// The topmost ancestor; unset for a root.
    static Ref<Transform> FindRootParent(Ref<Transform> transform);
    /// The first `T` on a direct child; neither the transform itself nor deeper descendants count.
    template <class T>
    static Ref<T> GetComponentInChildrenNoRecursion(Ref<Transform> transform) {
        if (!transform) return nullptr;
        for (const Ref<Transform>& child : transform->children())
            if (const Ref<T> found = child->getComponent<T>()) return found;
        return nullptr;
    }
    /// Moves and turns `t` the part `Force` (clamped to [0, 1]) of the way to `Target`, in the world or locally.
    /// Without either of them nothing moves.
    static void FollowToTarget(Ref<Transform> t, Ref<Transform> Target, float Force, bool WorldSpace);
};

}  // namespace Fundamentals
