/*
 * Keeps the list of enabled renderers and gives a renderer material copies of its own on demand.
 * Enabling and disabling maintain the list through the place that each renderer stores. The
 * material methods work on the public `materials` list, while `copies` remembers which entries
 * were already copied, so that asking again does not copy again.
 */
#include "engine/Rendering/Renderer.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

std::vector<Renderer*> activeRenderers;

const StateReset reset([] { activeRenderers.clear(); });

}  // namespace

/// The materials that were copied for this renderer. A copy of the renderer does not inherit them.
struct Renderer::Copies {
    std::vector<std::weak_ptr<Material>> materials;
};

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

Shared<Material> Renderer::material() {
    if (materials.empty() || !materials.front()) setMaterial(Material::standard().copy());
    return materials.front();
}

void Renderer::setMaterial(Shared<Material> material) {
    // Only the first slot is made or replaced; further materials stay as they are.
    if (materials.empty()) materials.resize(1);
    materials.front() = std::move(material);
}

Shared<Material> Renderer::ownMaterial() {
    if (materials.empty()) materials.resize(1);
    makeOwn(materials.front());
    return materials.front();
}

const List<Shared<Material>>& Renderer::ownMaterials() {
    if (materials.empty()) materials.resize(1);
    for (Shared<Material>& material : materials) makeOwn(material);
    return materials;
}

void Renderer::makeOwn(Shared<Material>& material) {
    if (!copies) copies = std::make_unique<Copies>();
    // Forgets copies that nobody holds any more. Left in, they would pile up with each replaced
    // material.
    std::erase_if(copies->materials, [](const auto& copy) { return copy.expired(); });
    if (std::ranges::any_of(copies->materials, [&](const auto& copy) { return copy.lock() == material.owner(); }))
        return;

    material = (material ? *material : Material::standard()).copy();
    copies->materials.push_back(material.owner());
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    return std::ranges::any_of(Camera::all(), [&](Ref<Camera> camera) {
        return camera->cullingMask.contains(object().layer()) && camera->sees(bounds());
    });
}

std::span<Renderer* const> Renderer::active() {
    return activeRenderers;
}

void Renderer::onEnable() {
    placeAmongActive = static_cast<int>(activeRenderers.size());
    activeRenderers.push_back(this);
}

void Renderer::onDisable() {
    // The last entry fills the gap, so removal needs no search: with A, B, C active, disabling A
    // leaves C, B, and C now stores place 0. When this renderer is itself the last, it is written
    // onto itself and then popped.
    Renderer* last = activeRenderers.back();
    last->placeAmongActive = placeAmongActive;
    activeRenderers[static_cast<std::size_t>(placeAmongActive)] = last;
    activeRenderers.pop_back();
}

}  // namespace engine
