#include "framework/Powers/slowObjectsColor.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Argument.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Powers/slowObject.h"

namespace Velmora {

using namespace engine;

namespace {
/// Below this factor a character stands still instead of crawling, and its animation speed is held.
constexpr float slowestMovingFactor = 0.09f;
constexpr float slowedShare = 0.8f;  ///< Of the duration, spent slowed; the rest blends the colours back.
constexpr float returningShare = 0.2f;
const std::string colorProperty = "_Color";
}  // namespace

// Beginning

void slowObjectsColor::startSlowObject(bool newUseSlowObjectColor, Color newSlowColor, float newSlowValue,
                                       float newSlowDownDuration, Ref<slowObject> owner) {
    slowObjectManager = owner;
    useSlowObjectColor = newUseSlowObjectColor;
    slowColor = newSlowColor;
    slowValue = newSlowValue;
    slowDownDuration = newSlowDownDuration;
    timer = 0;
    changeToSlow = true;
    changeToNormal = false;
    objectToCallFunction = owner->getObjectToCallFunction();
    if (owner->isUseCustomSlowSpeedEnabled()) slowValue = owner->getCustomSlowSpeed();

    owner->checkEventOnReducedSpeed();
    if (objectToCallFunction) {
        objectToCallFunction->broadcastMessage(setReducedVelocityString, Argument(slowValue));
        const bool stops = slowValue < slowestMovingFactor;
        // A restart at a factor that no longer stops the character lets go of it now, as the end will not.
        if (stops || holdingStill) holdStill(stops);
    }
    if (!renderPartsStored) storeRendererParts();
}

void slowObjectsColor::storeRendererParts() {
    if (useSlowObjectColor) {
        const bool ignoring = slowObjectManager && slowObjectManager->useMeshesToIgnoreEnabled();
        for (const Ref<Renderer>& renderer : getComponentsInChildren<Renderer>(Inactive::Include)) {
            if (ignoring && slowObjectManager->checkChildsObjectsToIgnore(Ref(renderer->transform()))) continue;
            if (!renderer->material()->hasProperty(colorProperty)) continue;
            // Copies of its own, so that what shares its materials keeps its colour.
            const List<Shared<Material>> materials = renderer->ownMaterials();
            for (const Shared<Material>& material : materials) {
                rendererParts.push_back(renderer);
                originalColor.push_back(material->getColor(colorProperty));
                transistionColor.push_back(slowColor);
            }
        }
    }
    renderPartsStored = true;
}

void slowObjectsColor::holdStill(bool still) {
    objectToCallFunction->broadcastMessage(setCanMoveAIStateString, Argument(!still));
    objectToCallFunction->broadcastMessage(setOverrideAnimationSpeedActiveStateString, Argument(still));
    holdingStill = still;
}

// Each frame

void slowObjectsColor::onUpdate() {
    timer += Time::delta();
    if (useSlowObjectColor) blendColors();

    if (changeToSlow && timer >= slowDownDuration * slowedShare) {
        transistionColor = originalColor;
        changeToSlow = false;
        changeToNormal = true;
        timer = 0;
    }
    if (changeToNormal && !changeToSlow && timer >= slowDownDuration * returningShare) endSlow();
}

void slowObjectsColor::blendColors() {
    const float progress = clamp01(timer);
    for (int index = 0; index < rendererParts.count(); ++index) {
        const Shared<Material> material = materialOfEntry(index);
        if (!material) continue;
        const Color target = transistionColor[index];
        const Color current = material->getColor(colorProperty);
        material->setColor(colorProperty, current + (target - current) * progress);
    }
}

void slowObjectsColor::setColorsAtOnce() {
    for (int index = 0; index < rendererParts.count(); ++index)
        if (const Shared<Material> material = materialOfEntry(index))
            material->setColor(colorProperty, transistionColor[index]);
}

Shared<Material> slowObjectsColor::materialOfEntry(int index) const {
    const Ref<Renderer>& renderer = rendererParts[index];
    if (!renderer) return nullptr;
    // A renderer's entries stand together, one for each of its materials in their order, so that each material
    // keeps a colour of its own instead of all of them taking that of the renderer's last entry.
    int slot = 0;
    while (index - slot > 0 && rendererParts[index - slot - 1] == renderer) ++slot;
    return renderer->materials.hasIndex(slot) ? renderer->materials[slot] : nullptr;
}

void slowObjectsColor::endSlow() {
    // Also without the colour switch: parts that an earlier start tinted get their colours back.
    setColorsAtOnce();
    if (objectToCallFunction) {
        objectToCallFunction->broadcastMessage(setNormalVelocityString);
        if (holdingStill) holdStill(false);
    }
    if (slowObjectManager) slowObjectManager->checkEventOnRegularSpeed();
    destroy(Ref(*this));
}

}  // namespace Velmora
