/*
 * Remembers the condition last handed to it and forwards test requests to it. While disabled it
 * neither accepts a condition nor forwards, and a request with no condition stored is dropped.
 */
#include "framework/ConditionSystem/VLMConditionSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/ConditionSystem/VLMConditionInfo.h"

namespace Velmora {

void VLMConditionSystem::setCurrentVLMConditionInfo(Ref<VLMConditionInfo> conditionInfo) {
    if (conditionSystemEnabled) currentVLMConditionInfo = conditionInfo;
}

void VLMConditionSystem::checkIfConditionComplete() {
    if (conditionSystemEnabled && currentVLMConditionInfo) currentVLMConditionInfo->checkIfConditionComplete();
}

void VLMConditionSystem::refreshConditionSystemCheckStatus() {
    checkIfConditionComplete();
}

}  // namespace Velmora
