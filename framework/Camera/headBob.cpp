#include "framework/Camera/headBob.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void headBob::setState(const std::string&) {
    notBuilt();
}

void headBob::setFirstOrThirdHeadBobView(bool) {
    notBuilt();
}

void headBob::playerAliveOrDead(bool) {
    notBuilt();
}

void headBob::setDefaultState() {
    notBuilt();
}

void headBob::stopAllHeadbobMovements() {
    notBuilt();
}

void headBob::pauseHeadBodWithDelay(float) {
    notBuilt();
}

}  // namespace Velmora
