/*
 * Passes the address set on the component to the device to open.
 */
#include "game/shooter/World/OpenURL.h"

#include "engine/Scene/Scene.h"
#include "engine/Services/Device.h"

using namespace engine;

namespace Brackwater {

void OpenURL::OpenLinkURL() {
    Device::openWebAddress(nameURL);
}

}  // namespace Brackwater
