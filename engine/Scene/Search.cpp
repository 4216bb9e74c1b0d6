#include "engine/Scene/Search.h"

#include "engine/Scene/Private/World.h"

namespace engine {
namespace {

bool counts(const SceneObject& object, Inactive inactive) {
    return inactive == Inactive::Include || object.active();
}

/// Hands each object of the tree to `visit`, until that answers true.
template <class Visit>
bool walkTree(SceneObject& object, Inactive inactive, Visit& visit) {
    if (!counts(object, inactive)) return false;
    if (visit(object)) return true;
    for (const Transform* child : object.transform().childrenView())
        if (walkTree(child->object(), inactive, visit)) return true;
    return false;
}

template <class Visit>
void walkScene(Inactive inactive, Visit visit) {
    for (const auto& [age, root] : World::instance().roots())
        if (!root->isTemplate() && walkTree(*root, inactive, visit)) return;
}

}  // namespace

List<Ref<SceneObject>> rootObjects() {
    List<Ref<SceneObject>> roots;
    for (const auto& [age, root] : World::instance().roots())
        if (!root->isTemplate()) roots.add(root);
    return roots;
}

Ref<SceneObject> findObject(std::string_view path, Inactive inactive) {
    const bool rootOnly = path.starts_with('/');
    if (rootOnly) path.remove_prefix(1);
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view below = path.substr(std::min(name.size() + 1, path.size()));

    Ref<SceneObject> found;
    walkScene(inactive, [&](SceneObject& object) {
        if (object.name() != name || (rootOnly && object.transform().parent())) return false;
        const Ref<Transform> end = object.transform().find(below);
        if (!end) return false;
        for (Ref<Transform> step = end; step; step = step->parent())
            if (!counts(step->object(), inactive)) return false;
        found = end->object();
        return true;
    });
    return found;
}

Ref<SceneObject> findObjectWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    walkScene(Inactive::Skip, [&](SceneObject& object) {
        if (object.tag() == tag) found = object;
        return found != nullptr;
    });
    return found;
}

List<Ref<SceneObject>> findObjectsWithTag(std::string_view tag) {
    List<Ref<SceneObject>> found;
    walkScene(Inactive::Skip, [&](SceneObject& object) {
        if (object.tag() == tag) found.add(object);
        return false;
    });
    return found;
}

ObjectId firstMatchInScene(Inactive inactive, SceneNode::ComponentTest test) {
    ObjectId found;
    walkScene(inactive, [&](SceneObject& object) {
        found = object.firstMatch(SceneNode::Reach::Self, inactive, test);
        return found.find() != nullptr;
    });
    return found;
}

std::vector<ObjectId> allMatchesInScene(Inactive inactive, SceneNode::ComponentTest test) {
    std::vector<ObjectId> found;
    walkScene(inactive, [&](SceneObject& object) {
        for (const auto& component : object.componentsView())
            if (test(*component)) found.push_back(component->id());
        return false;
    });
    return found;
}

}  // namespace engine
