/*
 * Resets the renderer's properties once, on creation; the object needs a `MeshRenderer`, as the
 * lookup is not checked.
 */
#include "game/Utils/GpuInstancingEnabler.h"

#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

void GpuInstancingEnabler::onCreate() {
    getComponent<MeshRenderer>()->properties = {};
}

}  // namespace Quillmark
