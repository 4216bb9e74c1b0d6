#include "framework/Devices/laser.h"

#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void laser::onCreate() {
    if (!lRenderer) lRenderer = object().getComponent<LineRenderer>();
    if (!mainRenderer) mainRenderer = object().getComponent<Renderer>();
}

}  // namespace Velmora
