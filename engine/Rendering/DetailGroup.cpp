#include "engine/Rendering/DetailGroup.h"

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

namespace engine {

int DetailGroup::currentLevel() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera || levels.count() == 0) return 0;
    const float distance = (camera->transform().position() - transform().position()).length();
    int reached = 0;
    for (int level = 1; level < levels.count(); ++level)
        if (distance >= levels[level].distance) reached = level;
    return reached;
}

void DetailGroup::onLateUpdate() {
    const int shown = currentLevel();
    // Those of the shown level last, so that a renderer listed in several levels is on whenever one of them is shown.
    for (int level = 0; level < levels.count(); ++level)
        if (level != shown)
            for (const Ref<Renderer>& renderer : levels[level].renderers)
                if (renderer) renderer->setEnabled(false);
    if (shown < levels.count())
        for (const Ref<Renderer>& renderer : levels[shown].renderers)
            if (renderer) renderer->setEnabled(true);
}

}  // namespace engine
