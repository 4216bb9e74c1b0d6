/*
 * Finds transforms by path, tag or position in the hierarchy, and moves one towards another. Null
 * is passed through as an unset result, so lookups can be chained.
 */
#include "fundamentals/Core/Fundamentals/Extensions/TransformExtensions.h"

#include <algorithm>

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {
namespace {

// Looks at direct children only; among equal names the first wins.
Ref<Transform> childNamed(const Transform& parent, std::string_view name) {
    for (Transform* const child : parent.childrenView())
        if (child->object().name() == name) return *child;
    return nullptr;
}

bool hasOneOf(const Transform& transform, std::span<const std::string> tags) {
    return std::ranges::find(tags, transform.object().tag()) != tags.end();
}

Ref<Transform> firstChildWithTag(const Transform& parent, std::span<const std::string> tags) {
    for (Transform* const child : parent.childrenView())
        if (hasOneOf(*child, tags)) return *child;
    return nullptr;
}

}  // namespace

Ref<Transform> TransformExtensions::FindByPath(Ref<Transform> t, std::string_view path) {
    if (path.starts_with('/')) {
        const Ref<SceneObject> found = findObject(path.substr(1));
        return found ? Ref<Transform>(found->transform()) : nullptr;
    }
    Ref<Transform> current = t;
    std::size_t start = 0;
    // Takes one segment per round. "../Door" first yields ".." and moves to the parent, then start
    // is 3 and "Door" is sought among its children. A missing child, or ".." at a root, unsets
    // `current` and ends the walk.
    while (current) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        current = segment == ".." ? current->parent() : childNamed(*current, segment);
        // Checked after the step, so the last segment is still applied. An empty path therefore
        // counts as one empty name.
        if (end == path.size()) break;
        start = end + 1;
    }
    return current;
}

Ref<Transform> TransformExtensions::FindBrotherWithTag(Ref<Transform> transform, std::span<const std::string> tags) {
    if (!transform || !transform->parent()) return nullptr;
    return firstChildWithTag(*transform->parent(), tags);
}

Ref<Transform> TransformExtensions::FindChildWithTag(Ref<Transform> transform, std::span<const std::string> tags) {
    return transform ? firstChildWithTag(*transform, tags) : nullptr;
}

int TransformExtensions::GetDepth(Ref<Transform> transform) {
    int depth = 0;
    // Counts steps up to the root: a grandchild of a root gives 2.
    for (Ref<Transform> above = transform ? transform->parent() : nullptr; above; above = above->parent()) ++depth;
    return depth;
}

Ref<Transform> TransformExtensions::FindRootParent(Ref<Transform> transform) {
    if (!transform || !transform->parent()) return nullptr;
    return transform->root();
}

void TransformExtensions::FollowToTarget(Ref<Transform> t, Ref<Transform> Target, float Force, bool WorldSpace) {
    if (!t || !Target) return;
    // Repeated calls cover a share of what remains: from 0 towards 8 with 0.25, the position goes
    // to 2, then 3.5.
    const float share = clamp01(Force);
    if (WorldSpace)
        t->setPose(lerp(t->position(), Target->position(), share), slerp(t->rotation(), Target->rotation(), Force));
    else
        t->setLocalPose(lerp(t->localPosition(), Target->localPosition(), share),
                        slerp(t->localRotation(), Target->localRotation(), Force));
}

}  // namespace Fundamentals
