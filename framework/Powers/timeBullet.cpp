#include "framework/Powers/timeBullet.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void timeBullet::activateTimeBulletXSeconds(float, float) {
    notBuilt();
}

void timeBullet::setBulletTimeState(bool, float) {
    notBuilt();
}

void timeBullet::setTimeValues(bool, float) {
    notBuilt();
}

void timeBullet::disableTimeBullet() {
    notBuilt();
}

void timeBullet::reActivateTime() {
    notBuilt();
}

}  // namespace Velmora
