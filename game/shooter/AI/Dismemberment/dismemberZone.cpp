/*
 * Passes a touching collider to `cut` from one of two trigger events, chosen by `everyFrame`.
 */
#include "game/shooter/AI/Dismemberment/dismemberZone.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/Dismemberment/limbDM.h"

using namespace engine;

namespace Brackwater {

namespace {

void cut(const Collider& collider) {
    if (collider.isTrigger()) return;
    // Repeated calls, as `everyFrame` makes them, have no further effect: a limb ignores them once
    // it is cut.
    if (const Ref<limbDM> limb = collider.getComponent<limbDM>()) limb->dismemberMe();
}

}  // namespace

void dismemberZone::onStart() {
    if (destroy) engine::destroy(&object(), destroyAfter);
}

void dismemberZone::onTriggerEnter(Collider& other) {
    if (!everyFrame) cut(other);
}

void dismemberZone::onTriggerStay(Collider& other) {
    if (everyFrame) cut(other);
}

}  // namespace Brackwater
