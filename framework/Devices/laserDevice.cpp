/*
 * Defines one operation each for laserDevice, laserConnector and laserReceiver, with bodies that
 * only call notBuilt.
 */
#include "framework/Devices/laserDevice.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void laserDevice::assignLaser() {
    notBuilt();
}

void laserConnector::setColor() {
    notBuilt();
}

void laserReceiver::laserConnected(Color) {
    notBuilt();
}

}  // namespace Velmora
