#include "framework/Devices/outlineObjectSystem.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

/// A renderer drawn with outlined copies of its materials, and the materials it had before.
struct outlineObjectSystem::OutlinedRenderer {
    Ref<Renderer> renderer;
    List<Shared<Material>> originalMaterials;
};

outlineObjectSystem::outlineObjectSystem() = default;
outlineObjectSystem::~outlineObjectSystem() = default;

Ref<SceneObject> outlineObjectSystem::getMeshParent() {
    return meshParent ? meshParent : Ref<SceneObject>(object());
}

void outlineObjectSystem::setOutlineState(bool state, Shared<Material> shader, float width, Color color,
                                          Ref<SceneObject> character) {
    if (state) {
        if (!charactersOutlining.contains(character)) charactersOutlining.add(character);
        outline(shader, width, color);
        return;
    }
    // A character that is gone asks for nothing any more.
    charactersOutlining.removeWhere([&](const Ref<SceneObject>& asking) { return !asking || asking == character; });
    if (charactersOutlining.empty()) restoreMaterials();
}

void outlineObjectSystem::storeRenderElements() {
    if (renderElementsStored) return;
    renderElementsStored = true;
    const SceneObject& parent = *getMeshParent();
    List<Ref<Renderer>> renderers;
    for (const Ref<MeshRenderer>& mesh : parent.getComponentsInChildren<MeshRenderer>(Inactive::Include))
        renderers.add(mesh);
    for (const Ref<SkinnedMeshRenderer>& mesh : parent.getComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
        renderers.add(mesh);
    for (const Ref<Renderer>& renderer : renderers)
        outlinedRenderers.add({.renderer = renderer, .originalMaterials = renderer->materials});
}

void outlineObjectSystem::applyToMaterials(const std::function<void(Material&)>& change) {
    // Each time from the meshes' own materials, so that a second request only changes what it asks.
    for (OutlinedRenderer& outlined : outlinedRenderers) {
        if (!outlined.renderer) continue;
        List<Shared<Material>> materials;
        const int count = std::max(outlined.originalMaterials.count(), 1);
        for (int index = 0; index < count; ++index) {
            const Shared<Material>& original =
                index < outlined.originalMaterials.count() ? outlined.originalMaterials[index] : nullptr;
            Shared<Material> copy = original ? original->copy() : Material::standard().copy();
            change(*copy);
            materials.add(copy);
        }
        outlined.renderer->materials = materials;
    }
}

void outlineObjectSystem::outline(const Shared<Material>& shader, float width, Color color) {
    storeRenderElements();
    outlineActive = true;
    currentOutlineShader = shader;
    currentOutlineWidth = width;
    currentOutlineColor = color;
    applyToMaterials([&](Material& copy) {
        copy.shading = shader ? shader->shading : Shading::Outline;
        copy.outlineWidth = width;
        copy.outlineColor = color;
    });
}

void outlineObjectSystem::restoreMaterials() {
    for (OutlinedRenderer& outlined : outlinedRenderers)
        if (outlined.renderer) outlined.renderer->materials = outlined.originalMaterials;
    outlineActive = false;
}

void outlineObjectSystem::setTransparencyState(bool state, Shared<Material> shader, float alphaTransparency) {
    transparencyActive = state;
    if (!useTransparencyActive) return;
    if (!state) {
        if (outlineActive)
            outline(currentOutlineShader, currentOutlineWidth, currentOutlineColor);
        else
            restoreMaterials();
        return;
    }
    storeRenderElements();
    const float alpha = useCustomTransparencyValues ? customAlphaTransparency : alphaTransparency;
    applyToMaterials([&](Material& copy) {
        copy.shading = shader ? shader->shading : Shading::Transparent;
        copy.color.a = alpha;
    });
}

}  // namespace Velmora
