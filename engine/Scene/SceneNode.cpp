/*
 * Searches run through `walk`, which visits components and stops as soon as the visitor answers
 * true; the two match functions differ only in that answer. Results are gathered as ids, which the
 * templates in the header turn into typed references.
 */
#include "engine/Scene/SceneNode.h"

#include "engine/Scene/Private/World.h"

namespace engine {
namespace {

/// Hands each component in reach to `visit`, until that answers true.
template <class Visit>
bool walk(const SceneObject& object, SceneNode::Reach reach, Inactive inactive, Visit& visit) {
    for (const auto& component : object.componentsView())
        if (visit(*component)) return true;

    const Transform& transform = object.transform();
    // Ancestors are visited whether active or not; `inactive` matters only on the way down.
    if (reach == SceneNode::Reach::Parents)
        return transform.parent() && walk(transform.parent()->object(), reach, inactive, visit);
    if (reach == SceneNode::Reach::Self) return false;

    // A skipped child hides its whole subtree, even active objects in it. The starting object
    // itself is never tested.
    for (const Transform* child : transform.childrenView())
        if ((inactive == Inactive::Include || child->object().active()) &&
            walk(child->object(), reach, inactive, visit))
            return true;
    return false;
}

}  // namespace

ObjectId SceneNode::firstMatch(Reach reach, Inactive inactive, ComponentTest test) const {
    ObjectId found;
    auto visit = [&](const Component& component) {
        if (!test(component)) return false;
        found = component.id();
        return true;
    };
    walk(object(), reach, inactive, visit);
    return found;
}

std::vector<ObjectId> SceneNode::allMatches(Reach reach, Inactive inactive, ComponentTest test) const {
    std::vector<ObjectId> found;
    auto visit = [&](const Component& component) {
        if (test(component)) found.push_back(component.id());
        // Never true, so the walk covers everything in reach.
        return false;
    };
    walk(object(), reach, inactive, visit);
    return found;
}

void destroy(Ref<SceneNode> target, float delay) {
    World::instance().destroyLater(target, delay);
}

void destroyNow(Ref<SceneNode> target) {
    if (target) World::instance().destroyNow(*target);
}

}  // namespace engine
