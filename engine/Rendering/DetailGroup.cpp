#include "engine/Rendering/DetailGroup.h"

#include "engine/Rendering/Renderer.h"

namespace engine {

void DetailGroup::setLevels(List<DetailGroupLevel> newLevels) {
    if (isActiveAndEnabled()) releaseRenderers();
    levels = std::move(newLevels);
    if (isActiveAndEnabled()) applyDistances();
}

void DetailGroup::onEnable() {
    applyDistances();
}

void DetailGroup::onDisable() {
    releaseRenderers();
}

void DetailGroup::applyDistances() {
    for (int index = 0; index < levels.count(); ++index) {
        const float from = index == 0 ? 0 : levels[index].distance;
        const float to = index + 1 < levels.count() ? levels[index + 1].distance : cullDistance;
        for (const Ref<Renderer>& renderer : levels[index].renderers) {
            if (!renderer) continue;
            renderer->drawFrom = from;
            renderer->drawDistance = to;
        }
    }
}

void DetailGroup::releaseRenderers() {
    for (const DetailGroupLevel& level : levels)
        for (const Ref<Renderer>& renderer : level.renderers) {
            if (!renderer) continue;
            renderer->drawFrom = 0;
            renderer->drawDistance = 0;
        }
}

}  // namespace engine
