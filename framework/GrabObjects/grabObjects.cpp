#include "framework/GrabObjects/grabObjects.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void grabObjects::enableOrDisableGeneralCursorFromExternalComponent(bool) {
    notBuilt();
}

}  // namespace Velmora
