/*
 * Resolves which object a slow acts on and hands the slow to a `slowObjectsColor` on that object,
 * which carries it out over time. Both ways of starting end in `startSlowOn`, and the tint
 * component asks back here which transforms to leave untinted.
 */
#include "framework/Powers/slowObject.h"

#include "engine/Scene/Scene.h"
#include "framework/Powers/slowObjectsColor.h"

namespace Velmora {

using namespace engine;

namespace {
void gatherTransforms(const Ref<Transform>& root, List<Ref<Transform>>& into) {
    into.push_back(root);
    for (const Ref<Transform>& child : root->children()) gatherTransforms(child, into);
}
}  // namespace

void slowObject::onCreate() {
    if (!objectToCallFunction) objectToCallFunction = Ref(object());
    if (!useMeshesToIgnore) return;
    for (const Ref<Transform>& listed : meshesToIgnore)
        if (listed) gatherTransforms(listed, objectsToIgnoreChildren);
}

void slowObject::activateStateAffected(float stateDuration, float stateAmount) {
    startSlowOn(useSlowObjectColor, customSlowObjectsColor, stateAmount, stateDuration);
}

void slowObject::startSlowOn(bool useColor, Color color, float slowValue, float slowDownDuration) {
    if (!objectToCallFunction) return;
    Ref<slowObjectsColor> tint = objectToCallFunction->getComponent<slowObjectsColor>();
    // A running slow's component is reused because it holds the colours from before the tint; a
    // second one would record the tinted colours as the originals.
    if (!tint) tint = Ref(objectToCallFunction->addComponent<slowObjectsColor>());
    tint->startSlowObject(useColor, color, slowValue, slowDownDuration, Ref(*this));
}

bool slowObject::checkChildsObjectsToIgnore(Ref<Transform> transformToCheck) const {
    return meshesToIgnore.contains(transformToCheck) || objectsToIgnoreChildren.contains(transformToCheck);
}

}  // namespace Velmora
