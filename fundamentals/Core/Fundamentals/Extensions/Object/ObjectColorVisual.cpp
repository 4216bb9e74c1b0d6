/*
 * Looks up the renderer once at start, then writes the colours in each update, so changed fields
 * show without a further call.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectColorVisual.h"

#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ObjectColorVisual::onStart() {
    renderer = getComponent<Renderer>();
    lineRenderer = renderer.as<LineRenderer>();
}

void ObjectColorVisual::onUpdate() {
    // A line takes the albedo colour alone; the slot and emission fields play no part.
    if (lineRenderer) return lineRenderer->setColor(AlbedoColor);
    const List<Shared<Material>>& materials = renderer->ownMaterials();
    if (!materials.hasIndex(MaterialSlot)) return;
    Material& material = *materials[MaterialSlot];
    material.color = AlbedoColor;
    material.setColor("_EmissionColor", EmissionColor * EmissionPower);
}

}  // namespace Fundamentals
