/*
 * Changes how a set of meshes looks by giving their renderers altered copies of their materials,
 * and later hands the stored originals back. The renderers and a flat list of their originals are
 * gathered once, on the first request for either look. Outline and see-through both rebuild their
 * copies from those originals, so the later request replaces the earlier look instead of adding to
 * it. Characters asking for the outline are kept in a list, and the last outline is remembered so
 * that it can be drawn again when the see-through look ends.
 */
#include "framework/Devices/outlineObjectSystem.h"

#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

outlineObjectSystem::outlineObjectSystem() = default;
outlineObjectSystem::~outlineObjectSystem() = default;

Ref<SceneObject> outlineObjectSystem::getMeshParent() {
    return meshParent ? meshParent : Ref<SceneObject>(object());
}

void outlineObjectSystem::setOutlineState(bool state, Shared<Material> shader, float width, Color color,
                                          Ref<SceneObject> character) {
    outlineActive = state;
    if (!useOutlineEnabled) return;
    if (!state) {
        // A character that is gone asks for nothing any more.
        playerControllerList.removeWhere(
            [&](const Ref<SceneObject>& asking) { return !asking || (character && asking == character); });
        // With two characters asking, the first to let go leaves one in the list and the materials
        // stay as they are; the second empties it and brings the originals back.
        if (playerControllerList.empty()) restoreMaterials();
        return;
    }
    // Replaced before the call to outline, which remembers the shader, so a later redraw uses the
    // custom one too.
    if (useCustomShader) shader = customShader;
    outline(shader, width, color);
    // A request without a character is drawn but not listed, so it can't keep the outline up when
    // the others let go.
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
    restart(temporaryRoutine, temporaryOutline());
}

void outlineObjectSystem::stopUpdateTemporalStateCoroutine() {
    temporaryRoutine.stop();
}

Routine outlineObjectSystem::temporaryOutline() {
    // The flag is still set when a repeated request restarts the wait, so the copies aren't built
    // a second time.
    if (!outlineTemporaryActive) enableCustomOutlineState();
    outlineTemporaryActive = true;
    co_await realSeconds(customActiveDuration);
    disableCustomOutlineState();
    outlineTemporaryActive = false;
}

bool outlineObjectSystem::checkChildsObjectsToIgnore(Ref<Transform> transform) {
    // The second list is filled by storeRenderElements; until that has run, only the listed
    // transforms themselves match.
    return meshesToIgnore.contains(transform) || objectsToIgnoreChildren.contains(transform);
}

void outlineObjectSystem::storeRenderElements() {
    if (!meshParent) meshParent = Ref<SceneObject>(object());
    // Has its own flag and comes before the early return, so it still runs if ignoring is turned
    // on after the renderers were gathered; those already gathered stay in.
    if (useMeshesToIgnore && !meshesToIgnoreConfigured) {
        meshesToIgnoreConfigured = true;
        for (const Ref<Transform>& ignored : meshesToIgnore) {
            if (!ignored) continue;
            for (const Ref<Transform>& below : ignored->object().getComponentsInChildren<Transform>())
                objectsToIgnoreChildren.add(below);
        }
    }
    if (renderElementsStored) return;
    // Gathering again after a change would store the altered copies as originals, so it happens
    // once. Renderers added to the object later are not picked up.
    renderElementsStored = true;
    for (const Ref<Renderer>& renderer : meshParent->getComponentsInChildren<Renderer>()) {
        const Ref<Transform> place = Ref(renderer->object().transform());
        if (useCustomMeshList && !customMeshList.contains(place)) continue;
        if (ignoreParticles && renderer->object().getComponent<ParticleSystem>()) continue;
        if (ignoreLineRenderer && renderer->object().getComponent<LineRenderer>()) continue;
        if (useMeshesToIgnore && checkChildsObjectsToIgnore(place)) continue;
        // The two lists stay in step: renderers with 2, 0 and 1 materials store A, B, null, C, so
        // the empty one still takes a slot.
        rendererParts.add(renderer);
        // A renderer without materials of its own draws the plain one: it is given copies of that.
        if (renderer->materials.empty())
            originalShader.add(nullptr);
        else
            for (const Shared<Material>& material : renderer->materials) originalShader.add(material);
    }
}

