/*
 * Keeps a list of the navigation systems of characters inside the trigger, and hides their panels
 * when the element is switched. Trigger enter and exit fill and empty that list through
 * navigationOf, which finds a character's system by way of its components manager. Start-up
 * resolves the collider and the object to follow, and switching has no effect before it has run.
 */
#include "framework/PointAndClick/pointAndClickElement.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/PointAndClick/playerNavMeshSystem.h"

namespace Velmora {

using namespace engine;

void pointAndClickElement::onStart() {
    if (followObjectToUsePosition && objectToUse) objectToFollow = Ref(objectToUse->transform());
    if (!mainCollider) mainCollider = getComponent<Collider>();
    elementInstantiated = true;
}

void pointAndClickElement::onUpdate() {
    if (followObjectToUsePosition && objectToFollow) transform().setPosition(objectToFollow->position());
}

Ref<Transform> pointAndClickElement::getPositionForNavMesh(Vec3 playerPosition) const {
    if (!useFrontRearPositionForNavMesh) return positionForNavMesh;
    // Only the sign of the dot product matters. With the element at the origin facing +z, a
    // character at (0, 0, 2) gives 1 and the front point; one exactly at the side, at (3, 0, 0),
    // gives 0 and the rear point.
    const Vec3 toPlayer = (playerPosition - transform().position()).normalized();
    return dot(toPlayer, transform().forward()) > 0 ? frontPositionForNavMesh : rearPositionForNavMesh;
}

void pointAndClickElement::setElementEnabledState(bool state) {
    // Before onStart the call is dropped whole: elementEnabled keeps its old value too.
    if (!enabled() || !elementInstantiated) return;
    elementEnabled = state;
    if (mainCollider) mainCollider->setEnabled(state);
    // Runs for both states, so switching the element on also clears panels.
    for (int index = 0; index < playerNavMeshSystemList.count(); ++index)
        if (const Ref<playerNavMeshSystem> navigation = playerNavMeshSystemList[index]) navigation->disablePanelInfo();
}

void pointAndClickElement::usePointAndClickElement() {
    // The flag starts false, so the first call activates.
    usingElement = !usingElement;
    CallbackList<>& events = usingElement ? activateElementEvent : deactivateElementEvent;
    if (events.authoredCount() > 0) events();
}

void pointAndClickElement::setHoveringPointAndClickElementState(bool state) {
    hovervingPointAndClickElement = state;
    if (!useEventsOnHover) return;
    if (state)
        eventOnHoverOn();
    else
        eventOnHoverOff();
}

void pointAndClickElement::removeElement() {
    destroy(object());
}

Ref<playerNavMeshSystem> pointAndClickElement::navigationOf(Collider& other) const {
    if (!layerForElements.contains(other.object().layer())) return {};
    const Ref<playerComponentsManager> hub = other.object().getComponent<playerComponentsManager>();
    return hub ? hub->getPlayerNavMeshSystem() : Ref<playerNavMeshSystem>();
}

void pointAndClickElement::onTriggerEnter(Collider& other) {
    const Ref<playerNavMeshSystem> navigation = navigationOf(other);
    if (navigation && !playerNavMeshSystemList.contains(navigation)) playerNavMeshSystemList.add(navigation);
}

void pointAndClickElement::onTriggerExit(Collider& other) {
    if (const Ref<playerNavMeshSystem> navigation = navigationOf(other)) playerNavMeshSystemList.remove(navigation);
}

}  // namespace Velmora
