#include "framework/Camera/headBob.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void headBob::setState(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
