/*
 * Switches two lists of scene objects on or off, each by its own flag, and passes over entries
 * that refer to nothing.
 */
#include "game/shooter/World/ActivatorObj.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

namespace {

void setAllActive(const List<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject> object : objects)
        if (object) object->setActive(active);
}

}  // namespace

void ActivatorObj::Activate(bool enable, bool disable) {
    setAllActive(enableObjs, enable);
    setAllActive(disableObj, disable);
}

}  // namespace Brackwater
