/*
 * Ties an object to one surface entry of the scene's manager, by name and index. The scene tool
 * first copies the entry names into the object's own list; a later change of type searches that
 * copy and not the manager, so entries added to the manager since are found only after the list is
 * read again. Both paths look the manager up only while the reference to it is empty.
 */
#include "framework/Projectiles/decalTypeInformation.h"

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Projectiles/decalManager.h"

namespace Velmora {

using namespace engine;

int decalTypeInformation::getDecalImpactIndex() const {
    return impactDecalIndex;
}

void decalTypeInformation::setNewDecalType(const std::string& decalTypeName) {
    if (!impactDecalManager) {
        VLM_Utils::instantiateMainManagerOnSceneWithType<decalManager>(mainManagerName);
        impactDecalManager = findComponent<decalManager>();
    }
    for (int index = 0; index < impactDecalList.count(); ++index) {
        if (impactDecalList[index] != decalTypeName) continue;
        impactDecalName = impactDecalList[index];
        impactDecalIndex = index;
    }
}

void decalTypeInformation::setDecalSurfaceActiveState(bool state) {
    decalSurfaceActive = state;
}

bool decalTypeInformation::isParentScorchOnThisObjectEnabled() const {
    return parentScorchOnThisObject;
}

void decalTypeInformation::getImpactListInfo() {
    if (!impactDecalManager) {
        VLM_Utils::instantiateMainManagerOnSceneWithType<decalManager>(mainManagerName);
        impactDecalManager = findComponent<decalManager>();
    }
    if (!impactDecalManager) return;

    // One element more than the entries; the last stays empty.
    impactDecalList.clear();
    // Keeps the manager's order, so a position in this list is also the impact index of that
    // entry.
    for (const decalManager::impactInfo& entry : impactDecalManager->impactListInfo) impactDecalList.add(entry.name);
    impactDecalList.add("");
    updateComponent();
}

void decalTypeInformation::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
