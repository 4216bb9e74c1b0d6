/*
 * Sends functionName as a message to the configured object; without one, activation does nothing.
 */
#include "framework/EventSystem/simpleActionButton.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void simpleActionButton::activateDevice() {
    if (objectToActive) objectToActive->sendMessage(functionName);
}

}  // namespace Velmora
