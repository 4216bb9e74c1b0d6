/*
 * Edits the shake catalogue and passes it, or a request to play one entry, to the head bobs in the
 * scene, including inactive ones. An edited catalogue reaches them through
 * udpateAllHeadbobShakeList.
 */
#include "framework/Camera/externalShakeListManager.h"

#include "engine/Scene/Scene.h"
#include "framework/Camera/headBob.h"

namespace Velmora {

using namespace engine;

void externalShakeListManager::setShakeInManagerList(const externalShakeInfoListElement& element, int index) {
    if (!externalShakeInfoList.hasIndex(index)) return;
    // Copies the element, but both then point to the same two shake records.
    externalShakeInfoList[index] = element;
}

void externalShakeListManager::udpateAllHeadbobShakeList() {
    for (const Ref<headBob>& bob : findComponents<headBob>(Inactive::Include))
        bob->updateExternalShakeInfoList(externalShakeInfoList);
    Log::debug("All head bob in the scene have been updated with the current shake list");
}

void externalShakeListManager::setExternalShakeStateByIndex(int index, bool isFirstPerson) {
    for (const Ref<headBob>& bob : findComponents<headBob>(Inactive::Include))
        bob->setExternalShakeStateByIndex(index, isFirstPerson);
}

}  // namespace Velmora
