/*
 * Fires remote events on the objects whose colliders lie in a sphere. A record is chosen by name,
 * copied, and applied to each collider found: spared objects and those without a remoteEventSystem
 * are passed over, and the rest get the record's single call or its sequence through the static
 * functions of remoteEventActivator.
 */
#include "framework/EventSystem/remoteEventSearcher.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"

namespace Velmora {

using namespace engine;

// The tag list and the object list count only while ignoreCharacters is on, and a match in either
// is enough.
bool remoteEventSearcher::isSpared(const remoteEventSearcherInfo& record, const SceneObject& found) {
    return record.ignoreCharacters &&
           (record.tagsToIgnore.contains(found.tag()) || record.characterObjectToIgnoreList.contains(Ref(found)));
}

void remoteEventSearcher::activateRemoteEventSearcher(const std::string& remoteEventSearcherName) {
    if (!remoteEventsEnabled) return;
    int chosen = -1;
    for (int index = 0; index < remoteEventSearcherInfoList.count(); ++index)
        if (remoteEventSearcherInfoList[index].Name == remoteEventSearcherName) chosen = index;
    // An unknown name used to fire the record chosen last time, which nobody asked for.
    if (chosen < 0) return;
    // Set before the enabled test, so a disabled record also becomes the current one.
    currentRemoteEventSearcherInfoIndex = chosen;

    // Callbacks may edit the record list while the loop below runs; the copy keeps the radius,
    // arguments and sequence steady.
    const remoteEventSearcherInfo record = remoteEventSearcherInfoList[chosen];
    if (!record.remoteEventEnabled) return;
    // The fallback is stored, so later searches use the same centre.
    if (!mainTransformCenter) mainTransformCenter = transform();

    const remoteEventActivator::removeEventInfo single{
        record.Name,      record.remoteEventToCall, record.useAmount,       record.amountValue,  record.useBool,
        record.boolValue, record.useGameObject,     record.gameObjectToUse, record.useTransform, record.transformToUse};
    const List<Ref<Collider>> found =
        Physics::overlapSphere(mainTransformCenter->position(), record.radiusToSearch, record.radiusLayer);
    for (const Ref<Collider>& collider : found) {
        if (!collider || isSpared(record, collider->object())) continue;
        const Ref<remoteEventSystem> target = collider->object().getComponent<remoteEventSystem>();
        if (!target) continue;
        if (!record.useRemoveEventInfoList) {
            currentEventInfo = single;
            remoteEventActivator::fireWithArgument(*target, record.remoteEventToCall, single);
        } else {
            remoteEventActivator::fireSequence(*target, record.mainRemoveEventInfoList, record.useSameRemoteEventToCall,
                                               record.remoteEventToCall);
        }
    }
}

}  // namespace Velmora
