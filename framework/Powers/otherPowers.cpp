#include "framework/Powers/otherPowers.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void otherPowers::setCurrentPowerByName(const std::string&) {
    notBuilt();
}

void otherPowers::death(bool) {
    notBuilt();
}

void otherPowers::setLastTimeFired() {
    notBuilt();
}

}  // namespace Velmora