void outlineObjectSystem::applyToMaterials(const std::function<void(Material&)>& change) {
    // Each time from the meshes' own materials, so that a second request only changes what it asks.
    int stored = 0;
    for (const Ref<Renderer>& renderer : rendererParts) {
        const int count = std::max(renderer ? renderer->materials.count() : 0, 1);
        if (!renderer) {
            stored += count;
            continue;
        }
        List<Shared<Material>> materials;
        // The slot number runs on across renderers while the index starts over: after live
        // renderers with 2 and 1 slots, the next begins at slot 3.
        for (int index = 0; index < count && stored < originalShader.count(); ++index, ++stored) {
            const Shared<Material>& original = originalShader[stored];
            // Changing a copy leaves the stored original untouched for restoreMaterials and for
            // the next request.
            Shared<Material> copy = original ? original->copy() : Material::standard().copy();
            change(*copy);
            materials.add(copy);
        }
        renderer->materials = materials;
    }
}

void outlineObjectSystem::outline(const Shared<Material>& shader, float width, Color color) {
    storeRenderElements();
    if (shaderOutlineWidthID < 0) {
        shaderOutlineWidthID = Material::standard().hasProperty(shaderOutlineWidthName) ? 1 : 0;
        shaderOutlineColorID = Material::standard().hasProperty(shaderOutlineColorName) ? 1 : 0;
    }
    const float shownWidth = useCustomOutlineValues ? customOutlineWidth : width;
    const Color shownColor = useCustomOutlineValues ? customOutlineColor : color;
    // The caller's width and colour are remembered, not the shown ones; a redraw chooses between
    // them and the custom values afresh.
    currentOutlineShader = shader;
    currentOutlineWidht = width;
    currentOutlieColor = color;
    applyToMaterials([&](Material& copy) {
        copy.shading = shader ? shader->shading : Shading::Outline;
        copy.setNumber(shaderOutlineWidthName, shownWidth);
        copy.setColor(shaderOutlineColorName, shownColor);
    });
}

// Does nothing before the first request, as no renderers have been gathered by then.
void outlineObjectSystem::restoreMaterials() {
    int stored = 0;
    for (const Ref<Renderer>& renderer : rendererParts) {
        List<Shared<Material>> materials;
        bool plain = false;
        const int count = std::max(renderer ? renderer->materials.count() : 0, 1);
        for (int index = 0; index < count && stored < originalShader.count(); ++index, ++stored) {
            // A null slot marks a renderer that had no materials, which gets an empty list back
            // instead of a list holding null.
            if (!originalShader[stored]) plain = true;
            materials.add(originalShader[stored]);
        }
        if (renderer) renderer->materials = plain ? List<Shared<Material>>{} : materials;
    }
}

void outlineObjectSystem::setTransparencyState(bool state, Shared<Material> shader, float alphaTransparency) {
    transparencyActive = state;
    if (!useTransparencyActive) return;
    if (!state) {
        // Redrawing the outline also ends the see-through look, because its copies start from the
        // originals and their own alpha.
        if (outlineActive && useOutlineEnabled)
            outline(currentOutlineShader, currentOutlineWidht, currentOutlieColor);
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

void outlineObjectSystem::disableOutlineAndRemoveUsers() {
    // The list must be empty before the off request, or the materials would not be restored. The
    // permission is withdrawn only afterwards, because setOutlineState returns early without it.
    playerControllerList.clear();
    setOutlineState(false, nullptr, 0, Color::white, nullptr);
    useOutlineEnabled = false;
    outlineActive = false;
    useTransparencyActive = false;
    transparencyActive = false;
}

}  // namespace Velmora
