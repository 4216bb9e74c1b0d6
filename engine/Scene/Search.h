#pragma once

#include "engine/Scene/SceneNode.h"

// Searches over the whole scene, templates left out. They answer in hierarchy order, older roots first.
namespace engine {

List<Ref<SceneObject>> rootObjects();
/// An active object by its name, or by a name and the path below it ("Hud/Ammo"). A leading "/" asks for a root.
Ref<SceneObject> findObject(std::string_view path, Inactive inactive = Inactive::Skip);
Ref<SceneObject> findObjectWithTag(std::string_view tag);
List<Ref<SceneObject>> findObjectsWithTag(std::string_view tag);

ObjectId firstMatchInScene(Inactive inactive, SceneNode::ComponentTest test);
std::vector<ObjectId> allMatchesInScene(Inactive inactive, SceneNode::ComponentTest test);

template <class T>
Ref<T> findComponent(Inactive inactive = Inactive::Skip) {
    return Ref<T>::fromId(firstMatchInScene(inactive, SceneNode::isA<T>));
}
template <class T>
List<Ref<T>> findComponents(Inactive inactive = Inactive::Skip) {
    return SceneNode::toRefs<T>(allMatchesInScene(inactive, SceneNode::isA<T>));
}

}  // namespace engine
