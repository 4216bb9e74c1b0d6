/*
 * Calls the list from onEnable only while checkEnabled, off by default, is on.
 */
#include "framework/EventSystem/onEnableCheckSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void onEnableCheckSystem::onEnable() {
    if (checkEnabled) eventOnEnabled();
}

}  // namespace Velmora
