/*
 * Applies the settings of every category in list order, then passes the controller to VLM_Utils
 * once, after all callbacks have run, so the update sees the final values.
 */
#include "framework/Player/CharacterBuilder/customCharacterControllerBaseBuilder.h"

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/GenericModelController/customCharacterControllerBase.h"

namespace Velmora {

using namespace engine;

void customCharacterControllerBaseBuilder::adjustSettings() {
    for (int index = 0; index < settingsInfoCategoryList.count(); index++)
        characterSettings::applyList(settingsInfoCategoryList[index].settingsInfoList);
    VLM_Utils::updateComponent(Ref<Component>(mainCustomCharacterControllerBase));
}

}  // namespace Velmora
