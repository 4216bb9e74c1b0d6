/*
 * Flattens the listed transforms and everything below them into one list, each node before its
 * children, with a count kept beside it.
 */
#include "framework/Player/CharacterBuilder/AvatarIgnoreTransformAndChilds.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

namespace {
void addWithDescendants(Transform& node, List<Ref<Transform>>& into) {
    into.add(node);
    for (Transform* child : node.childrenView()) addWithDescendants(*child, into);
}
}  // namespace

// Starts from an empty list, so repeated calls don't pile up. A root that lies beneath another
// listed root appears twice.
void AvatarIgnoreTransformAndChilds::setChildrenList() {
    objectsToIgnoreChildren.clear();
    for (const Ref<Transform>& root : childsToIgnore)
        if (root) addWithDescendants(*root, objectsToIgnoreChildren);
    numberOfChilds = objectsToIgnoreChildren.count();
}

void AvatarIgnoreTransformAndChilds::removeChildList() {
    objectsToIgnoreChildren.clear();
    numberOfChilds = 0;
}

}  // namespace Velmora
