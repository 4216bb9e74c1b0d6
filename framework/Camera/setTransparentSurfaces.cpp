#include "framework/Camera/setTransparentSurfaces.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void setTransparentSurfaces::setCheckSurfaceActiveState(bool) {
    notBuilt();
}

}  // namespace Velmora
