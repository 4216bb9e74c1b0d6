#pragma once

#include "framework/EventSystem/remoteEventActivator.h"

namespace Velmora {

/// Fires remote events on every object found in a sphere, by a named record of what to fire and whom to spare.
class remoteEventSearcher : public engine::Component {
public:
    struct remoteEventSearcherInfo {
        std::string Name;
        bool remoteEventEnabled = true;
        std::string remoteEventToCall;
        bool useRemoveEventInfoList = false;
        bool useSameRemoteEventToCall = true;
        bool useAmount = false;
        float amountValue = 0;
        bool useBool = false;
        bool boolValue = false;
        bool useGameObject = false;
        Ref<SceneObject> gameObjectToUse;
        bool useTransform = false;
        Ref<Transform> transformToUse;
        bool ignoreCharacters = false;
        List<std::string> tagsToIgnore;
        List<Ref<SceneObject>> characterObjectToIgnoreList;
        float radiusToSearch = 0;  ///< Metres.
        LayerMask radiusLayer;
        List<remoteEventActivator::removeEventInfo> mainRemoveEventInfoList;
    };

    bool remoteEventsEnabled = true;
    Ref<Transform> mainTransformCenter;  ///< The centre of the sphere; this object's when unset.
    List<remoteEventSearcherInfo> remoteEventSearcherInfoList;

    int currentRemoteEventSearcherInfoIndex = 0;
    remoteEventActivator::removeEventInfo currentEventInfo;

    /// The last record of that name decides; an unknown name fires nothing.
    void activateRemoteEventSearcher(const std::string& remoteEventSearcherName);

private:
    static bool isSpared(const remoteEventSearcherInfo& record, const SceneObject& found);
};

}  // namespace Velmora
