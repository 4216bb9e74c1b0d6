/*
 * Swaps the shaders of the character's materials according to the camera's distance and drives a
 * fade number on them. Renderers are gathered at start, but their materials and original shaders
 * are recorded later, at a change of the culling state. Each physics step measures the distance,
 * picks a target between 0 and 1, swaps shaders if the state changed, then moves the fade towards
 * the target and writes it to the recorded materials. `materialList` and `originalShader` share
 * their indices, so they must be filled and cleared together.
 */
#include "framework/Camera/playerCullingSystem.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float writeThreshold = 0.01f;  ///< The least change of the fade that is written to the materials.
}

// A renderer list that is already filled, say from the editor, is kept as it is.
void playerCullingSystem::onStart() {
    if (rendererParts.count() == 0) storePlayerRenderer();
}

void playerCullingSystem::storePlayerRenderer() {
    clearRendererList();
    for (const Ref<SceneObject>& part : playerObjectList)
        if (part)
            if (const Ref<Renderer> look = part->getComponent<Renderer>()) rendererParts.add(look);
    for (const Ref<SceneObject>& part : playerObjectWithChildList)
        if (part)
            for (const Ref<Renderer>& look : part->getComponentsInChildren<Renderer>()) rendererParts.add(look);
    Log::debug("Total amount of {} render found", rendererParts.count());
}

// Resetting `materialsStored` makes the next change of state record materials and shaders again
// from the new renderers.
void playerCullingSystem::clearRendererList() {
    rendererParts.clear();
    originalShader.clear();
    materialList.clear();
    materialsStored = false;
}

void playerCullingSystem::storePlayerRendererFromEditor() {
    storePlayerRenderer();
    updateComponent();
}

void playerCullingSystem::clearRendererListFromEditor() {
    clearRendererList();
    updateComponent();
}

void playerCullingSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

void playerCullingSystem::onPhysicsStep() {
    if (!cullingSystemEnabled || !playerTransform || !cameraTransform) return;

    currentDistance = VLM_Utils::distance(playerTransform->position(), cameraTransform->position());
    if (!pauseCullingState && currentDistance < minDistanceToApplyShader) {
        cullingActive = true;
        // With a minimum distance of 1 and a hiding distance of 0.3, a camera 0.6 away gives 0.6
        // and one 0.2 away gives 0.
        cullingAmountToApply =
            currentDistance < hideWholeWithinDistance ? 0 : currentDistance / minDistanceToApplyShader;
        if (mainPlayerCamera) {
            if (mainPlayerCamera->isFirstPersonActive()) cullingActive = false;
            // A target of 1 also overrules the hiding distance, because the instant cut further
            // down asks for a target of exactly 0.
            if (mainPlayerCamera->isPlayerAiming() || !mainPlayerCamera->isCameraTypeFree()) cullingAmountToApply = 1;
        }
    } else {
        cullingActive = false;
        cullingAmountToApply = 1;
    }

    // Shaders are swapped only when the state flips, not on every step.
    if (cullingActive != materialsChangedChecked) {
        materialsChangedChecked = cullingActive;
        applyCullingState();
    }

    // Within the distance that hides him whole he is out at once: the fade's lag would leave a stippled face right at
    // the lens, over most of the view, for as long as it takes to catch up with a camera that came in fast.
    if (cullingActive && cullingAmountToApply == 0 && currentDistance < hideWholeWithinDistance)
        currentCullingValue = 0;
    else
        currentCullingValue =
            lerp(currentCullingValue, cullingAmountToApply, std::clamp(Time::delta() * slerpCullingSpeed, 0.0f, 1.0f));
    // The comparison is with the last value written, not with the last step, so slow changes add
    // up: after writing 0.50, a value of 0.505 is held back and 0.511 is written.
    if (currentCullingValue <= 1 && std::abs(currentCullingValue - previousCullingValue) > writeThreshold) {
        for (const Shared<Material>& material : materialList)
            material->setNumber(transparentAmountName, currentCullingValue);
        previousCullingValue = currentCullingValue;
    }
}

// Must run before any shader is swapped, since the shading found here is what the materials get
// back later. `materialsStored` keeps a later call from recording the culling shader as the
// original.
void playerCullingSystem::storeMaterials() {
    if (materialsStored) return;
    for (const Ref<Renderer>& look : rendererParts) {
        if (!look || look->materials.count() == 0 || !look->materials[0]) continue;
        for (const Shared<Material>& material : look->ownMaterials()) {
            if (!material) continue;
            materialList.add(material);
            originalShader.add(material->shading);
        }
    }
    materialsCount = materialList.count();
    materialsStored = true;
}

void playerCullingSystem::applyCullingState() {
    storeMaterials();
    for (int index = 0; index < materialsCount; index++)
        materialList[index]->shading = cullingActive ? cullingShader : originalShader[index];

    // Every material takes the stipple size; it is written again only once it has changed.
    if (setStippleSize && cullingActive && stippleSize != previousStippleSize) {
        for (const Shared<Material>& material : materialList) material->setNumber(stippleSizeName, stippleSize);
        previousStippleSize = stippleSize;
    }
}

}  // namespace Velmora
