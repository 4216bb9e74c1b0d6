#include "engine/Scene/Search.h"

#include "engine/Scene/Private/Census.h"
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

// Up to this many components of the classes sought are ordered among themselves; past it the scene is walked, which
// meets the first of many soon enough.
constexpr std::size_t mostToOrder = 16;

/// Whether a walk of the scene would come to the component.
bool reachable(const Component& component, Inactive inactive) {
    if (!component.isAlive()) return false;
    const Transform* step = &component.transform();
    for (; step->parentView(); step = step->parentView())
        if (!counts(step->object(), inactive)) return false;
    return counts(step->object(), inactive) && !step->object().isTemplate();
}

/// Where a walk of the scene meets a component: the age of its root, the places of the objects down to its own among
/// their siblings, and its place among the components of its object.
struct WalkOrder {
    std::vector<int> objects;
    int component = 0;

    explicit WalkOrder(const Component& of) {
        for (const Transform* step = &of.transform(); step; step = step->parentView())
            objects.push_back(step->parentView() ? step->siblingIndex() : step->object().instanceId());
        std::ranges::reverse(objects);
        const auto parts = of.object().componentsView();
        component = static_cast<int>(std::ranges::find(parts, &of, &std::unique_ptr<Component>::get) - parts.begin());
    }

    /// An object comes before its descendants, and its components before theirs.
    bool operator<(const WalkOrder& other) const {
        if (objects != other.objects) return std::ranges::lexicographical_compare(objects, other.objects);
        return component < other.component;
    }
};

/// The components that the walk of the scene would find, in its order, if there are few enough to gather.
std::optional<std::vector<Component*>> fewInScene(Inactive inactive, SceneNode::ComponentTest test) {
    std::vector<Component*> found;
    if (!Census::instance().gather(test, mostToOrder, found)) return std::nullopt;
    std::erase_if(found, [&](const Component* component) { return !reachable(*component, inactive); });
    if (found.size() < 2) return found;

    std::vector<std::pair<WalkOrder, Component*>> ordered;
    for (Component* component : found) ordered.emplace_back(WalkOrder(*component), component);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& one, const auto& other) { return one.first < other.first; });
    for (std::size_t index = 0; index < ordered.size(); ++index) found[index] = ordered[index].second;
    return found;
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
    if (const auto few = fewInScene(inactive, test)) return few->empty() ? ObjectId{} : few->front()->id();

    ObjectId found;
    walkScene(inactive, [&](SceneObject& object) {
        found = object.firstMatch(SceneNode::Reach::Self, inactive, test);
        return found.find() != nullptr;
    });
    return found;
}

std::vector<ObjectId> allMatchesInScene(Inactive inactive, SceneNode::ComponentTest test) {
    std::vector<ObjectId> found;
    if (const auto few = fewInScene(inactive, test)) {
        for (const Component* component : *few) found.push_back(component->id());
        return found;
    }

    walkScene(inactive, [&](SceneObject& object) {
        for (const auto& component : object.componentsView())
            if (test(*component)) found.push_back(component->id());
        return false;
    });
    return found;
}

}  // namespace engine
