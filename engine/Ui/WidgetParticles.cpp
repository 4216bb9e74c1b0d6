/*
 * Draws a particle system into the painter's list; enabling one readies the systems below it and
 * gives each a part of its own.
 */
#include "engine/Ui/WidgetParticles.h"

#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/WidgetPainter.h"

namespace engine {

void WidgetParticles::paint(WidgetPainter& painter, Rect) {
    const Ref<ParticleSystem> system = getComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0) return;

    DrawList particles;
    // The painter takes triangles already in the list's space, so placement happens here: at a
    // scale of 100, 0.5 metres become 50 units.
    system->appendTo(particles, painter.placement() * Affine::from(Vec3::zero, Quat::identity, Vec3::one * scale));
    painter.append(particles);
}

void WidgetParticles::onEnable() {
    for (const Ref<ParticleSystem> system : getComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        system->local = true;
        system->drawnByWidget = true;
        if (!system->getComponent<WidgetParticles>())
            system->object().addComponent<WidgetParticles>([&](WidgetParticles& added) { added.scale = scale; });
    }
}

}  // namespace engine
