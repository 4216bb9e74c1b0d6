#include "framework/Health/damageInScreen.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void damageInScreen::showScreenInfo(float, bool, Vec3, float, float) {
    if (!showScreenInfoEnabled) return;
    notBuilt();
}

}  // namespace Velmora
