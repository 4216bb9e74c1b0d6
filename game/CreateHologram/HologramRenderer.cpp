/*
 * Lends an object a hologram look and later takes it back. CreateHologram records the materials of
 * each renderer and puts ghost copies in their place; DestroyHologram writes the record back and
 * hides the effect. FilterRenderer stands apart and prepares an instance that is only to be looked
 * at.
 */
#include "game/CreateHologram/HologramRenderer.h"

#include "engine/Animation/Animator.h"
#include "engine/Assets/MeshSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Widget.h"
#include "game/shooter/AI/AnimatorAndSkin.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr float effectDrop = 0.5f;

/// A hologram material that knows what it stands in for. Two renderers may show one object at once (an undiscovered
/// wall that is offered for sale), and neither may take the other's look for the object's own.
struct Ghost : Material {
    Ghost(const Material& look, Shared<Material> replaced) : Material(look), original(std::move(replaced)) {
        // The ghost keeps the object's own texture under the hologram look.
        if (original) texture = original->texture;
    }

    Shared<Material> original;
};

template <class... Kinds>
bool isAnyOf(const Component& component) {
    return (SceneNode::isA<Kinds>(component) || ...);
}

}  // namespace

void HologramRenderer::CreateHologram(Ref<SceneObject> shown) {
    dictRenderers.clear();
    originalObj = shown;
    if (!shown) return;

    // Renderers that sit with a particle system keep their materials.
    for (const Ref<Renderer> renderer : shown->getComponentsInChildren<Renderer>())
        if (!renderer->getComponent<ParticleSystem>()) swapMaterials(*renderer);
    if (vfxPrefab) showEffect();
}

void HologramRenderer::swapMaterials(Renderer& renderer) {
    // A renderer with no materials gets one empty slot, so that there is something to swap; the
    // slot remains after restoring.
    if (renderer.materials.empty()) renderer.materials.add(nullptr);
    for (Shared<Material>& material : renderer.materials) {
        // Another hologram renderer was here first. Its ghost is unwrapped before the record is
        // made, so that restoring brings back the object's own material and not a ghost.
        if (const auto* ghost = dynamic_cast<const Ghost*>(material.get()))
            material = Shared<Material>(ghost->original);
        dictRenderers[renderer].add(material);
        if (material != _hologramMaterial) material = std::make_shared<Ghost>(*_hologramMaterial, material);
    }
}

void HologramRenderer::showEffect() {
    Transform& shown = originalObj->transform();
    // Made once and reused for later objects while it exists.
    if (!vfxObj) vfxObj = instantiate(vfxPrefab, {shown});
    // An object at height 2 gets its effect at 1.5.
    vfxObj->transform().setPose(shown.position() + Vec3::down * effectDrop, shown.rotation());
    vfxObj->setActive(true);
}

void HologramRenderer::DestroyHologram() {
    // Renderers destroyed in the meantime are skipped. The record stays until the next
    // CreateHologram, so a second call writes the same materials again.
    for (const auto& [renderer, materials] : dictRenderers)
        if (renderer) renderer->materials = materials;
    originalObj = nullptr;
    if (vfxObj) vfxObj->setActive(false);
}

Ref<SceneObject> HologramRenderer::FilterRenderer(Ref<SceneObject> instance) {
    for (const Ref<Component> component : instance->getComponentsInChildren<Component>(Inactive::Include))
        if (component && IsFilter(*component)) destroyNow(component);
    // Colliders and bodies pass the filter, so they are made inert here: no contacts, and no
    // falling under gravity.
    for (const Ref<Collider> collider : instance->getComponentsInChildren<Collider>(Inactive::Include))
        collider->setEnabled(false);
    for (const Ref<Rigidbody> body : instance->getComponentsInChildren<Rigidbody>()) body->setKinematic(true);
    return instance;
}

bool HologramRenderer::IsFilter(const Component& component) {
    // A particle system is a renderer here, but it is behaviour too.
    return isA<ParticleSystem>(component) ||
           !isAnyOf<MeshSource, Renderer, AnimatorAndSkin, Animator, Transform, Widget, Canvas, Rigidbody, Collider>(
               component);
}

}  // namespace Quillmark
