#include "framework/Health/health.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void health::setAllyNewNameIngame(const std::string&) {
    notBuilt();
}

void health::setEnemyNewNameIngame(const std::string&) {
    notBuilt();
}

void health::updateNameWithAlly() {
    notBuilt();
}

void health::updateNameWithEnemy() {
    notBuilt();
}

void health::resurrect() {
    notBuilt();
}

void health::setSliderVisibleState(bool) {
    notBuilt();
}

void health::setSedateState(bool) {
    notBuilt();
}

void health::takeConstantDamage(float) {
    notBuilt();
}

}  // namespace Velmora
