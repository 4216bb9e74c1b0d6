/*
 * Defines the jetpack's fuel call, whose amount is left unnamed and unread.
 */
#include "framework/Player/jetpackSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void jetpackSystem::getJetpackFuel(float) {
    notBuilt();
}

}  // namespace Velmora
