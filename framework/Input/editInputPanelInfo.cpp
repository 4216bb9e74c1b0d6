#include "framework/Input/editInputPanelInfo.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

}  // namespace Velmora
