#include "framework/Player/AnimatorIK/IKSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void IKSystem::setIKBodyPausedState(bool) {
    notBuilt();
}

void IKSystem::enableOrDisableIKSystemManagerState(bool) {
    notBuilt();
}

void IKSystem::setIKBodyState(bool, const std::string&) {
    notBuilt();
}

}  // namespace Velmora
