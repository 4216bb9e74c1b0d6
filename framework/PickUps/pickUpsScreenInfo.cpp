#include "framework/PickUps/pickUpsScreenInfo.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void pickUpsScreenInfo::recieveInfo(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
