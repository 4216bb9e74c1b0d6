#include "framework/Devices/outlineObjectSystem.h"

#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

namespace {

/// The outline shading when the caller gives no shader.
Shading shadingOf(const Shared<Material>& shader, Shading otherwise) {
    return shader ? shader->shading : otherwise;
}

}  // namespace

// The meshes.

Ref<SceneObject> outlineObjectSystem::getMeshParent() {
    if (!meshParent) meshParent = Ref<SceneObject>(object());
    return meshParent;
}

bool outlineObjectSystem::checkChildsObjectsToIgnore(Ref<Transform> candidate) const {
    return meshesToIgnore.contains(candidate) || objectsToIgnoreChildren.contains(candidate);
}

void outlineObjectSystem::storeRenderElements() {
    const Ref<SceneObject> root = getMeshParent();
    if (useMeshesToIgnore && !meshesToIgnoreConfigured) {
        meshesToIgnoreConfigured = true;
        for (const Ref<Transform>& ignored : meshesToIgnore) {
            if (!ignored) continue;
            objectsToIgnoreChildren.add(ignored);
            for (const Ref<Transform>& below : ignored->getComponentsInChildren<Transform>())
                if (below != ignored) objectsToIgnoreChildren.add(below);
        }
    }
    if (renderElementsStored) return;
    renderElementsStored = true;
    for (const Ref<Renderer>& renderer : root->getComponentsInChildren<Renderer>()) {
        const Ref<Transform> place = Ref<Transform>(renderer->transform());
        if (useCustomMeshList && !customMeshList.contains(place)) continue;
        if (ignoreParticles && renderer->getComponent<ParticleSystem>()) continue;
        if (ignoreLineRenderer && renderer->getComponent<LineRenderer>()) continue;
        if (useMeshesToIgnore && checkChildsObjectsToIgnore(place)) continue;
        // The materials become this renderer's own, so that a model's shared materials stay as they are elsewhere.
        if (renderer->materials.empty()) renderer->ownMaterial();
        rendererParts.add(renderer);
        for (const Shared<Material>& material : renderer->ownMaterials()) originalShader.add(material->shading);
    }
}

void outlineObjectSystem::restoreOriginalShading() {
    int index = 0;
    for (const Ref<Renderer>& renderer : rendererParts) {
        if (!renderer) continue;
        for (const Shared<Material>& material : renderer->materials) {
            if (originalShader.hasIndex(index)) material->shading = originalShader[index];
            ++index;
        }
    }
}

void outlineObjectSystem::applyOutline(Shading shading, float width, Color color) {
    for (const Ref<Renderer>& renderer : rendererParts) {
        if (!renderer) continue;
        for (const Shared<Material>& material : renderer->materials) {
            material->shading = shading;
            material->setNumber(shaderOutlineWidthName, width);
            material->setColor(shaderOutlineColorName, color);
        }
    }
}

// The outline.

void outlineObjectSystem::setOutlineState(bool state, Shared<Material> shader, float width, Color color,
                                          Ref<SceneObject> character) {
    outlineActive = state;
    if (!useOutlineEnabled) return;
    if (!state) {
        if (character) playerControllerList.remove(character);
        if (!playerControllerList.empty()) return;
        restoreOriginalShading();
        return;
    }
    if (useCustomShader) shader = customShader;
    storeRenderElements();
    applyOutline(shadingOf(shader, Shading::Outline), useCustomOutlineValues ? customOutlineWidth : width,
                 useCustomOutlineValues ? customOutlineColor : color);
    currentOutlineShader = shader;
    currentOutlineWidht = width;
    currentOutlieColor = color;
    if (character && !playerControllerList.contains(character)) playerControllerList.add(character);
}

void outlineObjectSystem::enableCustomOutlineState() {
    setOutlineState(true, customShader, customOutlineWidth, customOutlineColor, nullptr);
}

void outlineObjectSystem::disableCustomOutlineState() {
    setOutlineState(false, customShader, customOutlineWidth, customOutlineColor, nullptr);
}

void outlineObjectSystem::enableCustomOutlineStateTemporaly() {
    if (!object().isActiveInHierarchy()) return;
    restart(temporaryRoutine, showOutlineForAWhile());
}

Routine outlineObjectSystem::showOutlineForAWhile() {
    if (!outlineTemporaryActive) enableCustomOutlineState();
    outlineTemporaryActive = true;
    co_await realSeconds(customActiveDuration);
    disableCustomOutlineState();
    outlineTemporaryActive = false;
}

// Transparency.

void outlineObjectSystem::setTransparencyState(bool state, Shared<Material> shader, float alphaTransparency) {
    transparencyActive = state;
    if (!useTransparencyActive) return;
    if (state) {
        storeRenderElements();
        const float alpha = useCustomTransparencyValues ? customAlphaTransparency : alphaTransparency;
        for (const Ref<Renderer>& renderer : rendererParts) {
            if (!renderer) continue;
            for (const Shared<Material>& material : renderer->materials) {
                material->shading = shadingOf(shader, Shading::Transparent);
                material->color.a = alpha;
            }
        }
        return;
    }
    if (outlineActive) {
        applyOutline(shadingOf(currentOutlineShader, Shading::Outline), currentOutlineWidht, currentOutlieColor);
        return;
    }
    restoreOriginalShading();
}

void outlineObjectSystem::disableOutlineAndRemoveUsers() {
    playerControllerList.clear();
    setOutlineState(false, nullptr, 0, Color::white, nullptr);
    useOutlineEnabled = false;
    outlineActive = false;
    useTransparencyActive = false;
    transparencyActive = false;
}

}  // namespace Velmora
