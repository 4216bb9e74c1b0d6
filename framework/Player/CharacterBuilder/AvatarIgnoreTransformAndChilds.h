#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Expands a list of transforms into those transforms and all their descendants, for an avatar system to ignore.
class AvatarIgnoreTransformAndChilds : public engine::Component {
public:
    List<Ref<Transform>> childsToIgnore;
    List<Ref<Transform>> objectsToIgnoreChildren;
    int numberOfChilds = 0;

    void setChildrenList();
    const List<Ref<Transform>>& getChildrenList() const { return objectsToIgnoreChildren; }
    void removeChildList();
};

}  // namespace Velmora
