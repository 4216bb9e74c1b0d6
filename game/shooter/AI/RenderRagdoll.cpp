/*
 * Chooses the look once, on creation: either the skin object stays active, or it is hidden and a
 * mesh is instantiated under each listed body part.
 */
#include "game/shooter/AI/RenderRagdoll.h"

#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void RenderRagdoll::onCreate() {
    if (renderSkin) renderSkin->setActive(isEnableSkin);
    objectRenderRagdolls.clear();
    if (isEnableSkin) return;

    for (const RenderRagdollData& part : renderRagdollDatas) fasten(part);
}

void RenderRagdoll::fasten(const RenderRagdollData& part) {
    // The part's own prefab wins over the shared one; without either, the part keeps its
    // renderers.
    const Ref<SceneObject> mesh = part.bodyPrefab ? part.bodyPrefab : allBodyPrefab;
    if (!part.bodyTransform || !mesh) return;

    // Must precede the instantiation, or the new child mesh would be hidden too.
    for (const Ref<Renderer> renderer : part.bodyTransform->getComponentsInChildren<Renderer>())
        renderer->setEnabled(false);
    objectRenderRagdolls.add(instantiate(mesh, {.parent = part.bodyTransform}));
}

void RenderRagdoll::SetWeaponRightHitWeapon(bool isActive) {
    if (rWeaponHitTransform) rWeaponHitTransform->object().setActive(isActive);
}

void RenderRagdoll::SetWeaponRightGunWepon(bool isActive) {
    if (rWeaponGunTransform) rWeaponGunTransform->object().setActive(isActive);
}

}  // namespace Brackwater
